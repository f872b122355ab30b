// Sounds that come from a place on the floor: each is played louder on the side it lies on, and a
// digitized one is panned again every frame while the player moves and turns.
#pragma once

#include "base/fixed.h"

// The attenuations of the last position computed: 0 = full volume, 8 = the quietest the tables
// give.
extern int leftchannel;
extern int rightchannel;

// Computes the attenuations of a source at (gx, gy) as seen from the view point.
void SetSoundLoc(fixed gx, fixed gy);

// Plays `sound` from (gx, gy); a digitized one that gets a mixer channel keeps its position.
void PlaySoundLocGlobal(int sound, fixed gx, fixed gy);

// Pans every channel that plays a positioned sound for this frame's view point.
void UpdateSoundLoc();
