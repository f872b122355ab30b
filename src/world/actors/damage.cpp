/*
 * Takes hit points off an enemy and carries out what follows. DamageActor is the way in: it
 * settles how much the hit costs, then either hands over to KillActor or wakes the enemy and shows
 * its pain. The points, drops, pain frames and cries come from tables of one row per kind, indexed
 * at compile time for this edition. A kind without a death row earns no points and changes no
 * state, yet KillActor still counts it and frees its tile. The cry is not part of KillActor:
 * A_DeathScream runs later, from the death states.
 */
#include "world/actors/damage.h"

#include "base/random.h"
#include "world/actors/actor_sounds.h"
#include "world/actors/kind_rules.h"
#include "world/actors/sight.h"
#include "world/actors/state_tables.h"
#include "world/level/grids.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

// A kind without a row, such as a dog or a boss, shows no pain: DamageActor then leaves its state
// as it was after any first sighting.
struct PainRule {
    Editions editions;
    objkind_t kind;
    const statestruct* odd; // the pain frame for an odd number of hit points left
    const statestruct* even;
};

// clang-format off
constexpr PainRule painRules[] = {
    // editions       kind           odd         even
    {Editions::Both,  KIND_GUARD,    &s_grdpain, &s_grdpain1},
    {Editions::Both,  KIND_OFFICER,  &s_ofcpain, &s_ofcpain1},
    {Editions::Both,  KIND_SS,       &s_sspain,  &s_sspain1},
    {Editions::Both,  KIND_MUTANT,   &s_mutpain, &s_mutpain1},
};
// clang-format on
constexpr auto painByKind = IndexByKind(painRules);

// GunForTheUnarmed is only a marker in the table; DroppedItem turns it into an item at the moment
// of the kill, because the answer depends on the player's weapon then.
enum class Drop { None, Clip, Key, GunForTheUnarmed };

struct DeathRule {
    Editions editions;
    objkind_t kind;
    int32_t points;
    const statestruct* firstDieState;
    Drop drop;
    bool recordsKillSpot; // the boss replay starts where the player stood
};

// clang-format off
constexpr DeathRule deathRules[] = {
    // editions        kind            points  first die state   drop                    kill spot
    {Editions::Both,   KIND_GUARD,     100,    &s_grddie1,       Drop::Clip,             false},
    {Editions::Both,   KIND_OFFICER,   400,    &s_ofcdie1,       Drop::Clip,             false},
    {Editions::Both,   KIND_SS,        500,    &s_ssdie1,        Drop::GunForTheUnarmed, false},
    {Editions::Both,   KIND_DOG,       200,    &s_dogdie1,       Drop::None,             false},
    {Editions::Both,   KIND_MUTANT,    700,    &s_mutdie1,       Drop::Clip,             false},
    {Editions::First,  KIND_BOSS,      5000,   &s_bossdie1,      Drop::Key,              false},
    {Editions::First,  KIND_MORVIX,    5000,   &s_morvixdie1,    Drop::None,             true},
    {Editions::First,  KIND_FAKE,      2000,   &s_fakedie1,      Drop::None,             false},
    {Editions::First,  KIND_MECHA,     5000,   &s_mechadie1,     Drop::None,             false},
    {Editions::First,  KIND_VARKUL,    5000,   &s_varkuldie1,    Drop::None,             true},
    {Editions::First,  KIND_BRENWYTH,  5000,   &s_brenwythdie1,  Drop::Key,              false},
    {Editions::First,  KIND_TAZMER,    5000,   &s_tazmerdie1,    Drop::None,             true},
    {Editions::First,  KIND_FAT,       5000,   &s_fatdie1,       Drop::None,             true},
    {Editions::Second, KIND_SPECTRE,   200,    &s_spectredie1,   Drop::None,             false},
    {Editions::Second, KIND_ANGEL,     5000,   &s_angeldie1,     Drop::None,             false},
    {Editions::Second, KIND_KORRIG,    5000,   &s_korrigdie0,    Drop::Key,              false},
    {Editions::Second, KIND_UBER,      5000,   &s_uberdie0,      Drop::Key,              false},
    {Editions::Second, KIND_DRAVO,     5000,   &s_dravodie1,     Drop::Key,              false},
    {Editions::Second, KIND_DEATH,     5000,   &s_deathdie1,     Drop::Key,              false},
};
// clang-format on
constexpr auto deathByKind = IndexByKind(deathRules);

std::optional<int> DroppedItem(Drop drop) {
    switch (drop) {
    case Drop::Clip:
        return ITEM_AMMO4;
    case Drop::Key:
        return ITEM_KEY1;
    case Drop::GunForTheUnarmed:
        // With topweapon at the knife or the sidearm the kill leaves ITEM_AUTOGUN; with anything
        // else it leaves the same ammunition as Drop::Clip.
        return gamestate.topweapon == WPN_KNIFE || gamestate.topweapon == WPN_SIDEARM ? ITEM_AUTOGUN
                                                                                      : ITEM_AMMO4;
    case Drop::None:
        break;
    }
    return std::nullopt;
}

// Points due for the kill: the spectre pays only for its first death.
int32_t KillPoints(objstruct* actor, const DeathRule& rule) {
    if (actor->kind != KIND_SPECTRE)
        return rule.points;
    // On a spectre OF_PICKUP means that its points are still owed. Paying clears it, so the first
    // kill returns 200 and a later one 0, which makes KillActor skip GivePoints.
    if (!(actor->flagset & OF_PICKUP))
        return 0;
    actor->flagset &= ~OF_PICKUP;
    return rule.points;
}

struct CryRule {
    Editions editions;
    objkind_t kind;
    soundnames sound;
    // True plays the cry from the actor's place, false plays it through PlaySoundEverywhere, as
    // for the bosses.
    bool positional;
};

// clang-format off
constexpr CryRule cryRules[] = {
    // editions        kind            sound               positional
    {Editions::Both,   KIND_OFFICER,   SND_OFFICERDEATH,   true},
    {Editions::Both,   KIND_SS,        SND_SSDEATH,        true},
    {Editions::Both,   KIND_DOG,       SND_DOGDEATH,       true},
    {Editions::Both,   KIND_MUTANT,    SND_MUTANTDEATH,    true},
    {Editions::First,  KIND_BOSS,      SND_BOSSDEATH,      false},
    {Editions::First,  KIND_MORVIX,    SND_MORVIXDEATH,    false},
    {Editions::First,  KIND_FAKE,      SND_FAKEDEATH,      false},
    {Editions::First,  KIND_MECHA,     SND_MECHADEATH,     false},
    {Editions::First,  KIND_VARKUL,    SND_VARKULDEATH,    false},
    {Editions::First,  KIND_BRENWYTH,  SND_BRENWYTHDEATH,  false},
    {Editions::First,  KIND_TAZMER,    SND_TAZMERDEATH,    false},
    {Editions::First,  KIND_FAT,       SND_FATDEATH,       false},
    {Editions::Second, KIND_ANGEL,     SND_ANGELDEATH,     false},
    {Editions::Second, KIND_KORRIG,    SND_KORRIGDEATH,    false},
    {Editions::Second, KIND_UBER,      SND_UBERDEATH,      false},
    {Editions::Second, KIND_DRAVO,     SND_DRAVODEATH,     false},
    {Editions::Second, KIND_DEATH,     SND_DEATHDEATH,     false},
};
// clang-format on
constexpr auto cryByKind = IndexByKind(cryRules);

bool OnSecretFloor() {
    if constexpr (isFirstEdition)
        return gamestate.floornum == 9;
    else
        return gamestate.floornum == 18 || gamestate.floornum == 19;
}

bool IsSoldierOrDog(objkind_t kind) {
    return kind == KIND_GUARD || kind == KIND_OFFICER || kind == KIND_SS || kind == KIND_DOG ||
           kind == KIND_MUTANT;
}

} // namespace

void DamageActor(objstruct* actor, uint32_t damage) {
    madenoise = true;
    // Read once before anything changes, so that the doubled damage and the first sighting below
    // go by the same answer.
    bool wasHostile = actor->flagset & OF_HOSTILE;
    if (!wasHostile)
        damage <<= 1;
    // The damage is capped before the cast, which keeps the subtraction well inside 32 bits. With
    // 5 points left and a doubled damage of 400 the result is -395, and the next line stops it at
    // -126.
    int32_t left = actor->lifepoints - static_cast<int32_t>(std::min<uint32_t>(damage, INT16_MAX));
    actor->lifepoints = static_cast<int16_t>(std::max<int32_t>(left, -MOST_SHOT_DAMAGE));
    // Exactly zero counts as dead, so the code below sees at least one hit point.
    if (actor->lifepoints <= 0) {
        KillActor(actor);
        return;
    }
    // An enemy killed by its first hit never gets here. The sighting comes before the pain state,
    // because the last state set is the one that stays: the other way round it could replace the
    // pain frame.
    if (!wasHostile)
        FirstSighting(actor);
    // The parity of the remaining points picks the frame: 7 left gives the odd one, 8 the even
    // one.
    if (const PainRule* pain = RuleFor(painByKind, actor->kind))
        NewState(actor, actor->lifepoints & 1 ? pain->odd : pain->even);
}

void KillActor(objstruct* actor) {
    // A walker's cell is the tile it has claimed ahead, not the one its body is in. Working it out
    // again from the position puts the dropped item, and the grid cell cleared below, where the
    // body lies.
    actor->cellx = static_cast<uint16_t>(actor->posx >> TILESHIFT);
    actor->celly = static_cast<uint16_t>(actor->posy >> TILESHIFT);
    if (const DeathRule* rule = RuleFor(deathByKind, actor->kind)) {
        if (int32_t points = KillPoints(actor, *rule))
            GivePoints(points);
        NewState(actor, rule->firstDieState);
        if (std::optional<int> item = DroppedItem(rule->drop))
            PlaceItemType(*item, actor->cellx, actor->celly);
        if (rule->recordsKillSpot) {
            // PlaceReplayCamera reads this spot once the death has played out, by which time the
            // player may have moved.
            gamestate.bosskillx = player->posx;
            gamestate.bosskilly = player->posy;
        }
    }
    // A spectre can die without end; the count stops where its type does.
    if (gamestate.killsgot < INT16_MAX)
        ++gamestate.killsgot;
    // Walkable in the movement code goes by this flag: an actor without it no longer blocks a
    // tile.
    actor->flagset &= ~OF_TARGETABLE;
    actor->flagset |= OF_PASSABLE;
    // Uses the cell worked out at the top, so it has to stay after that step.
    actorat.Set(actor->cellx, actor->celly, actorcell{});
}

void A_DeathScream(objstruct* actor) {
    // The floor is tested first, so elsewhere no random number is drawn; moving the draw forward
    // would shift the results of later draws. On a secret floor one value in 256 gives the rare
    // cry.
    if (OnSecretFloor() && US_RndT() == 0 && IsSoldierOrDog(actor->kind)) {
        PlaySoundAtActor(SND_RARECRY, actor);
        return;
    }
    // The guard has no row in cryRules because its cry is drawn from a list. The remainder keeps
    // the index inside the list whatever its length.
    if (actor->kind == KIND_GUARD) {
        PlaySoundAtActor(guardDeathCries[US_RndT() % std::size(guardDeathCries)], actor);
        return;
    }
    // A kind with no row, such as the spectre, dies without a sound from here.
    if (const CryRule* cry = RuleFor(cryByKind, actor->kind)) {
        if (cry->positional)
            PlaySoundAtActor(cry->sound, actor);
        else
            PlaySoundEverywhere(cry->sound);
    }
}
