// What the view sees of the world beside the walls: the statics and actors on tiles the rays
// reached, projected, handed to the pick-up when within reach, and drawn far to near; and the
// player's weapon over it all.
#pragma once

#include "view/compose.h"

struct statstruct;

// Collects and draws the statics and actors. It writes what it finds back into the actors it
// sees (awake, the on-screen flag, depth, side, column and height), which the world reads in the
// next frame, and gives each pick-up item within reach to `pickup`.
void DrawScaleds(const ViewLayers& layers, void (*pickup)(statstruct*));

void DrawPlayerWeapon(const ViewLayers& layers);
