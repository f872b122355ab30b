/*
 * Decides what ordinary enemies do on each update and at the end of a state. The frame routines
 * hand their movement to WalkTiles with a direction chooser and a door rule, unless a sighting or
 * a decision to fire ends the update first. T_Chase weighs FireChance and enters the state found
 * in shootByKind; T_Shoot later settles the shot with HitChance and ShotDamage. For the dog,
 * LeapsAtPlayer is passed to WalkTiles and starts the jump whose bite T_Bite settles.
 */
#include "world/actors/behaviours.h"

#include "base/quit.h"
#include "base/random.h"
#include "world/actors/actor_sounds.h"
#include "world/actors/kind_rules.h"
#include "world/actors/movement.h"
#include "world/actors/sight.h"
#include "world/actors/state_tables.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

#include <cstdlib>

namespace {

// A kind with no row for the edition being built makes FirstShootState return null.
struct ShootRule {
    Editions editions;
    objkind_t kind;
    const statestruct* shoot;
};

// clang-format off
constexpr ShootRule shootRules[] = {
    // editions        kind            first shoot state
    {Editions::Both,   KIND_GUARD,     &s_grdshoot1},
    {Editions::Both,   KIND_OFFICER,   &s_ofcshoot1},
    {Editions::Both,   KIND_SS,        &s_ssshoot1},
    {Editions::Both,   KIND_MUTANT,    &s_mutshoot1},
    {Editions::First,  KIND_BOSS,      &s_bossshoot1},
    {Editions::First,  KIND_MECHA,     &s_mechashoot1},
    {Editions::First,  KIND_VARKUL,    &s_varkulshoot1},
    {Editions::First,  KIND_BRENWYTH,  &s_brenwythshoot1},
    {Editions::Second, KIND_KORRIG,    &s_korrigshoot1},
    {Editions::Second, KIND_UBER,      &s_ubershoot1},
    {Editions::Second, KIND_DRAVO,     &s_dravoshoot1},
    {Editions::Second, KIND_ANGEL,     &s_angelshoot1},
    {Editions::Second, KIND_DEATH,     &s_deathshoot1},
};
// clang-format on
constexpr auto shootByKind = IndexByKind(shootRules);

// Guards, officers and mutants have no row, so T_Shoot gives them its default sound.
struct GunRule {
    Editions editions;
    objkind_t kind;
    soundnames sound;
};

// clang-format off
constexpr GunRule gunRules[] = {
    // editions        kind            sound
    {Editions::Both,   KIND_SS,        SND_SSSHOT},
    {Editions::First,  KIND_BOSS,      SND_BOSSSHOT},
    {Editions::First,  KIND_MECHA,     SND_BOSSSHOT},
    {Editions::First,  KIND_VARKUL,    SND_BOSSSHOT},
    {Editions::First,  KIND_MORVIX,    SND_NEEDLE},
    {Editions::First,  KIND_FAKE,      SND_FLAME},
    {Editions::First,  KIND_TAZMER,    SND_ROCKETLAUNCH},
    {Editions::First,  KIND_FAT,       SND_ROCKETLAUNCH},
};
// clang-format on
constexpr auto gunByKind = IndexByKind(gunRules);

constexpr int SURE_SHOT = 300;             // beats every random number
constexpr fixed POINT_BLANK = 0x14000;     // nearer than this on both axes, a soldier fires at once
constexpr fixed DEMO_POINT_BLANK = 0x4000; // demos tested the step left instead
constexpr fixed RUNSPEED = 6000;           // the player's movement that counts as running
constexpr fixed BITE_REACH = 0x20000;
constexpr int BITE_CHANCE = 180;
constexpr fixed JUMP_REACH = 0x10000;

// The chance, out of 256, that a chasing soldier that sees the player opens fire this update.
int FireChance(const objstruct* actor) {
    int distance = TileDistanceToPlayer(actor);
    // This test also keeps zero out of the division at the end.
    if (distance == 0)
        return SURE_SHOT;
    if (distance == 1) {
        // Actors in neighbouring tiles can still be almost two tiles apart, so the real gap is
        // measured: 0x14000 is one and a quarter tiles.
        bool pointBlank = demoplayback ? actor->stepleft < DEMO_POINT_BLANK
                                       : std::abs(actor->posx - player->posx) < POINT_BLANK &&
                                             std::abs(actor->posy - player->posy) < POINT_BLANK;
        if (pointBlank)
            return SURE_SHOT;
    }
    // Scaling by tics keeps the rate of fire about even at different frame lengths: at 4 tiles, 2
    // tics give 8 chances in 256 and 4 tics give 16.
    return static_cast<int>(tics) * 16 / distance;
}

int HitChance(const objstruct* actor, int distance) {
    bool seen = actor->flagset & OF_ONSCREEN;
    int perTile = seen ? 16 : 8;
    // Running takes 96 off the chance. For an actor on screen 5 tiles away it falls from 176 to
    // 80, and from 10 tiles on it is zero or less, so the shot misses.
    int base = thrustspeed >= RUNSPEED ? 160 : 256;
    return base - perTile * distance;
}

int ShotDamage(int distance) {
    // A top roll of 255 does 63 damage below 2 tiles, 31 at 2 or 3, and 15 from 4 tiles on.
    int roll = US_RndT();
    if (distance < 2)
        return roll >> 2;
    if (distance < 4)
        return roll >> 3;
    return roll >> 4;
}

// A patrol that reaches a tile centre beyond the map has walked off it.
void QuitOffTheMap(const objstruct* actor) {
    // The cells are unsigned, so a step west or north from 0 wraps to 65535 and is caught by the
    // same test.
    if (actor->cellx >= MAPSIZE || actor->celly >= MAPSIZE)
        Quit("T_Path hit a wall at %u,%u, dir %u", static_cast<unsigned>(actor->cellx),
             static_cast<unsigned>(actor->celly), static_cast<unsigned>(actor->heading));
}

// A dog that would come within a tile of the player this frame leaps at him instead.
bool LeapsAtPlayer(objstruct* dog, int32_t move) {
    // The coming move is taken off the gap, and both axes must pass: a gap of 0x12000 with a move
    // of 0x2000 leaves exactly 0x10000, which still counts as near enough.
    if (std::abs(player->posx - dog->posx) - move > JUMP_REACH ||
        std::abs(player->posy - dog->posy) - move > JUMP_REACH)
        return false;
    NewState(dog, &s_dogjump1);
    return true;
}

} // namespace

const statestruct* FirstShootState(objkind_t kind) {
    const ShootRule* rule = RuleFor(shootByKind, kind);
    return rule ? rule->shoot : nullptr;
}

void T_Chase(objstruct* actor) {
    if (gamestate.inending)
        return;
    chooserfunc choose = SelectChaseDir;
    if (CheckLine(actor)) {
        actor->outofsight = 0;
        if (US_RndT() < FireChance(actor)) {
            if (const statestruct* shoot = FirstShootState(actor->kind))
                NewState(actor, shoot);
            // Leaves before WalkTiles, so the actor does not walk in the update in which it
            // decides to fire.
            return;
        }
        choose = SelectDodgeDir;
    } else {
        actor->outofsight = 1;
    }
    WalkTiles(actor, {choose, DoorWait::RetryOutsideDemos});
}

void T_Shoot(objstruct* actor) {
    if (!AreaConnected(actor->area))
        return;
    // Sight is tested again because the player may have moved since the shooting state began.
    // Losing it spares the player but not the noise, which is made below either way.
    if (CheckLine(actor)) {
        int distance = TileDistanceToPlayer(actor);
        // The shortened distance improves both the aim and the damage: 6 tiles count as 4, and 2
        // count as 1, which reaches the strongest damage band.
        if (actor->kind == KIND_SS || actor->kind == KIND_BOSS)
            distance = distance * 2 / 3;
        if (US_RndT() < HitChance(actor, distance))
            TakeDamage(ShotDamage(distance), actor);
    }
    const GunRule* gun = RuleFor(gunByKind, actor->kind);
    PlaySoundAtActor(gun ? gun->sound : SND_ENEMYSHOT, actor); // every kind not named
}

void T_Bite(objstruct* dog) {
    PlaySoundAtActor(SND_DOGBITE, dog);
    // The chance is rolled only when the player is within two tiles on both axes. A bite that
    // lands does 0 to 15 damage.
    if (std::abs(player->posx - dog->posx) <= BITE_REACH &&
        std::abs(player->posy - dog->posy) <= BITE_REACH && US_RndT() < BITE_CHANCE)
        TakeDamage(US_RndT() >> 4, dog);
}

void T_DogChase(objstruct* dog) {
    WalkTiles(dog, {.choose = SelectDodgeDir, .doors = DoorWait::None, .halts = LeapsAtPlayer});
}

void T_Ghosts(objstruct* ghost) {
    // There is no sight test here, so ghosts keep to the chase chooser and do not switch to
    // dodging.
    WalkTiles(ghost, {SelectChaseDir, DoorWait::None});
}

void T_Path(objstruct* actor) {
    // When this returns true the patrol step is skipped for this update.
    if (SightPlayer(actor))
        return;
    WalkTiles(
        actor,
        {.choose = SelectPathDir, .doors = DoorWait::RetryOutsideDemos, .arriving = QuitOffTheMap});
}
