/*
 * Packs a 64 x 64 canvas into bytes: the first and last drawn columns, a table of column offsets,
 * then each column's texels and posts, whose position is patched into the table once known.
 */
#include "sprites.h"

#include "base/bytes.h"

#include <algorithm>

std::vector<uint8_t> SpritePage(const Canvas& shape) {
    int left = 64, right = -1;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            if (shape.At(x, y) != SPRITE_CLEAR) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ByteWriter page;
    if (right < 0) { // nothing to draw
        // Left 1 above right 0 gives an empty range of columns.
        page.U16(1);
        page.U16(0);
        return page.Take();
    }
    int columns = right - left + 1;
    page.U16(uint16_t(left));
    page.U16(uint16_t(right));
    size_t offsetsAt = page.Size();
    for (int i = 0; i < columns; ++i)
        page.U16(0); // the column offsets, filled in below
    // Each column: the texels of its runs, then its post list pointing at them.
    for (int x = left; x <= right; ++x) {
        struct Run {
            int start, end;
            size_t base;
        };
        std::vector<Run> runs;
        for (int y = 0; y < 64;) {
            while (y < 64 && shape.At(x, y) == SPRITE_CLEAR)
                ++y;
            if (y == 64)
                break;
            int start = y;
            while (y < 64 && shape.At(x, y) != SPRITE_CLEAR)
                ++y;
            runs.push_back({start, y, page.Size()});
            for (int r = start; r < y; ++r)
                page.U8(shape.At(x, r));
        }
        // A blank column between the bounds has no runs, so its offset leads straight to the
        // closing zero.
        page.WriteAt(offsetsAt + 2 * size_t(x - left), uint16_t(page.Size()));
        for (const Run& run : runs) {
            page.U16(uint16_t(run.end * 2));
            // Texels at 200 for a run from row 10 store 190; base 6 with start 60 gives -54, hence
            // signed.
            page.I16(int16_t(run.base - run.start)); // row r's texel at texelbase + r
            page.U16(uint16_t(run.start * 2));
        }
        // A run's end is at least 1, so zero can only close the list.
        page.U16(0);
    }
    return page.Take();
}
