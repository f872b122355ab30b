// The player's movement state that the enemies and the play loop read.
#include "world/player/player_movement.h"

int32_t thrustspeed;
int16_t anglefrac;
uint16_t plux;
uint16_t pluy;
int32_t funnyticount;
