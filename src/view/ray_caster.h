// The ray caster: one ray per view column across the 64 x 64 grid, from the view point to the
// first wall, door leaf or push-wall face it meets. It leaves each column's wall height and the
// texture column to draw there, and marks in `spotvis` every tile a ray passed through.
#pragma once

#include <cstdint>

#include "base/fixed.h"
#include "view/page_set.h"
#include "world/level/grids.h"

// What the caster sees of the moving push wall; `pos` is how far it has left tile (x, y), in
// 1/64 tile, towards `dir` (0 north, 1 east, 2 south, 3 west).
struct PushWallView {
    int x = 0, y = 0;
    int dir = 0;
    int pos = 0;
    int tile = 0; // its wall code
};

struct WallScene {
    const MapGrid<uint8_t>* tilemap = nullptr;
    MapGrid<uint8_t>* spotvis = nullptr;    // gains marks
    const uint16_t* doorposition = nullptr; // 64 doors, 0 shut to 0xFFFF open
    const uint8_t* doorlock = nullptr;      // 64 doors' lock kinds
    PushWallView pwall;
    PageSet pages;
};

// The view variables that the rays are cast with.
struct RayView {
    fixed viewx = 0, viewy = 0;
    fixed viewsin = 0, viewcos = 0;
    int midangle = 0; // the centre line's fine angle
    int viewwidth = 0, viewheight = 0;
    int32_t heightnumerator = 0;
    const int16_t* pixelangle = nullptr;
};

// One entry per view column.
struct WallColumns {
    int32_t* wallheight;
    const uint8_t** postsource; // the 64 texels of the column's texture column
};

// Casts every column; returns the smallest wall height computed this frame (`min_wallheight`).
int CastWalls(const RayView& view, const WallScene& scene, WallColumns out);

// The depth of a point along the view direction turned into a wall height; nearer than MINDIST
// counts as MINDIST.
int WallHeightAt(const RayView& view, fixed x, fixed y);
