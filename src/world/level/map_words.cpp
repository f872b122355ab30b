/*
 * Reads and writes single words of the map planes; off the map a read gives 0 and a write does
 * nothing.
 */
#include "engine/data/maps.h"
#include "world/level/grids.h"

uint16_t MapWord(int plane, int x, int y) {
    return InsideMap(x, y) ? mapsegs[plane][y * MAPSIZE + x] : 0;
}

void SetMapWord(int plane, int x, int y, uint16_t word) {
    if (InsideMap(x, y))
        mapsegs[plane][y * MAPSIZE + x] = word;
}
