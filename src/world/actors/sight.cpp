#include "world/actors/sight.h"

#include "base/quit.h"
#include "base/random.h"
#include "world/actors/actor_sounds.h"
#include "world/actors/kind_rules.h"
#include "world/actors/state_tables.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/player_movement.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t MAXSTEP = 32767;    // the steepest slope the line walk takes, in 1/256 tile
constexpr fixed NEAR_SIGHT = 0x17FFF; // within this on both axes the player is seen through walls

// The slope of the line along the walked axis, per tile crossed, in 1/256 tile. A crossing with
// no distance on the walked axis (the player's fine position lags a tile behind his cell once he
// stands on the exit) counts as the steepest slope rather than dividing by zero.
int32_t Slope(int32_t along, int32_t across) {
    if (across == 0)
        return along > 0 ? MAXSTEP : along < 0 ? -MAXSTEP : 0;
    return std::clamp(along * 256 / std::abs(across), -MAXSTEP, MAXSTEP);
}

// Where the line meets a door's middle, as the door's opening is measured against it. A line that
// meets it beyond the map's top or left edge gives a negative coordinate; it counts as the far end
// of the door's travel, so that any door short of fully open stops it and a fully open one never
// does.
uint32_t DoorIntercept(int32_t intercept) {
    return intercept < 0 ? DOOROPEN : static_cast<uint32_t>(intercept);
}

// Walks one axis of the line: from tile t1 to t2 along it, with the other coordinate starting at
// `other1` (1/256 tile) and moving `slope` per tile. `cellAt(t, o)` gives the tilemap cell at
// position t on the walked axis and tile o on the other.
template <class CellAt>
bool AxisClear(int32_t from, int32_t to, int t1, int t2, int32_t other1, int32_t other2,
               CellAt cellAt) {
    int step;
    int32_t partial;
    if (t1 < t2) {
        partial = 256 - (from & 0xFF);
        step = 1;
    } else {
        partial = from & 0xFF;
        step = -1;
    }
    int32_t slope = Slope(other2 - other1, to - from);
    int32_t frac = other1 + ((slope * partial) >> 8);
    for (int t = t1 + step;; t += step) {
        int o = frac >> 8;
        frac += slope;
        uint8_t cell = cellAt(t, o);
        if (cell & TM_DOORBIT) {
            // The intercept is the full coordinate, tile number included, not the place within the
            // door's tile: doors far down or right of the map must open further before they clear
            // the line. Recorded demos depend on it.
            if (DoorIntercept(frac - slope / 2) > doorposition[cell & ~TM_DOORBIT])
                return false;
        } else if (cell != 0) {
            return false;
        }
        if (t == t2)
            return true;
    }
}

struct SightingRule {
    Editions editions;
    objkind_t kind;
    soundnames sound;
    bool positional;
    const statestruct* chase;
    int paceFactor;  // multiplies the spawn speed, or
    fixed paceValue; // replaces it when the factor is 0
};

// clang-format off
constexpr SightingRule sightingRules[] = {
    // editions        kind            sound               positional chase              factor value
    {Editions::Both,   KIND_GUARD,     SND_GUARDALERT,     true,      &s_grdchase1,      3,     0},
    {Editions::Both,   KIND_OFFICER,   SND_OFFICERALERT,   true,      &s_ofcchase1,      5,     0},
    {Editions::Both,   KIND_SS,        SND_SSALERT,        true,      &s_sschase1,       4,     0},
    {Editions::Both,   KIND_DOG,       SND_DOGALERT,       true,      &s_dogchase1,      2,     0},
    {Editions::Both,   KIND_MUTANT,    SND_NONE,           false,     &s_mutchase1,      3,     0},
    {Editions::First,  KIND_BOSS,      SND_BOSSALERT,      false,     &s_bosschase1,     0,     1536},
    {Editions::First,  KIND_MORVIX,    SND_MORVIXALERT,    false,     &s_morvixchase1,   3,     0},
    {Editions::First,  KIND_FAKE,      SND_FAKEALERT,      false,     &s_fakechase1,     3,     0},
    {Editions::First,  KIND_MECHA,     SND_MECHAALERT,     false,     &s_mechachase1,    3,     0},
    {Editions::First,  KIND_VARKUL,    SND_MECHAALERT,     false,     &s_varkulchase1,   5,     0},
    {Editions::First,  KIND_BRENWYTH,  SND_BRENWYTHALERT,  false,     &s_brenwythchase1, 3,     0},
    {Editions::First,  KIND_TAZMER,    SND_TAZMERALERT,    false,     &s_tazmerchase1,   3,     0},
    {Editions::First,  KIND_FAT,       SND_FATALERT,       false,     &s_fatchase1,      3,     0},
    {Editions::Second, KIND_SPECTRE,   SND_SPECTREALERT,   false,     &s_spectrechase1,  0,     800},
    {Editions::Second, KIND_ANGEL,     SND_ANGELALERT,     false,     &s_angelchase1,    0,     1536},
    {Editions::Second, KIND_KORRIG,    SND_KORRIGALERT,    false,     &s_korrigchase1,   0,     1536},
    {Editions::Second, KIND_UBER,      SND_NONE,           false,     &s_uberchase1,     0,     3000},
    {Editions::Second, KIND_DRAVO,     SND_DRAVOALERT,     false,     &s_dravochase1,    0,     2048},
    {Editions::Second, KIND_DEATH,     SND_DEATHALERT,     false,     &s_deathchase1,    0,     2048},
};
// clang-format on
constexpr auto sightingByKind = IndexByKind(sightingRules);

// The reaction delay between noticing the player and fighting, in tics, by kind.
int ReactionTics(objkind_t kind) {
    switch (kind) {
    case KIND_GUARD:
        return US_RndT() / 4 + 1;
    case KIND_OFFICER:
        return 2;
    case KIND_SS:
    case KIND_MUTANT:
        return US_RndT() / 6 + 1;
    case KIND_DOG:
        return US_RndT() / 8 + 1;
    default: // the bosses, the fake boss and the spectre react at once
        return 1;
    }
}

bool Noticed(objstruct* actor) {
    if (actor->flagset & OF_LURKING) {
        if (!CheckSight(actor))
            return false;
        actor->flagset &= ~OF_LURKING;
        return true;
    }
    return madenoise || CheckSight(actor);
}

// Whether the player stands behind an actor facing `heading` (dx, dy from actor to player).
bool Behind(heading_t heading, fixed dx, fixed dy) {
    switch (heading) {
    case HD_EAST:
        return dx < 0;
    case HD_WEST:
        return dx > 0;
    case HD_NORTH:
        return dy > 0;
    case HD_SOUTH:
        return dy < 0;
    default:
        break;
    }
    // The diagonal facings were not yet tested when the demos were recorded.
    if (demoplayback)
        return false;
    switch (heading) {
    case HD_NORTHEAST:
        return dy > dx;
    case HD_NORTHWEST:
        return dy > -dx;
    case HD_SOUTHWEST:
        return dx > dy;
    case HD_SOUTHEAST:
        return dy < -dx;
    default:
        return false;
    }
}

} // namespace

bool CheckLine(const objstruct* actor) {
    int32_t x1 = actor->posx >> 8;
    int32_t y1 = actor->posy >> 8;
    int32_t x2 = plux;
    int32_t y2 = pluy;
    int xt1 = actor->posx >> TILESHIFT;
    int yt1 = actor->posy >> TILESHIFT;
    int xt2 = player->cellx;
    int yt2 = player->celly;
    if (xt1 != xt2 &&
        !AxisClear(x1, x2, xt1, xt2, y1, y2, [](int x, int y) { return tilemap.At(x, y); }))
        return false;
    if (yt1 != yt2 &&
        !AxisClear(y1, y2, yt1, yt2, x1, x2, [](int y, int x) { return tilemap.At(x, y); }))
        return false;
    return true;
}

bool CheckSight(const objstruct* actor) {
    if (!AreaConnected(actor->area))
        return false;
    fixed dx = player->posx - actor->posx;
    fixed dy = player->posy - actor->posy;
    if (std::abs(dx) <= NEAR_SIGHT && std::abs(dy) <= NEAR_SIGHT)
        return true;
    if (Behind(actor->heading, dx, dy))
        return false;
    return CheckLine(actor);
}

bool SightPlayer(objstruct* actor) {
    if (actor->flagset & OF_HOSTILE)
        Quit("An actor in ATTACKMODE called SightPlayer!");
    if (actor->aux2) {
        actor->aux2 = static_cast<int16_t>(actor->aux2 - static_cast<int>(tics));
        if (actor->aux2 > 0)
            return false;
        actor->aux2 = 0;
        FirstSighting(actor);
        return true;
    }
    if (!AreaConnected(actor->area) || !Noticed(actor))
        return false;
    actor->aux2 = static_cast<int16_t>(ReactionTics(actor->kind));
    return false;
}

void T_Stand(objstruct* actor) {
    SightPlayer(actor);
}

int SightingPaceFactor(objkind_t kind) {
    const SightingRule* rule = RuleFor(sightingByKind, kind);
    return rule && rule->paceFactor ? rule->paceFactor : 1;
}

void FirstSighting(objstruct* actor) {
    if (const SightingRule* rule = RuleFor(sightingByKind, actor->kind)) {
        if (rule->sound != SND_NONE && rule->positional)
            PlaySoundAtActor(rule->sound, actor);
        else if (rule->sound != SND_NONE)
            PlaySoundEverywhere(rule->sound);
        NewState(actor, rule->chase);
        actor->pace = rule->paceFactor ? actor->pace * rule->paceFactor : rule->paceValue;
    }
    if (actor->stepleft < 0)
        actor->stepleft = 0;
    actor->flagset |= OF_HOSTILE | OF_FIRSTCONTACT;
}
