/*
 * Flies projectiles over small test floors and checks how they move, what they hit and what they
 * turn into. The tests place one with Rocket or have a thrower Launch it, set the global tics and
 * then step it. T_Projectile called directly makes one move and leaves the frame timer alone,
 * while RunActors also runs frames out, which brings smoke and ends explosions. The outcome is
 * read from curstate, where null means the object was removed, and from globals such as newobj,
 * objcount and gamestate. The floor has to be loaded before anything is placed, and the random
 * table restarted before an exact damage is expected.
 */
#include "world/actors/projectiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/build_settings.h"
#include "world/actors/actor_floor.h"
#include "world/actors/bosses.h"
#include "world/actors/spawning.h"
#include "world/actors/state_tables.h"
#include "world/player/game_state.h"

namespace {

// Builds a rocket by hand, without a thrower, in the middle of tile (x, y): the tile number is
// shifted into the upper 16 bits and 0x8000 adds half a tile. With ticsleft at 1, the first tic
// run by RunActors already ends its frame.
objstruct* Rocket(int x, int y, int angle) {
    objstruct* rocket = GetNewActor();
    rocket->curstate = &s_rocket;
    rocket->ticsleft = 1;
    rocket->kind = KIND_ROCKET;
    rocket->pace = 0x2000;
    rocket->flagset = OF_UNMAPPED;
    rocket->awake = 1;
    rocket->heading = HD_NONE;
    rocket->cellx = static_cast<uint16_t>(x);
    rocket->celly = static_cast<uint16_t>(y);
    rocket->posx = (x << 16) + 0x8000;
    rocket->posy = (y << 16) + 0x8000;
    rocket->angledeg = static_cast<int16_t>(angle);
    return rocket;
}

} // namespace

TEST(Projectiles, OnlyFlightEastOrSouthIsHeldToATilePerFrame) {
    LoadHall();
    objstruct* west = Rocket(8, 1, 180);
    objstruct* east = Rocket(3, 2, 0);
    tics = 10; // 0x2000 x 10 = 0x14000
    T_Projectile(west);
    T_Projectile(east);
    // The westward rocket covers the full 1.25 tiles, from 8.5 to 7.25, and so lands in cell 7.
    // The eastward one is cut to exactly one tile, from 3.5 to 4.5.
    EXPECT_EQ(west->posx, 8 * 0x10000 + 0x8000 - 0x14000);
    EXPECT_EQ(east->posx, 3 * 0x10000 + 0x8000 + 0x10000);
    EXPECT_EQ(west->cellx, 7);
    EXPECT_EQ(east->cellx, 4);
}

TEST(Projectiles, ARocketFliesThroughEnemiesAndExplodesOnAWall) {
    LoadHall();
    SpawnStand(FOE_GUARD, 11, 2, 0);
    objstruct* rocket = Rocket(9, 2, 0);
    tics = 4;
    // Four tics at 0x2000 make half a tile per call, so the loop ends at x = 12.0, clear of the
    // guard's tile and still short of the wall at 13.0.
    while (rocket->posx <= 11 * 0x10000 + 0x8000)
        T_Projectile(rocket);
    EXPECT_EQ(rocket->curstate, &s_rocket); // past the guard in (11, 2)
    rocket->ticsleft = 2;
    while (rocket->curstate == &s_rocket)
        T_Projectile(rocket);
    EXPECT_EQ(rocket->curstate, &s_boom1);
    EXPECT_EQ(rocket->ticsleft, 2); // the explosion shows for the rest of the rocket's frame
    tics = 1;
    // The sum is the 2 tics left over from the rocket's frame, 6 for the middle explosion state
    // and 5 for s_boom3. One more tic uses up that last state and removes the object.
    RunActors(2 + 6 + 5);
    EXPECT_EQ(rocket->curstate, &s_boom3);
    RunActors(1);
    EXPECT_EQ(rocket->curstate, nullptr); // removed
}

TEST(Projectiles, ARocketLeavesSmokeEachTimeItsFrameEnds) {
    LoadHall();
    objstruct* rocket = Rocket(9, 1, 0);
    tics = 1;
    RunActors(1);
    // The three objects are the player, the rocket and its first smoke.
    ASSERT_EQ(objcount, 3);
    objstruct* smoke = rocket->nextobj;
    EXPECT_EQ(smoke->curstate, &s_smoke1);
    EXPECT_EQ(smoke->kind, KIND_INERT);
    EXPECT_EQ(smoke->ticsleft, 6 - 1); // updated in the same pass
    // Three more tics end the rocket's next frame, which adds a second smoke while the first still
    // exists.
    RunActors(3);
    EXPECT_EQ(objcount, 4);
}

TEST(Projectiles, AHitOnThePlayerHurtsHimAndEndsTheProjectile) {
    LoadHall();
    objstruct* rocket = Rocket(2, 1, 180);
    // One tic moves the rocket 0x2000 west, leaving it 0xBFFF from the player, the furthest
    // distance that still hits.
    rocket->posx = player->posx + 0xBFFF + 0x2000; // one tic of flight from the player
    tics = 1;
    US_InitRndT(false);
    T_Projectile(rocket);
    EXPECT_EQ(rocket->curstate, nullptr);
    EXPECT_EQ(gamestate.healthpct, 100 - (30 + (8 >> 3)));
}

TEST(Projectiles, AFullPoolMakesNoProjectileAndNoSmoke) {
    LoadHall();
    objstruct* rocket = Rocket(9, 1, 180);
    SpawnStand(FOE_GUARD, 6, 1, 2);
    objstruct* thrower = newobj;
    thrower->kind = KIND_TAZMER;
    // The thrower and the rocket need slots of their own, so both are placed before the pool fills
    // up.
    FillThePool();
    T_TazmerThrow(thrower);
    A_Smoke(rocket);
    EXPECT_EQ(objcount, MAXACTORS);
    T_Launch(thrower);
    EXPECT_EQ(objcount, MAXACTORS);
}

TEST(Projectiles, RocketsSmokeAndExplodeOnAWallAsTheirKindSaysAndOthersVanish) {
    struct Case {
        objkind_t kind;
        bool inThisEdition;
        const statestruct* smoke;
        const statestruct* explosion; // null: it vanishes
    };
    for (Case c : {
             Case{KIND_ROCKET,  true,            &s_smoke1,  &s_boom1 },
             Case{KIND_HROCKET, isSecondEdition, &s_hsmoke1, &s_hboom1},
             Case{KIND_NEEDLE,  isFirstEdition,  nullptr,    nullptr  },
             Case{KIND_SPARK,   isSecondEdition, nullptr,    nullptr  },
    }) {
        // The table names the states of both editions, but a row runs only in the edition that has
        // its kind.
        if (!c.inThisEdition)
            continue;
        LoadHall();
        objstruct* projectile = Rocket(12, 1, 0); // a tile from the east wall
        projectile->kind = c.kind;
        if (c.smoke) {
            A_Smoke(projectile);
            EXPECT_EQ(newobj->curstate, c.smoke) << c.kind;
        }
        // Eight tics at 0x2000 make one whole tile, which carries the projectile from x = 12.5 to
        // 13.5, past the wall's face at 13.0.
        tics = 8;
        T_Projectile(projectile);
        EXPECT_EQ(projectile->curstate, c.explosion) << c.kind;
    }
}

TEST(Projectiles, AProjectileHitsThePlayerWithinThreeQuartersOfATileOnBothAxes) {
    struct Case {
        fixed dx, dy; // from the player, who stands in the middle of the room
        bool hits;
    };
    for (Case c : {
             Case{0xBFFF,  0xBFFF,  true },
             Case{-0xBFFF, 0,       true },
             Case{0xC000,  0,       false},
             Case{0,       -0xC000, false},
             Case{-0xBFFF, 0xC000,  false},
    }) {
        // A hit removes the rocket and costs health, so each case starts on a fresh floor.
        LoadActorFloor({"#########", "#>......#", "#.......#", "#.......#", "#.......#",
                        "#.......#", "#########"});
        PutPlayer(4, 3);
        objstruct* rocket = Rocket(4, 3, 0);
        rocket->pace = 0; // it stays where it is put
        rocket->posx = player->posx + c.dx;
        rocket->posy = player->posy + c.dy;
        T_Projectile(rocket);
        EXPECT_EQ(rocket->curstate == nullptr, c.hits) << c.dx << " " << c.dy;
        EXPECT_EQ(gamestate.healthpct < 100, c.hits) << c.dx << " " << c.dy;
    }
}

TEST(Projectiles, AProjectileMeetsAWallWhenItsBoxReachesTheWallsTile) {
    struct Case {
        fixed x, y; // the hall's inside runs from 0x10000 to 0xD0000 east and 0x30000 south
        bool explodes;
    };
    // The box reaches 0x2000 to each side. Eastward, 0xD0000 - 0x2000 puts its edge on 0xD0000,
    // already the wall's tile, and one unit less leaves it at 0xCFFFF. Westward, the edge of
    // 0x10000 + 0x2000 is still inside at 0x10000, so it takes 0x1FFF to touch.
    for (Case c : {
             Case{0xD0000 - 0x2000, 0x28000,          true },
             Case{0xD0000 - 0x2001, 0x28000,          false},
             Case{0x10000 + 0x1FFF, 0x28000,          true },
             Case{0x10000 + 0x2000, 0x28000,          false},
             Case{0x80000,          0x30000 - 0x2000, true },
             Case{0x80000,          0x30000 - 0x2001, false},
             Case{0x80000,          0x10000 + 0x1FFF, true },
             Case{0x80000,          0x10000 + 0x2000, false},
    }) {
        LoadHall();
        objstruct* rocket = Rocket(8, 1, 0);
        rocket->pace = 0;
        rocket->posx = c.x;
        rocket->posy = c.y;
        T_Projectile(rocket);
        EXPECT_EQ(rocket->curstate, c.explodes ? &s_boom1 : &s_rocket) << c.x << " " << c.y;
    }
}

TEST(Projectiles, EachKindFliesFromItsOwnStateAtItsSpeedAndHurtsByItsDamage) {
    struct Case {
        objkind_t kind;
        const statestruct* state;
        fixed pace;
        int damage; // with the first number of the table, 8, adding 8 >> 3
    };
    std::vector<Case> cases = {
        {KIND_ROCKET, &s_rocket, 0x2000, 31}
    };
    // Outside a template, if constexpr still compiles the branch not taken, so both editions'
    // states must be declared in either build.
    if constexpr (isFirstEdition)
        cases.insert(cases.end(),
                     {
                         {KIND_NEEDLE, &s_needle1, 0x2000, 21},
                         {KIND_FIRE,   &s_fire1,   0x1200, 1 }
        });
    else
        cases.insert(cases.end(), {
                                      {KIND_HROCKET, &s_hrocket, 0x2000, 31},
                                      {KIND_SPARK,   &s_spark1,  0x2000, 31}
        });
    for (const Case& c : cases) {
        LoadHall();
        SpawnStand(FOE_GUARD, 6, 1, 2);
        objstruct* thrower = newobj;
        Launch(thrower, c.kind, 180, SND_ROCKETLAUNCH);
        objstruct* projectile = newobj;
        // Had Launch made nothing, newobj would still be the thrower.
        ASSERT_NE(projectile, thrower) << c.kind;
        EXPECT_EQ(projectile->kind, c.kind);
        EXPECT_EQ(projectile->curstate, c.state) << c.kind;
        EXPECT_EQ(projectile->ticsleft, 1) << c.kind;
        EXPECT_EQ(projectile->pace, c.pace) << c.kind;
        EXPECT_EQ(projectile->posx, thrower->posx) << c.kind;
        EXPECT_EQ(projectile->angledeg, 180) << c.kind;
        // Starting one step of its own pace outside the hit range lets each kind strike on its
        // first move, whatever its speed.
        projectile->posx = player->posx + 0xBFFF + c.pace; // one tic of flight from the player
        projectile->posy = player->posy;
        tics = 1;
        US_InitRndT(false);
        T_Projectile(projectile);
        EXPECT_EQ(projectile->curstate, nullptr) << c.kind;
        EXPECT_EQ(gamestate.healthpct, 100 - c.damage) << c.kind;
    }
}
