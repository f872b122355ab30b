#include "shell/menus/menu_framework.h"

#include <array>

#include <gtest/gtest.h>

#include "base/tic_clock.h"
#include "engine/data/data_files.h"
#include "engine/input/input.h"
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
        WriteDataSet(SmallDataSet());
        CheckForEpisodes();
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        CA_Startup();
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
        CA_Shutdown();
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

} // namespace
