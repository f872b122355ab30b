#include "shell/screens/articles.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics_chunks.h"
#include "engine/input/input.h"
#include "engine/video/fonts.h"
#include "support/data_set.h"
#include "support/quit_message.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace {

constexpr int PAGE_COLOR = 17;
constexpr int TEXT_COLOR = 0; // the pages' text

// Articles on a real screen with the small data set, whose pictures are 8 x 2 and filled with
// their own numbers, and whose font's glyphs set every other pixel.
class Articles : public testing::Test {
protected:
    void SetUp() override {
        if constexpr (isSecondEdition)
            GTEST_SKIP() << "articles belong to the first edition";
        WriteDataSet(SmallDataSet());
        CheckForEpisodes();
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        CA_Startup();
    }
    void TearDown() override {
        if constexpr (isFirstEdition) {
            CA_Shutdown();
            IN_Shutdown();
        }
    }

    static void Show(const std::string& text) {
        ShowArticle(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }

    // Presses each key in turn, half a second apart, then Escape.
    static void Keys(std::initializer_list<int> keys) {
        uint32_t t = virtual_clock::Now() + 500;
        for (int key : keys) {
            scripted_events::Tap(key, t, t + 50);
            t += 500;
        }
        scripted_events::Tap(SDLK_ESCAPE, t, t + 50);
    }

    static int CountIn(int x0, int x1, int y0, int y1, int color) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += BufferAt(x, y) == color;
        return count;
    }

    TemporaryFolder folder;
};

// Three pages, each marked by its own picture at (40, 40).
const std::string threePages = "^P\n^G40,40,50\nOne\n"
                               "^P\n^G40,40,51\nTwo\n"
                               "^P\n^G40,40,52\nThree\n^E\n";

TEST_F(Articles, PagesForwardAndBackWithinTheArticle) {
    struct Case {
        std::initializer_list<int> keys;
        int page; // the picture of the page left on the screen
    };
    const Case cases[] = {
        {{},                                             50},
        {{SDLK_RIGHT},                                   51},
        {{SDLK_DOWN, SDLK_PAGEDOWN, SDLK_RETURN},        52}, // no page after the last
        {{SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT},            51},
        {{SDLK_UP, SDLK_PAGEUP},                         50}, // no page before the first
        {{SDLK_RIGHT, SDLK_RIGHT, SDLK_PAGEUP, SDLK_UP}, 50},
    };
    for (const Case& c : cases) {
        fontnumber = 1;
        Keys(c.keys);
        Show(threePages);
        EXPECT_EQ(BufferAt(40, 40), c.page);
        EXPECT_EQ(fontnumber, 1); // restored
    }
}

TEST_F(Articles, TheSecondButtonLeavesFromAnyPage) {
    scripted_events::Tap(SDLK_RIGHT, 500, 550);
    scripted_events::Click(SDL_BUTTON_RIGHT, 1000, 1050);
    scripted_events::Tap(SDLK_ESCAPE, 60000, 60050); // should the button go unseen
    mouseenabled = true;
    GrabInput = true;
    Show(threePages);
    EXPECT_LT(virtual_clock::Now(), 60000u);
    EXPECT_EQ(BufferAt(40, 40), 51);
    mouseenabled = false;
    GrabInput = false;
}

// When the clock woke from each sleep of the viewer, and what stood at (40, 40) then; the scripted
// input listens as well.
std::vector<std::pair<uint32_t, uint8_t>> wakes;
virtual_clock::DelayListener scriptedInput = nullptr;
void RecordWake(uint32_t now) {
    wakes.emplace_back(now, BufferAt(40, 40));
    scriptedInput(now);
}

TEST_F(Articles, ATimedPictureWaitsItsTicsInWholeMillisecondsBeforeItIsDrawn) {
    // 3 tics are 42 6/7 ms; 100000 tics, the most a number in the text can say, 1428571 3/7 ms.
    for (auto [tics, ms] : {
             std::pair{3,      42u     },
             std::pair{100000, 1428571u}
    }) {
        virtual_clock::Set(0);
        wakes.clear();
        scriptedInput = virtual_clock::SetDelayListener(RecordWake);
        scripted_events::Tap(SDLK_ESCAPE, ms + 500, ms + 550);
        Show("^P\n^T40,40,50," + std::to_string(tics) + "\nOne\n^E\n");
        virtual_clock::SetDelayListener(scriptedInput);
        ASSERT_FALSE(wakes.empty());
        EXPECT_EQ(wakes.front(), std::pair(ms, uint8_t{PAGE_COLOR})) << tics;
        EXPECT_EQ(BufferAt(40, 40), 50) << tics;
    }
}

TEST_F(Articles, TextFlowsRoundAPictureOnEitherSide) {
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += "wordy ";
    // On the right: the rows beside it end 8 pixels before it.
    Keys({});
    Show("^P\n^G16,240,50\n" + words + "\n^E\n");
    // The pictures are two pixels high: they stand beside the first row only.
    EXPECT_EQ(CountIn(232, 320, 16, 26, TEXT_COLOR), 0);
    EXPECT_GT(CountIn(16, 232, 16, 26, TEXT_COLOR), 0);
    EXPECT_GT(CountIn(232, 304, 26, 36, TEXT_COLOR), 0); // below it the row is whole again

    // On the left: the rows beside it start 8 pixels after it.
    Keys({});
    Show("^P\n^G16,40,50\n" + words + "\n^E\n");
    EXPECT_EQ(CountIn(0, 56, 16, 26, TEXT_COLOR), 0);
    EXPECT_GT(CountIn(56, 304, 16, 26, TEXT_COLOR), 0);
    EXPECT_GT(CountIn(16, 56, 26, 36, TEXT_COLOR), 0);
}

TEST_F(Articles, RowsOutsideThePageAreClampedAndBarsClipped) {
    Keys({});
    Show("^P\n^L2,20\nhigh\n^L900,20\nlow\n^B190,300,400,400\n^E\n");
    EXPECT_GT(CountIn(16, 80, 16, 26, TEXT_COLOR), 0);   // the first row
    EXPECT_GT(CountIn(16, 80, 156, 166, TEXT_COLOR), 0); // the last row
}

TEST_F(Articles, AnUnknownCommandLetterIsLaidOutAsText) {
    Keys({});
    Show("^P\n^Qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq\n^E\n");
    EXPECT_GT(CountIn(16, 304, 16, 26, TEXT_COLOR), 0);
}

TEST_F(Articles, BrokenArticlesEndTheProgramWithAMessage) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"^P\nno end mark\n",     "No \\^E to terminate file"},
        {"no page mark\n^E\n",    "Text not headed with \\^P"},
        {"^P\n" + std::string(80, 'w') + "\n^E\n",             "Word limit exceeded"},
        {"^P\n^G16,40,2\n^E\n",                       "is no picture"                             },
        {"^P\n^T16,40,9999,0\n^E\n",                       "is no picture"},
        {"^P\n^G199,40,50\n^E\n",                       "does not fit the page"                                },
        {"^P\n^G16,320,50\n^E\n",                       "does not fit the page"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                ShowQuitMessage();
                Keys({});
                Show(c.text);
            },
            testing::ExitedWithCode(1), c.message)
            << c.text;
    }
}

TEST_F(Articles, TheEpisodesClosingArticleIsShownFromTheGraphicsFile) {
    Keys({});
    EndText();
    EXPECT_EQ(fontcolor, 0);
    EXPECT_EQ(backcolor, 15);
}

} // namespace
