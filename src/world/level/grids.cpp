#include "world/level/grids.h"

MapGrid<uint8_t> tilemap(OUTSIDE_WALL);
MapGrid<actorcell> actorat(actorcell::Code(OUTSIDE_WALL));
MapGrid<uint8_t> spotvis(0);

int32_t ffDataTopLeft;
int32_t ffDataTopRight;
int32_t ffDataBottomRight;
int32_t ffDataBottomLeft;
