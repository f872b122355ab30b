// The sample data set, read back through the game's own loaders: every chunk, page and map of
// this edition's set loads, and every floor can be played through: the keys lie before their
// doors and the way out is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/data/audio.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/maps.h"
#include "engine/data/pages.h"
#include "support/data_set.h"
#include "tools/sample_data/sample_set.h"
#include "view/sprites.h"
#include "world/level/statics.h"

namespace {

class SampleSet : public WithSampleSet<testing::Test> {
protected:
    void SetUp() override {
        ASSERT_TRUE(written_) << "the sample-data writer failed or is not built";
        StartDataFiles();
    }
    void TearDown() override { CloseDataSet(); }
};

TEST_F(SampleSet, EveryGraphicsChunkLoads) {
    for (int chunk = FIRSTPICCHUNK; chunk <= LASTPICCHUNK; ++chunk) {
        PicSize size = CA_PictureSize(chunk);
        EXPECT_GT(size.picwidth, 0) << chunk;
        EXPECT_EQ(CA_CachePictureChecked(chunk).size(), size_t(size.picwidth) * size.picheight);
    }
    for (int font = 0; font < FONTCOUNT; ++font) {
        auto bytes = CA_CacheFontChecked(font);
        EXPECT_TRUE(FontFitsChunk(bytes));
        EXPECT_GT(bytes[514 + 'A'], 0);
        EXPECT_GT(bytes[514 + 128], 0) << "the cursor glyph";
        EXPECT_EQ(bytes[514 + 129], bytes[514 + 130]) << "fixed-width digits";
    }
    EXPECT_EQ(CA_CacheGrChunkChecked(TILE8CHUNK, 4608, "tiles").size(), 4608u);
    for (int palette : {TITLEPALCHUNK, ENDPALCHUNK, SECRETPALCHUNK}) {
        if (palette != NOCHUNK) {
            EXPECT_EQ(CA_CachePaletteChecked(palette).size(), PALETTESIZE);
        }
    }
    for (int demo = 0; demo < DEMOCOUNT; ++demo) {
        auto bytes = CA_CacheGrChunkChecked(DEMOCHUNK + demo, 4, "demo");
        EXPECT_EQ(bytes[1] | bytes[2] << 8, int(bytes.size()));
        EXPECT_EQ(int8_t(bytes[0]), demo) << "each demo plays its own floor";
    }
    if constexpr (isFirstEdition)
        for (int article = helpextern; article < endextern + 6; ++article) {
            if (article == DEMOCHUNK)
                article += DEMOCOUNT;
            auto bytes = CA_CacheGrChunkChecked(article, 4, "article");
            std::string text(bytes.begin(), bytes.end());
            EXPECT_EQ(text.rfind("^P", 0), 0u) << article;
            EXPECT_NE(text.find("^E"), std::string::npos) << article;
        }
    for (int chunk = 0; chunk < NUMCHUNKS; ++chunk)
        if (GRFILEPOS(chunk) >= 0)
            CA_CacheGrChunk(chunk);
}

TEST_F(SampleSet, EveryPageAndAudioChunkLoads) {
    EXPECT_EQ(PMSpriteStart % 2, 0);
    for (int page = 0; page < PMSpriteStart; ++page)
        EXPECT_EQ(PM_GetPageSize(page), 4096u) << page;
    for (int page = PMSpriteStart; page < PMSoundStart; ++page) {
        auto shape = ParseSprite({PM_GetPage(page), PM_GetPageSize(page)});
        ASSERT_TRUE(shape) << "sprite " << page - PMSpriteStart;
        EXPECT_LE(shape->leftcolumn, shape->rightcolumn) << "sprite " << page - PMSpriteStart;
    }
    EXPECT_GT(ChunksInFile - 1, PMSoundStart);
    for (int chunk = 0; chunk < NUMSNDCHUNKS; ++chunk)
        EXPECT_GT(CA_CacheAudioChunk(chunk), 0) << chunk;
    for (auto& chunk : audiosegs)
        chunk = {};
    CA_LoadAllSounds(2);
}

// The recordings of the page file, each as its samples: the sound-info page at the end lists each
// one's first page, counted from the first sound page, and its length.
std::vector<std::vector<uint8_t>> Recordings() {
    int info = ChunksInFile - 1;
    const uint8_t* entries = PM_GetPage(info);
    int count = int(PM_GetPageSize(info) / 4);
    std::vector<std::vector<uint8_t>> recordings;
    for (int i = 0; i < count; ++i) {
        int first = PMSoundStart + (entries[4 * i] | entries[4 * i + 1] << 8);
        size_t length = entries[4 * i + 2] | entries[4 * i + 3] << 8;
        std::vector<uint8_t> samples;
        for (int page = first; page < info && samples.size() < length; ++page)
            samples.insert(samples.end(), PM_GetPage(page),
                           PM_GetPage(page) + PM_GetPageSize(page));
        samples.resize(std::min(samples.size(), length));
        recordings.push_back(std::move(samples));
    }
    return recordings;
}

// Cries are made through narrow vowel filters and come out far quieter than the noise of a shot;
// each recording is raised until it can be heard beside the others.
TEST_F(SampleSet, EveryRecordingIsLoudEnoughToHearBesideTheShots) {
    auto recordings = Recordings();
    ASSERT_EQ(recordings.size(), size_t(ByEdition(46, 40)));
    for (size_t d = 0; d < recordings.size(); ++d) {
        int peak = 0;
        for (uint8_t sample : recordings[d])
            peak = std::max(peak, std::abs(sample - 128));
        EXPECT_GE(recordings[d].size(), 7042u / 20) << "recording " << d << " is too short";
        EXPECT_GE(peak, 64) << "recording " << d;
    }
}

// A floor as the player meets it: what can be walked, holding which keys.
struct FloorWalk {
    const MapPlane& walls = mapsegs[0];
    const MapPlane& objects = mapsegs[1];

    static int At(int x, int y) { return y * MAPSIZE + x; }

    bool Blocks(int tile) const {
        int code = objects[tile];
        auto info = StatInfo();
        return code >= 23 && code - 23 < int(info.size()) && info[code - 23].kind == ITEM_BLOCKER;
    }
    bool Passable(int tile, int keys, bool secrets) const {
        int word = walls[tile];
        if (objects[tile] == 98)
            return secrets;
        if (word >= 90 && word <= 101) {
            int lock = (word - 90) / 2;
            return lock == 0 || lock == 5 || lock <= keys;
        }
        return word >= 106 && !Blocks(tile);
    }
    int Start() const {
        for (int t = 0; t < MAPAREA; ++t)
            if (objects[t] >= 19 && objects[t] <= 22)
                return t;
        return -1;
    }
    std::vector<bool> Reach(int keys, bool secrets) const {
        std::vector<bool> seen(MAPAREA);
        std::vector<int> todo{Start()};
        seen[todo[0]] = true;
        while (!todo.empty()) {
            int t = todo.back();
            todo.pop_back();
            int x = t % MAPSIZE, y = t / MAPSIZE;
            for (int step = 0; step < 4; ++step) {
                int nx = x + (step == 0) - (step == 1), ny = y + (step == 2) - (step == 3);
                if (nx < 0 || ny < 0 || nx >= MAPSIZE || ny >= MAPSIZE)
                    continue;
                int n = At(nx, ny);
                if (!seen[n] && Passable(n, keys, secrets)) {
                    seen[n] = true;
                    todo.push_back(n);
                }
            }
        }
        return seen;
    }
    std::vector<int> Find(int code) const {
        std::vector<int> found;
        for (int t = 0; t < MAPAREA; ++t)
            if (objects[t] == code)
                found.push_back(t);
        return found;
    }
    // Elevator switches the player can throw from a reached tile beside them (east or west),
    // standing on the secret-exit code or not.
    bool SwitchReached(const std::vector<bool>& reach, bool secret) const {
        for (int t = 0; t < MAPAREA; ++t) {
            if (walls[t] != 21)
                continue;
            for (int side : {t - 1, t + 1})
                if (reach[side] && (walls[side] == 107) == secret)
                    return true;
        }
        return false;
    }
};

int MapCount() {
    int count = 0;
    while (count < MAPCOUNT && mapheaderseg[count])
        ++count;
    return count;
}

bool SecretExitExpected(int map) {
    if constexpr (isFirstEdition) {
        constexpr int backTo[6] = {1, 1, 7, 3, 5, 3};
        return map % 10 == backTo[map / 10] - 1;
    } else {
        return map == 3 || map == 11;
    }
}

TEST_F(SampleSet, EveryFloorCanBePlayedThrough) {
    const std::vector<int> bossCodes = isFirstEdition
                                           ? std::vector<int>{214, 196, 178, 197, 215, 179, 160}
                                           : std::vector<int>{125, 143, 142, 161, 107};
    std::set<int> placed;
    int goal = -1;
    ASSERT_EQ(MapCount(), ByEdition(60, 21));
    for (int map = 0; map < MapCount(); ++map) {
        CA_CacheMap(map);
        FloorWalk floor;
        SCOPED_TRACE("map " + std::to_string(map));
        ASSERT_GE(floor.Start(), 0);
        for (int key = 1; key <= 2; ++key)
            for (int tile : floor.Find(23 + (key == 1 ? 20 : 21)))
                EXPECT_TRUE(floor.Reach(key - 1, false)[tile]) << "key " << key;
        for (int t = 0; t < MAPAREA; ++t) {
            placed.insert(floor.objects[t]);
            int lock =
                floor.walls[t] >= 90 && floor.walls[t] <= 101 ? (floor.walls[t] - 90) / 2 : 0;
            if (lock == 1 || lock == 2) {
                EXPECT_FALSE(floor.Find(23 + 19 + lock).empty()) << "a door needs key " << lock;
            }
        }
        auto all = floor.Reach(2, false);
        bool out = floor.SwitchReached(all, false);
        for (int tile : floor.Find(99))
            out = out || all[tile];
        // Only the floors that end with their boss have no way out: the first edition's boss
        // floors and, in the second, the goal item's floor and the last one.
        bool endsWithBoss = isFirstEdition ? map % 10 == 8 : map == 17 || map == 20;
        EXPECT_TRUE(out || endsWithBoss) << "no way out";
        if (!out) { // a floor that ends with its boss
            bool boss = false;
            for (int code : bossCodes)
                for (int tile : floor.Find(code))
                    boss = boss || all[tile] || all[tile - 1] || all[tile + 1];
            EXPECT_TRUE(boss) << "no way out";
        }
        EXPECT_EQ(floor.SwitchReached(floor.Reach(2, true), true), SecretExitExpected(map));
        if constexpr (isSecondEdition) {
            // The goal item stands where the final floor has open floor, for the player arrives
            // there where the item stood.
            for (int tile : floor.Find(23 + 51)) {
                EXPECT_TRUE(all[tile]) << "the goal item";
                goal = tile;
            }
            if (map == 20) {
                ASSERT_GE(goal, 0);
                EXPECT_GE(floor.walls[goal], 107);
            }
        }
    }
    for (int code : bossCodes)
        EXPECT_TRUE(placed.count(code)) << "boss " << code << " appears nowhere";
    for (int code : {108, 116, 126, 138, 216})
        EXPECT_TRUE(placed.count(code) || placed.count(code + 4)) << "enemy " << code;
}

// The smaller first-edition sets are whole too: their graphics header leaves out the closing
// articles of the episodes they lack, and their maps stop after their last episode.
TEST(SmallerSampleSets, OpenWithTheirOwnHeaderAndMaps) {
    if constexpr (isFirstEdition) {
        for (int episodes : {1, 3}) {
            TemporaryFolder folder;
            ASSERT_TRUE(WriteSampleSet(".", "--episodes " + std::to_string(episodes)));
            const char* ext = episodes == 1 ? "jx1" : "jx3";
            std::snprintf(extension, sizeof extension, "%s", ext);
            std::snprintf(graphext, sizeof graphext, "%s", ext);
            std::snprintf(audioext, sizeof audioext, "%s", ext);
            numEpisodesMissing = 6 - episodes;
            PM_Startup();
            CA_Startup();
            EXPECT_EQ(MapCount(), 10 * episodes);
            CA_CacheGrChunk(endextern + episodes - 1);
            EXPECT_FALSE(grsegs[endextern + episodes - 1].empty());
            CloseDataSet();
        }
        numEpisodesMissing = 0;
    }
}

} // namespace
