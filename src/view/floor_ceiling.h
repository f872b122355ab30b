// Textured floors and ceilings: each tile may name a wall page to paint on the ceiling above it and
// one for the floor below it, in the map's third plane. Painted row by row from the horizon out,
// wherever no wall covers the pixel.
#pragma once

#include <cstdint>

#include "base/fixed.h"
#include "view/canvas.h"
#include "view/page_set.h"

struct FloorView {
    fixed viewx = 0, viewy = 0;
    fixed viewsin = 0, viewcos = 0;
    int32_t heightnumerator = 0;
    const int32_t* wallheight = nullptr; // one per view column
    int minWallHeight = 0;               // the smallest of them
};

// `plane` holds 64 x 64 words, row after row: the ceiling's page in the high byte, the floor's in
// the low byte, 0 for none.
void DrawFloorAndCeiling(const Canvas& view, const FloorView& v, const uint16_t* plane,
                         const PageSet& pages);
