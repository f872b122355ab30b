#include "world/actors/bosses.h"

#include "base/random.h"
#include "base/trig.h"
#include "world/actors/actor_sounds.h"
#include "world/actors/behaviours.h"
#include "world/actors/kind_rules.h"
#include "world/actors/movement.h"
#include "world/actors/projectiles.h"
#include "world/actors/sight.h"
#include "world/actors/state_tables.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

#include <cstdlib>

namespace {

constexpr int RUN_DISTANCE = 3; // within this many tiles a throwing boss backs away
// The first edition's throwers reckoned their aim in single precision, which the recorded demos
// keep; the second edition's launch reckons it in double.
constexpr bool SINGLE_PRECISION = true;

// The chase of the throwing bosses: dodging at range, backing off when close, and now and then,
// with a record free for what it throws, switching to its shoot state.
void BossChase(objstruct* boss, const statestruct* shoot) {
    int distance = TileDistanceToPlayer(boss);
    bool dodge = false;
    if (CheckLine(boss)) {
        boss->outofsight = 0;
        if (US_RndT() < static_cast<int>(tics) * 8 && objfreelist) {
            NewState(boss, shoot);
            return;
        }
        dodge = true;
    } else {
        boss->outofsight = 1;
    }
    chooserfunc choose =
        distance > RUN_DISTANCE ? (dodge ? SelectDodgeDir : SelectChaseDir) : SelectRunDir;
    WalkTiles(boss, {choose, DoorWait::RetryAlways});
}

struct LaunchRule {
    Editions editions;
    objkind_t kind; // of the launcher
    objkind_t projectile;
    soundnames sound;
};

// clang-format off
constexpr LaunchRule launchRules[] = {
    // editions        launcher      projectile     sound
    {Editions::Second, KIND_ANGEL,   KIND_SPARK,    SND_FLAME},
    {Editions::Second, KIND_DEATH,   KIND_HROCKET,  SND_DEATHLAUNCH},
};
// clang-format on
constexpr auto launchByKind = IndexByKind(launchRules);
constexpr LaunchRule otherLauncher = {Editions::Both, KIND_NONE, KIND_ROCKET, SND_DRAVOLAUNCH};

constexpr int DEATH_SPREAD = 4; // degrees either side of the aim of the death boss's two rockets

constexpr fixed DORMANT_REACH = 0x10000; // the spectre stays down while the player is this near
constexpr fixed DORMANT_SIZE = 0x5800;   // half the side of the box it needs clear to rise

bool RoomToRise(const objstruct* spectre) {
    if (std::abs(player->posx - spectre->posx) <= DORMANT_REACH &&
        std::abs(player->posy - spectre->posy) <= DORMANT_REACH)
        return false;
    int xl = (spectre->posx - DORMANT_SIZE) >> TILESHIFT;
    int yl = (spectre->posy - DORMANT_SIZE) >> TILESHIFT;
    int xh = (spectre->posx + DORMANT_SIZE) >> TILESHIFT;
    int yh = (spectre->posy + DORMANT_SIZE) >> TILESHIFT;
    for (int y = yl; y <= yh; ++y)
        for (int x = xl; x <= xh; ++x) {
            actorcell cell = actorat.At(x, y);
            if (cell.HasCode() || (cell.HasActor() && (cell.Actor()->flagset & OF_TARGETABLE)))
                return false;
        }
    return true;
}

constexpr std::array<int16_t, 4> varkulHitPoints = {500, 700, 800, 900}; // by difficulty
constexpr fixed VARKUL_SPEED = 2560;
constexpr int UBER_BLOW = 10;

} // namespace

void T_Fat(objstruct* boss) {
    BossChase(boss, &s_fatshoot1);
}
void T_Tazmer(objstruct* boss) {
    BossChase(boss, &s_tazmershoot1);
}
void T_Morvix(objstruct* boss) {
    BossChase(boss, &s_morvixshoot1);
}
void T_Dravo(objstruct* boss) {
    const statestruct* shoot = boss->kind == KIND_DRAVO   ? &s_dravoshoot1
                               : boss->kind == KIND_ANGEL ? &s_angelshoot1
                                                          : &s_deathshoot1;
    BossChase(boss, shoot);
}

void T_Fake(objstruct* fake) {
    if (CheckLine(fake)) {
        fake->outofsight = 0;
        if (US_RndT() < static_cast<int>(tics) * 2 && objfreelist) {
            NewState(fake, &s_fakeshoot1);
            return;
        }
    } else {
        fake->outofsight = 1;
    }
    WalkTiles(fake, {SelectDodgeDir, DoorWait::None});
}

void T_FakeFire(objstruct* fake) {
    if (!objfreelist) {
        NewState(fake, &s_fakechase1);
        return;
    }
    Launch(fake, KIND_FIRE, AngleTo(fake, player, SINGLE_PRECISION), SND_FLAME);
}

void T_TazmerThrow(objstruct* boss) {
    Launch(boss, KIND_ROCKET, AngleTo(boss, player, SINGLE_PRECISION), SND_ROCKETLAUNCH);
}

void T_MorvixThrow(objstruct* boss) {
    Launch(boss, KIND_NEEDLE, AngleTo(boss, player, SINGLE_PRECISION), SND_NEEDLE);
}

void T_Launch(objstruct* boss) {
    int angle = AngleTo(boss, player);
    const LaunchRule* rule = RuleFor(launchByKind, boss->kind);
    if (!rule)
        rule = &otherLauncher;
    if (isSecondEdition && boss->kind == KIND_DEATH) {
        T_Shoot(boss);
        angle += boss->curstate == &s_deathshoot2 ? -DEATH_SPREAD : DEATH_SPREAD;
        angle = (angle + ANGLES) % ANGLES;
    }
    Launch(boss, rule->projectile, angle, rule->sound);
}

void A_VarkulMorph(objstruct* armour) {
    SpawnNewObj(armour->cellx, armour->celly, &s_varkulchase1);
    newobj->posx = armour->posx;
    newobj->posy = armour->posy;
    newobj->stepleft = armour->stepleft;
    newobj->heading = armour->heading;
    newobj->pace = VARKUL_SPEED;
    newobj->kind = KIND_VARKUL;
    newobj->flagset = (armour->flagset | OF_TARGETABLE) & ~OF_PASSABLE;
    newobj->lifepoints = varkulHitPoints[gamestate.skill];
}

void A_MechaSound(objstruct* armour) {
    if (AreaConnected(armour->area))
        PlaySoundAtActor(SND_MECHASTEP, armour);
}

void A_Slurpie(objstruct*) {
    PlaySoundEverywhere(SND_SCRAPS);
}

void A_Breathing(objstruct*) {
    PlaySoundEverywhere(SND_ANGELBREATH);
}

void T_UShoot(objstruct* uber) {
    T_Shoot(uber);
    if (TileDistanceToPlayer(uber) <= 1)
        TakeDamage(UBER_BLOW, uber);
}

void A_StartAttack(objstruct* angel) {
    angel->aux1 = 0;
}

void A_Relaunch(objstruct* angel) {
    // Both switches are made from an exit routine, so the angel goes on at once to the state
    // after the one chosen.
    if (++angel->aux1 == ANGEL_SPARKS) {
        NewState(angel, &s_angeltired);
        return;
    }
    if (US_RndT() & 1)
        NewState(angel, &s_angelchase1);
}

void A_Dormant(objstruct* spectre) {
    if (!RoomToRise(spectre))
        return;
    spectre->heading = HD_NONE;
    spectre->flagset |= OF_TARGETABLE | OF_LURKING;
    spectre->flagset &= ~(OF_HOSTILE | OF_PASSABLE);
    NewState(spectre, &s_spectrewait1);
}
