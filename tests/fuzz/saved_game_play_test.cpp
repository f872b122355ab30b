// The saved-game fuzzer finds faults only where its play reaches: on its seed, the push wall under
// way must finish its move, and the guards must wake and shoot.
#include <gtest/gtest.h>

#include <vector>

#include "fuzz/targets.h"
#include "sound/sound.h"
#include "support/data_set.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

// The seed's push wall starts at (3, 5) and moves two tiles east.
constexpr int WALL_X = 5, WALL_Y = 5;

struct WhatPlayShowed {
    int frames = 0;
    int wallStoppedAt = -1; // the frame
    uint8_t wallTile = 0;
    int firstHitAt = -1; // the frame in which a guard's shot first hurt the player
    int16_t kills = 0;
};

WhatPlayShowed PlaySeed() {
    TemporaryFolder folder;
    const std::vector<uint8_t> seed = fuzz::SavedGameSeed();
    WhatPlayShowed seen;
    int16_t health = -1;
    fuzz::PlaySavedGame(seed, [&] {
        if (seen.frames == 0) {
            health = gamestate.healthpct;
            seen.wallTile = pwalltile;
        }
        if (seen.wallStoppedAt < 0 && pwallstate == 0)
            seen.wallStoppedAt = seen.frames;
        if (seen.firstHitAt < 0 && gamestate.healthpct < health && LastAttacker &&
            LastAttacker->kind == KIND_GUARD)
            seen.firstHitAt = seen.frames;
        health = gamestate.healthpct;
        seen.kills = gamestate.killsgot;
        ++seen.frames;
    });
    SD_Shutdown();
    return seen;
}

TEST(SavedGameFuzzPlay, TheSeedsPushWallFinishesItsMoveAndAGuardWakesAndShoots) {
    const WhatPlayShowed seen = PlaySeed();
    ASSERT_GT(seen.frames, 0) << "the seed did not load";
    // 235 tics remain of the move: 59 frames of 4 tics.
    EXPECT_EQ(seen.wallStoppedAt, 58);
    EXPECT_EQ(tilemap[WALL_X][WALL_Y], seen.wallTile);
    EXPECT_EQ(tilemap[WALL_X - 1][WALL_Y], 0);
    EXPECT_GE(seen.firstHitAt, 0) << "no guard shot the player";
    EXPECT_GT(seen.kills, 0);
}

} // namespace
