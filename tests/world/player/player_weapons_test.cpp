#include "world/player/player_weapons.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/video/viewport.h"
#include "support/floor.h"
#include "world/actors/actor.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

class PlayerWeapons : public testing::Test {
protected:
    void SetUp() override {
        viewsize = 21; // the status bar is hidden: nothing is drawn
        ingame = true;
        demoplayback = false;
        buttonstate.fill(0);
        buttonheld.fill(0);
        controlx = controly = 0;
        tics = 1;
        playstate = PS_PLAYING;
    }

    // Presses fire, then runs the player's routine for `frames` more frames of one tic with fire
    // held or released, counting the shots (ammunition spent).
    int ShotsIn(int frames, bool held) {
        int before = gamestate.ammocount;
        buttonstate.fill(0);
        for (int i = 0; i <= frames; ++i) {
            buttonheld = buttonstate;
            buttonstate[CB_FIRE] = held || i == 0;
            player->curstate->frameproc(player);
        }
        return before - gamestate.ammocount;
    }
};

TEST_F(PlayerWeapons, EachGunFiresOnItsOwnBeat) {
    const struct {
        weapon_t weapon;
        bool held;
        int frames, shots;
    } cases[] = {
        {WPN_SIDEARM,  false, 12, 1},
        {WPN_SIDEARM,  false, 11, 0},
        {WPN_SIDEARM,  true,  48, 1},
        {WPN_AUTOGUN,  false, 24, 1},
        {WPN_AUTOGUN,  true,  48, 4},
        {WPN_RAPIDGUN, false, 24, 2},
        {WPN_RAPIDGUN, false, 17, 1},
        {WPN_RAPIDGUN, true,  48, 7},
    };
    for (auto c : cases) {
        LoadFloor({"#####", "#>..#", "#####"});
        gamestate.ammocount = 50;
        gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = c.weapon;
        EXPECT_EQ(ShotsIn(c.frames, c.held), c.shots)
            << "weapon " << c.weapon << (c.held ? " held " : " pressed ") << c.frames;
    }
}

TEST_F(PlayerWeapons, AnAttackEndsAfterTwentyFourTics) {
    LoadFloor({"#####", "#>..#", "#####"});
    ShotsIn(23, false);
    EXPECT_EQ(player->curstate, &s_attack);
    buttonstate[CB_FIRE] = 0;
    player->curstate->frameproc(player);
    EXPECT_EQ(player->curstate, &s_player);
    EXPECT_EQ(gamestate.weaponpose, 0);
}

TEST_F(PlayerWeapons, TheLastBulletLeavesTheKnifeInHandUntilAmmunitionReturns) {
    LoadFloor({"#####", "#>..#", "#####"});
    gamestate.ammocount = 1;
    gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = WPN_AUTOGUN;
    EXPECT_EQ(ShotsIn(48, true), 1);
    EXPECT_EQ(gamestate.curweapon, WPN_KNIFE);
    EXPECT_EQ(gamestate.pickedweapon, WPN_AUTOGUN);
    GiveAmmo(8);
    EXPECT_EQ(gamestate.curweapon, WPN_AUTOGUN);
}

TEST_F(PlayerWeapons, TheUseActionFacesOneOfFourTiles) {
    // A door east and north of the player; angles pick one by its quarter.
    const struct {
        int angle;
        bool opensEast, opensNorth;
    } cases[] = {
        {44,  true,  false},
        {316, true,  false},
        {45,  false, true },
        {134, false, true },
        {135, false, false},
        {225, false, false}
    };
    for (auto c : cases) {
        LoadFloor({"#####", "##-##", "#.>|#", "#####"});
        int east = tilemap[3][2] & ~TM_DOORBIT, north = tilemap[2][1] & ~TM_DOORBIT;
        player->angledeg = static_cast<int16_t>(c.angle);
        buttonstate[CB_OPEN] = 1;
        buttonheld[CB_OPEN] = 0;
        Cmd_Use();
        EXPECT_EQ(doorobjlist[east].motion == DM_OPENING, c.opensEast) << c.angle;
        EXPECT_EQ(doorobjlist[north].motion == DM_OPENING, c.opensNorth) << c.angle;
    }
}

TEST_F(PlayerWeapons, HoldingUseOperatesADoorOnce) {
    LoadFloor({"#####", "#>|.#", "#####"});
    buttonstate[CB_OPEN] = 1;
    player->curstate->frameproc(player);
    EXPECT_EQ(doorobjlist[0].motion, DM_OPENING);
    doorobjlist[0].motion = DM_SHUT; // were it used again, it would open again
    buttonheld = buttonstate;
    player->curstate->frameproc(player);
    EXPECT_EQ(doorobjlist[0].motion, DM_SHUT);
}

TEST_F(PlayerWeapons, TheElevatorSwitchEndsTheFloorOnlyFromTheSide) {
    const struct {
        std::initializer_list<std::string> rows;
        int angle;
        int state;
    } cases[] = {
        {{"####", "#>E#", "####"}, 0,  PS_COMPLETED},
        {{"####", "#<E#", "####"}, 0,  PS_COMPLETED},
        {{"#E#", "#^#", "###"},    90, PS_PLAYING  },
    };
    for (const auto& c : cases) {
        LoadFloor(c.rows);
        player->angledeg = static_cast<int16_t>(c.angle);
        playstate = PS_PLAYING;
        buttonheld[CB_OPEN] = 0;
        Cmd_Use();
        EXPECT_EQ(playstate, c.state) << c.angle;
    }

    // Standing on area 0, the secret exit's code.
    LoadFloor({"####", "#sE#", "####"}, {.extra = {{'s', AreaCode(0), 20}}});
    playstate = PS_PLAYING;
    buttonheld[CB_OPEN] = 0;
    Cmd_Use();
    EXPECT_EQ(playstate, PS_SECRET);
    EXPECT_EQ(tilemap[2][1], TM_ELEVATOR_USED);
}

TEST_F(PlayerWeapons, UseStartsAPushWall) {
    LoadFloor({"#####", "#>P.#", "#####"});
    buttonstate[CB_OPEN] = 1;
    Cmd_Use();
    EXPECT_EQ(pwallstate, 1);
    EXPECT_EQ(pwalldir, CARD_EAST);
}

TEST_F(PlayerWeapons, WeaponButtonsBeyondTheBestAreIgnored) {
    LoadFloor({"#####", "#>..#", "#####"});
    gamestate.topweapon = WPN_SIDEARM;
    buttonstate[CB_RAPIDGUN] = 1;
    CheckWeaponChange();
    EXPECT_EQ(gamestate.curweapon, WPN_SIDEARM);
    buttonstate[CB_KNIFE] = 1;
    CheckWeaponChange();
    EXPECT_EQ(gamestate.curweapon, WPN_KNIFE);

    buttonstate.fill(0);
    buttonstate[CB_WEAPONDOWN] = 1; // from the knife down wraps to the best
    CheckWeaponChange();
    EXPECT_EQ(gamestate.curweapon, WPN_SIDEARM);
}

} // namespace

namespace {

// A standing guard four tiles east of the player, seen in the middle of the view.
objstruct* GuardInSight() {
    LoadFloor(
        {
            "########",
            "#>...g.#",
            "########",
        },
        {.extra = {{'g', AreaCode(1), 108}}});
    objstruct* guard = player->nextobj;
    plux = static_cast<uint16_t>(player->posx >> 8); // as the player's frame leaves them
    pluy = static_cast<uint16_t>(player->posy >> 8);
    guard->flagset |= OF_ONSCREEN;
    centerx = 100;
    shootdelta = 10;
    guard->projx = centerx;
    guard->depth = 4 << 16;
    return guard;
}

TEST_F(PlayerWeapons, AFarShotHitsOnlyWhenTheFirstDrawIsHighEnough) {
    // From the start of the table the draws are 8, 109, 220: 8 / 12 is below the distance of 4
    // tiles, so the first shot misses with one draw; the second hits.
    objstruct* guard = GuardInSight();
    ASSERT_EQ(guard->cellx - player->cellx, 4);
    US_InitRndT(false);
    GunAttack(player);
    EXPECT_EQ(guard->lifepoints, 25);
    EXPECT_EQ(US_RndT(), 109); // only one number was drawn

    US_InitRndT(false);
    US_RndT();
    GunAttack(player);
    EXPECT_LT(guard->lifepoints, 25);
    EXPECT_TRUE(madenoise);
}

TEST_F(PlayerWeapons, TheKnifeReachesOnlyCloseEnemies) {
    objstruct* guard = GuardInSight();
    US_InitRndT(false); // the stab's draw is 8: 8 >> 4 = 0 damage, so use the second
    US_RndT();
    KnifeAttack(player);
    EXPECT_EQ(guard->lifepoints, 25);

    guard->depth = 0x18000;
    KnifeAttack(player); // 220 >> 4 = 13
    EXPECT_LT(guard->lifepoints, 25);
}

} // namespace
