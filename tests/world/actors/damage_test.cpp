/*
 * Checks what a hit or a death does to an enemy, the score, the kill count and the items on the
 * floor. The cases load a small room, spawn enemies and send them through DamageActor, KillActor
 * or A_DeathScream, then read the outcome from shared globals such as gamestate, actorat and
 * laststatobj. LoadRoom has to run before anything is spawned, and loops run it again for each
 * row, because the expected kill counts and random numbers hold only from a fresh start. Cases
 * that belong to one edition skip themselves in the other.
 */
#include "world/actors/damage.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/build_settings.h"
#include "world/actors/actor_floor.h"
#include "world/actors/sight.h"
#include "world/actors/spawning.h"
#include "world/actors/state_tables.h"
#include "world/level/grids.h"
#include "world/level/statics.h"
#include "world/player/game_state.h"

namespace {

// Spawning hands back its actor through the global newobj, which the next spawn overwrites, so
// callers keep the returned pointer.
objstruct* Standing(enemy_t which, int x = 5, int y = 1) {
    SpawnStand(which, x, y, 2);
    return newobj;
}

// The open tiles run from x = 1 to 7 in row 1, with the player at (1, 1); rows 0 and 2 are wall.
void LoadRoom() {
    LoadActorFloor({"#########", "#>......#", "#########"});
}

// The item most recently placed on the floor.
int LastItem() {
    // laststatobj points one past the newest item, so at least one item must have been placed.
    return (laststatobj - 1)->itemkind;
}

} // namespace

TEST(Damage, AHitBeforeTheEnemyNoticedThePlayerCountsDouble) {
    LoadRoom();
    objstruct* guard = Standing(FOE_GUARD);
    int32_t score = gamestate.curscore;
    // The guard has 25 hit points: 20 doubled is 40 and kills it, while a plain 20 would leave 5
    // and only show pain.
    DamageActor(guard, 20);
    EXPECT_EQ(guard->curstate, &s_grddie1);
    EXPECT_EQ(gamestate.curscore, score + 100);
    EXPECT_EQ(gamestate.killsgot, 1);
    // Masking both flags and comparing with one of them checks two things at once: passable is set
    // and targetable is cleared.
    EXPECT_EQ(guard->flagset & (OF_TARGETABLE | OF_PASSABLE), OF_PASSABLE);
    EXPECT_TRUE(actorat[5][1].IsEmpty());
    EXPECT_EQ(LastItem(), ITEM_AMMO4);
    EXPECT_TRUE(madenoise);
}

// An even remainder shows the frame whose name ends in 1, an odd one the plain frame: the guard's
// 25 - 20 = 5 is odd, the officer's 50 - 20 = 30 and the SS's 100 - 2 * 10 = 80 are even.
TEST(Damage, AHurtEnemyShowsThePainFrameOfItsHitPointsParity) {
    struct Case {
        enemy_t which;
        bool hostile;
        uint32_t damage;
        int16_t left;
        const statestruct* pain;
    };
    for (Case c : {
             Case{FOE_GUARD,   true,  20, 5,  &s_grdpain },
             Case{FOE_OFFICER, true,  20, 30, &s_ofcpain1},
             Case{FOE_SS,      false, 10, 80, &s_sspain1 }
    }) {
        LoadRoom();
        objstruct* enemy = Standing(c.which);
        // The sighting makes the enemy hostile beforehand, which keeps the hit from being doubled.
        // The SS goes without it and has to be turned hostile by the hit itself.
        if (c.hostile)
            FirstSighting(enemy);
        DamageActor(enemy, c.damage);
        EXPECT_EQ(enemy->lifepoints, c.left);
        EXPECT_EQ(enemy->curstate, c.pain) << c.which;
        EXPECT_TRUE(enemy->flagset & OF_HOSTILE);
    }
}

TEST(Damage, AnSSDropsTheRepeatingGunForThePlayerWhoHasNone) {
    LoadRoom();
    gamestate.topweapon = WPN_SIDEARM;
    KillActor(Standing(FOE_SS, 5));
    EXPECT_EQ(LastItem(), ITEM_AUTOGUN);
    // Once the player's best weapon is the repeating gun, the same enemy leaves ammunition. The
    // room is not reloaded, so the second SS stands at x = 6, beside the first corpse.
    gamestate.topweapon = WPN_AUTOGUN;
    KillActor(Standing(FOE_SS, 6));
    EXPECT_EQ(LastItem(), ITEM_AMMO4);
}

// cellx names the tile an actor is walking to, while posx says where it is. The death has to work
// the tile out again from the position, or corpse and drop would both lie at 4 here.
TEST(Damage, TheCorpseLiesWhereTheEnemyStandsNotWhereItWalks) {
    LoadRoom();
    objstruct* guard = Standing(FOE_GUARD, 5);
    guard->cellx = 4; // walking west, still in its own tile
    KillActor(guard);
    EXPECT_EQ(guard->cellx, 5);
    EXPECT_EQ((laststatobj - 1)->cellx, 5);
}

// Positions are 16.16 fixed point, so the tile is the position shifted right by 16: 0x4FFFF gives
// 4 and 0x50000 gives 5. The last spot falls in row 2, which is wall, so the drop follows the
// position alone.
TEST(Damage, TheDropLandsInTheTileThatHoldsTheEnemysCentre) {
    const struct {
        fixed x, y;
        int cellx, celly;
    } spots[] = {
        {0x4FFFF, 0x18000, 4, 1},
        {0x50000, 0x18000, 5, 1},
        {0x5FFFF, 0x1FFFF, 5, 1},
        {0x58000, 0x20000, 5, 2},
    };
    for (auto spot : spots) {
        LoadRoom();
        objstruct* guard = Standing(FOE_GUARD, 5);
        guard->posx = spot.x;
        guard->posy = spot.y;
        KillActor(guard);
        EXPECT_EQ((laststatobj - 1)->cellx, spot.cellx) << std::hex << spot.x;
        EXPECT_EQ((laststatobj - 1)->celly, spot.celly) << std::hex << spot.y;
    }
}

// An officer's cry draws nothing on an ordinary floor, so the next number is still the first of
// the sequence, 8. On a secret floor the cry uses up that 8 and leaves 109.
TEST(Damage, ASecretFloorCostsEveryDeathCryOneRandomNumber) {
    for (bool secret : {false, true}) {
        LoadRoom();
        gamestate.floornum = secret ? ByEdition(9, 18) : 1;
        A_DeathScream(Standing(FOE_OFFICER));
        EXPECT_EQ(US_RndT(), secret ? 109 : 8);
    }
}

TEST(Damage, FirstEditionFinalBossesRecordWhereThePlayerStood) {
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "a first-edition boss";
    LoadRoom();
    SpawnFat(5, 1);
    KillActor(newobj);
    EXPECT_EQ(newobj->curstate, &s_fatdie1);
    // The spot kept is the player's, not the boss's; the replay camera later takes its direction
    // from it.
    EXPECT_EQ(gamestate.bosskillx, player->posx);
    EXPECT_EQ(gamestate.bosskilly, player->posy);
}

TEST(Damage, ASpectrePaysOnceButCountsEveryDeath) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "a second-edition enemy";
    LoadRoom();
    SpawnSpectre(5, 1);
    objstruct* spectre = newobj;
    int32_t score = gamestate.curscore;
    KillActor(spectre);
    // The same actor is killed again without a new spawn: the score stays at 200 more, while the
    // count goes on to 2.
    KillActor(spectre);
    EXPECT_EQ(gamestate.curscore, score + 200);
    EXPECT_EQ(gamestate.killsgot, 2);
}

// A spectre rises with the hit points its death left it; shot again and again, they stop a shot
// below none instead of wrapping round to thousands. The kill count stops at its end too.
TEST(Damage, HitPointsAndKillsStopAtTheEndsOfTheirRanges) {
    LoadRoom();
    objstruct* guard = Standing(FOE_GUARD);
    // One short of the top, so the first counted death reaches INT16_MAX and the later ones must
    // leave it there.
    gamestate.killsgot = INT16_MAX - 1;
    for (int shot = 0; shot < 300; ++shot) {
        // Death clears this flag, so it is set again to make the corpse a target for the next
        // shot.
        guard->flagset |= OF_TARGETABLE;
        DamageActor(guard, MOST_SHOT_DAMAGE / 2);
    }
    EXPECT_EQ(guard->lifepoints, -MOST_SHOT_DAMAGE);
    EXPECT_EQ(guard->curstate, &s_grddie1);
    EXPECT_EQ(gamestate.killsgot, INT16_MAX);
}

// For a hostile guard the edge lies between 24 and 25 points. For one that has not noticed the
// player it lies between 12, which counts as 24, and 13, which counts as 26.
TEST(Damage, AGuardDiesWhenTheHitTakesItsLastPoint) {
    struct Case {
        bool hostile;
        uint32_t damage; // of 25 hit points; doubled before it noticed the player
        int16_t left;    // 0: dead
        const statestruct* state;
    };
    for (Case c : {
             Case{true,  23, 2, &s_grdpain1},
             Case{true,  24, 1, &s_grdpain },
             Case{true,  25, 0, &s_grddie1 },
             Case{true,  26, 0, &s_grddie1 },
             Case{false, 12, 1, &s_grdpain },
             Case{false, 13, 0, &s_grddie1 },
    }) {
        LoadRoom();
        objstruct* guard = Standing(FOE_GUARD);
        if (c.hostile)
            FirstSighting(guard);
        DamageActor(guard, c.damage);
        EXPECT_EQ(guard->curstate, c.state) << c.hostile << " " << c.damage;
        // A 0 in the row only marks a death. A 26-point hit goes past the guard's 25, so the exact
        // count is compared for survivors alone.
        if (c.left) {
            EXPECT_EQ(guard->lifepoints, c.left) << c.hostile << " " << c.damage;
        }
        EXPECT_EQ(gamestate.killsgot, c.left ? 0 : 1) << c.hostile << " " << c.damage;
    }
}

// On a secret floor one number first decides on the rare cry: 0 gives it, 8 does not, and then a
// second number picks the usual cry. So on floor 9 of the first edition 8 is tested, 109 picks and
// 220 is next, while on floor 8 the 8 itself picks and 109 is next.
TEST(Damage, OnlyTheSecretFloorsDrawForTheRareCry) {
    struct Case {
        int floor;
        int draw;
        int next; // the number after the cry: one drawn for the pick, one more on a secret floor
    };
    // After 8 come 109 and 220; after 0 (at its second place) come 175 and 143.
    std::vector<Case> cases;
    if constexpr (isFirstEdition)
        cases = {
            {8,  8, 109},
            {9,  8, 220},
            {9,  0, 175}, // the rare cry, and no pick
            {10, 8, 109},
        };
    else
        cases = {
            {17, 8, 109},
            {18, 8, 220},
            {19, 8, 220},
            {19, 0, 175},
            {20, 8, 109},
        };
    for (const Case& c : cases) {
        LoadRoom();
        gamestate.floornum = c.floor;
        objstruct* guard = Standing(FOE_GUARD);
        // Set last before the cry, since any draw in between would shift the sequence.
        NextDrawIs(c.draw);
        A_DeathScream(guard);
        EXPECT_EQ(US_RndT(), c.next) << "floor " << c.floor << " draw " << c.draw;
    }
}

TEST(Damage, EachKindScoresDiesAndDropsByItsOwnRow) {
    struct Case {
        objkind_t kind;
        int32_t points;
        const statestruct* dies;
        int item; // -1: none
        bool killSpot;
    };
    std::vector<Case> cases = {
        {KIND_GUARD,   100, &s_grddie1, ITEM_AMMO4, false},
        {KIND_OFFICER, 400, &s_ofcdie1, ITEM_AMMO4, false},
        {KIND_SS,      500, &s_ssdie1,  ITEM_AMMO4, false}, // the player has the repeating gun
        {KIND_DOG,     200, &s_dogdie1, -1,         false},
        {KIND_MUTANT,  700, &s_mutdie1, ITEM_AMMO4, false},
    };
    if constexpr (isFirstEdition)
        cases.insert(cases.end(), {
                                      {KIND_BOSS,     5000, &s_bossdie1,     ITEM_KEY1, false},
                                      {KIND_MORVIX,   5000, &s_morvixdie1,   -1,        true },
                                      {KIND_FAKE,     2000, &s_fakedie1,     -1,        false},
                                      {KIND_MECHA,    5000, &s_mechadie1,    -1,        false},
                                      {KIND_VARKUL,   5000, &s_varkuldie1,   -1,        true },
                                      {KIND_BRENWYTH, 5000, &s_brenwythdie1, ITEM_KEY1, false},
                                      {KIND_TAZMER,   5000, &s_tazmerdie1,   -1,        true },
                                      {KIND_FAT,      5000, &s_fatdie1,      -1,        true },
        });
    else
        cases.insert(cases.end(), {
                                      {KIND_ANGEL,  5000, &s_angeldie1,  -1,        false},
                                      {KIND_KORRIG, 5000, &s_korrigdie0, ITEM_KEY1, false},
                                      {KIND_UBER,   5000, &s_uberdie0,   ITEM_KEY1, false},
                                      {KIND_DRAVO,  5000, &s_dravodie1,  ITEM_KEY1, false},
                                      {KIND_DEATH,  5000, &s_deathdie1,  ITEM_KEY1, false},
        });
    for (const Case& c : cases) {
        LoadRoom();
        gamestate.topweapon = WPN_AUTOGUN;
        // Zeroed so that rows without a kill spot can expect 0. The player stands in tile 1, so a
        // recorded position cannot be mistaken for it.
        gamestate.bosskillx = gamestate.bosskilly = 0;
        objstruct* enemy = Standing(FOE_GUARD);
        // Every row starts as the same guard and only its kind is changed, so score, death state
        // and drop have to be chosen by kind.
        enemy->kind = c.kind;
        // Taken after the spawn and right before the kill, so that a difference can come only from
        // the drop.
        const statstruct* itemsBefore = laststatobj;
        int32_t score = gamestate.curscore;
        KillActor(enemy);
        EXPECT_EQ(gamestate.curscore, score + c.points) << c.kind;
        EXPECT_EQ(enemy->curstate, c.dies) << c.kind;
        // The death state's own duration has to be loaded as well, not left over from the standing
        // state.
        EXPECT_EQ(enemy->ticsleft, c.dies->duration) << c.kind;
        if (c.item < 0) {
            EXPECT_EQ(laststatobj, itemsBefore) << c.kind;
        } else {
            // Stops here on failure, because LastItem would otherwise read a slot that this kill
            // did not fill.
            ASSERT_EQ(laststatobj, itemsBefore + 1) << c.kind;
            EXPECT_EQ(LastItem(), c.item) << c.kind;
        }
        EXPECT_EQ(gamestate.bosskillx, c.killSpot ? player->posx : 0) << c.kind;
        EXPECT_EQ(gamestate.killsgot, 1) << c.kind;
    }
}
