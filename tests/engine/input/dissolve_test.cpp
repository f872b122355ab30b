#include "engine/input/dissolve.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "engine/video/palette.h"
#include "engine/video/video_mode.h"
#include "engine/video/video_tests.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace {

uint8_t SourceIndex(int x, int y) {
    return static_cast<uint8_t>(1 + (x * 3 + y * 5) % 250);
}

// Fills the buffer with a pattern that no pixel of a cleared screen shows, and the screen with
// colour 0.
void ComposeSource() {
    for (uint32_t y = 0; y < screenHeight; y++) {
        for (uint32_t x = 0; x < screenWidth; x++)
            static_cast<uint8_t*>(screenBuffer->pixels)[y * bufferPitch + x] = SourceIndex(x, y);
    }
    SDL_FillRect(screen, nullptr, 0);
}

bool ShowsSource(int x, int y) {
    return ScreenColourAt(x, y) == ShownColour(curpal[SourceIndex(x, y)]);
}

// What each frame of the dissolve put on the screen, counted at the delay that follows it.
struct FrameRecord {
    std::vector<int> drawn;  // pixels showing the source
    int outsideRect = 0;     // of them, outside the dissolved rectangle
    bool clearAfter = false; // clears the screen again, as a flip to the other buffer would show
    SDL_Rect rect{};
};
FrameRecord record;

void CountFrame(uint32_t) {
    int drawn = 0;
    for (uint32_t y = 0; y < screenHeight; y++) {
        for (uint32_t x = 0; x < screenWidth; x++) {
            if (!ShowsSource(x, y))
                continue;
            drawn++;
            bool inside = static_cast<int>(x) >= record.rect.x &&
                          static_cast<int>(x) < record.rect.x + record.rect.w &&
                          static_cast<int>(y) >= record.rect.y &&
                          static_cast<int>(y) < record.rect.y + record.rect.h;
            record.outsideRect += !inside;
        }
    }
    record.drawn.push_back(drawn);
    if (record.clearAfter)
        SDL_FillRect(screen, nullptr, 0);
}

void StartRecording(SDL_Rect rect, bool clearAfter) {
    record = FrameRecord{};
    record.rect = rect;
    record.clearAfter = clearAfter;
}

bool ScreenShowsSourceEverywhere() {
    for (uint32_t y = 0; y < screenHeight; y++) {
        for (uint32_t x = 0; x < screenWidth; x++) {
            if (!ShowsSource(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

class DissolveAt : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        OpenTestScreen(GetParam().width, GetParam().height, GetParam().bits);
        VH_Startup();
        VL_SetPalette(gamepal, false);
        ComposeSource();
    }
};

TEST_P(DissolveAt, DrawsEachPixelOnceAndEndsWhenTheSequenceDoes) {
    // The first of two frames shows half the screen's pixels, all of them different ones; the
    // sequence then runs out in the second frame, which ends the dissolve without a wait.
    StartRecording({0, 0, static_cast<Uint16>(screenWidth), static_cast<Uint16>(screenHeight)},
                   false);
    ListeningToDelays listening(CountFrame);
    EXPECT_FALSE(FizzleFade(screenBuffer, 0, 0, screenWidth, screenHeight, 2, false));
    ASSERT_EQ(record.drawn.size(), 1u);
    EXPECT_EQ(record.drawn[0], static_cast<int>(screenWidth * screenHeight / 2));
    EXPECT_TRUE(ScreenShowsSourceEverywhere());
}

TEST_P(DissolveAt, ARectangleCountsOnlyItsOwnPixels) {
    SDL_Rect rect = {30, 20, 100, 50};
    StartRecording(rect, false);
    ListeningToDelays listening(CountFrame);
    FizzleFade(screenBuffer, rect.x, rect.y, rect.w, rect.h, 2, false);
    ASSERT_GE(record.drawn.size(), 1u);
    EXPECT_EQ(record.drawn[0], 2500);
    EXPECT_EQ(record.outsideRect, 0);
    EXPECT_TRUE(ScreenShowsSourceEverywhere()); // the last blit is of the whole buffer
}

INSTANTIATE_TEST_SUITE_P(Screens, DissolveAt, testing::ValuesIn(screenSizes), ScreenSizeName);

class Dissolve : public testing::Test {
protected:
    void SetUp() override {
        OpenTestScreen(320, 200, 8);
        VH_Startup();
        VL_SetPalette(gamepal, false);
        ComposeSource();
    }
    void TearDown() override { usedoublebuffering = false; }
};

TEST_F(Dissolve, TakesOneTicPerFrame) {
    StartRecording({0, 0, 320, 200}, false);
    ListeningToDelays listening(CountFrame);
    uint32_t start = virtual_clock::Now();
    FizzleFade(screenBuffer, 0, 0, 320, 200, 70, false);
    // 914 pixels a frame: 70 full frames, then the last 20 pixels end it without a wait.
    ASSERT_EQ(record.drawn.size(), 70u);
    EXPECT_EQ(record.drawn[0], 914);
    EXPECT_EQ(record.drawn[69], 70 * 914);
    EXPECT_NEAR(static_cast<double>(virtual_clock::Now() - start), 1000.0, 15.0);
}

TEST_F(Dissolve, WithADoubleBufferEachFrameRedrawsThePreviousFramesPixels) {
    struct Case {
        bool doubleBuffered;
        std::vector<int> drawn;
    };
    // The fourth frame runs the sequence out and ends the dissolve without a wait.
    const Case cases[] = {
        {false, {16000, 16000, 16000}},
        {true,  {16000, 32000, 32000}}
    };
    for (const Case& c : cases) {
        ComposeSource();
        usedoublebuffering = c.doubleBuffered;
        StartRecording({0, 0, 320, 200}, true);
        ListeningToDelays listening(CountFrame);
        FizzleFade(screenBuffer, 0, 0, 320, 200, 4, false);
        EXPECT_EQ(record.drawn, c.drawn) << c.doubleBuffered;
    }
}

TEST_F(Dissolve, DeepScreensShowThePaletteInForce) {
    OpenTestScreen(320, 200, 32);
    VH_Startup();
    ComposeSource();
    VL_FadeOut(0, 255, 63, 0, 0, 1);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 255));
    static int red, blue;
    red = blue = 0;
    ListeningToDelays listening([](uint32_t) {
        for (int y = 0; y < 200; y++) {
            for (int x = 0; x < 320; x++) {
                uint32_t colour = ScreenColourAt(x, y);
                red += colour == 0xFF0000;
                blue += colour == 0x0000FF;
            }
        }
    });
    FizzleFade(screenBuffer, 0, 0, 320, 200, 2, false);
    EXPECT_EQ(red, 32000);
    EXPECT_EQ(blue, 32000);
}

TEST_F(Dissolve, AKeyCutsAnAbortableDissolveShort) {
    struct Case {
        bool abortable;
        bool result;
    };
    // The key comes down about nine frames in; a dissolve that may be cut short stops then.
    for (const Case& c : {
             Case{true,  true },
             Case{false, false}
    }) {
        scripted_events::Reset();
        virtual_clock::Set(0);
        ComposeSource();
        scripted_events::Tap(SDLK_SPACE, 130, 150);
        StartRecording({0, 0, 320, 200}, false);
        ListeningToDelays listening(CountFrame);
        EXPECT_EQ(FizzleFade(screenBuffer, 0, 0, 320, 200, 70, c.abortable), c.result);
        EXPECT_EQ(record.drawn.size(), c.abortable ? 9u : 70u) << c.abortable;
        EXPECT_TRUE(ScreenShowsSourceEverywhere());
    }
}

TEST(DissolveDeathTest, AssertsItsFramesAndRectangle) {
    OpenTestScreen(320, 200, 8);
    VH_Startup();
    EXPECT_DEATH(FizzleFade(screenBuffer, 0, 0, 320, 200, 0, false),
                 "FizzleFade: Every frame must draw at least one pixel!");
    EXPECT_DEATH(FizzleFade(screenBuffer, 0, 0, 2, 2, 5, false),
                 "FizzleFade: Every frame must draw at least one pixel!");
    EXPECT_DEATH(FizzleFade(screenBuffer, 1, 0, 320, 200, 20, false),
                 "FizzleFade: Destination rectangle out of bounds!");
}

namespace {

// The pixels of the first 64 x 32 rectangle that the first frame of a dissolve put on the screen.
std::vector<bool> firstFrame;

void NoteFirstFrame(uint32_t) {
    if (!firstFrame.empty())
        return;
    firstFrame.assign(64 * 32, false);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 64; x++)
            firstFrame[y * 64 + x] = ShowsSource(x, y);
}

} // namespace

// The register's width follows the screen: the pixels of the first frame are the first ones of
// the sequence, worked out here step by step from the y bits and the mask of each size.
TEST_F(Dissolve, TheFirstFrameTakesThePixelsOfTheScreenSizesSequence) {
    struct Case {
        uint32_t width, height;
        int ybits;
        uint32_t mask;
    };
    const Case cases[] = {
        {320,  200, 8,  0x12000}, // 9 + 8 bits
        {640,  400, 9,  0x40023}, // 10 + 9
        {1024, 768, 10, 0x90000}, // a width of exactly 2^10 takes 10 bits, not 11
    };
    for (const Case& c : cases) {
        OpenTestScreen(c.width, c.height, 8);
        VH_Startup();
        VL_SetPalette(gamepal, false);
        ComposeSource();
        std::vector<bool> expected(64 * 32, false);
        uint32_t v = 0;
        for (int drawn = 0; drawn < 256;) {
            const uint32_t x = v >> c.ybits, y = v & ((1u << c.ybits) - 1);
            v = (v >> 1) ^ ((v & 1) ? 0 : c.mask);
            if (x < 64 && y < 32) {
                expected[y * 64 + x] = true;
                drawn++;
            }
        }
        firstFrame.clear();
        ListeningToDelays listening(NoteFirstFrame);
        FizzleFade(screenBuffer, 0, 0, 64, 32, 8, false); // 256 pixels a frame
        EXPECT_EQ(firstFrame, expected) << c.width << " x " << c.height;
    }
}
