// The painters of the set: pictures, fonts, wall textures and sprite shapes, each from a short
// description, all drawn in code.
#pragma once

#include "canvas.h"
#include "graphics_plan.h"

#include <cstdint>
#include <vector>

Canvas PaintPicture(const PictureRole& role, bool firstEdition);

// Font n (0 or 1) as a font chunk: proportional letters, the cursor glyph at 128 and the
// fixed-width digits from 129.
std::vector<uint8_t> BuildFont(int n);

// The 72 tiles of 8 x 8 (window borders and the like), in the tile chunk's layout; and the masked
// tiles.
std::vector<uint8_t> BuildTiles();
std::vector<uint8_t> BuildMaskedTiles();

// Wall page `page` (0 to 133): the two pages of each wall code, then the eight door pages.
Canvas PaintWall(int page);

// The shared colours of the fortress.
namespace colours {
inline constexpr Rgb stone{118, 116, 110}, darkStone{70, 68, 66}, brick{150, 62, 44},
    wood{128, 82, 44}, metal{104, 118, 132}, gold{236, 190, 40}, silver{200, 206, 214},
    banner{40, 78, 150}, skin{220, 168, 120}, green{60, 120, 60}, uniformGrey{110, 112, 96},
    black{0, 0, 0}, white{255, 255, 255}, red{200, 30, 30}, sky{20, 24, 60};
}
