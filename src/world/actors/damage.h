// What the player's weapons do to an enemy: the hit points it loses, its pain, and at the end its
// death with the points it scores, the item it drops and its cry.
#pragma once

#include "world/actors/actor.h"

#include <cstdint>

// Takes `damage` hit points off the actor (twice that from one that had not noticed the player).
void DamageActor(objstruct* actor, uint32_t damage);

// Scores the kill, drops the kind's item and turns the actor into a walk-through corpse.
void KillActor(objstruct* actor);

// The death cry: the exit routine of an enemy's first death state.
void A_DeathScream(objstruct* actor);
