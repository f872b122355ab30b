// What the player's weapons do to an enemy: the hit points it loses, its pain, and at the end its
// death with the points it scores, the item it drops and its cry.
#pragma once

#include "world/actors/actor.h"

#include <cstdint>

// The most hit points one shot takes: a bullet's from point blank, twice over on an enemy that had
// not noticed the player. A dead actor is left at most this far below none.
inline constexpr int16_t MOST_SHOT_DAMAGE = 2 * (UINT8_MAX / 4);

// Takes `damage` hit points off the actor (twice that from one that had not noticed the player).
// What is left stops at -MOST_SHOT_DAMAGE: a spectre that rises again without hit points would
// otherwise count them down, death after death, until they wrapped.
void DamageActor(objstruct* actor, uint32_t damage);

// Scores the kill, drops the kind's item and turns the actor into a walk-through corpse.
void KillActor(objstruct* actor);

// The death cry: the exit routine of an enemy's first death state.
void A_DeathScream(objstruct* actor);
