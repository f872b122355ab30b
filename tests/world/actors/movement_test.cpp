#include "world/actors/movement.h"

#include <gtest/gtest.h>

#include "support/quit_message.h"
#include "world/actors/actor_floor.h"
#include "world/actors/spawning.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

objstruct* GuardAt(int x, int y, heading_t heading) {
    SpawnStand(FOE_GUARD, x, y, 0);
    newobj->heading = heading;
    return newobj;
}

} // namespace

TEST(Movement, TheChaseTriesTheLongerAxisThenTheOldHeading) {
    LoadActorFloor({"#######", "#.....#", "#>....#", "#######"});
    objstruct* guard = GuardAt(5, 2, HD_NORTH);
    SelectChaseDir(guard);
    EXPECT_EQ(guard->heading, HD_WEST);

    LoadActorFloor({"#######", "#.....#", "#>..#.#", "#######"});
    guard = GuardAt(5, 2, HD_NORTH);
    SelectChaseDir(guard);
    EXPECT_EQ(guard->heading, HD_NORTH);
}

TEST(Movement, TheChasesLastResortSweepsOnlyNorthToWest) {
    LoadActorFloor({"#######", "#..##.#", "#>.#..#", "#...#.#", "#######"});
    objstruct* guard = GuardAt(4, 2, HD_NORTH); // east is open, but never tried
    SelectChaseDir(guard);
    EXPECT_EQ(guard->heading, HD_NONE);
    EXPECT_EQ(US_RndT(), 109); // the sweep drew one number
}

TEST(Movement, AGuardOpensADoorAndWaitsUntilItIsFullyOpen) {
    for (bool demo : {false, true}) {
        LoadActorFloor({"########", "#>..|..#", "########"});
        demoplayback = demo;
        objstruct* guard = GuardAt(5, 1, HD_WEST);
        ASSERT_TRUE(TryWalk(guard));
        EXPECT_EQ(guard->stepleft, -1); // waits for door 0
        EXPECT_EQ(guard->cellx, demo ? 4 : 5) << "demo " << demo;
        tics = 1;
        int frames = 0;
        while (!WaitForDoor(guard, DoorWait::RetryOutsideDemos)) {
            MoveDoors();
            ASSERT_LT(++frames, 200);
        }
        EXPECT_EQ(doorobjlist[0].motion, DM_OPEN);
        EXPECT_EQ(guard->cellx, 4);
        EXPECT_EQ(guard->stepleft, 0x10000);
        demoplayback = false;
    }
}

TEST(Movement, DogsTreatDoorsAsWallsAndNoWalkerCutsACorner) {
    LoadActorFloor({"########", "#>..|..#", "#.#....#", "########"});
    SpawnPatrol(FOE_DOG, 5, 1, 2);
    objstruct* dog = newobj;
    dog->cellx = 5;
    dog->heading = HD_WEST;
    EXPECT_FALSE(TryWalk(dog));
    EXPECT_EQ(doorobjlist[0].motion, DM_SHUT);
    objstruct* guard = GuardAt(1, 2, HD_NORTHEAST); // (2, 1) is free, (2, 2) is wall
    EXPECT_FALSE(TryWalk(guard));
    guard->heading = HD_EAST;
    EXPECT_FALSE(TryWalk(guard));
}

TEST(Movement, AnActorThatSeesThePlayerStopsATileFromHim) {
    LoadActorFloor({"#######", "#>....#", "#######"});
    objstruct* guard = GuardAt(3, 1, HD_WEST);
    guard->stepleft = 0x10000;
    MoveObj(guard, 0x8000); // to 1.5 tiles from the player
    EXPECT_EQ(guard->posx, 0x30000);
    MoveObj(guard, 0x8000); // would be 1 tile away
    EXPECT_EQ(guard->posx, 0x30000);
    EXPECT_EQ(guard->stepleft, 0x8000);
    guard->outofsight = 1;
    MoveObj(guard, 0x8000);
    EXPECT_EQ(guard->posx, 0x28000);
}

TEST(Movement, AGhostTouchingThePlayerHurtsHimTwoPointsATic) {
    LoadActorFloor({"#######", "#>....#", "#######"});
    objstruct* ghost = GuardAt(2, 1, HD_WEST);
    ghost->kind = KIND_GHOST;
    tics = 3;
    MoveObj(ghost, 0x100);
    EXPECT_EQ(gamestate.healthpct, 100 - 6);
    EXPECT_EQ(ghost->posx, 0x28000);
}

TEST(Movement, OnlyTheFirstDodgeMayTurnStraightBackBeforeTheOtherWays) {
    for (bool firstContact : {true, false}) {
        LoadActorFloor({"#######", "#..##.#", "#>.#..#", "#.....#", "#######"});
        objstruct* guard = GuardAt(4, 2, HD_WEST); // north-west, west and north are walled
        if (firstContact)
            guard->flagset |= OF_FIRSTCONTACT;
        SelectDodgeDir(guard);
        EXPECT_EQ(guard->heading, firstContact ? HD_EAST : HD_SOUTH) << firstContact;
        EXPECT_FALSE(guard->flagset & OF_FIRSTCONTACT);
    }
}

TEST(Movement, ACorruptedHeadingEndsTheGame) {
    LoadActorFloor({"#####", "#>..#", "#####"});
    objstruct* guard = GuardAt(3, 1, static_cast<heading_t>(9));
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            MoveObj(guard, 1);
        },
        testing::ExitedWithCode(1), "MoveObj: bad dir!");
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            TryWalk(guard);
        },
        testing::ExitedWithCode(1), "Walk: Bad dir");
}

TEST(Movement, APatrolFacingOffTheMapTouchesNothingThereAndEndsTheGameAtTheEdge) {
    LoadActorFloor({"#####", "#>..#", "#####"});
    SpawnPatrol(FOE_GUARD, 63, 1, 0); // facing east from the last column
    objstruct* guard = newobj;
    EXPECT_EQ(guard->cellx, 64);
    EXPECT_EQ(actorat.At(64, 1), actorcell::Code(OUTSIDE_WALL));
    areabyplayer.fill(0);
    tics = 1;
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            for (int i = 0; i < 200; ++i)
                RunActors(1);
        },
        testing::ExitedWithCode(1), "T_Path hit a wall at 64,1, dir 0");
}
