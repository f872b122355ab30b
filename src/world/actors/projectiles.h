// What the bosses throw: a projectile launched from its thrower at the player, its straight flight
// that ends on a wall or on the player, and the smoke and explosion of rockets.
#pragma once

#include "sound/sound_names.h"
#include "world/actors/actor.h"

// Launches a projectile of `kind` from the thrower at `angle` degrees, with its launch sound. With
// no record free it is simply not made.
void Launch(const objstruct* thrower, objkind_t kind, int angle, soundnames sound);

void T_Projectile(objstruct* projectile); // frame: the flight; also the exit routine of the flame
void A_Smoke(objstruct* rocket);          // exit: a puff of smoke where the rocket is
