// The two ways an actor makes a sound: placed at the actor, so that it pans with the actor's
// position, or heard the same everywhere (the bosses' cries).
#pragma once

#include "world/actors/actor.h"

// Sound numbers as the edition's tables give them.
using actorsound = int;

void PlaySoundAtActor(actorsound sound, const objstruct* actor);
void PlaySoundEverywhere(actorsound sound);

// Whether the bosses' death cries play digitized, so that their death frame waits for the cry.
bool DigitizedCriesPlay();
