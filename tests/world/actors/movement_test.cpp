/*
 * Checks how actors choose a heading, claim the next tile, wait for doors, walk and aim. A chooser
 * such as SelectChaseDir sets the heading and takes a step as TryWalk does, which claims a tile in
 * cellx and celly and sets stepleft; MoveObj then uses stepleft up while the position follows. A
 * positive stepleft is distance still to go, a negative one names a door being waited for. The
 * cases load a floor, place guard and player, wall tiles through actorat, and fix the next random
 * number last where the order of the tried ways depends on it.
 */
#include "world/actors/movement.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/quit_message.h"
#include "world/actors/actor_floor.h"
#include "world/actors/spawning.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

// The heading is written after the spawn so that a case can start from whatever value it needs,
// HD_NONE and invalid ones included.
objstruct* GuardAt(int x, int y, heading_t heading) {
    SpawnStand(FOE_GUARD, x, y, 0);
    newobj->heading = heading;
    return newobj;
}

// An open room nine tiles square with a guard in its middle, at (5, 5).
objstruct* GuardInTheOpen(heading_t heading) {
    LoadActorFloor({"###########", "#>........#", "#.........#", "#.........#", "#.........#",
                    "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
                    "###########"});
    return GuardAt(5, 5, heading);
}

// Walls the guard's neighbour in each of `headings`.
void Wall(const objstruct* guard, const std::vector<heading_t>& headings) {
    // The tiles are counted from the guard's own cell, so it has to be placed first. North is y -
    // 1: for a guard at (5, 5), HD_NORTHEAST walls (6, 4).
    for (heading_t heading : headings)
        actorat[guard->cellx + headingstep[heading].dx][guard->celly + headingstep[heading].dy] =
            actorcell::Code(1);
}

} // namespace

// The player is due west at (1, 2), so only the x axis offers a way toward him. In the first room
// west is open and taken. In the second (4, 2) is wall, and the old heading, north, leads to the
// free tile (5, 1).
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

// Around (4, 2) the tiles to the north, north-west, west and south are wall. The sweep covers just
// the first three of these, so it ends with HD_NONE although (5, 2) is free.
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
        // Door n is stored as -(n + 1), which keeps door 0 apart from a stepleft of 0, a finished
        // step.
        EXPECT_EQ(guard->stepleft, -1); // waits for door 0
        // During a demo the guard claims the door's tile at once. Otherwise it keeps its own tile,
        // and the retry inside WaitForDoor claims the next one when the door is open.
        EXPECT_EQ(guard->cellx, demo ? 4 : 5) << "demo " << demo;
        tics = 1;
        int frames = 0;
        // Each failed wait lets the doors move by one tic; the frame limit keeps a door that never
        // opens from hanging the loop.
        while (!WaitForDoor(guard, DoorWait::RetryOutsideDemos)) {
            MoveDoors();
            ASSERT_LT(++frames, 200);
        }
        EXPECT_EQ(doorobjlist[0].motion, DM_OPEN);
        EXPECT_EQ(guard->cellx, 4);
        EXPECT_EQ(guard->stepleft, 0x10000);
        // The flag is global and would change how later cases wait at doors.
        demoplayback = false;
    }
}

TEST(Movement, DogsTreatDoorsAsWallsAndNoWalkerCutsACorner) {
    LoadActorFloor({"########", "#>..|..#", "#.#....#", "########"});
    SpawnPatrol(FOE_DOG, 5, 1, 2);
    objstruct* dog = newobj;
    // Spawning a patrol already claims the tile ahead, here the door's, so the dog is put back on
    // its own tile before it tries the step.
    dog->cellx = 5;
    dog->heading = HD_WEST;
    EXPECT_FALSE(TryWalk(dog));
    EXPECT_EQ(doorobjlist[0].motion, DM_SHUT);
    objstruct* guard = GuardAt(1, 2, HD_NORTHEAST); // (2, 1) is free, (2, 2) is wall
    EXPECT_FALSE(TryWalk(guard));
    guard->heading = HD_EAST;
    EXPECT_FALSE(TryWalk(guard));
}

// The player's centre is at 0x18000. From 0x38000 the first step ends at 0x30000, 1.5 tiles away;
// the second would end at 0x28000, exactly 0x10000 away, and is refused.
TEST(Movement, AnActorThatSeesThePlayerStopsATileFromHim) {
    LoadActorFloor({"#######", "#>....#", "#######"});
    objstruct* guard = GuardAt(3, 1, HD_WEST);
    guard->stepleft = 0x10000;
    MoveObj(guard, 0x8000); // to 1.5 tiles from the player
    EXPECT_EQ(guard->posx, 0x30000);
    MoveObj(guard, 0x8000); // would be 1 tile away
    EXPECT_EQ(guard->posx, 0x30000);
    // A refused step costs nothing: the half tile left by the first step is still to be walked.
    EXPECT_EQ(guard->stepleft, 0x8000);
    // With outofsight set the distance stop no longer applies, so the very same step now goes
    // through.
    guard->outofsight = 1;
    MoveObj(guard, 0x8000);
    EXPECT_EQ(guard->posx, 0x28000);
}

TEST(Movement, AGhostTouchingThePlayerHurtsHimTwoPointsATic) {
    LoadActorFloor({"#######", "#>....#", "#######"});
    objstruct* ghost = GuardAt(2, 1, HD_WEST);
    ghost->kind = KIND_GHOST;
    // The damage grows with the elapsed tics: 3 tics at 2 points make 6. The step would bring the
    // ghost closer than a tile, so it stays where it was and hurts him all the same.
    tics = 3;
    MoveObj(ghost, 0x100);
    EXPECT_EQ(gamestate.healthpct, 100 - 6);
    EXPECT_EQ(ghost->posx, 0x28000);
}

// The first draw of a fresh sequence, 8, is below half, so x comes first and the remaining ways
// are east, then south. East is straight back for a guard heading west: OF_FIRSTCONTACT allows it,
// and without the flag it is passed over for south.
TEST(Movement, OnlyTheFirstDodgeMayTurnStraightBackBeforeTheOtherWays) {
    for (bool firstContact : {true, false}) {
        LoadActorFloor({"#######", "#..##.#", "#>.#..#", "#.....#", "#######"});
        objstruct* guard = GuardAt(4, 2, HD_WEST); // north-west, west and north are walled
        if (firstContact)
            guard->flagset |= OF_FIRSTCONTACT;
        SelectDodgeDir(guard);
        EXPECT_EQ(guard->heading, firstContact ? HD_EAST : HD_SOUTH) << firstContact;
        // The choice uses the flag up, so the permission to turn back holds for one dodge.
        EXPECT_FALSE(guard->flagset & OF_FIRSTCONTACT);
    }
}

TEST(Movement, ACorruptedHeadingEndsTheGame) {
    LoadActorFloor({"#####", "#>..#", "#####"});
    objstruct* guard = GuardAt(3, 1, static_cast<heading_t>(9));
    // EXPECT_EXIT runs the block in a child process, so the exit does not end the test run and the
    // guard is unchanged for the second check. The pattern is matched against what the child
    // writes to stderr.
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
    // The patrol claims the tile ahead while it is being spawned, here x = 64, one past the last
    // column. Reading the grid there has to answer with the outside wall.
    EXPECT_EQ(guard->cellx, 64);
    EXPECT_EQ(actorat.At(64, 1), actorcell::Code(OUTSIDE_WALL));
    areabyplayer.fill(0);
    tics = 1;
    // The block has to exit for the check to pass, so if the actor never reaches the edge, the
    // loop ends after 200 tics and the test fails.
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            for (int i = 0; i < 200; ++i)
                RunActors(1);
        },
        testing::ExitedWithCode(1), "T_Path hit a wall at 64,1, dir 0");
}

// The stop needs both distances to be at most 0x10000, whatever their sign: (0x10000, 0x10000)
// stops the actor, and one unit more on either axis lets it go on.
TEST(Movement, AnActorSeeingThePlayerStopsOnlyWithinATileOnBothAxes) {
    struct Case {
        fixed dx, dy; // where the step would end, from the player
        bool moves;
    };
    for (Case c : {
             Case{0x10001,  0,        true },
             Case{0x10000,  0,        false},
             Case{-0x10000, 0,        false},
             Case{0x10000,  0x10000,  false},
             Case{0x10000,  0x10001,  true },
             Case{0,        -0x10001, true },
             Case{-0xFFFF,  -0x10000, false},
    }) {
        objstruct* guard = GuardInTheOpen(HD_WEST);
        PutPlayer(5, 5);
        guard->stepleft = 0x10000;
        // Starting 0x100 east of the wanted end makes the westward step of 0x100 land exactly on
        // dx. A refused step shows as that 0x100 still being there.
        guard->posx = player->posx + c.dx + 0x100;
        guard->posy = player->posy + c.dy;
        MoveObj(guard, 0x100);
        EXPECT_EQ(guard->posx, player->posx + c.dx + (c.moves ? 0 : 0x100)) << c.dx << " " << c.dy;
        EXPECT_EQ(guard->stepleft, c.moves ? 0x10000 - 0x100 : 0x10000) << c.dx << " " << c.dy;
    }
}

TEST(Movement, ADiagonalStepNeedsTheTargetAndBothSideTilesOpen) {
    enum Blocker { WALL, DOOR, SOLDIER, CORPSE };
    struct Case {
        objkind_t walker;
        std::vector<heading_t> where; // the guard at (5, 5) steps north-east
        Blocker blocker;
        bool walks;
    };
    // Stepping north-east from (5, 5) needs (6, 4), (6, 5) and (5, 4) free. A door on a side tile
    // blocks the step instead of being opened, corpses on all three tiles do not matter, and
    // neither do walls on the opposite side.
    for (Case c : {
             Case{KIND_GUARD, {HD_NORTHEAST},                    WALL,    false},
             Case{KIND_GUARD, {HD_EAST},                         WALL,    false},
             Case{KIND_GUARD, {HD_NORTH},                        WALL,    false},
             Case{KIND_GUARD, {HD_NORTH},                        DOOR,    false},
             Case{KIND_GUARD, {HD_EAST},                         SOLDIER, false},
             Case{KIND_DOG,   {HD_NORTHEAST},                    SOLDIER, false},
             Case{KIND_GUARD, {HD_NORTHEAST, HD_EAST, HD_NORTH}, CORPSE,  true },
             Case{KIND_GUARD, {HD_WEST, HD_SOUTH, HD_SOUTHWEST}, WALL,    true },
    }) {
        objstruct* guard = GuardInTheOpen(HD_NORTHEAST);
        guard->kind = c.walker;
        for (heading_t heading : c.where) {
            int x = 5 + headingstep[heading].dx, y = 5 + headingstep[heading].dy;
            if (c.blocker == WALL)
                actorat[x][y] = actorcell::Code(1);
            else if (c.blocker == DOOR)
                actorat[x][y] = actorcell::Code(AT_DOORBIT | 0);
            else {
                // From here newobj is the actor in the way, no longer the walker. Clearing its
                // targetable flag is what turns it into a corpse for the walking rules.
                SpawnStand(FOE_GUARD, x, y, 0);
                if (c.blocker == CORPSE)
                    newobj->flagset &= ~OF_TARGETABLE;
            }
        }
        EXPECT_EQ(TryWalk(guard), c.walks) << c.walker << " " << c.blocker;
        // TryWalk itself claims the target tile, so the cell changes without a call to MoveObj.
        EXPECT_EQ(guard->cellx, c.walks ? 6 : 5);
        EXPECT_EQ(guard->celly, c.walks ? 4 : 5);
    }
}

// y grows southward, so {3, 4} puts the player farther south than east, and south is tried first.
// For {3, 1} with the old heading west, east would come first but is straight back, so the other
// axis gives south.
TEST(Movement, TheChaseTakesTheLongerAxisFirstAndXOnATie) {
    struct Case {
        int dx, dy; // from the guard to the player
        heading_t old;
        heading_t chosen;
    };
    for (Case c : {
             Case{3,  2,  HD_NONE, HD_EAST },
             Case{3,  3,  HD_NONE, HD_EAST },
             Case{3,  4,  HD_NONE, HD_SOUTH},
             Case{-3, -3, HD_NONE, HD_WEST },
             Case{-2, -3, HD_NONE, HD_NORTH},
             Case{0,  -2, HD_NONE, HD_NORTH},
             Case{1,  0,  HD_NONE, HD_EAST },
             Case{3,  1,  HD_WEST, HD_SOUTH}, // east would turn it straight back
    }) {
        objstruct* guard = GuardInTheOpen(c.old);
        PutPlayer(5 + c.dx, 5 + c.dy);
        SelectChaseDir(guard);
        EXPECT_EQ(guard->heading, c.chosen) << c.dx << " " << c.dy;
    }
}

// With no straight way left, a draw above 128 sweeps north, north-west, west, and other draws
// sweep the reverse. With 129 and the old heading south, north is passed over as straight back and
// north-west is taken. With 128 and only north free among the three, turning back is accepted as
// the last resort.
TEST(Movement, TheChasesSweepGoesNorthFirstOnlyAboveAnEvenDraw) {
    struct Case {
        int draw;
        heading_t old; // walled, as the straight ways are with the player on the guard's tile
        std::vector<heading_t> walled;
        heading_t chosen;
    };
    for (Case c : {
             Case{125, HD_NONE,  {},                                         HD_WEST     },
             Case{128, HD_NONE,  {},                                         HD_WEST     },
             Case{129, HD_NONE,  {},                                         HD_NORTH    },
             Case{129, HD_SOUTH, {HD_SOUTH},                                 HD_NORTHWEST}, // not back north
             Case{128, HD_SOUTH, {HD_SOUTH, HD_WEST, HD_NORTHWEST},          HD_NORTH    }, // back, last
             Case{128, HD_EAST,  {HD_EAST, HD_WEST, HD_NORTHWEST, HD_NORTH}, HD_NONE     }, // no south
    }) {
        objstruct* guard = GuardInTheOpen(c.old);
        PutPlayer(5, 5);
        Wall(guard, c.walled);
        NextDrawIs(c.draw);
        SelectChaseDir(guard);
        EXPECT_EQ(guard->heading, c.chosen) << c.draw << " " << c.old;
    }
}

// The diagonal toward the player is tried first, then its two ways singly, the shorter axis first;
// a draw below 128 swaps those two. For {3, 1} with the south-east walled, 128 gives south and 125
// gives east. When both ways are walled too, their opposites follow in the same order: for {2, 2}
// that is west with 128 and north with 125.
TEST(Movement, TheDodgeTakesTheShorterAxisFirstUnlessTheDrawIsBelowHalf) {
    struct Case {
        int dx, dy; // from the guard to the player
        int draw;
        std::vector<heading_t> walled;
        heading_t chosen;
    };
    for (Case c : {
             Case{3, 1, 128, {},                                HD_SOUTHEAST},
             Case{3, 1, 129, {HD_SOUTHEAST},                    HD_SOUTH    },
             Case{3, 1, 128, {HD_SOUTHEAST},                    HD_SOUTH    },
             Case{3, 1, 125, {HD_SOUTHEAST},                    HD_EAST     },
             Case{2, 2, 128, {HD_SOUTHEAST},                    HD_EAST     }, // a tie keeps x
             Case{2, 2, 125, {HD_SOUTHEAST},                    HD_SOUTH    },
             Case{0, 2, 128, {HD_SOUTHWEST},                    HD_WEST     }, // no x: west
             Case{2, 0, 128, {HD_NORTHEAST},                    HD_NORTH    }, // no y: north
             Case{2, 2, 128, {HD_SOUTHEAST, HD_EAST, HD_SOUTH}, HD_WEST     },
             Case{2, 2, 125, {HD_SOUTHEAST, HD_EAST, HD_SOUTH}, HD_NORTH    },
    }) {
        // Starting from HD_NONE leaves no straight-back way to rule out, so the order alone
        // decides.
        objstruct* guard = GuardInTheOpen(HD_NONE);
        PutPlayer(5 + c.dx, 5 + c.dy);
        Wall(guard, c.walled);
        NextDrawIs(c.draw);
        SelectDodgeDir(guard);
        EXPECT_EQ(guard->heading, c.chosen) << c.dx << " " << c.dy << " draw " << c.draw;
    }
}

// The ways lead away from the player along the longer axis first: {2, 3} gives north, since 3 is
// more than 2. When both ways away are walled, the draw decides as in the chase's sweep, 129 north
// first and 128 west first, even if that leads toward him.
TEST(Movement, TheRunTurnsAwayFromThePlayerAndMayTurnBack) {
    struct Case {
        int dx, dy; // from the guard to the player
        int draw;
        std::vector<heading_t> walled;
        heading_t chosen;
    };
    for (Case c : {
             Case{0,  0,  8,   {},                                     HD_WEST }, // on his tile: west
             Case{0,  0,  8,   {HD_WEST},                              HD_NORTH},
             Case{-1, 0,  8,   {},                                     HD_EAST },
             Case{2,  2,  8,   {},                                     HD_WEST }, // a tie keeps x
             Case{2,  3,  8,   {},                                     HD_NORTH},
             Case{2,  -3, 8,   {},                                     HD_SOUTH},
             Case{0,  -1, 8,   {},                                     HD_SOUTH},
             Case{-1, -1, 129, {HD_EAST, HD_SOUTH},                    HD_NORTH},
             Case{-1, -1, 128, {HD_EAST, HD_SOUTH},                    HD_WEST }, // toward him
             Case{-1, -1, 128, {HD_EAST, HD_SOUTH, HD_WEST, HD_NORTH}, HD_NONE },
    }) {
        objstruct* guard = GuardInTheOpen(HD_EAST); // west is straight back, and allowed
        PutPlayer(5 + c.dx, 5 + c.dy);
        Wall(guard, c.walled);
        NextDrawIs(c.draw);
        SelectRunDir(guard);
        EXPECT_EQ(guard->heading, c.chosen) << c.dx << " " << c.dy << " draw " << c.draw;
    }
}

// 90 is the first arrow code and means east, 97 is the last and means south-east. 89 and 98 lie
// just outside, so the guard keeps the south it started with.
TEST(Movement, APatrolTurnsOnlyAtTheEightArrowCodes) {
    struct Case {
        uint16_t code;
        heading_t heading;
    };
    for (Case c : {
             Case{89, HD_SOUTH    },
             Case{90, HD_EAST     },
             Case{97, HD_SOUTHEAST},
             Case{98, HD_SOUTH    },
    }) {
        objstruct* guard = GuardInTheOpen(HD_SOUTH);
        SetMapWord(1, 5, 5, c.code);
        SelectPathDir(guard);
        EXPECT_EQ(guard->heading, c.heading) << c.code;
        // With or without an arrow, the choice ends in a step being taken, so a whole tile is left
        // to walk.
        EXPECT_EQ(guard->stepleft, 0x10000);
    }
}

// The guard starts at 0x58000 and the centre of tile 4 is 0x48000. A move of 0xFFFF stops one unit
// short; 0x10000 lands on the centre, where tile 3 is claimed with a full step ahead; 0x10001
// carries its extra unit into the new step and leaves 0xFFFF.
TEST(Movement, AWalkThatReachesTheTileCentreExactlyChoosesThereAndGoesNoFurther) {
    struct Case {
        int32_t move; // the guard is a whole tile from the centre of (4, 5)
        fixed posx;
        int cellx;
        int32_t stepleft;
    };
    for (Case c : {
             Case{0xFFFF,  0x58000 - 0xFFFF, 4, 1      },
             Case{0x10000, 0x48000,          3, 0x10000},
             Case{0x10001, 0x48000 - 1,      3, 0xFFFF },
    }) {
        objstruct* guard = GuardInTheOpen(HD_WEST);
        // With the player due west, the choice made at the centre is west again, and he is too far
        // off to stop the walk.
        PutPlayer(1, 5);
        ASSERT_TRUE(TryWalk(guard));
        // The distance walked is the pace times the tics, so with tics at 1 the pace is the whole
        // move.
        guard->pace = c.move;
        tics = 1;
        WalkTiles(guard, {SelectChaseDir, DoorWait::None});
        EXPECT_EQ(guard->posx, c.posx) << c.move;
        EXPECT_EQ(guard->cellx, c.cellx) << c.move;
        EXPECT_EQ(guard->stepleft, c.stepleft) << c.move;
    }
}

TEST(Movement, AStraightStepTakesOpenGroundAndCorpsesAndOnlySoldiersOpenDoors) {
    enum Ahead { OPEN, WALL, BLOCKER, DOOR, SOLDIER, CORPSE };
    struct Case {
        objkind_t walker;
        Ahead ahead; // the guard at (5, 5) steps east
        bool walks;
        int32_t stepleft; // after the step
    };
    for (Case c : {
             Case{KIND_GUARD,  OPEN,    true,  0x10000},
             Case{KIND_GUARD,  WALL,    false, 0      },
             Case{KIND_GUARD,  BLOCKER, false, 0      },
             Case{KIND_GUARD,  SOLDIER, false, 0      },
             Case{KIND_GUARD,  CORPSE,  true,  0x10000},
             Case{KIND_GUARD,  DOOR,    true,  -3     }, // waits for door 2
             Case{KIND_MUTANT, DOOR,    true,  -3     },
             Case{KIND_DOG,    DOOR,    false, 0      },
             Case{KIND_FAKE,   DOOR,    false, 0      },
             Case{KIND_GHOST,  DOOR,    false, 0      },
             Case{KIND_DOG,    CORPSE,  true,  0x10000},
             Case{KIND_INERT,  WALL,    true,  0x10000},
    }) {
        objstruct* guard = GuardInTheOpen(HD_EAST);
        guard->kind = c.walker;
        // Cleared beforehand, so that after a refused step the expected value is 0.
        guard->stepleft = 0;
        if (c.ahead == WALL)
            actorat[6][5] = actorcell::Code(1);
        else if (c.ahead == BLOCKER)
            actorat[6][5] = actorcell::Code(AT_BLOCKER);
        else if (c.ahead == DOOR) {
            // This floor has no door of its own, so the grid cell and the door's record are both
            // set by hand. The door starts shut so that a change to DM_OPENING shows who opened
            // it.
            actorat[6][5] = actorcell::Code(AT_DOORBIT | 2);
            doorobjlist[2].motion = DM_SHUT;
        } else if (c.ahead != OPEN) {
            SpawnStand(FOE_GUARD, 6, 5, 0);
            if (c.ahead == CORPSE)
                newobj->flagset &= ~OF_TARGETABLE;
        }
        EXPECT_EQ(TryWalk(guard), c.walks) << c.walker << " " << c.ahead;
        EXPECT_EQ(guard->stepleft, c.stepleft) << c.walker << " " << c.ahead;
        // A positive stepleft goes with a claimed tile. A guard waiting at a door outside a demo
        // has -3, from -(2 + 1), and still stands at 5.
        EXPECT_EQ(guard->cellx, c.stepleft > 0 ? 6 : 5) << c.walker << " " << c.ahead;
        if (c.ahead == DOOR) {
            EXPECT_EQ(doorobjlist[2].motion, c.walks ? DM_OPENING : DM_SHUT) << c.walker;
        }
    }
}

// Degrees run counter-clockwise from east while y grows southward, so a target due north has a
// negative dy and lies at 90. Fractions are cut off, so a result a hair under 90 becomes 89. A
// target one unit south of due east lies just under a full turn and has to give 359, not 360.
TEST(Movement, TheAimTruncatesDegreesInEitherPrecisionAndStaysBelowAFullTurn) {
    struct Case {
        fixed dx, dy; // of the target from the thrower, south positive
        int single;
        int twice; // in double precision
    };
    for (Case c : {
             Case{5 << 16,    0,          0,   0  },
             Case{0,          -(5 << 16), 90,  89 }, // the double turn falls a hair short
             Case{-(5 << 16), 0,          180, 179},
             Case{0,          5 << 16,    270, 270},
             Case{5 << 16,    1,          359, 359},
             Case{5 << 16,    5 << 16,    314, 315},
    }) {
        objstruct* guard = GuardInTheOpen(HD_EAST);
        // A local copy with a shifted position is enough as a target; it is never spawned or
        // entered in the grid.
        objstruct target = *guard;
        target.posx = guard->posx + c.dx;
        target.posy = guard->posy + c.dy;
        EXPECT_EQ(AngleTo(guard, &target, true), c.single) << c.dx << " " << c.dy;
        EXPECT_EQ(AngleTo(guard, &target, false), c.twice) << c.dx << " " << c.dy;
    }
}
