#include "shell/menus/menu_framework.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "base/tic_clock.h"
#include "engine/input/input.h"
#include "menu_fixture.h"
#include "support/data_set.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace {

int chosenWith = -1;
int Remember(int argument) {
    chosenWith = argument;
    return 0;
}

// A small menu on a real screen with the small data set's pictures and fonts.
class MenuLoop : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        OpenDataSet(SmallDataSet());
        SetupControlPanel();
        info = {40, 40, 4, 0, 24};
        items = {
            {{1, "Alpha", nullptr},
             {0, "Beta", nullptr},
             {1, "Gamma", nullptr},
             {1, "delta", Remember}}
        };
    }
    void TearDown() override {
        CleanupControlPanel();
        CloseDataSet();
        IN_Shutdown();
    }

    TemporaryFolder folder;
    CP_iteminfo info;
    std::array<CP_itemtype, 4> items;
};

TEST_F(MenuLoop, MovingDownPassesUnavailableItemsAndReturnChoosesTheItem) {
    scripted_events::Tap(SDLK_DOWN, 100, 150);
    scripted_events::Tap(SDLK_RETURN, 2000, 2050);
    EXPECT_EQ(HandleMenu(info, items, nullptr), 2);
    EXPECT_EQ(info.cursorpos, 2);
}

TEST_F(MenuLoop, MovingUpFromTheFirstItemWrapsToTheLast) {
    scripted_events::Tap(SDLK_UP, 100, 150);
    scripted_events::Tap(SDLK_RETURN, 2000, 2050);
    chosenWith = -1;
    EXPECT_EQ(HandleMenu(info, items, nullptr), 3);
    EXPECT_EQ(chosenWith, 0); // its handler ran, with 0
}

TEST_F(MenuLoop, ALetterJumpsToTheNextItemThatStartsWithIt) {
    scripted_events::Tap(SDLK_g, 100, 150);
    scripted_events::Tap(SDLK_SPACE, 2000, 2050);
    EXPECT_EQ(HandleMenu(info, items, nullptr), 2);
    // Captions starting with a lower-case letter are never reached, and unavailable items neither.
    info.cursorpos = 0;
    scripted_events::Tap(SDLK_d, 3000, 3050);
    scripted_events::Tap(SDLK_b, 3100, 3150);
    scripted_events::Tap(SDLK_RETURN, 4000, 4050);
    EXPECT_EQ(HandleMenu(info, items, nullptr), 0);
}

TEST_F(MenuLoop, EscapeLeavesEvenWithReturnHeldInTheSameRound) {
    scripted_events::KeyDown(100, SDLK_RETURN);
    scripted_events::KeyDown(100, SDLK_ESCAPE);
    EXPECT_EQ(HandleMenu(info, items, nullptr), -1);
}

TEST_F(MenuLoop, HoldingADirectionRepeatsEveryTwentyTics) {
    // Held from 100 ms: one move at once, then one after each 20-tic wait (plus the half step).
    scripted_events::KeyDown(100, SDLK_DOWN);
    scripted_events::KeyUp(700, SDLK_DOWN);
    scripted_events::Tap(SDLK_RETURN, 3000, 3050);
    // 0 -> 2 at 100 ms (no half step past an unavailable item), 2 -> 3 after the 20-tic wait
    // (about 386 ms); the next move would come after another half step and wait, past 700 ms.
    EXPECT_EQ(HandleMenu(info, items, nullptr), 3);
}

int handlerRuns = 0;
int CountRun(int) {
    return ++handlerRuns;
}

class HandleMenuTest : public MenuTest {
protected:
    // Items: A (available), B (unavailable), c (lower-case caption), D, E with a handler.
    std::array<CP_itemtype, 5> items = {
        {
         {1, "Alpha", nullptr},
         {0, "Bravo", nullptr},
         {1, "charlie", nullptr},
         {1, "Delta", nullptr},
         {1, "Echo", CountRun},
         }
    };
    CP_iteminfo info = {76, 55, 5, 0, 24};

    int Run(int start) {
        info.cursorpos = static_cast<int16_t>(start);
        DrawMenu(info, items);
        return HandleMenu(info, items, nullptr);
    }
};

TEST_F(HandleMenuTest, MovesPastUnavailableItemsWrapsAndJumpsByLetter) {
    struct Case {
        const char* what;
        int start;
        std::vector<int> keys;
        int chosen;
    };
    const Case cases[] = {
        {"down from the last item wraps to the first", 4, {sc_DownArrow, sc_Return}, 0},
        {"up skips the unavailable item",              2, {sc_UpArrow, sc_Return},   0},
        {"the search goes on from the top",            3, {sc_A, sc_Return},         0},
        {"the current item's letter does nothing",     3, {sc_D, sc_D, sc_Return},   3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted_events::Reset();
        uint32_t t = virtual_clock::Now() + 100;
        for (int key : c.keys) {
            scripted_events::Tap(key, t, t + 40);
            t += 400;
        }
        EXPECT_EQ(Run(c.start), c.chosen);
        EXPECT_EQ(info.cursorpos, c.chosen);
    }
}

TEST_F(HandleMenuTest, TheMouseMovesTheCursorFromTheScreenCentre) {
    mouseenabled = true;
    GrabInput = true;
    int x, y;
    scripted_events::MousePosition(x, y);
    scripted_events::MouseMoveTo(100, x, y + 61);
    scripted_events::Click(SDL_BUTTON_LEFT, 1000, 1040);
    EXPECT_EQ(Run(0), 2);
    EXPECT_GT(scripted_events::WarpCount(), 0);
    WaitKeyUp();

    // A move within 60 pixels of the centre does nothing; the right button leaves.
    scripted_events::MousePosition(x, y);
    scripted_events::MouseMoveTo(virtual_clock::Now() + 100, x, y - 60);
    scripted_events::Click(SDL_BUTTON_RIGHT, virtual_clock::Now() + 1000,
                           virtual_clock::Now() + 1040);
    EXPECT_EQ(Run(2), -1);
    EXPECT_EQ(info.cursorpos, 2);
}

TEST_F(HandleMenuTest, TheJoystickMovesAndChooses) {
    IN_Shutdown();
    scripted_events::AttachJoystick({});
    IN_Startup();
    joystickenabled = true;
    scripted_events::JoyAxis(100, 1, -20000);
    scripted_events::JoyAxis(150, 1, 0);
    scripted_events::JoyButton(1000, 0, true);
    scripted_events::JoyButton(1040, 0, false);
    EXPECT_EQ(Run(0), 4);
}

} // namespace
