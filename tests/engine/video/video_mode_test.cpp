#include "engine/video/video_mode.h"

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/settings.h"
#include "engine/video/drawing.h"
#include "engine/video/palette.h"
#include "engine/video/video_tests.h"
#include "engine/video/viewport.h"
#include "support/test_screen.h"

TEST(VideoMode, ScaleFactorIsTheSmallerWholeQuotient) {
    struct Case {
        uint32_t width, height, scale;
    };
    const Case cases[] = {
        {640, 400, 2},
        {320, 200, 1},
        {320, 240, 1},
        {640, 480, 2},
        {960, 600, 3},
        {960, 400, 2}
    };
    for (const Case& c : cases) {
        OpenTestScreen(c.width, c.height, 8);
        EXPECT_EQ(scaleFactor, c.scale) << c.width << "x" << c.height;
    }
}

TEST(VideoMode, NamesTheWindowForTheEdition) {
    OpenTestScreen(640, 400, 8);
    char* title = nullptr;
    SDL_WM_GetCaption(&title, nullptr);
    EXPECT_STREQ(title, ByEdition("Karnhold 3D", "Morrowgate"));
}

TEST(VideoMode, TakesTheDesktopDepthWhenNoneIsAsked) {
    OpenTestScreen(640, 400, -1);
    EXPECT_EQ(screenBits, SDL_GetVideoInfo()->vfmt->BitsPerPixel);
    EXPECT_EQ(screen->format->BitsPerPixel, screenBits);
}

TEST(VideoMode, GamePaletteTurnsSixBitLevelsIntoEightBits) {
    struct Case {
        int entry;
        Uint8 r, g, b;
    };
    const Case cases[] = {
        {0,                     0,                    0,   0                  },
        {6,                     170,                  85,  0                  },
        {15,                    255,                  255, 255                },
        {161,                   255,                  226, 52                 },
        {166,                   ByEdition<Uint8>(182, 0),  ByEdition<Uint8>(32, 56), ByEdition<Uint8>(255, 0)},
        {255, 153,                   0,                      137                                      },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gamepal[c.entry].r, c.r) << c.entry;
        EXPECT_EQ(gamepal[c.entry].g, c.g) << c.entry;
        EXPECT_EQ(gamepal[c.entry].b, c.b) << c.entry;
    }
}

class VideoModeAt : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override { OpenTestScreen(GetParam().width, GetParam().height, GetParam().bits); }
};

TEST_P(VideoModeAt, SetsAnEightBitBufferOfTheScreensSize) {
    EXPECT_EQ(screenBits, GetParam().bits);
    EXPECT_EQ(screen->format->BitsPerPixel, GetParam().bits);
    EXPECT_EQ(screenBuffer->format->BitsPerPixel, 8);
    EXPECT_EQ(static_cast<uint32_t>(screenBuffer->w), screenWidth);
    EXPECT_EQ(static_cast<uint32_t>(screenBuffer->h), screenHeight);
    EXPECT_EQ(curSurface, screenBuffer);
    EXPECT_EQ(screenPitch, screen->pitch);
    EXPECT_EQ(curPitch, bufferPitch);
    EXPECT_EQ(bufferPitch, screenBuffer->pitch);
    EXPECT_EQ(VL_LockSurface(screenBuffer), screenBuffer->pixels);
    VL_UnlockSurface(screenBuffer);
    ASSERT_TRUE(pixelangle);
    ASSERT_TRUE(wallheight);
    pixelangle[screenWidth - 1] = 1; // the sanitizers see a short array
    wallheight[screenWidth - 1] = 1;
}

TEST_P(VideoModeAt, ModeWithoutADoubleBufferClearsTheSetting) {
    // The dummy driver never gives one, although the command line asked for it.
    EXPECT_FALSE(usedoublebuffering);
}

TEST_P(VideoModeAt, UpdateShowsTheBufferInTheGamePalette) {
    const int right = static_cast<int>(screenWidth) - 1;
    const int bottom = static_cast<int>(screenHeight) - 1;
    VL_BarScaledCoord(0, 0, 3, 2, 40);
    VL_Plot(right, bottom, 113);
    VL_Plot(right, 0, 15);
    VH_UpdateScreen();
    auto colour = [](int index) { return ShownColour(gamepal[index]); };
    EXPECT_EQ(ScreenColourAt(2, 1), colour(40));
    EXPECT_EQ(ScreenColourAt(3, 1), colour(0));
    EXPECT_EQ(ScreenColourAt(right, bottom), colour(113));
    EXPECT_EQ(ScreenColourAt(right, 0), colour(15));
    EXPECT_EQ(ScreenColourAt(right - 1, bottom), colour(0));
}

INSTANTIATE_TEST_SUITE_P(Screens, VideoModeAt, testing::ValuesIn(screenSizes), ScreenSizeName);
