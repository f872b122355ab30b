#include "game/play_loop.h"

#include <gtest/gtest.h>

#include "base/tic_clock.h"
#include "engine/input/input.h"
#include "support/data_set.h"
#include "support/floor.h"
#include "support/play_screen_set.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"
#include "world/actors/actor.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"

namespace {

// The player faces the elevator switch: pressing the use key ends the floor.
class PlayLoopTest : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        IN_ClearKeysDown(); // the use key of the last test may still be down
        Paused = false;     // and its Pause key not yet seen by a pause check
        virtual_clock::Set(1000);
        OpenPlayScreenSet({"####", "#>E#", "####"});
        LoadFloor({"####", "#>E#", "####"});
        ingame = true;
        demoplayback = false;
        startgame = false;
    }
    void TearDown() override { CloseDataSet(); }

    static void UseAt(uint32_t ms) { scripted_events::Tap(SDLK_SPACE, ms, ms + 50); }
    TemporaryFolder folder;
};

TEST_F(PlayLoopTest, TheElevatorSwitchEndsTheFloorAndItsTimeIsCounted) {
    UseAt(2000);
    PlayLoop();
    EXPECT_EQ(playstate, PS_COMPLETED);
    // A second of play at 70 tics a second, give or take the frame the press lands in.
    EXPECT_GE(gamestate.floortics, 69);
    EXPECT_LE(gamestate.floortics, 80);
}

TEST_F(PlayLoopTest, TheCheatChordGivesEverythingButTheScore) {
    gamestate.curscore = 5000;
    gamestate.healthpct = 20;
    for (int key : {SDLK_v, SDLK_r, SDLK_n})
        scripted_events::KeyDown(1100, key);
    for (int key : {SDLK_v, SDLK_r, SDLK_n})
        scripted_events::KeyUp(1200, key);
    scripted_events::Tap(SDLK_RETURN, 1500, 1550); // dismisses the message
    UseAt(2000);
    PlayLoop();
    EXPECT_EQ(gamestate.curscore, 0);
    EXPECT_EQ(gamestate.healthpct, 100);
    EXPECT_EQ(gamestate.ammocount, 99);
    EXPECT_EQ(gamestate.keybits, 3);
    EXPECT_EQ(gamestate.topweapon, WPN_RAPIDGUN);
    EXPECT_GE(gamestate.floortics, 42000);
}

TEST_F(PlayLoopTest, TimeSpentPausedIsNotCountedAsPlay) {
    scripted_events::Tap(SDLK_PAUSE, 1100, 1150);
    scripted_events::Tap(SDLK_RETURN, 61000, 61050); // a minute later
    UseAt(61500);
    PlayLoop();
    EXPECT_EQ(playstate, PS_COMPLETED);
    // About 0.1 s before the pause and 0.5 s after it; a frame that counted the pause would add
    // the most one frame can, 10 tics.
    EXPECT_GE(gamestate.floortics, 35);
    EXPECT_LE(gamestate.floortics, 48);
}

} // namespace
