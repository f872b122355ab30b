#include "world/level/push_wall.h"

uint16_t pwallstate;
uint16_t pwallpos;
uint16_t pwallx;
uint16_t pwally;
uint8_t pwalldir;
uint8_t pwalltile;
