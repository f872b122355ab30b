// What the view reads of the current map beside the grids: its number and, in builds with
// textured floors, the third plane's floor and ceiling pages.
#pragma once

#include <cstdint>

int CurrentMap();
// Null in builds without textured floors.
const uint16_t* FloorCeilingPlane();
