/*
 * Defines the floor's shared grids and gives bounds-checked access to plane words, stored row by
 * row: cell (1, 2) is word 2 * 64 + 1 = 129.
 */
#include "world/level/grids.h"

#include "engine/data/maps.h"

MapGrid<uint8_t> tilemap(OUTSIDE_WALL);
MapGrid<actorcell> actorat(actorcell::Code(OUTSIDE_WALL));
MapGrid<uint8_t> spotvis(0);

int32_t ffDataTopLeft;
int32_t ffDataTopRight;
int32_t ffDataBottomRight;
int32_t ffDataBottomLeft;

uint16_t MapWord(int plane, int x, int y) {
    return InsideMap(x, y) ? mapsegs[plane][y * MAPSIZE + x] : 0;
}

void SetMapWord(int plane, int x, int y, uint16_t word) {
    if (InsideMap(x, y))
        mapsegs[plane][y * MAPSIZE + x] = word;
}
