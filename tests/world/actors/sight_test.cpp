#include "world/actors/sight.h"

#include <gtest/gtest.h>

#include "support/quit_message.h"
#include "world/actors/actor_floor.h"
#include "world/actors/spawning.h"
#include "world/actors/state_tables.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"

namespace {

objstruct* Standing(enemy_t which, int x, int y, int facing) {
    SpawnStand(which, x, y, facing);
    return newobj;
}

constexpr int EAST = 0, WEST = 2;

} // namespace

TEST(Sight, WithinATileAndAHalfThePlayerIsSeenThroughWallsAndBehind) {
    LoadActorFloor({"#####", "#>#.#", "#.#.#", "#####"});
    PutPlayer(1, 2);
    objstruct* guard = Standing(FOE_GUARD, 3, 1, EAST);
    guard->posx = player->posx + 0x17FFF; // one tile north, just within 1.5 tiles east
    EXPECT_TRUE(CheckSight(guard));
    guard->posx += 1;
    EXPECT_FALSE(CheckSight(guard));
}

TEST(Sight, AGuardLooksOnlyAheadButHearsAShotUnlessItLurks) {
    LoadActorFloor({"#########", "#>......#", "#########"});
    objstruct* guard = Standing(FOE_GUARD, 6, 1, EAST);
    EXPECT_FALSE(CheckSight(guard));
    guard->heading = HD_WEST;
    EXPECT_TRUE(CheckSight(guard));
    guard->heading = HD_EAST;
    madenoise = true;
    EXPECT_FALSE(SightPlayer(guard));
    EXPECT_EQ(guard->aux2, 8 / 4 + 1); // noticed: reacts after 1..64 tics
    objstruct* lurker = Standing(FOE_GUARD, 5, 1, EAST);
    lurker->flagset |= OF_LURKING;
    SightPlayer(lurker);
    EXPECT_EQ(lurker->aux2, 0);
    lurker->heading = HD_WEST;
    SightPlayer(lurker);
    EXPECT_NE(lurker->aux2, 0);
    EXPECT_FALSE(lurker->flagset & OF_LURKING);
}

TEST(Sight, DoorsBlockTheLineUntilOpenPastTheCrossingCoordinate) {
    struct Case {
        int row;
        uint16_t position;
        bool clear;
    };
    // A level line crosses the door at the row's full coordinate in 1/256 tile.
    for (Case c : {
             Case{32, 0,              false},
             Case{32, 32 * 256 + 127, false},
             Case{32, 32 * 256 + 128, true },
             Case{63, 63 * 256 + 127, false},
             Case{63, 0xFFFF,         true }
    }) {
        LoadActorFloor({"#>#"});
        tilemap.Fill(0);
        tilemap[5][c.row] = TM_DOORBIT | 0;
        doorposition[0] = c.position;
        PutPlayer(2, c.row);
        SpawnNewObj(8, c.row, &s_grdstand);
        EXPECT_EQ(CheckLine(newobj), c.clear) << c.row << " " << c.position;
    }
}

TEST(Sight, AFullyOpenDoorNeverBlocksTheLineWhereverItIsCrossed) {
    // The player stands at the west edge of the doorway beside the map's top row; the line from the
    // guard meets the door's middle beyond that row, at a negative coordinate.
    for (uint16_t position : {0, 0xFFFF}) {
        LoadActorFloor({"#########", "#....|..#", "#....#..#", "#....#..#", "#....#..#",
                        "#....#..#", "#>...#..#", "#########"});
        doorposition[0] = position;
        PutPlayer(5, 1);
        plux = 5 * 256 + 8;
        pluy = 256 + 96;
        SpawnNewObj(3, 6, &s_grdstand);
        EXPECT_EQ(CheckLine(newobj), position == 0xFFFF) << position;
    }
}

TEST(Sight, TheLineIsBlockedByWalls) {
    LoadActorFloor({"#########", "#>......#", "#...#...#", "#########"});
    SpawnNewObj(7, 1, &s_grdstand);
    EXPECT_TRUE(CheckLine(newobj));
    SpawnNewObj(7, 2, &s_grdstand);
    EXPECT_FALSE(CheckLine(newobj));
}

TEST(Sight, AFinePositionLaggingBehindThePlayersCellDoesNotBreakTheLine) {
    LoadActorFloor({"#########", "#>......#", "#########"});
    PutPlayer(5, 1);
    plux = 4 * 256 + 128; // still in the tile west of his cell, as on the exit tile
    objstruct* guard = Standing(FOE_GUARD, 4, 1, EAST);
    EXPECT_TRUE(CheckLine(guard));
    // A row off, the steepest slope carries the walk off the map, where every cell is solid.
    pluy = 2 * 256;
    EXPECT_FALSE(CheckLine(guard));
}

TEST(Sight, AfterNoticingAnOfficerReactsTwoTicsLaterAndSpeedsUp) {
    LoadActorFloor({"#########", "#>......#", "#########"});
    objstruct* officer = Standing(FOE_OFFICER, 6, 1, WEST);
    officer->stepleft = -3; // waiting at a door
    tics = 1;
    EXPECT_FALSE(SightPlayer(officer));
    EXPECT_EQ(officer->aux2, 2);
    EXPECT_FALSE(SightPlayer(officer));
    EXPECT_TRUE(SightPlayer(officer));
    EXPECT_EQ(officer->curstate, &s_ofcchase1);
    EXPECT_EQ(officer->ticsleft, s_ofcchase1.duration);
    EXPECT_EQ(officer->pace, 512 * 5);
    EXPECT_EQ(officer->stepleft, 0);
    EXPECT_EQ(officer->flagset & (OF_HOSTILE | OF_FIRSTCONTACT), OF_HOSTILE | OF_FIRSTCONTACT);
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            SightPlayer(officer);
        },
        testing::ExitedWithCode(1), "An actor in ATTACKMODE called SightPlayer!");
}

TEST(Sight, NothingIsSeenFromAnAreaThePlayerCannotReach) {
    LoadActorFloor({"#########", "#>...3..#", "#########"});
    objstruct* guard = Standing(FOE_GUARD, 5, 1, WEST);
    EXPECT_EQ(guard->area, 3);
    madenoise = true;
    EXPECT_FALSE(CheckSight(guard));
    EXPECT_FALSE(SightPlayer(guard));
    EXPECT_EQ(guard->aux2, 0);
}
