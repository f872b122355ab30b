/*
 * Checks how soldiers and dogs chase, shoot, bite and patrol on small drawn floors. Typically a
 * test places one enemy, puts the random table at a known draw, calls a single routine such as
 * T_Chase or T_Shoot, and reads the outcome from the enemy's state or the player's health. Two
 * others run the actors frame by frame, from the first notice to an attack. The floor, the random
 * table, tics and thrustspeed are globals shared by the tests, so every case loads its floor
 * first, and the draw is usually set after spawning, just before the call that uses it.
 */
#include "world/actors/behaviours.h"

#include <gtest/gtest.h>

#include "support/quit_message.h"
#include "world/actors/actor_floor.h"
#include "world/actors/damage.h"
#include "world/actors/sight.h"
#include "world/actors/spawning.h"
#include "world/actors/state_tables.h"
#include "world/level/grids.h"
#include "world/player/game_state.h"

namespace {

// A soldier that has noticed the player and chases him.
objstruct* Chasing(enemy_t which, int x, int y) {
    // SpawnStand leaves the new record in newobj, which the next actor made overwrites, so callers
    // keep the returned pointer.
    SpawnStand(which, x, y, 2);
    FirstSighting(newobj);
    return newobj;
}

} // namespace

// Guard and player share tile (1, 1), so the distance is 0 and the chance of the next test, which
// divides by it, cannot apply; the shot has to be certain.
TEST(Behaviours, AChasingGuardFiresAtOnceFromThePlayersTile) {
    LoadHall();
    objstruct* guard = Chasing(FOE_GUARD, 1, 1);
    tics = 1;
    T_Chase(guard);
    EXPECT_EQ(guard->curstate, &s_grdshoot1);
}

TEST(Behaviours, TheChanceToFireFallsWithTheDistance) {
    // The chance is tics x 16 / distance out of 256, truncated.
    struct Case {
        uint32_t tics;
        int distance;
        bool fires; // against the first draw, 8
    };
    for (Case c : {
             Case{1, 2, false}, // 8
             Case{2, 2, true }, // 16
             Case{3, 5, true }, // 9.6 is 9
             Case{3, 6, false}, // 8
             Case{5, 9, false}, // 8.9 is 8
    }) {
        LoadHall();
        objstruct* guard = Chasing(FOE_GUARD, 1 + c.distance, 1);
        // Starts the table again after the spawning, so that 8 is the draw T_Chase gets whatever
        // the setup has used.
        US_InitRndT(false);
        tics = c.tics;
        T_Chase(guard);
        EXPECT_EQ(guard->curstate == &s_grdshoot1, c.fires) << c.tics << " " << c.distance;
    }
}

TEST(Behaviours, AChaseFreezesOnceTheEndingHasBegun) {
    LoadHall();
    objstruct* guard = Chasing(FOE_GUARD, 1, 1);
    gamestate.inending = true;
    T_Chase(guard);
    EXPECT_EQ(guard->curstate, &s_grdchase1);
    // The next draw is still the first of the table, so the frozen chase used none.
    EXPECT_EQ(US_RndT(), 8);
}

TEST(Behaviours, AGuardOutOfSightWalksTowardThePlayer) {
    LoadActorFloor({"########", "#>#....#", "#......#", "########"});
    objstruct* guard = Chasing(FOE_GUARD, 5, 1);
    tics = 4;
    T_Chase(guard);
    EXPECT_EQ(guard->outofsight, 1);
    EXPECT_EQ(guard->heading, HD_WEST);
    // The cell is the tile the guard is heading for, taken as soon as the step begins: four tics
    // at 512 * 3 move him 0x1800, from 0x58000 to 0x56800, which is still inside tile 5.
    EXPECT_EQ(guard->cellx, 4);
    EXPECT_EQ(guard->posx, 5 * 0x10000 + 0x8000 - 4 * 512 * 3);
}

// The chance is out of 256, or 160 when the player runs, less 16 a tile if the enemy is on screen
// and 8 a tile if not. The last case is 11 tiles off screen: 160 - 88 is 72, and the draw of 8
// hits. At 10 tiles on screen nothing is left of the 160, so no draw can hit.
TEST(Behaviours, TheHitChanceCountsTheDistanceTheRunAndBeingSeen) {
    struct Case {
        enemy_t which;
        int x; // the player stands at x = 1
        bool onscreen;
        int32_t thrust;
        int16_t health; // the first draw, 8, must be below the chance; the damage is 109 >> 4
    };
    for (Case c : {
             Case{FOE_SS,    7,  true,  0,    100 - (109 >> 4)}, // 6 tiles count as 4: 192
             Case{FOE_GUARD, 11, true,  6000, 100             }, // 160 - 160
             Case{FOE_GUARD, 12, false, 6000, 100 - (109 >> 4)}
    }) { // 160 - 88
        LoadHall();
        objstruct* enemy = Chasing(c.which, c.x, 1);
        if (c.onscreen)
            enemy->flagset |= OF_ONSCREEN;
        thrustspeed = c.thrust;
        US_InitRndT(false);
        T_Shoot(enemy);
        EXPECT_EQ(gamestate.healthpct, c.health) << c.which << " at " << c.x;
    }
}

// The guard stands on the tile drawn as 3, in an area that no door joins to the player's. T_Shoot
// gives up before the hit roll, so the table is still at its first draw afterwards.
TEST(Behaviours, NoShotComesFromAnAreaThePlayerCannotReach) {
    LoadActorFloor({"########", "#>...3.#", "########"});
    objstruct* guard = Chasing(FOE_GUARD, 5, 1);
    US_InitRndT(false);
    T_Shoot(guard);
    EXPECT_EQ(gamestate.healthpct, 100);
    EXPECT_EQ(US_RndT(), 8);
}

TEST(Behaviours, ADogJumpsWhenItComesWithinATileAndBitesWithinTwo) {
    LoadHall();
    SpawnPatrol(FOE_DOG, 6, 1, 2);
    objstruct* dog = newobj;
    FirstSighting(dog);
    tics = 1;
    int frames = 0;
    while (dog->curstate != &s_dogjump1) {
        T_DogChase(dog);
        // Makes a dog that does not get near fail the test instead of looping for good.
        ASSERT_LT(++frames, 100);
    }
    // The leap is judged on the distance left after this frame's run, which is one pace as tics is
    // 1.
    EXPECT_LE(std::abs(dog->posx - player->posx) - dog->pace, 0x10000);
    US_InitRndT(false); // 8 < 180 bites for 109 >> 4
    T_Bite(dog);
    EXPECT_EQ(gamestate.healthpct, 100 - (109 >> 4));
    // One unit past two tiles. The second bite must miss, so the health stays at the 94 left by
    // the first.
    dog->posx = player->posx + 0x20001;
    T_Bite(dog);
    EXPECT_EQ(gamestate.healthpct, 100 - (109 >> 4));
}

TEST(Behaviours, APatrolFollowsTheArrowsAndStopsWhereItsWayIsShut) {
    LoadActorFloor({"########", "#>.....#", "#.....A#", "########"},
                   {Placed('A', 92)}); // an arrow pointing north
    SpawnPatrol(FOE_GUARD, 4, 2, 0);   // facing east, toward the arrow
    objstruct* guard = newobj;
    areabyplayer.fill(0); // out of the player's reach, it walks on without noticing him
    tics = 1;
    // The way is two tiles east to the arrow and one north. A shut way shows as HD_NONE, and the
    // count ends the loop if that does not come.
    for (int i = 0; i < 400 && guard->heading != HD_NONE; ++i)
        T_Path(guard);
    EXPECT_EQ(guard->heading, HD_NONE); // turned north at the arrow, into the wall beyond row 1
    EXPECT_EQ(guard->cellx, 6);
    EXPECT_EQ(guard->celly, 1);
}

TEST(Behaviours, AGuardHearsAShotChasesFiresAndDiesIntoACorpse) {
    LoadActorFloor({"############", "#>.......g.#", "#..........#", "############"},
                   {Placed('g', mapcode::GUARD_STAND + 0)}); // faces east, away from the player
    objstruct* guard = ActorOn(9, 1);
    ASSERT_NE(guard, nullptr);
    tics = 1;
    // The noise lasts a single frame. The guard faces away from the player, so it is hearing and
    // not sight that starts the reaction.
    madenoise = true;
    RunActors(1);
    madenoise = false;
    EXPECT_GT(guard->aux2, 0); // heard it, reacting
    int frames = 0;
    // The reaction takes some frames to run out before the guard turns hostile, hence a bounded
    // wait and not a fixed count.
    while (!(guard->flagset & OF_HOSTILE)) {
        RunActors(1);
        ASSERT_LT(++frames, 100);
    }
    EXPECT_EQ(guard->pace, 512 * 3);
    frames = 0;
    while (gamestate.healthpct == 100) {
        RunActors(1);
        ASSERT_LT(++frames, 2000);
    }
    EXPECT_LT(guard->cellx, 9); // it came closer on the way
    DamageActor(guard, 100);
    EXPECT_EQ(guard->curstate, &s_grddie1);
    // Three death states of 15 tics each lead to s_grddie4, which is 45 frames at one tic a frame.
    RunActors(3 * 15);
    EXPECT_EQ(guard->curstate, &s_grddie4);
    RunActors(50);
    EXPECT_EQ(guard->curstate, &s_grddie4); // and stays there
    EXPECT_EQ(gamestate.killsgot, 1);
}

TEST(Behaviours, APatrollingDogSeesThePlayerAheadAndRunsAtHimToBite) {
    LoadActorFloor({"############", "#>........d#", "#..........#", "############"},
                   {Placed('d', mapcode::DOG_PATROL + 2)}); // walking west, toward the player
    // The dog is the only actor placed, so it follows the player in the list.
    objstruct* dog = player->nextobj;
    ASSERT_NE(dog, nullptr);
    tics = 1;
    int frames = 0;
    while (!(dog->flagset & OF_HOSTILE)) {
        RunActors(1);
        ASSERT_LT(++frames, 200);
    }
    EXPECT_EQ(dog->pace, 1500 * 2);
    frames = 0;
    while (gamestate.healthpct == 100) {
        RunActors(1);
        ASSERT_LT(++frames, 2000);
    }
    EXPECT_LE(std::abs(dog->posx - player->posx), 0x20000);
}

// A tile and a quarter is 0x14000, and the limit itself is already too far. Both axes must be
// below it, as the fourth case shows. In a demo the positions are ignored and stepleft must be
// below 0x4000: the fifth case fires although both offsets are at the limit, and the sixth does
// not although the guard is closer.
TEST(Behaviours, ANeighbourFiresAtOnceOnlyWithinATileAndAQuarterOnBothAxes) {
    struct Case {
        bool demo;
        fixed dx, dy;     // from the player, a tile away
        int32_t stepleft; // what demos look at instead
        bool fires;       // against a draw of 109: the chance is otherwise 16
    };
    for (Case c : {
             Case{false, 0x13FFF,  0,        0,      true },
             Case{false, 0x14000,  0,        0,      false},
             Case{false, -0x13FFF, 0x13FFF,  0,      true },
             Case{false, 0x13FFF,  -0x14000, 0,      false},
             Case{true,  0x14000,  0x14000,  0x3FFF, true },
             Case{true,  0x10000,  0,        0x4000, false},
    }) {
        LoadActorFloor({"#######", "#>....#", "#.....#", "#.....#", "#######"});
        PutPlayer(3, 2);
        // The sign of each offset picks the neighbouring tile. The player is in the middle of tile
        // 3, so even an offset of 0x14000 gives 4.75 tiles, still in tile 4, and cell and fine
        // position agree.
        objstruct* guard =
            Chasing(FOE_GUARD, 3 + (c.dx > 0) - (c.dx < 0), 2 + (c.dy > 0) - (c.dy < 0));
        guard->posx = player->posx + c.dx;
        guard->posy = player->posy + c.dy;
        guard->stepleft = c.stepleft;
        demoplayback = c.demo;
        tics = 1;
        // 109 is not below the ordinary chance of 16 x 1 / 1, so a shot here can come only from
        // the rule for neighbours.
        NextDrawIs(109);
        T_Chase(guard);
        EXPECT_EQ(guard->curstate == &s_grdshoot1, c.fires)
            << c.dx << " " << c.dy << " demo " << c.demo;
        // LoadActorFloor clears this too, but tests that load a floor some other way would inherit
        // it.
        demoplayback = false;
    }
}

// The damage draw is shifted by 2 below two tiles, by 3 below four, and by 4 from there on, giving
// 27, 13 and 6. For an SS the distance is cut to two thirds and truncated first: 2 becomes 1, 3
// becomes 2, 5 becomes 3 and 6 becomes 4.
TEST(Behaviours, TheDamageOfAShotFallsAtTwoAndFourTiles) {
    struct Case {
        enemy_t which;
        int distance;
        int damage; // the hit draw is 8, the damage draw 109
    };
    for (Case c : {
             Case{FOE_GUARD, 1, 109 >> 2},
             Case{FOE_GUARD, 2, 109 >> 3},
             Case{FOE_GUARD, 3, 109 >> 3},
             Case{FOE_GUARD, 4, 109 >> 4},
             Case{FOE_SS,    2, 109 >> 2}, // an SS counts two thirds of the distance
             Case{FOE_SS,    3, 109 >> 3},
             Case{FOE_SS,    5, 109 >> 3},
             Case{FOE_SS,    6, 109 >> 4},
    }) {
        LoadHall();
        objstruct* enemy = Chasing(c.which, 1 + c.distance, 1);
        US_InitRndT(false);
        T_Shoot(enemy);
        EXPECT_EQ(gamestate.healthpct, 100 - c.damage) << c.which << " at " << c.distance;
    }
}

// Running begins at a thrustspeed of 6000, so 5999 still counts as standing. Each pair has a draw
// just below the chance and one equal to it, which misses; where the number just below is not
// used, as with 77 for a chance of 80, a lower one serves.
TEST(Behaviours, AShotHitsOnlyWithADrawBelowItsChance) {
    struct Case {
        bool onscreen;
        int32_t thrust;
        int draw;
        bool hits; // five tiles away
    };
    for (Case c : {
             Case{true,  6000, 77,  true }, // 160 - 80
             Case{true,  6000, 80,  false},
             Case{false, 6000, 111, true }, // 160 - 40
             Case{false, 6000, 120, false},
             Case{true,  5999, 175, true }, // 256 - 80
             Case{true,  5999, 176, false},
             Case{false, 0,    212, true }, // 256 - 40
             Case{false, 0,    216, false},
    }) {
        LoadHall();
        objstruct* guard = Chasing(FOE_GUARD, 6, 1);
        if (c.onscreen)
            guard->flagset |= OF_ONSCREEN;
        thrustspeed = c.thrust;
        NextDrawIs(c.draw);
        T_Shoot(guard);
        // At five tiles the damage is the following draw >> 4, so a hit shows in the health only
        // if that draw is at least 16. Keep this in mind when choosing other draws.
        EXPECT_EQ(gamestate.healthpct < 100, c.hits)
            << c.onscreen << " " << c.thrust << " draw " << c.draw;
    }
}

// The reach includes exactly 0x20000 on either axis and is judged on each axis alone, so a dog two
// tiles off diagonally still bites.
TEST(Behaviours, ABiteReachesTwoTilesOnBothAxesAndLandsBelowOneHundredAndEighty) {
    struct Case {
        fixed dx, dy; // from the player to the dog
        int draw;     // 179 and 180 are not in the table
        bool bitten;
    };
    for (Case c : {
             Case{0x20000,  0x20000,  8,   true },
             Case{-0x20000, 0,        8,   true },
             Case{0x20001,  0,        8,   false},
             Case{0,        -0x20001, 8,   false},
             Case{0x10000,  0,        178, true },
             Case{0x10000,  0,        181, false},
    }) {
        LoadActorFloor({"#######", "#>....#", "#.....#", "#.....#", "#.....#", "#######"});
        PutPlayer(3, 2);
        SpawnPatrol(FOE_DOG, 3, 3, 2);
        objstruct* dog = newobj;
        dog->posx = player->posx + c.dx;
        dog->posy = player->posy + c.dy;
        NextDrawIs(c.draw);
        T_Bite(dog);
        EXPECT_EQ(gamestate.healthpct < 100, c.bitten) << c.dx << " " << c.dy << " draw " << c.draw;
    }
}

TEST(Behaviours, ADogLeapsWhenThisFramesRunWouldBringItWithinATileOnBothAxes) {
    struct Case {
        fixed dx, dy; // from the player to the dog, less this frame's run
        bool leaps;
    };
    for (Case c : {
             Case{0x10000, 0,       true },
             Case{0x10001, 0,       false},
             Case{0x10000, 0x10000, true },
             Case{0x10000, 0x10001, false},
             Case{0,       0x10001, false},
    }) {
        LoadActorFloor(
            {"##########", "#>.......#", "#........#", "#........#", "#........#", "##########"});
        PutPlayer(1, 1);
        SpawnPatrol(FOE_DOG, 5, 3, 2);
        objstruct* dog = newobj;
        // Must come before the placing below, which reads pace, because noticing the player can
        // change the dog's pace.
        FirstSighting(dog);
        // Gives the dog a step already under way, with a whole tile left to go.
        dog->heading = HD_WEST;
        dog->stepleft = 0x10000;
        tics = 1;
        // Adding one pace on each axis cancels the run that T_DogChase takes off at one tic, so dx
        // and dy are exactly the distances it compares with 0x10000.
        dog->posx = player->posx + c.dx + dog->pace;
        dog->posy = player->posy + c.dy + dog->pace;
        T_DogChase(dog);
        EXPECT_EQ(dog->curstate == &s_dogjump1, c.leaps) << c.dx << " " << c.dy;
    }
}
