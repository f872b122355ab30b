// The state routines of the ordinary enemies and of the bosses that fight like soldiers: the
// patrol, the chase with its decision to fire, the hit-scan shot, the dog's chase and bite, and the
// ghosts' chase.
#pragma once

#include "world/actors/actor.h"

void T_Path(objstruct* actor);   // frame: walk the patrol arrows, looking out for the player
void T_Chase(objstruct* actor);  // frame: close in, dodging while in sight, and decide to fire
void T_Shoot(objstruct* actor);  // exit: one hit-scan shot at the player
void T_DogChase(objstruct* dog); // frame: run at the player and jump when close
void T_Bite(objstruct* dog);     // exit: the bite of the jump
void T_Ghosts(objstruct* ghost); // frame: chase, hurting only by touch

// The first shoot state of a kind that fights like a soldier, or null.
const statestruct* FirstShootState(objkind_t kind);
