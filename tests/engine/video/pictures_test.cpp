#include <vector>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "encoders/graphics_files.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/video/big_letters.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"
#include "engine/video/video_tests.h"
#include "support/data_set.h"
#include "support/quit_message.h"
#include "support/test_screen.h"

namespace {

// The first latch picture, 16 x 4, every pixel its own colour.
constexpr int PICTURE = LATCHPICFIRST;
constexpr int PICTURE_WIDTH = 16;
constexpr int PICTURE_HEIGHT = 4;

uint8_t PicturePixel(int x, int y) {
    return static_cast<uint8_t>(10 + y * PICTURE_WIDTH + x);
}

// Tile t's pixel (x, y).
uint8_t TilePixel(int t, int x, int y) {
    return static_cast<uint8_t>((t * 7 + y * 8 + x) % 200 + 1);
}

std::vector<uint8_t> Rows(int width, int height, auto pixel) {
    std::vector<uint8_t> rows;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            rows.push_back(pixel(x, y));
    }
    return rows;
}

DataSet PictureSet() {
    DataSet set = SmallDataSet();
    std::vector<PictureSize> sizes(PICCOUNT, {SMALL_PICTURE_WIDTH, SMALL_PICTURE_HEIGHT});
    sizes[PIC_CREDITS - FIRSTPICCHUNK] = {320, 200};
    sizes[PICTURE - FIRSTPICCHUNK] = {PICTURE_WIDTH, PICTURE_HEIGHT};
    set.graphics[PICSIZECHUNK] = PictureTableBytes(sizes);
    set.graphics[PICTURE] = PlanarPicture(Rows(PICTURE_WIDTH, PICTURE_HEIGHT, PicturePixel),
                                          PICTURE_WIDTH, PICTURE_HEIGHT);
    std::vector<uint8_t> tiles;
    for (int t = 0; t < TILE8COUNT; t++) {
        auto tile =
            PlanarPicture(Rows(8, 8, [t](int x, int y) { return TilePixel(t, x, y); }), 8, 8);
        tiles.insert(tiles.end(), tile.begin(), tile.end());
    }
    set.graphics[TILE8CHUNK] = tiles;
    set.graphics[TILE8MCHUNK] = std::vector<uint8_t>(tiles.begin(), tiles.begin() + 4 * 64);
    return set;
}

std::vector<uint8_t> BufferCopy() {
    std::vector<uint8_t> copy;
    for (uint32_t y = 0; y < screenHeight; y++) {
        for (uint32_t x = 0; x < screenWidth; x++)
            copy.push_back(BufferAt(x, y));
    }
    return copy;
}

// Expects the buffer to show an image from (x0, y0) in screen pixels, each pixel a block.
void ExpectScaled(int x0, int y0, int width, int height, auto pixel) {
    const int sf = static_cast<int>(scaleFactor);
    for (int y = 0; y < height * sf; y++) {
        for (int x = 0; x < width * sf; x++)
            ASSERT_EQ(BufferAt(x0 + x, y0 + y), pixel(x / sf, y / sf)) << x << ", " << y;
    }
}

class Pictures : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        OpenTestScreen(GetParam().width, GetParam().height, GetParam().bits);
        OpenDataSet(PictureSet());
    }
    void TearDown() override { CloseDataSet(); }
    TemporaryFolder folder;
};

} // namespace

TEST_P(Pictures, DrawPicPlacesThePictureOnAWholeCell) {
    const int sf = static_cast<int>(scaleFactor);
    VWB_DrawPic(13, 7, PICTURE);
    ExpectScaled(8 * sf, 7 * sf, PICTURE_WIDTH, PICTURE_HEIGHT, PicturePixel);
    EXPECT_EQ(BufferAt(8 * sf - 1, 7 * sf), 0);
    EXPECT_EQ(BufferAt(24 * sf, 7 * sf), 0);
    SDL_FillRect(screenBuffer, nullptr, 0);
    VWB_DrawPicScaledCoord(3, 5, PICTURE);
    ExpectScaled(3, 5, PICTURE_WIDTH, PICTURE_HEIGHT, PicturePixel);
}

TEST_P(Pictures, LatchesDrawAsTheirChunksDo) {
    LoadLatchMem();
    // The loader released what it cached.
    EXPECT_TRUE(grsegs[PICTURE].empty());
    EXPECT_TRUE(grsegs[TILE8CHUNK].empty());
    VWB_DrawPic(8, 30, PICTURE);
    const std::vector<uint8_t> fromChunk = BufferCopy();
    SDL_FillRect(screenBuffer, nullptr, 0);
    LatchDrawPic(1, 30, PICTURE);
    EXPECT_EQ(BufferCopy(), fromChunk);
    SDL_FillRect(screenBuffer, nullptr, 0);
    LatchDrawPicScaledCoord(scaleFactor, 30 * scaleFactor, PICTURE);
    EXPECT_EQ(BufferCopy(), fromChunk);
}

TEST_P(Pictures, TilesComeFromTheSheetAndTheMaskedChunk) {
    const int sf = static_cast<int>(scaleFactor);
    LoadLatchMem();
    for (int t : {0, 9, 71}) {
        VWB_DrawTile8(16, 24, t);
        ExpectScaled(16 * sf, 24 * sf, 8, 8, [t](int x, int y) { return TilePixel(t, x, y); });
    }
    VWB_DrawTile8M(312, 192, 3);
    ExpectScaled(312 * sf, 192 * sf, 8, 8, [](int x, int y) { return TilePixel(3, x, y); });
}

TEST_P(Pictures, WriteSetsBigLettersFromTheirPictures) {
    const int sf = static_cast<int>(scaleFactor);
    Write(1, 2, "Ab1:!'%\n z");
    struct Letter {
        int x, y, picture;
    };
    const Letter letters[] = {
        {8,  16, ByEdition(56, 49)},
        {24, 16, ByEdition(57, 50)},
        {40, 16, ByEdition(46, 39)},
        {56, 16, ByEdition(44, 37)},
        {64, 16, ByEdition(82, 75)},
        {72, 16, ByEdition(83, 76)},
        {80, 16, ByEdition(55, 48)},
        {24, 32, ByEdition(81, 74)},
    };
    for (const Letter& letter : letters)
        EXPECT_EQ(BufferAt(letter.x * sf, letter.y * sf), letter.picture) << letter.x;
    EXPECT_EQ(BufferAt(8 * sf, 32 * sf), 0); // the space
    EXPECT_EQ(BufferAt(96 * sf, 16 * sf), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Pictures, testing::ValuesIn(screenSizes), ScreenSizeName);

TEST(Latches, BuildingThemAgainFreesTheOldSurfaces) {
    TemporaryFolder folder;
    OpenTestScreen(640, 400, 8);
    OpenDataSet(PictureSet());
    LoadLatchMem();
    // Held once more here, so that they can be looked at after the latches have let them go.
    SDL_Surface* sheet = latchpics[0];
    SDL_Surface* picture = latchpics[2];
    sheet->refcount++;
    picture->refcount++;
    LoadLatchMem();
    EXPECT_EQ(sheet->refcount, 1);
    EXPECT_EQ(picture->refcount, 1);
    EXPECT_NE(latchpics[2], nullptr);
    SDL_FreeSurface(sheet);
    SDL_FreeSurface(picture);
    CloseDataSet();
}

TEST(FullScreens, FillTheScaledTopLeftOfTheSurface) {
    TemporaryFolder folder;
    OpenDataSet(SmallDataSet());
    OpenTestScreen(640, 480, 8);
    ASSERT_EQ(scaleFactor, 2u);
    for (int y = 400; y < 480; ++y) // marks the rows that must stay
        for (int x = 0; x < 640; x += 7)
            static_cast<uint8_t*>(curSurface->pixels)[y * curSurface->pitch + x] = 0xEE;
    CA_CacheScreen(PIC_CREDITS);
    for (auto [x, y] : {
             std::pair{0,   0  },
             {1,   1  },
             {639, 399},
             {320, 201},
             {7,   390}
    })
        EXPECT_EQ(BufferAt(x, y), static_cast<uint8_t>(x / 2 + y / 2)) << x << "," << y;
    EXPECT_EQ(BufferAt(0, 400), 0xEE);
    EXPECT_EQ(BufferAt(637, 479), 0xEE);
    CloseDataSet();
}

TEST(PicturesDeathTest, PicturesThatDoNotFitEndTheProgram) {
    struct Case {
        void (*damage)(DataSet&);
        void (*draw)();
        const char* message;
    };
    const Case cases[] = {
        {[](DataSet& set) { set.graphics[PICTURE]->resize(63); },
         [] { VWB_DrawPic(0, 0, PICTURE); },                                                  "holds 63 bytes instead of 64" },
        {[](DataSet& set) { set.graphics[PICTURE].reset(); },         [] { LoadLatchMem(); }, "is missing"                   },
        {[](DataSet& set) {
             std::vector<PictureSize> sizes(PICCOUNT, {8, 2});
             sizes[PICTURE - FIRSTPICCHUNK] = {644, 1}; // wider than the screen
             set.graphics[PICSIZECHUNK] = PictureTableBytes(sizes);
         },                                                  [] { LoadLatchMem(); }, "too large for its place"      },
        {[](DataSet& set) { set.graphics[TILE8MCHUNK]->resize(64); },
         [] { VWB_DrawTile8M(0, 0, 1); },                                                     "holds 64 bytes instead of 128"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                ShowQuitMessage();
                TemporaryFolder folder;
                OpenTestScreen(640, 400, 8);
                DataSet set = PictureSet();
                c.damage(set);
                OpenDataSet(set);
                c.draw();
            },
            testing::ExitedWithCode(1), c.message);
    }
}
