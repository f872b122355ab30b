// What the parts of the sound service share with the music hook: the one chip, written by both
// threads under the audio lock, and the effect's step, run by the hook.
#pragma once

#include "sound/audio_lock.h"

// True once the chip was created; until then writes and rendering do not reach it.
extern bool oplCreated;

// Writes a register of the chip, if there is one.
void OplOut(int reg, int value);

// Run by the music hook on each of its ticks: steps the AdLib effect on every fifth.
void SD_EffectTick();
// The effect's next step comes on the fifth tick from now (under the lock).
void SD_RestartEffectTicks();
