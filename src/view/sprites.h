// Sprites: the shape format of a sprite page, projecting statics and actors into the view,
// choosing an actor's view of eight, and drawing shapes scaled and hidden behind nearer walls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/fixed.h"
#include "view/canvas.h"
#include "view/page_set.h"

struct objstruct;

// A sprite page laid out as its 64 x 64 cell: which texels each column draws.
struct SpriteShape {
    int leftcolumn = 0;
    int rightcolumn = -1;                           // below leftcolumn: nothing to draw
    std::array<std::array<uint8_t, 64>, 64> texels; // [column][row], valid where opaque
    std::array<uint64_t, 64> opaque{};              // [column], bit `row`

    bool Opaque(int column, int row) const { return (opaque[column] >> row) & 1; }
};

// Nothing for a page whose columns, posts or texels lie outside it or outside the cell.
std::optional<SpriteShape> ParseSprite(std::span<const uint8_t> page);
// The same into `shape`: false for a damaged page.
bool ParseSpriteInto(std::span<const uint8_t> page, SpriteShape& shape);

// The view variables that projection reads.
struct SpriteView {
    fixed viewx = 0, viewy = 0;
    fixed viewsin = 0, viewcos = 0;
    int centerx = 0;
    int32_t scale = 0;
    int32_t heightnumerator = 0;
};

struct Projected {
    fixed depth;
    fixed lateral;
    int projx;      // valid when projheight is not 0
    int projheight; // 0: too near to draw
};

// A tile's centre, pushed back by `pullback` (statics stand a little behind their centre, actors
// more): depth along the view direction, offset to the side, and the screen column and height.
Projected Project(const SpriteView& v, fixed x, fixed y, fixed pullback);

// Whether a static at this projection is within the player's reach.
constexpr bool WithinReach(const Projected& p) {
    return p.depth < 0x10000 && p.lateral > -0x8000 && p.lateral < 0x8000;
}

// The view of eight that an actor at `projx` shows a viewer looking at `viewangle`.
int CalcRotate(const objstruct& ob, int viewangle, int centerx);

// Draws a shape centred on column `xcenter` and the view's middle row, `height` in wall-height
// units; screen columns where a wall is nearer (taller) stay wall.
void ScaleShape(const Canvas& view, const int32_t* wallheight, const SpriteShape& shape,
                int xcenter, int height);
// Draws a shape `height` pixels tall over everything (the player's weapon).
void SimpleScaleShape(const Canvas& view, const SpriteShape& shape, int xcenter, int height);

// The checked shape of sprite `sprite`, valid until the next call; ends through Quit for a page
// that is not a valid shape. An absent page has no columns.
const SpriteShape& LoadSpriteShape(const PageSet& pages, int sprite);
