// The two ways an actor makes a sound: placed at the actor, so that it pans with the actor's
// position, or heard the same everywhere (the bosses' cries).
#pragma once

#include "sound/sound_names.h"
#include "world/actors/actor.h"

void PlaySoundAtActor(soundnames sound, const objstruct* actor);
void PlaySoundEverywhere(soundnames sound);

// Whether the bosses' death cries play digitized, so that their death frame waits for the cry.
bool DigitizedCriesPlay();
