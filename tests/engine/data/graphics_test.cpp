/*
 * Checks how graphics chunks are located through the vgahead offsets, expanded from vgagraph into
 * grsegs and released again, and how damaged data ends the program. The header and the picture
 * sizes are taken in at start-up, so a test that alters file bytes calls WriteDataSet, makes its
 * edits and only then calls StartDataFiles. OpenDataSet serves where the set is used as built. The
 * tables and settings are globals, which is why the fixture closes the set after each test.
 */
#include "engine/data/graphics.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "encoders/graphics_files.h"
#include "engine/data/data_files.h"
#include "engine/data/lumps.h"
#include "engine/data/pages.h"
#include "support/data_set.h"
#include "support/quit_message.h"

namespace {

const std::string ext = ByEdition("jx6", "drv");
const std::string headName = "vgahead." + ext;
const std::string graphName = "vgagraph." + ext;

class GraphicsCache : public testing::Test {
protected:
    // Runs before the folder member is destroyed, so the set is closed while its folder still
    // exists. Without the reset of param_ignorenumchunks, later tests would accept a header of the
    // wrong length.
    void TearDown() override {
        CloseDataSet();
        param_ignorenumchunks = false;
    }
    TemporaryFolder folder;
};

using GraphicsCacheDeathTest = GraphicsCache;

// Opens a set whose header entry `entry` (3 bytes) is replaced by `offset`.
void StartWithHeaderEntry(int entry, uint32_t offset) {
    // Writing the whole set anew keeps the change of an earlier call from adding to this one.
    WriteDataSet(SmallDataSet());
    auto head = ReadFile(headName);
    // Entries are little-endian: 0xFFFFF0 is stored as F0 FF FF, beginning at byte 3 * entry.
    head[entry * 3] = static_cast<uint8_t>(offset);
    head[entry * 3 + 1] = static_cast<uint8_t>(offset >> 8);
    head[entry * 3 + 2] = static_cast<uint8_t>(offset >> 16);
    OverwriteFile(headName, head);
    StartDataFiles();
}

} // namespace

TEST_F(GraphicsCache, LoadsThePictureSizesAtStartUp) {
    EXPECT_FALSE(CA_GraphicsLoaded());
    OpenDataSet(SmallDataSet());
    EXPECT_TRUE(CA_GraphicsLoaded());
    ASSERT_EQ(pictable.size(), static_cast<size_t>(PICCOUNT));
    // pictable begins with the first picture, not with chunk 0, hence the subtraction of
    // FIRSTPICCHUNK.
    EXPECT_EQ(pictable[PIC_CREDITS - FIRSTPICCHUNK].picwidth, 320);
    EXPECT_EQ(pictable[PIC_STATUSBAR - FIRSTPICCHUNK].picheight, SMALL_PICTURE_HEIGHT);
    CA_CacheGrChunk(PIC_STATUSBAR);
    CloseDataSet();
    EXPECT_FALSE(CA_GraphicsLoaded());
    EXPECT_TRUE(grsegs[PIC_STATUSBAR].empty()) << "shut-down releases the chunks";
}

TEST_F(GraphicsCache, ThePictureSizesIgnoreTheirLengthField) {
    WriteDataSet(SmallDataSet());
    auto head = ReadFile(headName);
    size_t start = head[0] | head[1] << 8 | head[2] << 16;
    auto graph = ReadFile(graphName);
    // Entry 0 gives the start of the chunk with the picture sizes, whose first four bytes are its
    // length field. The sizes must load even with that field zero, whereas a zero length in a
    // picture chunk ends the program.
    std::fill_n(graph.begin() + start, 4, 0);
    OverwriteFile(graphName, graph);
    StartDataFiles();
    EXPECT_EQ(pictable[PIC_CREDITS - FIRSTPICCHUNK].picwidth, 320);
}

TEST_F(GraphicsCache, CachesChunksOnceAndReleasesThem) {
    OpenDataSet(SmallDataSet());
    CA_CacheGrChunk(PIC_STATUSBAR);
    ASSERT_EQ(grsegs[PIC_STATUSBAR].size(), size_t{SMALL_PICTURE_WIDTH * SMALL_PICTURE_HEIGHT});
    EXPECT_EQ(grsegs[PIC_STATUSBAR][0], PIC_STATUSBAR);
    // A present chunk is not read again: its bytes stay those in memory.
    grsegs[PIC_STATUSBAR][0] = 0;
    CA_CacheGrChunk(PIC_STATUSBAR);
    EXPECT_EQ(grsegs[PIC_STATUSBAR][0], 0);
    UNCACHEGRCHUNK(PIC_STATUSBAR);
    EXPECT_TRUE(grsegs[PIC_STATUSBAR].empty());

    CA_CacheGrChunk(TILE8CHUNK);
    EXPECT_EQ(grsegs[TILE8CHUNK].size(), 4608u) << "the tile chunk has no length field";
    CA_CacheGrChunk(UNREADCHUNK);
    EXPECT_TRUE(grsegs[UNREADCHUNK].empty()) << "an absent chunk stays absent";
}

TEST_F(GraphicsCache, LumpsCacheAndReleaseRuns) {
    OpenDataSet(SmallDataSet());
    CacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    for (int c = PIC_FIRSTPANEL; c <= PIC_LASTPANEL; ++c)
        EXPECT_FALSE(grsegs[c].empty()) << c;
    UnCacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    for (int c = PIC_FIRSTPANEL; c <= PIC_LASTPANEL; ++c)
        EXPECT_TRUE(grsegs[c].empty()) << c;
    // A last chunk below the first makes an empty run, so nothing is cached, not even chunk 5.
    CacheLump(5, 4);
    EXPECT_TRUE(grsegs[5].empty());
}

TEST_F(GraphicsCache, AChunkBeforeAbsentOnesEndsAtTheNextPresentOne) {
    const int chunk = 10; // a small picture in both editions, as are the three after it
    DataSet set = SmallDataSet();
    // With entries 11 and 12 absent, the end of chunk 10 has to come from the offset of chunk 13.
    // Chunk 13 is cached below to show that it still starts in the right place.
    set.graphics[chunk + 1].reset();
    set.graphics[chunk + 2].reset();
    set.graphics[chunk] = std::vector<uint8_t>(5000, 7); // also past the scratch buffer
    OpenDataSet(set);
    CA_CacheGrChunk(chunk);
    EXPECT_EQ(grsegs[chunk], std::vector<uint8_t>(5000, 7));
    CA_CacheGrChunk(chunk + 3);
    EXPECT_EQ(grsegs[chunk + 3][0], chunk + 3);
}

TEST_F(GraphicsCache, CheckedAccessorsHandOutWhatFits) {
    OpenDataSet(SmallDataSet());
    EXPECT_EQ(CA_CachePictureChecked(PIC_STATUSBAR).size(),
              size_t{SMALL_PICTURE_WIDTH * SMALL_PICTURE_HEIGHT});
    EXPECT_TRUE(FontFitsChunk(CA_CacheFontChecked(1)));
    if constexpr (isSecondEdition) {
        EXPECT_EQ(CA_CachePaletteChecked(TITLEPALCHUNK).size(), PALETTESIZE);
    }
    // The expected bytes pass through PlanarPicture, so the screen is handed out in that
    // arrangement and not as plain rows.
    std::vector<uint8_t> screenBytes = CA_ExpandScreen(PIC_CREDITS);
    EXPECT_EQ(screenBytes, PlanarPicture(SmallScreenRows(), 320, 200));
}

TEST_F(GraphicsCache, FontsWhoseGlyphsLeaveTheChunkDoNotFit) {
    std::vector<std::vector<uint8_t>> glyphs(256);
    std::vector<uint8_t> widths(256, 0);
    widths['A'] = 3;
    glyphs['A'] = std::vector<uint8_t>(3 * 4, 1);
    std::vector<uint8_t> font = FontBytes(4, glyphs, widths);
    EXPECT_TRUE(FontFitsChunk(font));
    // One byte less cuts into the 12 bytes of the glyph 'A'. The widths start at byte 514 and take
    // one byte for each of 256 characters, up to 770, so the cut at 700 goes through the width
    // table itself.
    EXPECT_FALSE(FontFitsChunk(std::span(font).first(font.size() - 1)));
    EXPECT_FALSE(FontFitsChunk(std::span(font).first(700)));
    font[514 + 'B'] = 0x80; // a negative width
    EXPECT_FALSE(FontFitsChunk(font));
}

TEST_F(GraphicsCache, AShortHeaderIsRefusedUnlessAllowed) {
    DataSet set = SmallDataSet();
    set.graphicsHeaderEntries = NUMCHUNKS - 2; // the last chunks and the end mark left out
    for (int c = NUMCHUNKS - 3; c < NUMCHUNKS; ++c)
        set.graphics[c].reset();
    WriteDataSet(set);
    // Has to be set before StartDataFiles, because the number of header entries is checked during
    // start-up.
    param_ignorenumchunks = true;
    StartDataFiles();
    // A header of NUMCHUNKS - 2 entries ends at index NUMCHUNKS - 3, which makes this the first
    // index past it.
    EXPECT_EQ(GRFILEPOS(NUMCHUNKS - 2), -1) << "entries past the header are absent";
    EXPECT_EQ(GRFILEPOS(NUMCHUNKS), -1);
    CA_CacheGrChunk(NUMCHUNKS - 4);
    EXPECT_FALSE(grsegs[NUMCHUNKS - 4].empty());
}

TEST_F(GraphicsCacheDeathTest, AHeaderOfTheWrongLengthEndsTheProgram) {
    DataSet set = SmallDataSet();
    set.graphicsHeaderEntries = NUMCHUNKS - 2;
    for (int c = NUMCHUNKS - 3; c < NUMCHUNKS; ++c)
        set.graphics[c].reset();
    WriteDataSet(set);
    // The header is as short as in the test above, but param_ignorenumchunks is false here. The
    // message is matched as a regular expression, so the parentheses it prints are escaped.
    EXPECT_EXIT((ShowQuitMessage(), StartDataFiles()), testing::ExitedWithCode(1),
                "Varnapor was not compiled for these data files:\n" + headName +
                    " contains a wrong number of offsets \\(" + std::to_string(NUMCHUNKS - 2) +
                    " instead of " + std::to_string(NUMCHUNKS + 1) + "\\)!");
}

TEST_F(GraphicsCacheDeathTest, DamagedChunksEndTheProgramWithAMessage) {
    // 0xFFFFF0 puts the chunk's start above the offset of the next chunk, so no end can follow it.
    // The second case raises the next entry instead: the order is right, but the end falls beyond
    // the file.
    EXPECT_EXIT((ShowQuitMessage(), StartWithHeaderEntry(PIC_STATUSBAR, 0xFFFFF0),
                 CA_CacheGrChunk(PIC_STATUSBAR)),
                testing::ExitedWithCode(1), graphName + " is damaged: chunk [0-9]+ has no end");
    EXPECT_EXIT((ShowQuitMessage(), StartWithHeaderEntry(PIC_STATUSBAR + 1, 0xFFFF00),
                 CA_CacheGrChunk(PIC_STATUSBAR)),
                testing::ExitedWithCode(1),
                graphName + " is damaged: chunk " + std::to_string(PIC_STATUSBAR) +
                    " lies outside the file");
    // Chunk 0 is read at start-up, so an emptied file is noticed without a call to
    // CA_CacheGrChunk.
    EXPECT_EXIT((ShowQuitMessage(), OpenDataSet(SmallDataSet()), OverwriteFile(graphName, {}),
                 CloseDataSet(), StartDataFiles()),
                testing::ExitedWithCode(1),
                graphName + " is damaged: chunk 0 lies outside the file");
}

TEST_F(GraphicsCacheDeathTest, DataThatDoesNotExpandEndsTheProgram) {
    DataSet set = SmallDataSet();
    WriteDataSet(set);
    // Keep the length field, cut the coded bytes to one.
    auto head = ReadFile(headName);
    // Reads the current bytes of head, so its result changes as the loop below rewrites them. That
    // is why removed and moved are worked out before any byte they depend on is stored.
    auto entry = [&](int c) { return head[c * 3] | head[c * 3 + 1] << 8 | head[c * 3 + 2] << 16; };
    auto graph = ReadFile(graphName);
    graph.erase(graph.begin() + entry(PIC_CREDITS) + 5, graph.begin() + entry(PIC_CREDITS + 1));
    OverwriteFile(graphName, graph);
    // With the chunk at 1000 and the next at 1300, bytes 1005 to 1299 are gone: removed is 295 and
    // the next entry becomes 1005.
    uint32_t removed = entry(PIC_CREDITS + 1) - entry(PIC_CREDITS) - 5;
    // Runs up to and including entry NUMCHUNKS, the end mark, which has to move with the data.
    // 0xFFFFFF marks an absent chunk and has no position to shift.
    for (int c = PIC_CREDITS + 1; c <= NUMCHUNKS; ++c)
        if (entry(c) != 0xFFFFFF) {
            uint32_t moved = entry(c) - removed;
            head[c * 3] = static_cast<uint8_t>(moved);
            head[c * 3 + 1] = static_cast<uint8_t>(moved >> 8);
            head[c * 3 + 2] = static_cast<uint8_t>(moved >> 16);
        }
    OverwriteFile(headName, head);
    EXPECT_EXIT((ShowQuitMessage(), StartDataFiles(), CA_CacheGrChunk(PIC_CREDITS)),
                testing::ExitedWithCode(1),
                graphName + " is damaged: chunk " + std::to_string(PIC_CREDITS) +
                    " does not expand");
}

TEST_F(GraphicsCacheDeathTest, ChunksThatDoNotFitTheirUseEndTheProgram) {
    DataSet set = SmallDataSet();
    set.graphics[PIC_STATUSBAR] = std::vector<uint8_t>(10, 1); // 16 bytes are needed
    set.graphics[PIC_PAUSED].reset();
    // The height word reads 0x7F7F, which is 32639. At 800 bytes the chunk still holds the full
    // tables, which end at 770, so the glyphs are what fails to fit.
    set.graphics[FONTCHUNK] = std::vector<uint8_t>(800, 0x7F); // 32639 rows
    set.graphics[PIC_RATING] = std::vector<uint8_t>(100, 1);
    OpenDataSet(set);
    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*use)();
        std::string message;
    };
    const Case cases[] = {
        {[] { CA_CachePictureChecked(PIC_STATUSBAR); },
         "Graphics chunk " + std::to_string(PIC_STATUSBAR) +
             " \\(a picture\\) holds 10 bytes instead of 16"                                 },
        {[] { CA_CachePictureChecked(PIC_PAUSED); },
         "Graphics chunk " + std::to_string(PIC_PAUSED) + " \\(a picture\\) is missing from " +
             graphName                                                                       },
        {[] { CA_CachePictureChecked(TILE8CHUNK); },
         "Graphics chunk " + std::to_string(TILE8CHUNK) + " is not a picture"                },
        {[] { CA_CacheFontChecked(0); },                "Font 0 has glyphs outside its chunk"},
        {[] { CA_CachePaletteChecked(PIC_RATING); },
         "Graphics chunk " + std::to_string(PIC_RATING) +
             " \\(a palette\\) holds 100 bytes instead of 768"                               },
        {[] { CA_ExpandScreen(PIC_RATING); },
         "Graphics chunk " + std::to_string(PIC_RATING) +
             " \\(a screen\\) holds 100 bytes instead of 64000"                              },
    };
    // Each case ends only its own child process, so the set opened above serves them all.
    for (const Case& c : cases)
        EXPECT_EXIT((ShowQuitMessage(), c.use()), testing::ExitedWithCode(1), c.message);
}

TEST_F(GraphicsCacheDeathTest, AChunkNumberPastTheHeaderIsAProgrammingError) {
    OpenDataSet(SmallDataSet());
    // The header has NUMCHUNKS + 1 entries, so NUMCHUNKS is the last valid index and this is one
    // past it.
    EXPECT_DEATH(GRFILEPOS(NUMCHUNKS + 1), "chunk < ");
}

TEST_F(GraphicsCacheDeathTest, AZeroLengthFieldEndsTheProgram) {
    DataSet set = SmallDataSet();
    // An empty vector is not the same as reset(): the chunk is present in the file, with a length
    // field of zero.
    set.graphics[PIC_STATUSBAR] = std::vector<uint8_t>{};
    OpenDataSet(set);
    EXPECT_EXIT((ShowQuitMessage(), CA_CacheGrChunk(PIC_STATUSBAR)), testing::ExitedWithCode(1),
                "length or dest is null!");
}

TEST_F(GraphicsCache, TheFirstEditionTakesAThreeEpisodeHeaderWithItsDataSet) {
    if constexpr (isFirstEdition) {
        DataSet set = SmallDataSet();
        // This is NUMCHUNKS - 2 entries, the same count that is refused above. It is accepted here
        // without param_ignorenumchunks because three episodes are known to be missing.
        set.graphicsHeaderEntries = NUMCHUNKS + 1 - 3;
        for (int c = endextern + 3; c < NUMCHUNKS; ++c)
            set.graphics[c].reset();
        WriteDataSet(set, "jx3");
        // Comes before both start-up calls, since it sets the extension they use for file names
        // and the number of missing episodes.
        CheckForEpisodes();
        ASSERT_EQ(numEpisodesMissing, 3);
        PM_Startup();
        CA_Startup();
        CA_CacheGrChunk(endextern + 2);
        EXPECT_FALSE(grsegs[endextern + 2].empty());
        // The header's last entry is the end of the file; the entries after it are absent.
        EXPECT_EQ(GRFILEPOS(endextern + 4), -1);
        EXPECT_EQ(GRFILEPOS(NUMCHUNKS), -1);
    }
}
