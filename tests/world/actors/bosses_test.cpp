/*
 * Checks how the bosses aim, throw, back away, fire whole volleys and change form. The edition is
 * fixed at compile time: a test meant for the other edition skips itself, while the tests of a
 * throwing boss go through bossThrower, which holds the routine, kind and state that fit. Spawning
 * and launching both leave their record in newobj, so a test keeps the boss's pointer before the
 * attack and reads the projectile from newobj after it. Many tests set curstate by hand and call
 * one routine directly; the volley test lets the actors run through a complete attack.
 */
#include "world/actors/bosses.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/build_settings.h"
#include "world/actors/actor_floor.h"
#include "world/actors/damage.h"
#include "world/actors/movement.h"
#include "world/actors/projectiles.h"
#include "world/actors/sight.h"
#include "world/actors/spawning.h"
#include "world/actors/state_tables.h"
#include "world/level/grids.h"
#include "world/player/game_state.h"

namespace {

// What the shared tests need of a throwing boss: the routine to call each frame, the kind the
// record must carry, and the first state of its attack, which shows that it threw.
struct Thrower {
    void (*chase)(objstruct* boss);
    objkind_t kind;
    const statestruct* shoot;
};
// A boss of the edition that keeps its distance and throws.
constexpr Thrower bossThrower = isFirstEdition ? Thrower{T_Tazmer, KIND_TAZMER, &s_tazmershoot1}
                                               : Thrower{T_Dravo, KIND_DRAVO, &s_dravoshoot1};

// A throwing boss of the edition that fights, standing at (x, y) with no heading yet.
objstruct* ThrowingBoss(int x, int y = 1) {
    // Builds the boss from a guard's record, changing just the fields the chase tests depend on.
    // HD_NONE makes the chase routine choose a direction on its first call, which is what the
    // heading tests look at.
    SpawnStand(FOE_GUARD, x, y, 2);
    newobj->kind = bossThrower.kind;
    newobj->pace = 512;
    newobj->heading = HD_NONE;
    newobj->flagset |= OF_HOSTILE;
    return newobj;
}

} // namespace

TEST(Bosses, TheThrowersAimAtThePlayer) {
    LoadHall();
    SpawnStand(FOE_GUARD, 6, 1, 2);
    objstruct* thrower = newobj;
    EXPECT_EQ(AngleTo(thrower, player, true), 180);
    // posy grows southward, so this moves the thrower north, off the drawn floor. Only the fine
    // position changes, and the aim follows it.
    thrower->posy -= 5 * 0x10000;                   // the player is 5 tiles west and 5 south
    EXPECT_EQ(AngleTo(thrower, player, true), 224); // 225 less a rounding, truncated
    T_TazmerThrow(thrower);
    EXPECT_EQ(newobj->kind, KIND_ROCKET);
    EXPECT_EQ(newobj->angledeg, 224);
    EXPECT_EQ(newobj->flagset, OF_UNMAPPED);
    EXPECT_EQ(newobj->posx, thrower->posx);
}

TEST(Bosses, AThrowingBossBacksAwayWithinThreeTiles) {
    LoadHall();
    SpawnStand(FOE_GUARD, 3, 1, 2);
    objstruct* boss = newobj;
    boss->kind = KIND_TAZMER;
    boss->pace = 512;
    boss->flagset |= OF_HOSTILE;
    tics = 1;
    US_InitRndT(false); // 8 is not below 8 x tics: no throw
    T_Tazmer(boss);
    EXPECT_EQ(boss->heading, HD_EAST);
    // The boss takes the next tile as soon as it sets off, although one tic at a pace of 512
    // covers only 1/128 of a tile.
    EXPECT_EQ(boss->cellx, 4);
}

TEST(Bosses, TheFakeBossGoesBackToChasingWhenNoFlameCanBeMade) {
    // Outside a template, if constexpr does not spare the rest from being compiled, so every name
    // used below must be declared in both editions.
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "the first edition's fake boss";
    LoadHall();
    SpawnFakeVarkul(6, 1);
    objstruct* fake = newobj;
    // Comes after the spawning, which needs a free record itself. With none left the flame cannot
    // be made and the attack is broken off.
    FillThePool();
    T_FakeFire(fake);
    EXPECT_EQ(fake->curstate, &s_fakechase1);
}

TEST(Bosses, TheArmourFallsAndTheBossFightsOnWithoutIt) {
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "the first edition's armoured boss";
    LoadHall();
    SpawnVarkul(6, 1);
    objstruct* armour = newobj;
    FirstSighting(armour);
    KillActor(armour);
    // Called directly instead of being reached through the death states. It makes a second actor,
    // so newobj is now the unarmoured boss and no longer the armour.
    A_VarkulMorph(armour);
    objstruct* varkul = newobj;
    EXPECT_EQ(varkul->kind, KIND_VARKUL);
    EXPECT_EQ(varkul->curstate, &s_varkulchase1);
    EXPECT_EQ(varkul->lifepoints, 800); // skill 2
    EXPECT_EQ(varkul->pace, 2560);
    EXPECT_EQ(varkul->flagset & (OF_TARGETABLE | OF_HOSTILE | OF_PASSABLE),
              OF_TARGETABLE | OF_HOSTILE);
    // The grid is indexed by x, then y. The tile must hold the new record, not that of the fallen
    // armour.
    EXPECT_EQ(actorat[6][1].Actor(), varkul);
}

TEST(Bosses, TheDeathBossFiresItsTwoRocketsEitherSideOfTheAim) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's death boss";
    LoadHall();
    SpawnDeath(6, 2);
    objstruct* boss = newobj;
    // From (6, 2) to (1, 1) the aim is a little short of 180, so four degrees either way stay
    // clear of the wrap at 0.
    int aim = AngleTo(boss, player);
    // T_Launch tells the two rockets apart by the state the boss is in, so the state is set by
    // hand: s_deathshoot2 takes 4 degrees off and s_deathshoot4 adds 4.
    boss->curstate = &s_deathshoot2;
    T_Launch(boss);
    EXPECT_EQ(newobj->kind, KIND_HROCKET);
    EXPECT_EQ(newobj->angledeg, aim - 4);
    boss->curstate = &s_deathshoot4;
    T_Launch(boss);
    EXPECT_EQ(newobj->angledeg, aim + 4);
}

TEST(Bosses, TheOtherLaunchersFireOneMissileOfTheirOwnStraightAtTheAim) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's launching bosses";
    struct Case {
        const char* name;
        void (*spawn)(int, int);
        objkind_t projectile;
    };
    for (Case c : {
             Case{"Dravo", SpawnDravo, KIND_ROCKET},
             Case{"angel", SpawnAngel, KIND_SPARK }
    }) {
        LoadHall();
        c.spawn(6, 2);
        objstruct* boss = newobj;
        int aim = AngleTo(boss, player);
        T_Launch(boss);
        EXPECT_EQ(newobj->kind, c.projectile) << c.name;
        EXPECT_EQ(newobj->angledeg, aim) << c.name; // only the death boss spreads its rockets
    }
}

TEST(Bosses, TheAngelThrowsOneToThreeSparksThenTires) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's angel";
    LoadHall();
    SpawnAngel(6, 1);
    objstruct* angel = newobj;
    US_InitRndT(false);
    // Begins the count of sparks that A_Relaunch keeps in aux1.
    A_StartAttack(angel);
    angel->curstate = &s_angelshoot3;
    A_Relaunch(angel); // 8 is even: another spark
    EXPECT_EQ(angel->curstate, &s_angelshoot3);
    A_Relaunch(angel); // 109 is odd: back to the chase
    EXPECT_EQ(angel->curstate, &s_angelchase1);
    // Going back to the chase left the count at 2, so this puts the angel back in its throwing
    // state for the third call, which tires it whatever the draw would be.
    angel->curstate = &s_angelshoot3;
    A_Relaunch(angel); // the third
    EXPECT_EQ(angel->curstate, &s_angeltired);
    EXPECT_EQ(angel->aux1, 3);
}

TEST(Bosses, TheUberBossStrikesAnAdjacentPlayerOnTopOfItsShot) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's uber boss";
    LoadHall();
    SpawnUber(2, 1);
    // Counts as running, which lowers the hit chance to 160 less the distance; a draw of 8 is
    // still well below it. The player loses 27 for the shot and 10 for the blow, 37 in all.
    thrustspeed = 6000;
    US_InitRndT(false); // 8 is below the hit chance; the damage is 109 >> 2
    T_UShoot(newobj);
    EXPECT_EQ(gamestate.healthpct, 100 - (109 >> 2) - 10);
}

TEST(Bosses, ASpectreRisesOnlyWithThePlayerAwayAndRoomAroundIt) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's spectre";
    LoadHall();
    SpawnSpectre(2, 1);
    objstruct* spectre = newobj;
    // Killing the spectre and setting the wake state by hand gives A_Dormant a fallen spectre
    // without waiting for its death states to run.
    KillActor(spectre);
    spectre->curstate = &s_spectrewake;
    A_Dormant(spectre); // the player is within a tile
    EXPECT_EQ(spectre->curstate, &s_spectrewake);
    PutPlayer(8, 2);
    A_Dormant(spectre);
    // Six tiles away the way is clear. The spectre can be hit again and blocks its tile, but lurks
    // until it notices the player anew, which is why OF_HOSTILE must be gone.
    EXPECT_EQ(spectre->curstate, &s_spectrewait1);
    EXPECT_EQ(spectre->flagset & (OF_TARGETABLE | OF_LURKING | OF_PASSABLE | OF_HOSTILE),
              OF_TARGETABLE | OF_LURKING);
}

// Puts each boss at the far end of a long hall, starts its attack and runs the frames until it
// chases again, gathering the projectiles seen on the way. The angel's range of 1 to 3 comes from
// its random relaunch.
TEST(Bosses, EachBossAttacksWithItsOwnVolleyAndGoesBackToTheChase) {
    struct Case {
        const char* name;
        void (*spawn)(int, int);
        const statestruct* shoot;
        objkind_t projectile; // KIND_NONE: hit-scan shots only
        int fewest;           // projectiles made
        int most;
    };
    std::vector<Case> cases;
    if constexpr (isFirstEdition)
        cases = {
            {"boss",      SpawnBoss,       &s_bossshoot1,     KIND_NONE,   0, 0},
            {"Brenwyth",  SpawnBrenwyth,   &s_brenwythshoot1, KIND_NONE,   0, 0},
            {"Morvix",    SpawnMorvixs,    &s_morvixshoot1,   KIND_NEEDLE, 1, 1},
            {"Tazmer",    SpawnTazmer,     &s_tazmershoot1,   KIND_ROCKET, 1, 1},
            {"fat boss",  SpawnFat,        &s_fatshoot1,      KIND_ROCKET, 1, 1},
            {"fake boss", SpawnFakeVarkul, &s_fakeshoot1,     KIND_FIRE,   8, 8},
            {"armour",    SpawnVarkul,     &s_mechashoot1,    KIND_NONE,   0, 0}
        };
    else
        cases = {
            {"Korrig",     SpawnKorrig, &s_korrigshoot1, KIND_NONE,    0, 0},
            {"uber boss",  SpawnUber,   &s_ubershoot1,   KIND_NONE,    0, 0},
            {"Dravo",      SpawnDravo,  &s_dravoshoot1,  KIND_ROCKET,  1, 1},
            {"death boss", SpawnDeath,  &s_deathshoot1,  KIND_HROCKET, 2, 2},
            {"angel",      SpawnAngel,  &s_angelshoot1,  KIND_SPARK,   1, 3}
        };
    for (const Case& c : cases) {
        // The 31 tiles give a projectile a long way to fly before its record can be freed. A freed
        // record is handed out again first, and the set below would count both projectiles as one.
        LoadActorFloor({"##################################", "#>...............................#",
                        "##################################"});
        c.spawn(32, 1);
        objstruct* boss = newobj;
        FirstSighting(boss);
        // Taken after FirstSighting, so that it is the chase state and not the standing one.
        const statestruct* chase = boss->curstate;
        NewState(boss, c.shoot);
        boss->awake = 1;
        // Holds each record once, however many frames the projectile is seen in.
        std::set<objstruct*> made;
        int frames = 0;
        tics = 1;
        // Back in the chase: its first state, or the one after it when an exit routine chose it.
        while (boss->curstate != chase && boss->curstate != chase->nextstate) {
            RunActors(1);
            // Restored every frame, so that a long volley cannot kill the player and change what
            // the actors do.
            gamestate.healthpct = 100;
            for (objstruct* actor = player->nextobj; actor; actor = actor->nextobj)
                if (actor->kind == c.projectile)
                    made.insert(actor);
            ASSERT_LT(++frames, 1000) << c.name;
        }
        EXPECT_GE(static_cast<int>(made.size()), c.fewest) << c.name;
        EXPECT_LE(static_cast<int>(made.size()), c.most) << c.name;
    }
}

// The draw must be below 8 x tics: 8 fails at one tic and passes at two, where the limit is 16. In
// the last case 7 would pass, so it is the full pool alone that stops the throw.
TEST(Bosses, AThrowingBossThrowsOnlyBelowEightTimesTheTicsWithARecordFree) {
    struct Case {
        int draw;
        uint32_t tics;
        bool full; // no free record
        bool throws;
    };
    for (Case c : {
             Case{7, 1, false, true },
             Case{8, 1, false, false},
             Case{8, 2, false, true },
             Case{7, 1, true,  false},
    }) {
        LoadHall();
        objstruct* boss = ThrowingBoss(6);
        if (c.full)
            FillThePool();
        tics = c.tics;
        NextDrawIs(c.draw);
        bossThrower.chase(boss);
        EXPECT_EQ(boss->curstate == bossThrower.shoot, c.throws)
            << c.draw << " " << c.tics << " " << c.full;
    }
}

// The distance is the larger of the two axes, so the row between them does not count. At 3 tiles
// the boss goes east, away from the player, whether it sees him or not. At 4 it comes on: dodging
// diagonally when it sees him, straight west when the wall hides him.
TEST(Bosses, AThrowingBossBacksAwayUpToThreeTilesAndComesOnBeyond) {
    struct Case {
        int distance;
        bool inSight;      // else a wall between them, west of the boss
        heading_t heading; // the player stands a row north of the boss
    };
    for (Case c : {
             Case{3, true,  HD_EAST     },
             Case{4, true,  HD_NORTHWEST}, // dodging
             Case{3, false, HD_EAST     },
             Case{4, false, HD_WEST     },
    }) {
        if (c.inSight)
            LoadHall();
        else
            LoadActorFloor({"##########", "#>.#.....#", "#..#.....#", "##########"});
        objstruct* boss = ThrowingBoss(1 + c.distance, 2);
        tics = 1;
        // Well above the limit of 8 at one tic, so the boss moves instead of attacking.
        NextDrawIs(200); // no throw
        bossThrower.chase(boss);
        EXPECT_EQ(boss->outofsight, c.inSight ? 0 : 1);
        EXPECT_EQ(boss->heading, c.heading) << c.distance << " " << c.inSight;
    }
}

// Here the limit is 2 x tics: at four tics 7 is below 8 and 8 is not, while at five tics the limit
// is 10 and 8 passes.
TEST(Bosses, TheFakeBossFlamesOnlyBelowTwiceTheTicsWithARecordFree) {
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "the first edition's fake boss";
    struct Case {
        int draw;
        uint32_t tics;
        bool full;
        bool flames;
    };
    for (Case c : {
             Case{7, 4, false, true },
             Case{8, 4, false, false},
             Case{8, 5, false, true },
             Case{7, 4, true,  false},
    }) {
        LoadHall();
        SpawnFakeVarkul(6, 1);
        objstruct* fake = newobj;
        FirstSighting(fake);
        // The pool is filled after the boss is made and has noticed the player, so the shortage
        // affects nothing but the flame.
        if (c.full)
            FillThePool();
        tics = c.tics;
        NextDrawIs(c.draw);
        T_Fake(fake);
        EXPECT_EQ(fake->curstate == &s_fakeshoot1, c.flames)
            << c.draw << " " << c.tics << " " << c.full;
    }
}

// The same tile and a diagonal neighbour both cost 27 + 10. Two tiles away the blow is gone and
// the shot itself is weaker, 109 >> 3, so 13 is lost.
TEST(Bosses, TheUberBossStrikesOnlyFromANeighbouringTile) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's uber boss";
    struct Case {
        int x, y; // the player stands at (2, 2)
        int lost; // the hit draw is 8, the damage draw 109
    };
    for (Case c : {
             Case{2, 2, (109 >> 2) + 10},
             Case{3, 1, (109 >> 2) + 10},
             Case{4, 2, 109 >> 3       },
    }) {
        LoadActorFloor({"#######", "#>....#", "#.....#", "#.....#", "#######"});
        PutPlayer(2, 2);
        SpawnUber(c.x, c.y);
        US_InitRndT(false);
        T_UShoot(newobj);
        EXPECT_EQ(gamestate.healthpct, 100 - c.lost) << c.x << " " << c.y;
    }
}

// The spectre stays down while it is within 0x10000 on both axes; one unit more on either axis is
// enough to let it rise, provided its box touches no wall.
TEST(Bosses, ASpectreRisesOnlyBeyondATileOfThePlayerWithItsBoxClear) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's spectre";
    struct Case {
        fixed dx, dy;  // from the player, who stands in the middle of the room
        fixed wallGap; // from the spectre's box to a wall east of it; negative: none
        bool rises;
    };
    for (Case c : {
             Case{0x10000,  0x10000,  -1, false},
             Case{0x10001,  0x10000,  -1, true },
             Case{-0x10000, -0x10001, -1, true },
             Case{0x20000,  0,        0,  false}, // the box reaches into the wall's tile
             Case{0x20000,  0,        1,  true },
    }) {
        LoadActorFloor({"#########", "#>......#", "#.......#", "#.......#", "#.......#",
                        "#.......#", "#########"});
        PutPlayer(3, 3);
        SpawnSpectre(3, 3);
        objstruct* spectre = newobj;
        KillActor(spectre);
        spectre->curstate = &s_spectrewake;
        spectre->posx = player->posx + c.dx;
        spectre->posy = player->posy + c.dy;
        if (c.wallGap >= 0) {
            // Where the wall's west face should be: 0x5800 is half the width of the box. With a
            // gap of 0 the spectre is at 0x58000 and the face at 0x5D800, in tile 5.
            fixed face = spectre->posx + 0x5800 + c.wallGap;
            actorat[face >> 16][spectre->posy >> 16] = actorcell::Code(1);
            // Moves the spectre west until the face falls on the edge of tile 5. With a gap of 0
            // it ends at 0x4A800 and its box reaches 0x50000, the first unit of the wall; with a
            // gap of 1 the box stops at 0x4FFFF. It is still 0x12800 from the player, so distance
            // does not hold it down.
            spectre->posx -= face & 0xFFFF; // the wall's west face lies on a tile edge
        }
        A_Dormant(spectre);
        EXPECT_EQ(spectre->curstate == &s_spectrewait1, c.rises)
            << c.dx << " " << c.dy << " " << c.wallGap;
    }
}

// Angles run from 0 to 359. Straight east is 0, so 4 less must give 356 and not -4. One unit of dy
// makes the aim 359, and 4 more must give 3 and not 363.
TEST(Bosses, TheDeathBossesSpreadWrapsAroundEast) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's death boss";
    struct Case {
        fixed dy; // of the player from the boss, who stands five tiles west of him
        const statestruct* state;
        int angle;
    };
    for (Case c : {
             Case{0, &s_deathshoot2, 356},
             Case{0, &s_deathshoot4, 4  },
             Case{1, &s_deathshoot4, 3  }, // a hair south of east is 359
             Case{1, &s_deathshoot2, 355},
    }) {
        LoadHall();
        SpawnDeath(6, 2);
        objstruct* boss = newobj;
        // Moves the player's fine position alone, to the east of the boss; the aim is taken from
        // it.
        player->posx = boss->posx + 5 * 0x10000;
        player->posy = boss->posy + c.dy;
        boss->curstate = c.state;
        T_Launch(boss);
        EXPECT_EQ(newobj->kind, KIND_HROCKET);
        EXPECT_EQ(newobj->angledeg, c.angle) << c.dy;
    }
}
