/*
 * Plays a hand-built recording through PlayDemo and checks the state it leaves behind. The fixture
 * stores the recording and its map in a data set, so the tests only start playback. One lets the
 * recording run out, twice; the other cuts it short with a scripted key.
 */
#include "game/demos.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/graphics.h"
#include "support/data_set.h"
#include "support/play_screen_set.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"
#include "world/actors/actor.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"

namespace {

// Demo 0 walks the player east through a door on map 0 for `frames` frames.
class PlayDemoTest : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        virtual_clock::Set(1000);
        fizzlein = false; // a finale asks for a dissolve that only its next frame draws
        OpenPlayScreenSet(
            {
                "##########",
                "#>...|...#",
                "##########",
            },
            Demo(40));
    }
    void TearDown() override { CloseDataSet(); }

    static std::vector<uint8_t> Demo(int frames) {
        std::vector<uint8_t> demo = {0, 0, 0, 0};
        for (int i = 0; i < frames; ++i) {
            // Three bytes a frame: buttons, then two movement bytes. The use button is down in
            // frame 10 alone.
            demo.push_back(i == 10 ? 1 << CB_OPEN : 0);
            demo.push_back(0);
            demo.push_back(static_cast<uint8_t>(-40));
        }
        // One byte holds the total size: 40 frames give 4 + 40 * 3 = 124. Above 83 frames the cast
        // would drop the high bits.
        demo[1] = static_cast<uint8_t>(demo.size());
        return demo;
    }

    TemporaryFolder folder;
};

TEST_F(PlayDemoTest, PlaysToItsEndTheSameWayEachTime) {
    PlayDemo(0);
    EXPECT_EQ(playstate, PS_COMPLETED);
    EXPECT_FALSE(demoplayback);
    EXPECT_TRUE(grsegs[DEMOCHUNK].empty());
    EXPECT_EQ(gamestate.skill, 3);
    fixed x = player->posx;
    EXPECT_GT(x, 0x48000);

    // The clock is not set back between the runs, yet the end position must match exactly.
    PlayDemo(0);
    EXPECT_EQ(player->posx, x);
}

TEST_F(PlayDemoTest, AKeyPressedDuringPlaybackEndsIt) {
    scripted_events::Tap(SDLK_SPACE, virtual_clock::Now() + 300, virtual_clock::Now() + 400);
    PlayDemo(0);
    EXPECT_EQ(playstate, PS_ABORTED);
    EXPECT_FALSE(demoplayback);
    EXPECT_LT(player->posx, 0x48000);
}

} // namespace
