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
    SpawnStand(which, x, y, 2);
    FirstSighting(newobj);
    return newobj;
}

} // namespace

TEST(Behaviours, AChasingGuardFiresAtOnceFromThePlayersTile) {
    LoadHall();
    objstruct* guard = Chasing(FOE_GUARD, 1, 1);
    tics = 1;
    T_Chase(guard);
    EXPECT_EQ(guard->curstate, &s_grdshoot1);
}

TEST(Behaviours, TheChanceToFireFallsWithTheDistance) {
    // Two tiles away the chance is tics x 16 / 2 out of 256; the first draw is 8.
    struct Case {
        uint32_t tics;
        bool fires;
    };
    for (Case c : {
             Case{1, false},
             Case{2, true }
    }) {
        LoadHall();
        objstruct* guard = Chasing(FOE_GUARD, 3, 1);
        US_InitRndT(false);
        tics = c.tics;
        T_Chase(guard);
        EXPECT_EQ(guard->curstate == &s_grdshoot1, c.fires) << c.tics;
    }
}

TEST(Behaviours, AChaseFreezesOnceTheEndingHasBegun) {
    LoadHall();
    objstruct* guard = Chasing(FOE_GUARD, 1, 1);
    gamestate.inending = true;
    T_Chase(guard);
    EXPECT_EQ(guard->curstate, &s_grdchase1);
    EXPECT_EQ(US_RndT(), 8);
}

TEST(Behaviours, AGuardOutOfSightWalksTowardThePlayer) {
    LoadActorFloor({"########", "#>#....#", "#......#", "########"});
    objstruct* guard = Chasing(FOE_GUARD, 5, 1);
    tics = 4;
    T_Chase(guard);
    EXPECT_EQ(guard->outofsight, 1);
    EXPECT_EQ(guard->heading, HD_WEST);
    EXPECT_EQ(guard->cellx, 4);
    EXPECT_EQ(guard->posx, 5 * 0x10000 + 0x8000 - 4 * 512 * 3);
}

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
        ASSERT_LT(++frames, 100);
    }
    EXPECT_LE(std::abs(dog->posx - player->posx) - dog->pace, 0x10000);
    US_InitRndT(false); // 8 < 180 bites for 109 >> 4
    T_Bite(dog);
    EXPECT_EQ(gamestate.healthpct, 100 - (109 >> 4));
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
    madenoise = true;
    RunActors(1);
    madenoise = false;
    EXPECT_GT(guard->aux2, 0); // heard it, reacting
    int frames = 0;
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
    RunActors(3 * 15);
    EXPECT_EQ(guard->curstate, &s_grddie4);
    RunActors(50);
    EXPECT_EQ(guard->curstate, &s_grddie4); // and stays there
    EXPECT_EQ(gamestate.killsgot, 1);
}

TEST(Behaviours, APatrollingDogSeesThePlayerAheadAndRunsAtHimToBite) {
    LoadActorFloor({"############", "#>........d#", "#..........#", "############"},
                   {Placed('d', mapcode::DOG_PATROL + 2)}); // walking west, toward the player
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
