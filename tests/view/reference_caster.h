// The rays cast the plain way, one global at a time in the order the rules take them: every
// examination, door leaf, push-wall face and post of the frame spelled out on its own. It shares
// nothing with the view's caster but the tables, so that a misreading of the rules in one of the
// two shows as a difference between them.
#pragma once

#include <cstdint>
#include <vector>

#include "view/ray_caster.h"
#include "view/view_scene.h"

namespace reference {

// What one view column shows: its wall height, and the page and texture column (its byte offset
// in the page, column x 64) of the post drawn there.
struct CastColumn {
    int32_t height = -1;
    int page = -1;
    int texture = -1;
};

struct WallCast {
    std::vector<CastColumn> columns;
    MapGrid<uint8_t> spotvis{0};
    int minWallHeight = 0;
};

// Casts every column of `view` across `floor`; door and frame pages count back from
// `spriteStart`.
WallCast CastWalls(const RayView& view, const view_test::Floor& floor, int spriteStart);

} // namespace reference
