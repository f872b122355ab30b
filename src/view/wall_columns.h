// Draws the view's columns after the rays are cast: each column's wall, centred on the middle row
// and scaled from the 64 texels of its texture column, with the flat ceiling colour above it and
// the floor colour below.
#pragma once

#include <cstdint>

#include "view/canvas.h"

// The rows a wall of `wallheight` covers in its column: [top, bottom).
struct WallSpan {
    int top;
    int bottom;
};
inline WallSpan WallSpanOf(int32_t wallheight, int viewheight) {
    const int half = viewheight / 2;
    const int h = wallheight >> 3;
    if (h <= 0)
        return {half, half};
    return {half - h < 0 ? 0 : half - h, half + h > viewheight ? viewheight : half + h};
}

// The texel of a wall column of half-height h (> 0) shown `n` rows above its bottom row: 64
// texels spread over 2h rows, drawn from the last texel upwards.
inline int WallTexel(int n, int h) {
    return 63 - 32 * n / h;
}

void DrawWallColumns(const Canvas& view, const int32_t* wallheight,
                     const uint8_t* const* postsource, uint8_t ceiling, uint8_t floor);
