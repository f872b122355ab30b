// The sample set's four demos, played through the game's own playback on the floors they were
// made for: each walks, opens a door and fights, and ends by its own end with the player alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/data/graphics_chunks.h"
#include "engine/video/pictures.h"
#include "engine/video/viewport.h"
#include "game/demos.h"
#include "playthrough/end_states.h"
#include "support/data_set.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "tools/sample_data/sample_set.h"
#include "view/view_setup.h"
#include "world/actors/actor.h"
#include "world/level/doors.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

// What a demo did, gathered frame by frame while it played.
struct Watch {
    bool started = false;
    int startx = 0, starty = 0;
    int farthest = 0; // tiles from the start, the larger of the two axes
    bool doorOpened = false;
    int16_t firstAmmo = 0, leastAmmo = 0;
    bool enemyHurt = false;
    std::array<objkind_t, MAXACTORS> kinds{};
    std::array<int16_t, MAXACTORS> life{};
    std::array<bool, MAXACTORS> seen{};

    void Look() {
        if (!demoplayback || !player)
            return;
        if (!started) {
            started = true;
            startx = player->cellx;
            starty = player->celly;
            firstAmmo = leastAmmo = gamestate.ammocount;
        }
        farthest = std::max(
            {farthest, std::abs(player->cellx - startx), std::abs(player->celly - starty)});
        for (int d = 0; d < doornum; ++d)
            doorOpened = doorOpened || doorposition[d] > 0;
        leastAmmo = std::min(leastAmmo, gamestate.ammocount);
        enemyHurt = enemyHurt || gamestate.killsgot > 0;
        for (const objstruct* ob = player->nextobj; ob; ob = ob->nextobj) {
            size_t i = size_t(ob - objlist.data());
            if (seen[i] && kinds[i] == ob->kind && ob->lifepoints < life[i])
                enemyHurt = true;
            seen[i] = true;
            kinds[i] = ob->kind;
            life[i] = ob->lifepoints;
        }
    }
};

Watch* watching = nullptr;
virtual_clock::DelayListener passOn = nullptr;

void LookEachFrame(uint32_t now) {
    if (passOn)
        passOn(now);
    if (watching)
        watching->Look();
}

class SampleDemos : public WithSampleSet<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(written_) << "the sample-data writer failed or is not built";
        virtual_clock::Set(1000);
        StartDataFiles();
        OpenTestScreen(320, 200, 8);
        LoadLatchMem();
        BuildTables();
        SetupWalls();
        NewViewSize(19); // the size a new configuration starts with
        godmode = 0;     // a chord leaves it on for the rest of the run, demos too
        passOn = virtual_clock::SetDelayListener(LookEachFrame);
    }
    void TearDown() override {
        virtual_clock::SetDelayListener(passOn);
        watching = nullptr;
        CloseDataSet();
    }
};

TEST_P(SampleDemos, WalksOpensADoorAndFights) {
    Watch watch;
    watching = &watch;
    PlayDemo(GetParam());
    ASSERT_TRUE(watch.started);
    EXPECT_EQ(playstate, PS_COMPLETED) << "the demo ends by its own end, the player alive";
    EXPECT_GT(gamestate.healthpct, 0);
    EXPECT_GE(watch.farthest, 4) << "tiles walked";
    EXPECT_TRUE(watch.doorOpened);
    EXPECT_LT(watch.leastAmmo, watch.firstAmmo) << "shots fired";
    EXPECT_TRUE(watch.enemyHurt);
}

TEST_P(SampleDemos, EndsWherePinned) {
    PlayDemo(GetParam());
    ExpectPinnedEnd("demo " + std::to_string(GetParam()), CurrentEndState());
}

INSTANTIATE_TEST_SUITE_P(EachDemo, SampleDemos, testing::Range(0, DEMOCOUNT));

} // namespace
