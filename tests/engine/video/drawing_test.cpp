/*
 * Checks bars, lines, plots, pictures and latch copies by reading the screen buffer back pixel by
 * pixel. Pictures are made in linear order, munged in place into planar order and drawn; the
 * result is compared with the linear original, where each source pixel should appear as a block
 * scaleFactor pixels wide and high. The DrawingAt tests repeat this for each entry of screenSizes,
 * while the others open a screen of their own. The helpers read the dimensions and buffer of the
 * screen opened last, so a screen must be open before they are used.
 */
#include "engine/video/drawing.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "engine/video/video_mode.h"
#include "engine/video/video_tests.h"
#include "support/quit_message.h"
#include "support/test_screen.h"

namespace {

// A linear picture whose every pixel differs from its neighbours.
std::vector<uint8_t> LinearTestPicture(int width, int height) {
    std::vector<uint8_t> picture(static_cast<size_t>(width) * height);
    // Values run from 1 to 250, so a picture pixel cannot be mistaken for the background 0. For
    // example (0, 0) gives 1, (1, 0) gives 8 and (0, 1) gives 14.
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            picture[y * width + x] = static_cast<uint8_t>(1 + (x * 7 + y * 13) % 250);
    }
    return picture;
}

// Expects the buffer to hold `picture` (linear) from screen pixel (x0, y0), each pixel a block.
void ExpectScaledPicture(const std::vector<uint8_t>& picture, int width, int height, int x0,
                         int y0) {
    // Here x0 and y0 count screen pixels, while width and height count picture pixels. A failed
    // ASSERT leaves only this helper, so the calling test goes on and still frees its surfaces.
    const int sf = static_cast<int>(scaleFactor);
    for (int y = 0; y < height * sf; y++) {
        for (int x = 0; x < width * sf; x++)
            ASSERT_EQ(BufferAt(x0 + x, y0 + y), picture[(y / sf) * width + x / sf])
                << "at " << x << ", " << y;
    }
}

int CountBufferPixels(int color) {
    int count = 0;
    for (uint32_t y = 0; y < screenHeight; y++) {
        for (uint32_t x = 0; x < screenWidth; x++)
            count += BufferAt(x, y) == color;
    }
    return count;
}

} // namespace

class DrawingAt : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override { OpenTestScreen(GetParam().width, GetParam().height, GetParam().bits); }
};

// The VWB_ calls take 320 x 200 coordinates and scale them; the VL_ lines take buffer pixels as
// they are. The bar covers columns 3 to 7 and rows 4 to 9, so its last buffer pixel is (8 * sf -
// 1, 10 * sf - 1).
TEST_P(DrawingAt, BarsAndLinesCoverTheirScaledRectangles) {
    const int sf = static_cast<int>(scaleFactor);
    VWB_Bar(3, 4, 5, 6, 20);
    EXPECT_EQ(CountBufferPixels(20), 5 * 6 * sf * sf);
    EXPECT_EQ(BufferAt(3 * sf, 4 * sf), 20);
    EXPECT_EQ(BufferAt(8 * sf - 1, 10 * sf - 1), 20);
    EXPECT_EQ(BufferAt(8 * sf, 10 * sf - 1), 0);
    // Line ends are inclusive: equal ends still draw one block, and 60 to 64 below makes five.
    VWB_Hlin(10, 10, 50, 21);
    EXPECT_EQ(CountBufferPixels(21), sf * sf);
    VWB_Vlin(60, 64, 100, 22);
    EXPECT_EQ(CountBufferPixels(22), 5 * sf * sf);
    VWB_Plot(319, 199, 23);
    EXPECT_EQ(CountBufferPixels(23), sf * sf);
    EXPECT_EQ(BufferAt(320 * sf - 1, 200 * sf - 1), 23);
    // This comes after the check of the plotted corner, because on a screen of exactly 320 * sf by
    // 200 * sf pixels it overwrites part of that block.
    VL_Hlin(screenWidth - 4, screenHeight - 1, 4, 24);
    VL_Vlin(0, 0, screenHeight, 25);
    EXPECT_EQ(CountBufferPixels(24), 4);
    EXPECT_EQ(CountBufferPixels(25), static_cast<int>(screenHeight));
    EXPECT_EQ(VL_GetPixel(screenWidth - 1, screenHeight - 1), 24);
}

TEST_P(DrawingAt, MungedPictureDrawsBackAsTheLinearOne) {
    const std::vector<uint8_t> linear = LinearTestPicture(320, 200);
    // VL_MungePic works in place, so the linear original is kept apart for the comparison.
    std::vector<uint8_t> planar = linear;
    VL_MungePic(planar.data(), 320, 200);
    VL_MemToScreenScaledCoord(planar.data(), 320, 200, 0, 0);
    ExpectScaledPicture(linear, 320, 200, 0, 0);
    // Rows below the picture stay as they were.
    if (screenHeight > 200 * scaleFactor) {
        EXPECT_EQ(BufferAt(0, 200 * scaleFactor), 0);
    }
}

// The source starts at column 5, which is not a multiple of four, so the copy has to begin in the
// middle of a group of planes. The destination (11, 7) is in screen pixels and need not be a
// multiple of the scale.
TEST_P(DrawingAt, PartOfAPlanarPictureDrawsThatPart) {
    const std::vector<uint8_t> linear = LinearTestPicture(16, 8);
    std::vector<uint8_t> planar = linear;
    VL_MungePic(planar.data(), 16, 8);
    VL_MemToScreenScaledCoord(planar.data(), 16, 8, 5, 2, 11, 7, 6, 3);
    std::vector<uint8_t> part;
    for (int y = 2; y < 5; y++) {
        for (int x = 5; x < 11; x++)
            part.push_back(linear[y * 16 + x]);
    }
    ExpectScaledPicture(part, 6, 3, 11, 7);
    // The picture holds no 0, so just the 6 * 3 = 18 blocks may differ from the background;
    // anything drawn outside them lowers this count.
    EXPECT_EQ(CountBufferPixels(0),
              static_cast<int>(screenWidth * screenHeight - 18 * scaleFactor * scaleFactor));
}

// A blit between surfaces with different palettes would look for the nearest colours and change
// the indices. The latch copy has to carry the indices over as they are, whatever the two palettes
// hold.
TEST_P(DrawingAt, LatchesDrawTheirIndicesUnchanged) {
    const std::vector<uint8_t> linear = LinearTestPicture(16, 12);
    std::vector<uint8_t> planar = linear;
    VL_MungePic(planar.data(), 16, 12);
    SDL_Surface* latch = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 12, 8, 0, 0, 0, 0);
    VL_MemToLatch(planar.data(), 16, 12, latch, 0, 0);
    // The buffer's palette differs from the latch's, as after a fade on a deeper screen.
    SDL_Color grey[256];
    for (int i = 0; i < 256; i++)
        grey[i] = {static_cast<Uint8>(i), static_cast<Uint8>(i), static_cast<Uint8>(i), 0};
    SDL_SetColors(latch, grey, 0, 256);
    if (screenBits == 8)
        SDL_SetColors(screenBuffer, grey, 0, 256); // the 8-bit screen fades physically
    // Takes 8 x 6 pixels from (4, 2) in the latch, that is columns 4 to 11 and rows 2 to 7.
    VL_LatchToScreenScaledCoord(latch, 4, 2, 8, 6, 24, 40);
    std::vector<uint8_t> part;
    for (int y = 2; y < 8; y++) {
        for (int x = 4; x < 12; x++)
            part.push_back(linear[y * 16 + x]);
    }
    ExpectScaledPicture(part, 8, 6, 24, 40);
    SDL_FreeSurface(latch);
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawingAt, testing::ValuesIn(screenSizes), ScreenSizeName);

// The latch takes the buffer's own palette, which exists at both depths. The 8 x 4 picture at
// (312, 196) ends exactly in the bottom right corner of the 320 x 200 screen, so the copy must
// also reach the last row and column.
TEST(Drawing, LatchCopyIsTheSameAtScaleOneOnEveryDepth) {
    const std::vector<uint8_t> linear = LinearTestPicture(8, 4);
    std::vector<uint8_t> planar = linear;
    VL_MungePic(planar.data(), 8, 4);
    for (int bits : {8, 32}) {
        OpenTestScreen(320, 200, bits);
        SDL_Surface* latch = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 4, 8, 0, 0, 0, 0);
        SDL_SetColors(latch, screenBuffer->format->palette->colors, 0, 256);
        VL_MemToLatch(planar.data(), 8, 4, latch, 0, 0);
        VL_LatchToScreenScaledCoord(latch, 0, 0, 8, 4, 312, 196);
        ExpectScaledPicture(linear, 8, 4, 312, 196);
        SDL_FreeSurface(latch);
    }
}

TEST(Drawing, LinesAtScaleOneReachBothEnds) {
    OpenTestScreen(320, 200, 8);
    VWB_Hlin(10, 14, 50, 21);
    VWB_Vlin(60, 64, 100, 22);
    VWB_Plot(319, 199, 23);
    EXPECT_EQ(CountBufferPixels(21), 5);
    EXPECT_EQ(BufferAt(10, 50), 21);
    EXPECT_EQ(BufferAt(14, 50), 21);
    EXPECT_EQ(CountBufferPixels(22), 5);
    EXPECT_EQ(BufferAt(100, 60), 22);
    EXPECT_EQ(BufferAt(100, 64), 22);
    EXPECT_EQ(CountBufferPixels(23), 1);
    EXPECT_EQ(BufferAt(319, 199), 23);
}

// EXPECT_EXIT runs its statement in a child process and matches what that writes to stderr, so
// ShowQuitMessage has to come first within the same statement.
TEST(Drawing, MungePicRefusesAWidthThatIsNotAMultipleOfFour) {
    uint8_t picture[6] = {};
    EXPECT_EXIT((ShowQuitMessage(), VL_MungePic(picture, 6, 1)), testing::ExitedWithCode(1),
                "VL_MungePic: Not divisable by 4!");
}

TEST(DrawingDeathTest, PrimitivesAssertTheirBounds) {
    // At scale 2 most of these overshoot by the least amount: 600 + 41 = 641 pixels, 1 + 400 = 401
    // rows, 300 + 21 = 321 columns before scaling, and 633 + 4 * 2 = 641.
    OpenTestScreen(640, 400, 8);
    uint8_t picture[16] = {};
    EXPECT_DEATH(VL_Plot(640, 0, 1), "VL_Plot: Pixel out of bounds!");
    EXPECT_DEATH(VL_Plot(0, -1, 1), "VL_Plot: Pixel out of bounds!");
    EXPECT_DEATH(VL_GetPixel(0, 400), "VL_GetPixel: Pixel out of bounds!");
    EXPECT_DEATH(VL_Hlin(600, 0, 41, 1), "VL_Hlin: Destination rectangle out of bounds!");
    EXPECT_DEATH(VL_Vlin(0, 1, 400, 1), "VL_Vlin: Destination rectangle out of bounds!");
    EXPECT_DEATH(VWB_Bar(300, 0, 21, 1, 1),
                 "VL_BarScaledCoord: Destination rectangle out of bounds!");
    EXPECT_DEATH(VL_MemToScreenScaledCoord(picture, 4, 4, 633, 0),
                 "VL_MemToScreenScaledCoord: Destination rectangle out of bounds!");
    EXPECT_DEATH(VL_MemToLatch(picture, 4, 4, screenBuffer, -1, 0),
                 "VL_MemToLatch: Destination rectangle out of bounds!");
}
