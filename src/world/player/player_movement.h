// The player's place on the floor: its spawn, turning and moving by the frame's controls, the
// box-shaped collision test that slides along whatever blocks, and the walk that takes over once
// the episode end has begun.
#pragma once

#include <cstdint>

#include "base/fixed.h"

struct objstruct;

// Half the side of the player's square body: walls, doors and the push wall keep this far away.
inline constexpr fixed PLAYERSIZE = 0x5800;

extern int32_t thrustspeed; // the speed asked for by this frame's moves, before the limit
extern int16_t anglefrac;   // turning input not yet turned into whole degrees
extern uint16_t plux;       // the player's position in tiles with 8 fraction bits
extern uint16_t pluy;
extern int32_t funnyticount; // tics since the player last moved (second edition's idle faces)

void SpawnPlayer(int tilex, int tiley, int dir);
void ControlMovement(objstruct* ob);
void Thrust(int angle, int32_t speed);
// Once the episode end has begun on the exit tile, the player turns north and backs this far past
// the north edge of his cell, walls or not; his cell stays where it was.
inline constexpr fixed VICTORY_WALK = 0x53000;
void VictorySpin();
