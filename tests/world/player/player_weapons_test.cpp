/*
 * Runs the player's frame routine, the use action and the two attack functions on small floors,
 * and checks ammunition, weapon, doors, switches, damage and sounds. Timing tests go through
 * player->curstate, so the switch between the player's normal and attack states is part of what
 * they cover. Damage tests call GunAttack or KnifeAttack directly; since no view is drawn, they
 * fill in the screen position and depth that the aim depends on. Random numbers come from a fixed
 * table that the tests position beforehand, which makes hits and damage exact.
 */
#include "world/player/player_weapons.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/data/audio.h"
#include "engine/video/viewport.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "support/floor.h"
#include "support/random_draws.h"
#include "world/actors/actor.h"
#include "world/actors/spawning.h"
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
    // No floor is loaded here. Each test loads its own before it touches the player.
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
        // Shots are counted as ammunition spent, so the caller must provide enough rounds and must
        // not add any in between.
        int before = gamestate.ammocount;
        buttonstate.fill(0);
        // Pass 0 is the press itself, so the routine runs frames + 1 times.
        for (int i = 0; i <= frames; ++i) {
            // The buttons of the pass before become the held ones. This makes fire a fresh press
            // in pass 0 and a held button afterwards, a difference the sidearm depends on.
            buttonheld = buttonstate;
            buttonstate[CB_FIRE] = held || i == 0;
            // The routine is looked up on each pass because an attack replaces the player's state
            // and, when it ends, puts the normal one back.
            player->curstate->frameproc(player);
        }
        return before - gamestate.ammocount;
    }
};

TEST_F(PlayerWeapons, EachGunFiresOnItsOwnBeat) {
    // The counts fit a first shot 12 tics after the press. Held down, the autogun repeats every 12
    // (12, 24, 36, 48: four shots) and the rapid gun every 6 (12, 18 and on to 48: seven). The
    // sidearm does not repeat. The rapid gun fires its second shot even after release, between
    // tics 17 and 24.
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
        // A fresh floor puts the player back in its normal state, as the row before may have ended
        // during an attack.
        LoadFloor({"#####", "#>..#", "#####"});
        gamestate.ammocount = 50;
        gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = c.weapon;
        EXPECT_EQ(ShotsIn(c.frames, c.held), c.shots)
            << "weapon " << c.weapon << (c.held ? " held " : " pressed ") << c.frames;
    }
}

TEST_F(PlayerWeapons, AnAttackEndsAfterTwentyFourTics) {
    LoadFloor({"#####", "#>..#", "#####"});
    // Stops one tic before the end, where the attack state must still be current; the single frame
    // below is the 24th.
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
    // The knife is only a stand-by: pickedweapon still names the gun, and that is how GiveAmmo
    // knows what to bring back.
    EXPECT_EQ(gamestate.pickedweapon, WPN_AUTOGUN);
    GiveAmmo(8);
    EXPECT_EQ(gamestate.curweapon, WPN_AUTOGUN);
}

TEST_F(PlayerWeapons, TheUseActionFacesOneOfFourTiles) {
    // A door on each side of the player; the angle picks one by its quarter.
    enum Side { NORTH, WEST, EAST, SOUTH }; // the doors' numbers, in reading order
    // The rows probe both sides of every boundary. The quarters are not quite equal: south covers
    // 225 to 315, which is 91 degrees, and east is left with 89, from 316 round to 44.
    const struct {
        int angle;
        Side opens;
    } cases[] = {
        {0,   EAST },
        {44,  EAST },
        {45,  NORTH},
        {134, NORTH},
        {135, WEST },
        {224, WEST },
        {225, SOUTH},
        {315, SOUTH},
        {316, EAST },
        {359, EAST },
    };
    for (auto c : cases) {
        LoadFloor({"#####", "##-##", "#|>|#", "##-##", "#####"});
        player->angledeg = static_cast<int16_t>(c.angle);
        buttonstate[CB_OPEN] = 1;
        // A button already marked as held would not count as a new press, so the mark is cleared
        // before the use.
        buttonheld[CB_OPEN] = 0;
        Cmd_Use();
        for (int door = NORTH; door <= SOUTH; ++door)
            EXPECT_EQ(doorobjlist[door].motion == DM_OPENING, door == c.opens)
                << c.angle << " door " << door;
    }
}

TEST_F(PlayerWeapons, HoldingUseOperatesADoorOnce) {
    LoadFloor({"#####", "#>|.#", "#####"});
    buttonstate[CB_OPEN] = 1;
    player->curstate->frameproc(player);
    EXPECT_EQ(doorobjlist[0].motion, DM_OPENING);
    doorobjlist[0].motion = DM_SHUT; // were it used again, it would open again
    // Passes the pressed button on as held, as the next frame of a continued press would.
    buttonheld = buttonstate;
    player->curstate->frameproc(player);
    EXPECT_EQ(doorobjlist[0].motion, DM_SHUT);
}

TEST_F(PlayerWeapons, TheElevatorSwitchEndsTheFloorOnlyFromTheSide) {
    // The switch works from its west side and not from the south. In the second row the start code
    // faces west, but the angle set below turns the player east, so the angle at the moment of use
    // decides.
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
        // Cmd_Use acts on a new press only, and the row before may have left the button marked as
        // held.
        buttonheld[CB_OPEN] = 0;
        Cmd_Use();
        EXPECT_EQ(playstate, c.state) << c.angle;
    }

    // Standing on area 0, the secret exit's code.
    LoadFloor({"####", "#sE#", "####"}, {.extra = {{'s', AreaCode(0), 20}}});
    // Using the switch above has changed playstate, so it is set back; the same switch must now
    // give PS_SECRET because of the area underfoot.
    playstate = PS_PLAYING;
    buttonheld[CB_OPEN] = 0;
    Cmd_Use();
    EXPECT_EQ(playstate, PS_SECRET);
    // The switch tile itself changes to its used form.
    EXPECT_EQ(tilemap[2][1], TM_ELEVATOR_USED);
}

TEST_F(PlayerWeapons, UseStartsAPushWall) {
    // The push wall in column 2 has a free tile behind it, and the player beside it faces east, so
    // that is the way it must start.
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
    // The rapid gun's button is still down. It is passed over as beyond the best weapon, and the
    // knife's button takes effect in spite of it.
    buttonstate[CB_KNIFE] = 1;
    CheckWeaponChange();
    EXPECT_EQ(gamestate.curweapon, WPN_KNIFE);

    // The direct weapon buttons have to be released first, or they would choose a weapon before
    // the step down is seen.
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
    // The guard is the only other actor on this floor, so it follows the player directly in the
    // list.
    objstruct* guard = player->nextobj;
    plux = static_cast<uint16_t>(player->posx >> 8); // as the player's frame leaves them
    pluy = static_cast<uint16_t>(player->posy >> 8);
    // Drawing the view would normally mark the actor as on screen and compute its column and
    // depth. Nothing is drawn in these tests, so the values are filled in by hand.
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
    // The draw is compared with the distance in tiles, so the example holds only for a guard
    // exactly 4 tiles away.
    ASSERT_EQ(guard->cellx - player->cellx, 4);
    US_InitRndT(false);
    GunAttack(player);
    EXPECT_EQ(guard->lifepoints, 25);
    EXPECT_EQ(US_RndT(), 109); // only one number was drawn

    // Starts the table again and skips the 8. The shot now draws 109, and 109 / 12 = 9 is not
    // below 4, so it hits and takes its damage from the 220 that follows.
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
    // The guard is still 4 tiles deep, far outside the knife's reach, so its 25 points must be
    // untouched.
    KnifeAttack(player);
    EXPECT_EQ(guard->lifepoints, 25);

    // One and a half tiles is the greatest depth the knife still reaches.
    guard->depth = 0x18000;
    KnifeAttack(player); // 220 >> 4 = 13
    EXPECT_LT(guard->lifepoints, 25);
}

// A guard that has noticed the player, drawn in the middle of the view, at the given tile in a
// room whose floor spans columns 1 to 8 and rows 1 to 5; the player stands at (1, 1).
objstruct* GuardAt(int x, int y) {
    LoadFloor({
        "##########",
        "#>.......#",
        "#........#",
        "#........#",
        "#........#",
        "#........#",
        "##########",
    });
    SpawnStand(FOE_GUARD, x, y, 0);
    // SpawnStand leaves the actor it made in newobj, which has to be read before anything else is
    // spawned.
    objstruct* guard = newobj;
    guard->flagset |= OF_ONSCREEN | OF_HOSTILE; // a hostile guard takes the damage undoubled
    // Enough points to survive any single hit here, so the damage can be read as the difference
    // from 1000.
    guard->lifepoints = 1000;
    // Takes centerx as it is now, so a test must set it before calling this function.
    guard->projx = static_cast<int16_t>(centerx);
    guard->depth = (x - 1) << 16;
    plux = static_cast<uint16_t>(player->posx >> 8);
    pluy = static_cast<uint16_t>(player->posy >> 8);
    return guard;
}

TEST_F(PlayerWeapons, AShotsDamageAndHitChanceFollowTheLargerTileDistance) {
    centerx = 100;
    shootdelta = 10;
    // The values index the expected array in the loop, so the order here and there must stay the
    // same.
    enum Damage { QUARTER_OF_FIRST, SIXTH_OF_FIRST, MISS, SIXTH_OF_SECOND };
    // The distance is the larger of the two tile differences. Below 2 the damage is a quarter of
    // the first draw (47 / 4 = 11), and below 4 a sixth (47 / 6 = 7). From 4 on, the first draw
    // decides whether the shot hits and a second one gives the damage.
    const struct {
        int x, y; // the guard's tile
        int firstDraw;
        Damage damage;
    } cases[] = {
        {2, 1, 47, QUARTER_OF_FIRST}, // distance 1
        {2, 2, 47, QUARTER_OF_FIRST},
        {3, 1, 47, SIXTH_OF_FIRST  }, // 2 and 3
        {2, 4, 47, SIXTH_OF_FIRST  }, // 3 down and 1 across is 3
        {5, 1, 47, MISS            }, // 4: 47 / 12 = 3 falls short
        {5, 1, 48, SIXTH_OF_SECOND }, // 48 / 12 = 4 does not
        {2, 5, 48, SIXTH_OF_SECOND },
        {6, 1, 59, MISS            }, // 5
        {6, 1, 60, SIXTH_OF_SECOND },
    };
    for (auto c : cases) {
        objstruct* guard = GuardAt(c.x, c.y);
        // Positions the table after the guard has been spawned, so that the shot gets exactly this
        // number. The return value is the draw that comes after it.
        int second = NextDrawIs(c.firstDraw);
        const int expected[] = {c.firstDraw / 4, c.firstDraw / 6, 0, second / 6};
        GunAttack(player);
        EXPECT_EQ(1000 - guard->lifepoints, expected[c.damage])
            << "at " << c.x << "," << c.y << " drawing " << c.firstDraw;
    }
}

TEST_F(PlayerWeapons, TheAimingCorridorAndTheKnifesReachEndAtTheirEdges) {
    centerx = 100;
    shootdelta = 10;
    // With the centre at 100 and a shootdelta of 10, the offset must be less than 10: 91 to 109
    // are hit, 90 and 110 are not. The depth limit is inclusive, so 0x18000 is hit and 0x18001 is
    // out of reach.
    const struct {
        int projx;
        fixed depth;
        bool hit;
    } cases[] = {
        {109, 0x18000, true },
        {110, 0x18000, false},
        {91,  0x18000, true },
        {90,  0x18000, false},
        {100, 0x18001, false},
    };
    for (auto c : cases) {
        objstruct* guard = GuardAt(2, 1);
        guard->projx = static_cast<int16_t>(c.projx);
        guard->depth = c.depth;
        NextDrawIs(220); // a stab of 220 >> 4 = 13
        KnifeAttack(player);
        EXPECT_EQ(1000 - guard->lifepoints, c.hit ? 13 : 0)
            << c.projx << " " << std::hex << c.depth;
    }
}

TEST_F(PlayerWeapons, OfTwoEnemiesInTheCorridorTheNearerIsHitAndOnATieTheFirstInTheList) {
    centerx = 100;
    shootdelta = 10;
    // A later enemy has to be strictly nearer to take the hit. At equal depth the first keeps it,
    // and a single unit less (0x0FFFF) is enough for the second.
    const struct {
        fixed first, second;
        bool firstHit;
    } cases[] = {
        {0x10000, 0x10000, true },
        {0x10000, 0x0FFFF, false},
        {0x0FFFF, 0x10000, true },
    };
    for (auto c : cases) {
        objstruct* first = GuardAt(2, 1);
        // Spawned directly, because another GuardAt would load the floor again and take the first
        // guard away.
        SpawnStand(FOE_GUARD, 2, 2, 0);
        objstruct* second = newobj;
        second->flagset |= OF_ONSCREEN | OF_HOSTILE;
        second->lifepoints = 1000;
        second->projx = static_cast<int16_t>(centerx);
        first->depth = c.first;
        second->depth = c.second;
        NextDrawIs(220);
        KnifeAttack(player);
        EXPECT_EQ(first->lifepoints < 1000, c.firstHit) << std::hex << c.first << " " << c.second;
        EXPECT_EQ(second->lifepoints < 1000, !c.firstHit) << std::hex << c.first << " " << c.second;
    }
}

class WeaponSounds : public sound_test::LastSoundTest {
protected:
    void SetUp() override {
        LastSoundTest::SetUp();
        viewsize = 21;
        ingame = true;
        demoplayback = false;
        buttonstate.fill(0);
        buttonheld.fill(0);
        // A single floor tile with walls all round: no shot finds a target and the use action
        // meets a plain wall.
        LoadFloor({"###", "#>#", "###"});
        EffectsOn();
    }
};

TEST_F(WeaponSounds, EachAttackAndAUseOnNothingSoundTheirOwn) {
    const struct {
        int weapon, sound;
    } shots[] = {
        {WPN_SIDEARM,  24},
        {WPN_AUTOGUN,  26},
        {WPN_RAPIDGUN, 11},
    };
    for (auto shot : shots) {
        SD_StopSound();
        // GunAttack picks its sound by the weapon in hand, so setting curweapon is enough to go
        // through the guns.
        gamestate.curweapon = shot.weapon;
        GunAttack(player);
        EXPECT_EQ(SD_SoundPlaying(), shot.sound) << shot.weapon;
    }
    SD_StopSound();
    // The rapid gun is still the current weapon here, yet the stab has its own sound, because
    // KnifeAttack does not depend on what is in hand.
    KnifeAttack(player);
    EXPECT_EQ(SD_SoundPlaying(), 23);

    SD_StopSound();
    buttonstate[CB_OPEN] = 1;
    Cmd_Use(); // a plain wall ahead
    EXPECT_EQ(SD_SoundPlaying(), 20);
}

} // namespace
