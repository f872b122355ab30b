// How an enemy notices the player: by sight within its field of view, by the noise of a shot unless
// it lurks, and always within a tile and a half; after a short reaction it starts to fight.
#pragma once

#include "world/actors/actor.h"

// True when no wall and no door that is not open far enough lies between the actor and the player.
bool CheckLine(const objstruct* actor);

// True when the actor can see the player now: near enough, or in front of it with a clear line.
bool CheckSight(const objstruct* actor);

// The passive actor's look-out; true only on the update on which it switched to attack mode.
bool SightPlayer(objstruct* actor);

// The frame routine of standing enemies: SightPlayer.
void T_Stand(objstruct* actor);

// Makes the actor hostile: its alert sound, its chase state and its fighting speed.
void FirstSighting(objstruct* actor);

// What first sighting multiplies a kind's speed by: 1 for the kinds whose speed it replaces by a
// fixed one, or leaves alone.
int SightingPaceFactor(objkind_t kind);
