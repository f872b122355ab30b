/*
 * Pushes walls on small drawn floors and follows them until they stop. PushWall starts a move by
 * setting pwallstate and claiming tiles, and MovePWalls then advances it by the global tics until
 * the state is 0 again. The tests read the result from tilemap, actorat, the map planes and the
 * secret counters, which all have to agree about where the wall is.
 */
#include "world/level/push_wall.h"

#include <gtest/gtest.h>

#include "support/floor.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

// Advances the wall one tic per call, so the result is the exact length of the move. The limit of
// 1000 keeps a wall that never stops from hanging the test; it then shows as a wrong count.
int TicsUntilStill() {
    tics = 1;
    int elapsed = 0;
    while (pwallstate && elapsed < 1000) {
        MovePWalls();
        ++elapsed;
    }
    return elapsed;
}

TEST(PushWall, MovesTwoTilesInTwoHundredFiftySixTics) {
    LoadFloor({
        "#######",
        "#>P..##",
        "#######",
    });
    EXPECT_EQ(gamestate.secretsmax, 1);
    PushWall(2, 1, CARD_EAST);
    EXPECT_EQ(gamestate.secretsgot, 1);
    EXPECT_EQ(tilemap[2][1], TM_PUSHWALL);
    // The tile ahead is claimed at the push, before the wall has moved, and its actorat cell
    // already holds the wall's code 3 so that nothing can enter.
    EXPECT_EQ(tilemap[3][1], TM_PUSHWALL);
    EXPECT_TRUE(actorat[3][1].Is(3));
    EXPECT_EQ(MapWord(1, 2, 1), 0); // pushed once only

    EXPECT_EQ(TicsUntilStill(), 255); // from pwallstate 1 to 256
    EXPECT_EQ(tilemap[2][1], 0);
    EXPECT_EQ(tilemap[3][1], 0);
    EXPECT_EQ(tilemap[4][1], 3);
    EXPECT_TRUE(actorat[4][1].Is(3));
    // The tiles the wall has left become floor of the area it was pushed from.
    EXPECT_EQ(MapWord(0, 2, 1), AreaCode(1));
    EXPECT_EQ(MapWord(0, 3, 1), AreaCode(1));
}

TEST(PushWall, StopsAfterOneTileWhenTheNextIsBlocked) {
    // Blocked beyond the first tile by a wall, and by the grid's border.
    LoadFloor({
        "######",
        "#>P.##",
        "######",
    });
    PushWall(2, 1, CARD_EAST);
    // One tile takes the state from 1 to 128, which is 127 tics.
    EXPECT_EQ(TicsUntilStill(), 127);
    EXPECT_EQ(tilemap[3][1], 3);
    EXPECT_EQ(tilemap[2][1], 0);

    LoadFloor({
        "#####",
        "#>.P.",
        "#####",
    });
    PushWall(3, 1, CARD_EAST); // beyond the last column lies the outside, solid
    EXPECT_EQ(TicsUntilStill(), 127);
    EXPECT_EQ(tilemap[4][1], 3);
}

TEST(PushWall, StopsAfterOneTileWhileThePlayersHalfWidthReachesTheNext) {
    // The wall leaves (2, 2) eastward; once in (3, 2) it looks at (4, 2), which the player
    // approaches from the east, the north or the south.
    constexpr fixed across = (4 << 16) + 0x8000, along = (2 << 16) + 0x8000;
    // The player's near edge decides. At (5 << 16) + PLAYERSIZE - 1 its west edge is one unit
    // inside column 4, so the wall stops at 3; one unit further east the edge is exactly on column
    // 5 and the wall goes on to 4.
    const struct {
        fixed posx, posy;
        int finalx;
    } cases[] = {
        {(5 << 16) + PLAYERSIZE - 1, along,                      3},
        {(5 << 16) + PLAYERSIZE,     along,                      4},
        {across,                     (2 << 16) - PLAYERSIZE,     3},
        {across,                     (2 << 16) - PLAYERSIZE - 1, 4},
        {across,                     (3 << 16) + PLAYERSIZE - 1, 3},
        {across,                     (3 << 16) + PLAYERSIZE,     4},
    };
    for (auto c : cases) {
        LoadFloor({
            "########",
            "#.....##",
            "#>P...##",
            "#.....##",
            "########",
        });
        PushWall(2, 2, CARD_EAST);
        // The player is moved after the push, so the position matters only for the look at the
        // second tile.
        player->posx = c.posx;
        player->posy = c.posy;
        TicsUntilStill();
        EXPECT_EQ(tilemap[c.finalx][2], 3) << std::hex << c.posx << " " << c.posy;
        EXPECT_TRUE(actorat[c.finalx][2].Is(3));
        EXPECT_EQ(tilemap[c.finalx + 1][2], 0);
    }
}

TEST(PushWall, RefusesWhenTheTileBeyondIsTakenAndWaitsForAnotherPush) {
    LoadFloor({
        "#####",
        "#>P##",
        "#####",
    });
    PushWall(2, 1, CARD_EAST);
    EXPECT_EQ(pwallstate, 0);
    // The marker stays on the map, and so the wall can be pushed again later.
    EXPECT_EQ(MapWord(1, 2, 1), 98);
    EXPECT_EQ(gamestate.secretsgot, 0);
}

TEST(PushWall, PositionRunsThroughEachTileInTwoTicSteps) {
    LoadFloor({
        "#######",
        "#>P..##",
        "#######",
    });
    PushWall(2, 1, CARD_EAST);
    tics = 1;
    MovePWalls();
    // The position is half the state, rounded down, and starts over at 64: state 2 gives 1, state
    // 127 gives 63 and state 128 gives 64, which wraps to 0.
    EXPECT_EQ(pwallpos, 1); // state 2
    // From state 2, these 125 tics lead to 127, the last state of the first tile.
    tics = 125;
    MovePWalls();
    EXPECT_EQ(pwallpos, 63); // state 127
    tics = 1;
    MovePWalls();
    EXPECT_EQ(pwallpos, 0); // state 128: the second tile begins
    EXPECT_EQ(pwallx, 3);
}

} // namespace
