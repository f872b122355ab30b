/*
 * Turns map placements into live actors. SpawnNewObj builds the actor in its first state, and the
 * spawner then fills in kind, flags, speed and hit points through the shared newobj, so no other
 * spawn may come in between. Soldiers take their states from soldierRules and bosses from
 * bossRules, while ghosts, corpses and the spectre are set up by hand. Hit points depend on
 * gamestate.skill, which must therefore be set before a floor is populated. The kill totals grow
 * with the spawns, except while loadedgame is set.
 */
#include "world/actors/spawning.h"

#include "world/actors/actor_sounds.h"
#include "world/actors/kind_rules.h"
#include "world/actors/state_tables.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

// clang-format off
const std::array<std::array<int16_t, NUMENEMIES>, NUMSKILLS> starthitpoints = {{
    // guard ofc  ss   dog boss  morvix fake varkul mut ghosts          brenwyth tazmer fat  spectre angel korrig uber dravo death
    {  25,   50,  100, 1,  850,  850,   200, 800,   45, 25, 25, 25, 25, 850,     850,   850, 5,      1450, 850,   1050, 950, 1250},
    {  25,   50,  100, 1,  950,  950,   300, 950,   55, 25, 25, 25, 25, 950,     950,   950, 10,     1550, 950,   1150, 1050, 1350},
    {  25,   50,  100, 1,  1050, 1550,  400, 1050,  55, 25, 25, 25, 25, 1050,    1050,  1050, 15,    1650, 1050,  1250, 1150, 1450},
    {  25,   50,  100, 1,  1200, 2400,  500, 1200,  65, 25, 25, 25, 25, 1200,    1200,  1200, 25,    2000, 1200,  1400, 1300, 1600},
}};
// clang-format on

namespace {

// The base that FirstSighting multiplies: a guard goes from 512 to 512 * 3 = 1536, an officer to
// 512 * 5 = 2560.
constexpr fixed SPDPATROL = 512;
constexpr fixed SPDDOG = 1500;
constexpr fixed SPDGHOST = 1500;
constexpr uint16_t MAP0_LURK = 106; // plane-0 code of a lurk spot

// Neither index is checked: the skill must be 0 to 3 and the type below NUMENEMIES.
int16_t HitPoints(enemy_t which) {
    return starthitpoints[gamestate.skill][which];
}

void CountKill() {
    if (!loadedgame)
        ++gamestate.killsmax;
}

// One row per enemy that can patrol. A type without a row makes SpawnStand and SpawnPatrol return
// before creating anything.
struct SoldierRule {
    enemy_t which;
    const statestruct* stand; // null: never placed standing
    const statestruct* path;
    fixed pace;
};

// clang-format off
constexpr SoldierRule soldierRules[] = {
    // type         stand         patrol        speed
    {FOE_GUARD,     &s_grdstand,  &s_grdpath1,  SPDPATROL},
    {FOE_OFFICER,   &s_ofcstand,  &s_ofcpath1,  SPDPATROL},
    {FOE_SS,        &s_ssstand,   &s_sspath1,   SPDPATROL},
    {FOE_DOG,       nullptr,      &s_dogpath1,  SPDDOG},
    {FOE_MUTANT,    &s_mutstand,  &s_mutpath1,  SPDPATROL},
};
// clang-format on

const SoldierRule* SoldierRuleFor(enemy_t which) {
    for (const SoldierRule& rule : soldierRules)
        if (rule.which == which)
            return &rule;
    return nullptr;
}

// A lurk spot takes the area of its first neighbour with an area code, west, south, north, east.
void TakeNeighbouringArea(objstruct* actor, int tilex, int tiley) {
    // Clears the tile so that CheckLine, which stops at a nonzero cell, can see out of the spot.
    tilemap.Set(tilex, tiley, 0);
    constexpr std::array<std::array<int, 2>, 4> neighbours = {
        {{-1, 0}, {0, 1}, {0, -1}, {1, 0}}
    };
    for (auto [dx, dy] : neighbours) {
        uint16_t code = MapWord(0, tilex + dx, tiley + dy);
        // The comparison is strict, so a neighbour that is still a lurk spot itself (106) is
        // passed over; 107 is the lowest code accepted.
        if (code > MAP0_LURK) {
            // Written back to the map, so later lookups of this tile give the same area and an
            // adjoining lurk spot spawned afterwards can take it from here.
            SetMapWord(0, tilex, tiley, code);
            break;
        }
    }
    // SpawnNewObj derived the area from the lurk code, so it is worked out again. If no neighbour
    // qualified, the code and the area stay as they were.
    actor->area = AreaOfWord(MapWord(0, tilex, tiley));
    actor->flagset |= OF_LURKING;
}

void BecomeSoldier(objstruct* actor, enemy_t which, int dir) {
    // Relies on objkind_t listing the soldiers at the same distances from KIND_GUARD as enemy_t
    // does from FOE_GUARD; inserting a value in one enum alone would give actors the wrong kind.
    actor->kind = static_cast<objkind_t>(static_cast<int>(which) + static_cast<int>(KIND_GUARD));
    actor->flagset |= OF_TARGETABLE;
    // Map facings count quarter turns and headings eighths, so 1 (north) becomes 2 and 3 (south)
    // becomes 6.
    actor->heading = static_cast<heading_t>(dir * 2);
    actor->lifepoints = HitPoints(which);
}

// The kind picks the row and the behaviour, the type only the hit-point column. They are separate
// because KIND_MECHA draws on the FOE_VARKUL column.
struct BossRule {
    Editions editions;
    objkind_t kind;
    enemy_t which;
    const statestruct* stand;
    statestruct* cryState; // the death state that lasts as long as the digitized cry, or null
    int16_t digitizedTics; // its duration while digitized sounds play
};

// clang-format off
constexpr BossRule bossRules[] = {
    // editions        kind            type           stand              cry state        digitized
    {Editions::First,  KIND_BOSS,      FOE_BOSS,      &s_bossstand,      nullptr,         0},
    {Editions::First,  KIND_BRENWYTH,  FOE_BRENWYTH,  &s_brenwythstand,  nullptr,         0},
    {Editions::First,  KIND_MORVIX,    FOE_MORVIX,    &s_morvixstand,    &s_morvixdie2,   140},
    {Editions::First,  KIND_TAZMER,    FOE_TAZMER,    &s_tazmerstand,    &s_tazmerdie2,   140},
    {Editions::First,  KIND_FAT,       FOE_FAT,       &s_fatstand,       &s_fatdie2,      140},
    {Editions::First,  KIND_FAKE,      FOE_FAKE,      &s_fakestand,      nullptr,         0},
    {Editions::First,  KIND_MECHA,     FOE_VARKUL,    &s_mechastand,     &s_varkuldie2,   140},
    {Editions::Second, KIND_ANGEL,     FOE_ANGEL,     &s_angelstand,     &s_angeldie11,   105},
    {Editions::Second, KIND_KORRIG,    FOE_KORRIG,    &s_korrigstand,    &s_korrigdie01,  105},
    {Editions::Second, KIND_UBER,      FOE_UBER,      &s_uberstand,      &s_uberdie01,    70},
    {Editions::Second, KIND_DRAVO,     FOE_DRAVO,     &s_dravostand,     &s_dravodie2,    70},
    {Editions::Second, KIND_DEATH,     FOE_DEATH,     &s_deathstand,     &s_deathdie2,    105},
};
// clang-format on
constexpr auto bossByKind = IndexByKind(bossRules);

// The first edition cuts the death frame short without digitized sound; the second leaves the
// duration as it stands (from the tables or from an earlier spawn).
constexpr int16_t CUT_SHORT_CRY_TICS = 5;

// The state is shared by all actors that enter it, so the duration set here outlasts this spawn
// and applies to them all.
void SetCryDuration(const BossRule& rule) {
    if (!rule.cryState)
        return;
    if (DigitizedCriesPlay())
        rule.cryState->duration = rule.digitizedTics;
    else if constexpr (isFirstEdition)
        rule.cryState->duration = CUT_SHORT_CRY_TICS;
}

// A kind without a rule spawns nothing. Bosses lurk, so noise alone does not alert them, but with
// no heading they have no blind side: Behind is false for HD_NONE and sight depends on distance
// and a clear line.
void SpawnBossOfKind(objkind_t kind, int tilex, int tiley) {
    const BossRule* rule = RuleFor(bossByKind, kind);
    if (!rule)
        return;
    SetCryDuration(*rule);
    SpawnNewObj(tilex, tiley, rule->stand);
    newobj->flagset |= OF_TARGETABLE | OF_LURKING;
    newobj->kind = kind;
    newobj->lifepoints = HitPoints(rule->which);
    CountKill();
    if constexpr (isFirstEdition) {
        // Needed because most first-edition bosses have their speed multiplied at first sighting,
        // such as 512 * 3 = 1536 for Morvix. Second-edition bosses get a fixed speed there
        // instead.
        newobj->pace = SPDPATROL;
        newobj->heading = HD_NONE;
    }
}

} // namespace

void SpawnStand(enemy_t which, int tilex, int tiley, int dir) {
    const SoldierRule* rule = SoldierRuleFor(which);
    // A dog has no standing state, so a request for one is dropped before an actor is made or a
    // kill counted.
    if (!rule || !rule->stand)
        return;
    SpawnNewObj(tilex, tiley, rule->stand);
    CountKill();
    newobj->pace = SPDPATROL;
    if (MapWord(0, tilex, tiley) == MAP0_LURK)
        TakeNeighbouringArea(newobj, tilex, tiley);
    BecomeSoldier(newobj, which, dir);
}

void SpawnPatrol(enemy_t which, int tilex, int tiley, int dir) {
    const SoldierRule* rule = SoldierRuleFor(which);
    if (!rule)
        return;
    SpawnNewObj(tilex, tiley, rule->path);
    CountKill();
    newobj->pace = rule->pace;
    BecomeSoldier(newobj, which, dir);
    // One whole tile is left to walk, matching the cell claimed below: heading east from (10, 20),
    // the actor belongs to cell (11, 20) while its position is still the middle of (10, 20).
    newobj->stepleft = TILEGLOBAL;
    // Lets DoActor run the patrol even while its area is not connected to the player's.
    newobj->awake = 1;
    // The patrol claims the tile ahead at once and walks into it from the centre of its own.
    tilestep ahead = headingstep[(dir & 3) * 2];
    // SpawnNewObj entered the actor here. DoActor clears only the actor's current cell, so once
    // that moves ahead this entry would stay behind and keep the tile occupied.
    actorat.Set(tilex, tiley, actorcell{});
    newobj->cellx = static_cast<uint16_t>(tilex + ahead.dx);
    newobj->celly = static_cast<uint16_t>(tiley + ahead.dy);
    actorat.Set(newobj->cellx, newobj->celly, actorcell::Actor(newobj));
}

// Decoration in the guard's last death state: it gets no hit points and adds nothing to the kill
// total.
void SpawnDeadGuard(int tilex, int tiley) {
    SpawnNewObj(tilex, tiley, &s_grddie4);
    newobj->kind = KIND_INERT;
    // Recorded demos were made with decorative corpses that block the way.
    if (!demoplayback)
        newobj->flagset |= OF_PASSABLE;
}

void SpawnBoss(int tilex, int tiley) {
    SpawnBossOfKind(KIND_BOSS, tilex, tiley);
}
void SpawnBrenwyth(int tilex, int tiley) {
    SpawnBossOfKind(KIND_BRENWYTH, tilex, tiley);
}
void SpawnMorvixs(int tilex, int tiley) {
    SpawnBossOfKind(KIND_MORVIX, tilex, tiley);
}
void SpawnTazmer(int tilex, int tiley) {
    SpawnBossOfKind(KIND_TAZMER, tilex, tiley);
}
void SpawnFat(int tilex, int tiley) {
    SpawnBossOfKind(KIND_FAT, tilex, tiley);
}
void SpawnFakeVarkul(int tilex, int tiley) {
    SpawnBossOfKind(KIND_FAKE, tilex, tiley);
}
// Starts the armoured form; its row nevertheless sets the cry duration on the death state of the
// unarmoured one.
void SpawnVarkul(int tilex, int tiley) {
    SpawnBossOfKind(KIND_MECHA, tilex, tiley);
}
void SpawnAngel(int tilex, int tiley) {
    SpawnBossOfKind(KIND_ANGEL, tilex, tiley);
}
void SpawnKorrig(int tilex, int tiley) {
    SpawnBossOfKind(KIND_KORRIG, tilex, tiley);
}
void SpawnUber(int tilex, int tiley) {
    SpawnBossOfKind(KIND_UBER, tilex, tiley);
}
void SpawnDravo(int tilex, int tiley) {
    SpawnBossOfKind(KIND_DRAVO, tilex, tiley);
}
void SpawnDeath(int tilex, int tiley) {
    SpawnBossOfKind(KIND_DEATH, tilex, tiley);
}

// Ghosts start directly in a chase state, so they need no sighting. The array follows the order
// FOE_GHOST1 to FOE_GHOST4, and a type outside that range is ignored.
void SpawnGhosts(enemy_t which, int tilex, int tiley) {
    constexpr std::array<const statestruct*, 4> firstChase = {&s_vorrelchase1, &s_tusketchase1,
                                                              &s_quodlechase1, &s_zeffinchase1};
    int ghost = which - FOE_GHOST1;
    if (ghost < 0 || ghost >= static_cast<int>(firstChase.size()))
        return;
    SpawnNewObj(tilex, tiley, firstChase[ghost]);
    newobj->flagset |= OF_LURKING;
    newobj->kind = KIND_GHOST;
    newobj->pace = SPDGHOST;
    newobj->heading = HD_EAST;
    // A ghost cannot be shot, so it counts as killed from the start.
    if (!loadedgame) {
        // Raising both counters together keeps a full kill count within reach.
        ++gamestate.killsmax;
        ++gamestate.killsgot;
    }
}

// The spectre waits in its own state cycle and gets no speed here, since FirstSighting replaces it
// with 800 whatever it was.
void SpawnSpectre(int tilex, int tiley) {
    SpawnNewObj(tilex, tiley, &s_spectrewait1);
    newobj->flagset |= OF_TARGETABLE | OF_PICKUP | OF_LURKING;
    newobj->kind = KIND_SPECTRE;
    newobj->lifepoints = HitPoints(FOE_SPECTRE);
    CountKill();
}
