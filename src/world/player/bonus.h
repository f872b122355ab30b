// What happens when the player reaches a pick-up item: its effect, its sound and the white flash.
// Items the player cannot use stay where they are.
#pragma once

#include <cstdint>

#include "base/fixed.h"

struct statstruct;

// Second edition: the goal item was taken, where the player stood and faced then; the game loop
// goes on from there on the hidden floor.
extern bool drunvaldflag;
extern fixed drunvaldx;
extern fixed drunvaldy;
extern int16_t drunvaldangle;

// Takes the item if the player can use it; a taken item's sprite becomes -1.
void GetBonus(statstruct* check);
