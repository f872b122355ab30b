/*
 * Decodes sprite pages into shapes, projects world points into the view, picks an actor's rotation
 * and draws scaled shapes. Both scaling functions end in DrawShape, which works out the screen
 * columns of each texture column, drops those behind walls, and hands the rest to a RowPainter
 * that paints one texture row at a time. The painter and the shape that LoadSpriteShape returns
 * are single shared objects, so sprites must be loaded and drawn one after another.
 */
#include "view/sprites.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/bytes.h"
#include "base/quit.h"
#include "world/actors/actor.h"

namespace {

constexpr int CELL = 64;

// Reads a little-endian 16-bit value; the caller must have checked that both bytes lie in the
// page.
uint16_t Word(std::span<const uint8_t> page, size_t at) {
    return static_cast<uint16_t>(page[at] | page[at + 1] << 8);
}

// The screen columns of one texture column, already clipped to the view.
struct ColumnSpan {
    int first, end;
};

// Draws the rows of one texture row over the prepared line of screen columns, in runs. The
// screen columns that show anything are kept as segments of equal texture column, so that a line
// is filled segment by segment however wide the sprite is drawn.
class RowPainter {
public:
    // `line_` is indexed by x - firstColumn. The vectors keep their capacity from sprite to
    // sprite, which saves allocations.
    void Begin(int firstColumn, int endColumn) {
        first_ = firstColumn;
        line_.resize(static_cast<size_t>(endColumn - firstColumn));
        segments_.clear();
    }
    // Screen column x shows texture column c; called left to right.
    void SetSource(int x, int c) {
        // A segment grows only while columns adjoin, so a screen column hidden by a wall splits it
        // in two.
        if (!segments_.empty() && segments_.back().column == c && segments_.back().end == x)
            ++segments_.back().end;
        else
            segments_.push_back({x, x + 1, c});
    }

    // Builds the texture row once in `line_`, then copies it to each screen row it covers.
    // Transparent segments get no run, so bytes left in `line_` by earlier rows are not copied.
    void PaintRow(const Canvas& view, const SpriteShape& shape, int j, int firstRow, int endRow) {
        runs_.clear();
        for (const auto& seg : segments_) {
            if (!shape.Opaque(seg.column, j))
                continue;
            std::memset(line_.data() + (seg.first - first_), shape.texels[seg.column][j],
                        static_cast<size_t>(seg.end - seg.first));
            // Adjoining segments of different texture columns merge into one run and are copied
            // together.
            if (!runs_.empty() && runs_.back().end == seg.first)
                runs_.back().end = seg.end;
            else
                runs_.push_back({seg.first, seg.end});
        }
        for (int row = firstRow; row < endRow; ++row) {
            uint8_t* dst = view.Row(row);
            for (const auto& run : runs_)
                std::memcpy(dst + run.first, line_.data() + (run.first - first_),
                            static_cast<size_t>(run.end - run.first));
        }
    }

private:
    struct Segment {
        int first, end;
        int column;
    };
    int first_ = 0;
    std::vector<uint8_t> line_;
    std::vector<Segment> segments_;
    std::vector<ColumnSpan> runs_;
};

RowPainter painter;

// The square of side 2s centred on (xcenter, the middle row), drawn in rows; `wallheight` null
// for no wall test.
void DrawShape(const Canvas& view, const int32_t* wallheight, const SpriteShape& shape, int xcenter,
               int s, int height) {
    if (shape.leftcolumn > shape.rightcolumn)
        return;
    const int p = 2 * s;
    const int top = view.height / 2 - s;
    const int left = xcenter - s;

    // Which texture column each screen column shows.
    int firstX = view.width, endX = 0;
    ColumnSpan spans[CELL];
    int lastColumn = shape.leftcolumn - 1;
    for (int c = shape.leftcolumn; c <= shape.rightcolumn; ++c) {
        // Each column ends where the next begins, so scaling leaves no gaps or overlaps. With s =
        // 25, p is 50: column 0 spans 0 to 0 and is skipped, column 1 spans 0 to 1, and column 32
        // starts at 25, the centre.
        int x0 = left + ((p * c) >> 6);
        int x1 = left + ((p * (c + 1)) >> 6);
        if (x0 >= view.width)
            break;
        // Entries of `spans` past `lastColumn` stay uninitialised, so the later loop must stop
        // there.
        lastColumn = c;
        spans[c] = {0, 0};
        if (x1 <= x0 || x1 <= 0)
            continue;
        x0 = std::max(x0, 0);
        const bool cut = x1 > view.width;
        x1 = std::min(x1, view.width);
        spans[c] = {x0, x1};
        firstX = std::min(firstX, x0);
        endX = std::max(endX, x1);
        // This column already reaches past the right edge, so none after it can show.
        if (cut)
            break;
    }
    if (firstX >= endX)
        return;
    painter.Begin(firstX, endX);
    // A wall hides the sprite only where it is strictly taller; at equal heights the sprite wins.
    for (int c = shape.leftcolumn; c <= lastColumn; ++c)
        for (int x = spans[c].first; x < spans[c].end; ++x)
            if (!wallheight || wallheight[x] <= height)
                painter.SetSource(x, c);

    for (int j = 0; j < CELL; ++j) {
        const int r0 = std::max(top + ((p * j) >> 6), 0);
        const int r1 = std::min(top + ((p * (j + 1)) >> 6), view.height);
        if (r0 < r1)
            painter.PaintRow(view, shape, j, r0, r1);
    }
}

} // namespace

std::optional<SpriteShape> ParseSprite(std::span<const uint8_t> page) {
    SpriteShape shape;
    if (!ParseSpriteInto(page, shape))
        return std::nullopt;
    return shape;
}

bool ParseSpriteInto(std::span<const uint8_t> page, SpriteShape& shape) {
    // Clearing the bits is enough to reuse a shape: old texels remain, but none counts as valid.
    // After a failure the shape may be partly filled.
    shape.opaque.fill(0);
    shape.leftcolumn = 0;
    shape.rightcolumn = -1;
    if (page.empty())
        return true; // an absent page draws nothing
    if (page.size() < 4)
        return false;
    shape.leftcolumn = Word(page, 0);
    shape.rightcolumn = Word(page, 2);
    if (shape.leftcolumn > shape.rightcolumn)
        return true;
    if (shape.rightcolumn >= CELL)
        return false;
    // After the two column numbers comes one 16-bit offset per column, pointing to that column's
    // posts.
    const size_t columns = static_cast<size_t>(shape.rightcolumn - shape.leftcolumn + 1);
    if (4 + 2 * columns > page.size())
        return false;
    for (size_t i = 0; i < columns; ++i) {
        const int c = shape.leftcolumn + static_cast<int>(i);
        size_t at = Word(page, 4 + 2 * i);
        // Each post is three words: twice the end row, a texel base and twice the start row. `at`
        // grows by 6 each time, so a list without an end mark runs into the size check.
        for (;;) {
            // The end mark is a single word, so the full six bytes are required only once the post
            // proves real.
            if (at + 2 > page.size())
                return false;
            const int end = Word(page, at) / 2;
            if (end == 0)
                break;
            if (at + 6 > page.size())
                return false;
            // The base is signed because it is counted from row 0, not from the start row. With
            // words 40, 790 and 20, rows 10 to 19 come from bytes 800 to 809.
            const int base = static_cast<int16_t>(Word(page, at + 2));
            const int start = Word(page, at + 4) / 2;
            // Keeps the row index and the bit shift below 64.
            if (end > CELL)
                return false;
            for (int j = start; j < end; ++j) {
                const int texel = base + j;
                if (texel < 0 || static_cast<size_t>(texel) >= page.size())
                    return false;
                shape.texels[c][j] = page[static_cast<size_t>(texel)];
                shape.opaque[c] |= uint64_t{1} << j;
            }
            at += 6;
        }
    }
    return true;
}

const SpriteShape& LoadSpriteShape(const PageSet& pages, int sprite) {
    static SpriteShape shape;
    const int page = pages.spriteStart + sprite;
    if (!ParseSpriteInto(PageBytes(pages, page), shape))
        Quit("Sprite page %i is damaged: its posts lie outside it", page);
    return shape;
}

// Rotates the offset from the view point into depth and sideways distance. `pullback` is
// subtracted from the depth, so a larger value draws the sprite nearer and taller.
Projected Project(const SpriteView& v, fixed x, fixed y, fixed pullback) {
    const fixed gx = x - v.viewx, gy = y - v.viewy;
    Projected p{};
    p.depth = FixedMul(gx, v.viewcos) - FixedMul(gy, v.viewsin) - pullback;
    p.lateral = FixedMul(gy, v.viewcos) + FixedMul(gx, v.viewsin);
    // Nearer points keep column and height 0. The bound also keeps the divisor at 0x58 or more;
    // doubling the depth from 0x10000 to 0x20000 halves the height.
    if (p.depth >= 0x5800) {
        p.projx = static_cast<int16_t>(v.centerx + int64_t{p.lateral} * v.scale / p.depth);
        p.projheight = v.heightnumerator / (p.depth >> 8);
    }
    return p;
}

int CalcRotate(const objstruct& ob, int viewangle, int centerx) {
    const int base =
        ob.kind == KIND_ROCKET || ob.kind == KIND_HROCKET ? ob.angledeg : dirangle[ob.heading];
    // Corrects the view angle by one degree for every 8 columns the actor stands off centre.
    const int angle = viewangle + (centerx - ob.projx) / 8 - base - 180;
    // Adding 22 centres each 45-degree sector on its view, and the second modulo lifts negative
    // results. For a centred actor and view angle 90, a facing of 270 gives 22 and view 0, while
    // 90 gives 202 and view 4.
    const int a = ((angle + 22) % 360 + 360) % 360;
    if (ob.curstate->viewmode == VM_PAIN)
        return 0;
    return a / 45;
}

void ScaleShape(const Canvas& view, const int32_t* wallheight, const SpriteShape& shape,
                int xcenter, int height) {
    // Wall heights count four to a pixel and s is half the side, hence the shift by 3: height 256
    // gives a 64-pixel square, and below 8 nothing is drawn.
    const int s = height >> 3;
    if (s == 0)
        return;
    DrawShape(view, wallheight, shape, xcenter, s, height);
}

void SimpleScaleShape(const Canvas& view, const SpriteShape& shape, int xcenter, int height) {
    // Here the height is in pixels, and an odd one loses a pixel: 65 gives s = 32 and a 64-pixel
    // square.
    DrawShape(view, nullptr, shape, xcenter, height >> 1, height);
}
