/*
 * Runs the player's frame as one of two states. T_Player handles weapon choice, use, fire and
 * movement; a fire press makes Cmd_Fire switch to T_Attack, which still moves the player but steps
 * through the weapon's row of attackinfo until EndAttack switches back. Both routines test
 * gamestate.inending before and after movement, since a thrust can set it. The attack's progress
 * lives in gamestate as attackstep, attacktics and weaponpose, and buttonheld keeps a button that
 * stays down from acting as a new press.
 */
#include "world/player/player_weapons.h"

#include <array>
#include <cstdlib>

#include "base/random.h"
#include "engine/video/viewport.h"
#include "sound/sound.h"
#include "world/actors/actor.h"
#include "world/actors/damage.h"
#include "world/actors/movement.h"
#include "world/actors/sight.h"
#include "world/hud/status_bar.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

statestruct s_player = {VM_SINGLE, 0, 0, T_Player, nullptr, nullptr};
statestruct s_attack = {VM_SINGLE, 0, 0, T_Attack, nullptr, nullptr};

namespace {

constexpr int MAP1_PUSHWALL = 98;
constexpr int MAP0_SECRETEXIT = 107;
constexpr fixed KNIFEREACH = 0x18000;

enum attackact_t : int8_t {
    AA_END = -1,
    AA_NONE = 0,
    AA_SHOOT = 1,
    AA_STAB = 2,
    AA_AUTOREFIRE = 3,
    AA_RAPIDREFIRE = 4,
};

struct attackinfostruct {
    int8_t steptics;
    int8_t stepact; // attackact_t, done when the step ends
    int8_t stepframe;
};

constexpr int ATTACKSTEPS = 14; // only the first four are used; the rest stay zero
using AttackSteps = std::array<attackinfostruct, ATTACKSTEPS>;

constexpr AttackSteps Steps(attackinfostruct s0, attackinfostruct s1, attackinfostruct s2,
                            attackinfostruct s3) {
    // The value initialization leaves the unused steps with no act and no tics.
    AttackSteps steps{};
    steps[0] = s0, steps[1] = s1, steps[2] = s2, steps[3] = s3;
    return steps;
}

// Every step lasts 6 tics; the act is done as the step ends.
constexpr std::array<AttackSteps, 4> attackinfo = {
    // each step: tics, act, frame
    Steps({6, AA_NONE, 1}, {6, AA_STAB, 2}, {6, AA_NONE, 3}, {6, AA_END, 4}),         // knife
    Steps({6, AA_NONE, 1}, {6, AA_SHOOT, 2}, {6, AA_NONE, 3}, {6, AA_END, 4}),        // sidearm
    Steps({6, AA_NONE, 1}, {6, AA_SHOOT, 2}, {6, AA_AUTOREFIRE, 3}, {6, AA_END, 4}),  // autogun
    Steps({6, AA_NONE, 1}, {6, AA_SHOOT, 2}, {6, AA_RAPIDREFIRE, 3}, {6, AA_END, 4}), // rapid gun
};

// The gun's sound by weapon; the knife has its own.
constexpr soundnames gunSound[4] = {SND_NONE, SND_SIDEARMSHOT, SND_AUTOGUNSHOT, SND_RAPIDGUNSHOT};

bool NewPress(int button) {
    return buttonstate[button] && !buttonheld[button];
}

// Where the player stands, in the units the sight test and the view use.
void NoteWhereThePlayerIs(objstruct* ob) {
    // Dropping 8 of the 16 fraction bits keeps 8: a position of 2.5 tiles, 0x28000, becomes 0x280.
    plux = static_cast<uint16_t>(ob->posx >> 8);
    pluy = static_cast<uint16_t>(ob->posy >> 8);
    ob->cellx = static_cast<uint16_t>(ob->posx >> TILESHIFT);
    ob->celly = static_cast<uint16_t>(ob->posy >> TILESHIFT);
}

// The nearest shootable actor drawn in the aiming corridor; on equal depth, the first in the list.
objstruct* NearestInCorridor(objstruct* ob) {
    // The walk starts behind ob in the actor list, so the player is never his own target. Only a
    // strictly smaller depth replaces the candidate.
    objstruct* target = nullptr;
    for (objstruct* check = ob->nextobj; check; check = check->nextobj) {
        if ((check->flagset & OF_TARGETABLE) && (check->flagset & OF_ONSCREEN) &&
            std::abs(check->projx - centerx) < shootdelta) {
            if (!target || check->depth < target->depth)
                target = check;
        }
    }
    return target;
}

// Running dry switches to the knife but leaves pickedweapon alone, so the next attack that ends
// with ammunition in hand brings the chosen weapon back.
void EndAttack(objstruct* ob) {
    ob->curstate = &s_player;
    if (!gamestate.ammocount) {
        gamestate.curweapon = WPN_KNIFE;
        DrawWeapon();
    } else if (gamestate.curweapon != gamestate.pickedweapon) {
        gamestate.curweapon = gamestate.pickedweapon;
        DrawWeapon();
    }
    gamestate.weaponpose = gamestate.attackstep = 0;
}

// Takes a round without testing for one, so callers must check ammocount first.
void Fire(objstruct* ob) {
    GunAttack(ob);
    --gamestate.ammocount;
    DrawAmmo();
}

// Marks the button as held and loads step 0 of the current weapon. T_Player still moves the player
// in this frame; the step's tics are counted down from T_Attack.
void Cmd_Fire() {
    buttonheld[CB_FIRE] = 1;
    gamestate.attackstep = 0;
    player->curstate = &s_attack;
    gamestate.attacktics = attackinfo[gamestate.curweapon][0].steptics;
    gamestate.weaponpose = attackinfo[gamestate.curweapon][0].stepframe;
}

} // namespace

void T_Player(objstruct* ob) {
    if (gamestate.inending) {
        VictorySpin();
        return;
    }
    UpdateFace();
    // The weapon is settled before the fire button is read, so a press of both in one frame
    // attacks with the new weapon.
    CheckWeaponChange();
    // The button is passed on even when held, because Cmd_Use lets a held button work push walls
    // and tests buttonheld itself for the rest.
    if (buttonstate[CB_OPEN])
        Cmd_Use();
    if (NewPress(CB_FIRE))
        Cmd_Fire();
    ControlMovement(ob);
    if (gamestate.inending)
        return;
    NoteWhereThePlayerIs(ob);
}

void T_Attack(objstruct* ob) {
    UpdateFace();
    if (gamestate.inending) {
        VictorySpin();
        return;
    }
    // A use or fire press made during the attack is kept new for the frame after it.
    if (NewPress(CB_OPEN))
        buttonstate[CB_OPEN] = 0;
    // A cleared button also reads as released in the refire steps below, so a fresh press does not
    // prolong a burst.
    if (NewPress(CB_FIRE))
        buttonstate[CB_FIRE] = 0;

    ControlMovement(ob);
    if (gamestate.inending)
        return;
    NoteWhereThePlayerIs(ob);

    // A long frame may finish several steps, and the overshoot is carried over: 6 tics left less
    // 14 is -8, so two steps end and the third has 4 tics to go.
    gamestate.attacktics = static_cast<int16_t>(gamestate.attacktics - tics);
    while (gamestate.attacktics <= 0) {
        const AttackSteps& steps = attackinfo[gamestate.curweapon];
        const attackinfostruct& step = steps[gamestate.attackstep];
        switch (step.stepact) {
        case AA_END:
            EndAttack(ob);
            return;
        case AA_SHOOT:
            // With the increment after the switch this goes from step 1 to step 3, which ends the
            // attack.
            if (!gamestate.ammocount)
                ++gamestate.attackstep; // an empty gun skips to the last step
            else
                Fire(ob);
            break;
        case AA_STAB:
            KnifeAttack(ob);
            break;
        case AA_AUTOREFIRE:
            // Two back and the one forward below lead from step 2 to step 1, so a held trigger
            // fires every 12 tics.
            if (gamestate.ammocount && buttonstate[CB_FIRE])
                gamestate.attackstep -= 2;
            break;
        case AA_RAPIDREFIRE:
            // This step fires too, held or not, so the rapid gun shoots every 6 tics while the
            // trigger is down. If this was the last round, the jump back meets the empty-gun case
            // of the shooting step.
            if (gamestate.ammocount) {
                if (buttonstate[CB_FIRE])
                    gamestate.attackstep -= 2;
                Fire(ob);
            }
            break;
        default:
            break;
        }
        // step still refers to the step that has just ended, even where attackstep was changed
        // above; the pose comes from the one now reached.
        gamestate.attacktics = static_cast<int16_t>(gamestate.attacktics + step.steptics);
        ++gamestate.attackstep;
        gamestate.weaponpose = steps[gamestate.attackstep].stepframe;
    }
}

// With no ammunition the choice is locked. Stepping up past topweapon wraps to the knife, and
// stepping down from the knife wraps to topweapon.
void CheckWeaponChange() {
    if (!gamestate.ammocount)
        return;

    int next;
    if (NewPress(CB_WEAPONUP)) {
        next = gamestate.curweapon + 1;
        if (next > gamestate.topweapon)
            next = 0;
    } else if (NewPress(CB_WEAPONDOWN)) {
        next = gamestate.curweapon - 1;
        if (next < 0)
            next = gamestate.topweapon;
    } else {
        next = -1;
        // Relies on the weapon buttons following CB_KNIFE in weapon order; with several down, the
        // lowest weapon wins.
        for (int i = WPN_KNIFE; i <= gamestate.topweapon; ++i) {
            if (buttonstate[CB_KNIFE + i]) {
                next = i;
                break;
            }
        }
        if (next < 0)
            return;
    }
    // Both are set, or EndAttack would switch back to the earlier pick.
    gamestate.curweapon = gamestate.pickedweapon = next;
    DrawWeapon();
}

void Cmd_Use() {
    int x = player->cellx, y = player->celly;
    int angle = player->angledeg;
    int dir;
    bool sideways; // facing east or west: the only way the elevator switch can be thrown
    // The borders belong to north and south: exactly 45 faces north and 315 south, while 135 faces
    // west.
    if (angle < 45 || angle > 315) {
        ++x, dir = CARD_EAST, sideways = true;
    } else if (angle < 135) {
        --y, dir = CARD_NORTH, sideways = false;
    } else if (angle < 225) {
        --x, dir = CARD_WEST, sideways = true;
    } else {
        ++y, dir = CARD_SOUTH, sideways = false;
    }

    uint8_t tile = tilemap.At(x, y);
    // Comes before the held test, so walking up to a push wall with the button already down still
    // pushes it.
    if (MapWord(1, x, y) == MAP1_PUSHWALL) {
        PushWall(x, y, dir);
        return;
    }
    if (buttonheld[CB_OPEN]) {
        SD_PlaySound(SND_NOTHINGTODO);
        return;
    }
    if (tile == TM_ELEVATOR && sideways) {
        buttonheld[CB_OPEN] = 1;
        tilemap[x][y] = TM_ELEVATOR_USED;
        // The floor word under the player, not the switch, decides which exit is taken.
        playstate =
            MapWord(0, player->cellx, player->celly) == MAP0_SECRETEXIT ? PS_SECRET : PS_COMPLETED;
        SD_PlaySound(SND_ELEVATOR);
        SD_WaitSoundDone();
        return;
    }
    if (InsideMap(x, y) && (tile & TM_DOORBIT)) {
        buttonheld[CB_OPEN] = 1;
        OperateDoor(tile & ~TM_DOORBIT);
        return;
    }
    SD_PlaySound(SND_NOTHINGTODO);
}

void GunAttack(objstruct* ob) {
    SD_PlaySound(gunSound[gamestate.curweapon]);
    // Raised before the search for a target, so a shot that hits nobody counts as noise too.
    madenoise = true;

    objstruct* target = NearestInCorridor(ob);
    if (!target || !CheckLine(target))
        return;

    int dist = TileDistanceToPlayer(target);
    int damage;
    // With draws from 0 to 255, damage is 0 to 63 within one tile and 0 to 42 beyond. Past 3 tiles
    // a first draw decides the hit: at 10 tiles it must be 120 or more, and from 22 tiles on every
    // shot misses, as 255 / 12 is 21.
    if (dist <= 1) {
        damage = US_RndT() / 4;
    } else if (dist <= 3) {
        damage = US_RndT() / 6;
    } else {
        if (US_RndT() / 12 < dist)
            return; // missed
        damage = US_RndT() / 6;
    }
    DamageActor(target, damage);
}

// Reaches a tile and a half and does 0 to 15 damage. It uses no ammunition and, unlike GunAttack,
// does not set madenoise.
void KnifeAttack(objstruct* ob) {
    SD_PlaySound(SND_KNIFE);
    objstruct* target = NearestInCorridor(ob);
    if (target && target->depth <= KNIFEREACH)
        DamageActor(target, US_RndT() >> 4);
}
