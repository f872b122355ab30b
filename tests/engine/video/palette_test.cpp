/*
 * Checks palette changes and fades through the palette in force, the colours shown on the screen
 * and the virtual time that passes. Fades are observed from inside: a listener copies curpal at
 * each delay, which gives a test the steps in between as well as the end result. Tests set a
 * starting palette first and create the recorder just before the fade. The FadesAt tests look at
 * the screen itself, where 8-bit and deeper screens take different paths.
 */
#include "engine/video/palette.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "engine/video/drawing.h"
#include "engine/video/video_mode.h"
#include "engine/video/video_tests.h"
#include "support/quit_message.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace {

// The palette in force at each delay of a fade: a step sleeps before it is shown, so the delay
// after the initial one sees the step before.
std::vector<Palette> seenAtDelays;

// Stores a copy, because curpal goes on changing during the fade.
void RecordPalette(uint32_t) {
    seenAtDelays.push_back(curpal);
}

struct RecordingFades {
    // Clears what an earlier test recorded; the vector is shared by the whole program.
    RecordingFades() { seenAtDelays.clear(); }
    ListeningToDelays listening{RecordPalette};
};

bool Same(const Palette& a, const Palette& b) {
    // Compares all four bytes of each colour, unused included. This needs Palette to hold its
    // colours inside itself, as sizeof would otherwise miss them.
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

uint32_t Rgb(const SDL_Color& c) {
    return static_cast<uint32_t>(c.r) << 16 | c.g << 8 | c.b;
}

} // namespace

class Palettes : public testing::Test {
protected:
    void SetUp() override {
        OpenTestScreen(640, 400, 32);
        VL_SetPalette(gamepal, false);
    }
};

TEST_F(Palettes, FadeOutEndsWithEveryEntryAtTheColour) {
    // Fade colours are 6-bit levels: 63 becomes 255, and 43 becomes 43 * 255 / 63 = 174, or 0xAE.
    VL_FadeOut(0, 255, 63, 63, 63, 30);
    for (const SDL_Color& c : curpal)
        ASSERT_EQ(Rgb(c), 0xFFFFFFu);
    EXPECT_TRUE(screenfaded);
    // The range is only 10 to 20, yet the whole palette must end at the colour.
    VL_FadeOut(10, 20, 43, 0, 0, 10);
    for (const SDL_Color& c : curpal)
        ASSERT_EQ(Rgb(c), 0xAE0000u);
    VL_FadeIn(0, 255, gamepal, 10);
    EXPECT_FALSE(screenfaded);
    EXPECT_TRUE(Same(curpal, gamepal));
}

TEST_F(Palettes, FadeInOverARangeLeavesTheRestUntilTheEnd) {
    VL_FillPalette(0, 0, 0);
    RecordingFades recording;
    VL_FadeIn(32, 47, gamepal, 4);
    ASSERT_EQ(seenAtDelays.size(), 5u); // the initial delay and one before each step
    // Entries 15 and 48 lie outside the range 32 to 47, so they must stay black at each delay and
    // change only when the fade ends.
    for (size_t step = 1; step < seenAtDelays.size(); step++) {
        EXPECT_EQ(Rgb(seenAtDelays[step][15]), 0u) << step;
        EXPECT_EQ(Rgb(seenAtDelays[step][48]), 0u) << step;
    }
    // Entry 32 is 255, 0, 0: steps 0 to 2 show 0, 63, 127 of its red (step 3 is shown last).
    EXPECT_EQ(seenAtDelays[2][32].r, 0);
    // Index 3 sees step 1 of 4: 255 / 4 is cut to 63. Index 4 sees step 2: 510 / 4 is cut to 127.
    EXPECT_EQ(seenAtDelays[3][32].r, 63);
    EXPECT_EQ(seenAtDelays[4][32].r, 127);
    // Entry 47, the range's last, is 64, 0, 0: it fades with the rest.
    EXPECT_EQ(seenAtDelays[3][47].r, 16);
    EXPECT_EQ(seenAtDelays[4][47].r, 32);
    EXPECT_TRUE(Same(curpal, gamepal));
}

// Two delays are expected, the initial one and one before the single step. The target is set after
// that step, so neither recording contains it.
TEST_F(Palettes, OneStepFadeShowsTheStartThenTheTarget) {
    VL_FillPalette(0, 0, 0);
    Palette start = curpal;
    RecordingFades recording;
    VL_FadeIn(0, 255, gamepal, 1);
    ASSERT_EQ(seenAtDelays.size(), 2u);
    EXPECT_TRUE(Same(seenAtDelays[1], start));
    EXPECT_TRUE(Same(curpal, gamepal));
}

TEST_F(Palettes, ConvertsSixBitLevelsAndRefusesAShortSource) {
    const uint8_t levels[] = {0, 21, 42, 63, 1, 0};
    std::array<SDL_Color, 2> colours{};
    colours[1].unused = 7;
    VL_ConvertPalette(levels, colours, 2);
    // Each level is multiplied by 255 and divided by 63: 21 gives 0x55, 42 gives 0xAA, and 1 gives
    // 4.
    EXPECT_EQ(Rgb(colours[0]), 0x0055AAu);
    EXPECT_EQ(Rgb(colours[1]), 0xFF0400u);
    // Conversion writes red, green and blue and leaves the fourth byte alone.
    EXPECT_EQ(colours[1].unused, 7);
    VL_ConvertPalette(levels, colours, 0);
    // Two colours need six bytes, so a span of five has to be refused.
    EXPECT_EXIT((ShowQuitMessage(), VL_ConvertPalette(std::span(levels).first(5), colours, 2)),
                testing::ExitedWithCode(1), "palette");
}

TEST_F(Palettes, SetColorChangesOneEntryInForce) {
    VL_SetColor(5, 1, 2, 3);
    int r, g, b;
    VL_GetColor(5, &r, &g, &b);
    // Packs three small values into one number: 1 * 10000 + 2 * 100 + 3.
    EXPECT_EQ(r * 10000 + g * 100 + b, 10203);
    Palette copy;
    VL_GetPalette(copy);
    EXPECT_EQ(Rgb(copy[5]), 0x010203u);
    EXPECT_EQ(Rgb(copy[6]), Rgb(gamepal[6]));
}

// A 30-step fade has 31 delays, the initial one and one per step, and 31 * 8 ms = 248 ms. On a
// deep double-buffered screen only the initial 8 ms remain.
TEST(FadePacing, DeepDoubleBufferedScreensLetTheFlipPaceTheSteps) {
    struct Case {
        int bits;
        bool doubleBuffered;
        uint32_t ms; // of a 30-step fade
    };
    const Case cases[] = {
        {8,  false, 248},
        {8,  true,  248},
        {32, false, 248},
        {32, true,  8  }
    };
    for (const Case& c : cases) {
        OpenTestScreen(640, 400, c.bits);
        usedoublebuffering = c.doubleBuffered;
        uint32_t before = virtual_clock::Now();
        VL_FadeOut(0, 255, 0, 0, 0, 30);
        EXPECT_EQ(virtual_clock::Now() - before, c.ms) << c.bits << " " << c.doubleBuffered;
    }
    // The flag is global, so it is cleared for the tests that follow.
    usedoublebuffering = false;
}

class FadesAt : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        OpenTestScreen(GetParam().width, GetParam().height, GetParam().bits);
        VL_SetPalette(gamepal, false);
    }
};

TEST_P(FadesAt, ScreenShowsTheFadedColours) {
    VL_BarScaledCoord(0, 0, 10, 10, 15);
    VH_UpdateScreen();
    VL_FadeOut(0, 255, 0, 0, 0, 5);
    EXPECT_EQ(ScreenColourAt(5, 5), 0u);
    VL_FadeIn(0, 255, gamepal, 5);
    EXPECT_EQ(ScreenColourAt(5, 5), 0xFFFFFFu);
}

// On an 8-bit screen a fade changes only the palette, so the bar stays in the buffer and the
// screen still shows black. On deeper screens the fade has to copy the buffer to show new colours,
// which brings the bar out in white.
TEST_P(FadesAt, EightBitScreensChangeColourWithoutABlit) {
    VL_BarScaledCoord(0, 0, 10, 10, 15); // drawn, not shown
    VL_FadeOut(0, 255, 0, 0, 0, 3);
    VL_FadeIn(0, 255, gamepal, 3);
    EXPECT_EQ(ScreenColourAt(5, 5), GetParam().bits == 8 ? 0u : 0xFFFFFFu);
}

// Tests are expanded when the framework starts up, so the FadesAt test defined after this line is
// included too.
INSTANTIATE_TEST_SUITE_P(Screens, FadesAt, testing::ValuesIn(screenSizes), ScreenSizeName);

TEST_P(FadesAt, APictureShownWhileFadedOutAppearsWithTheFadeIn) {
    VL_FadeOut(0, 255, 0, 0, 0, 3);
    VL_BarScaledCoord(0, 0, 10, 10, 15);
    // A second bar with another index shows that each index regains its own colour, not just
    // white.
    VL_BarScaledCoord(10, 0, 10, 10, 40);
    VH_UpdateScreen();
    VL_FadeIn(0, 255, gamepal, 3);
    EXPECT_EQ(ScreenColourAt(5, 5), 0xFFFFFFu);
    EXPECT_EQ(ScreenColourAt(15, 5), ShownColour(gamepal[40]));
}
