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

TEST(Bosses, TheThrowersAimAtThePlayer) {
    LoadHall();
    SpawnStand(FOE_GUARD, 6, 1, 2);
    objstruct* thrower = newobj;
    EXPECT_EQ(AngleTo(thrower, player, true), 180);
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
    EXPECT_EQ(boss->cellx, 4);
}

TEST(Bosses, TheFakeBossGoesBackToChasingWhenNoFlameCanBeMade) {
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "the first edition's fake boss";
    LoadHall();
    SpawnFakeVarkul(6, 1);
    objstruct* fake = newobj;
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
    A_VarkulMorph(armour);
    objstruct* varkul = newobj;
    EXPECT_EQ(varkul->kind, KIND_VARKUL);
    EXPECT_EQ(varkul->curstate, &s_varkulchase1);
    EXPECT_EQ(varkul->lifepoints, 800); // skill 2
    EXPECT_EQ(varkul->pace, 2560);
    EXPECT_EQ(varkul->flagset & (OF_TARGETABLE | OF_HOSTILE | OF_PASSABLE),
              OF_TARGETABLE | OF_HOSTILE);
    EXPECT_EQ(actorat[6][1].Actor(), varkul);
}

TEST(Bosses, TheDeathBossFiresItsTwoRocketsEitherSideOfTheAim) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's death boss";
    LoadHall();
    SpawnDeath(6, 2);
    objstruct* boss = newobj;
    int aim = AngleTo(boss, player);
    boss->curstate = &s_deathshoot2;
    T_Launch(boss);
    EXPECT_EQ(newobj->kind, KIND_HROCKET);
    EXPECT_EQ(newobj->angledeg, aim - 4);
    boss->curstate = &s_deathshoot4;
    T_Launch(boss);
    EXPECT_EQ(newobj->angledeg, aim + 4);
}

TEST(Bosses, TheAngelThrowsOneToThreeSparksThenTires) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's angel";
    LoadHall();
    SpawnAngel(6, 1);
    objstruct* angel = newobj;
    US_InitRndT(false);
    A_StartAttack(angel);
    angel->curstate = &s_angelshoot3;
    A_Relaunch(angel); // 8 is even: another spark
    EXPECT_EQ(angel->curstate, &s_angelshoot3);
    A_Relaunch(angel); // 109 is odd: back to the chase
    EXPECT_EQ(angel->curstate, &s_angelchase1);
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
    KillActor(spectre);
    spectre->curstate = &s_spectrewake;
    A_Dormant(spectre); // the player is within a tile
    EXPECT_EQ(spectre->curstate, &s_spectrewake);
    PutPlayer(8, 2);
    A_Dormant(spectre);
    EXPECT_EQ(spectre->curstate, &s_spectrewait1);
    EXPECT_EQ(spectre->flagset & (OF_TARGETABLE | OF_LURKING | OF_PASSABLE | OF_HOSTILE),
              OF_TARGETABLE | OF_LURKING);
}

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
        LoadActorFloor({"##################################", "#>...............................#",
                        "##################################"});
        c.spawn(32, 1);
        objstruct* boss = newobj;
        FirstSighting(boss);
        const statestruct* chase = boss->curstate;
        NewState(boss, c.shoot);
        boss->awake = 1;
        std::set<objstruct*> made;
        int frames = 0;
        tics = 1;
        // Back in the chase: its first state, or the one after it when an exit routine chose it.
        while (boss->curstate != chase && boss->curstate != chase->nextstate) {
            RunActors(1);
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
