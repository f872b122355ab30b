#include "view/floor_ceiling.h"

#include <algorithm>
#include <array>

namespace {

// The pages that the plane names, each checked the first time the frame uses it.
class PageTable {
public:
    explicit PageTable(const PageSet& pages) : pages_(pages) {}
    const uint8_t* Get(int page) {
        const uint8_t* texels = texels_[page];
        if (!texels)
            texels = texels_[page] = WallPage(pages_, page);
        return texels;
    }

private:
    const PageSet& pages_;
    std::array<const uint8_t*, 256> texels_{};
};

// A coordinate that moves by `step` from each pixel of a row to the next.
struct Walk {
    fixed at;
    fixed step;
    // Pixels from here that stay in the same tile along this coordinate (at least 1).
    int InTile() const {
        if (step == 0)
            return 1 << 30;
        const int64_t edge = step > 0 ? (int64_t{at >> TILESHIFT} + 1) << TILESHIFT
                                      : (int64_t{at >> TILESHIFT} << TILESHIFT) - 1;
        const int64_t n = (edge - at + step - (step > 0 ? 1 : -1)) / step;
        return n < 1 ? 1 : static_cast<int>(std::min<int64_t>(n, 1 << 30));
    }
};

// Texels of one tile's pages along a run of pixels of the same tile, where no wall covers them.
template <bool withCeiling, bool withFloor>
void PaintRun(const int32_t* wallheight, int y, int x, int end, uint8_t* ceilingRow,
              uint8_t* floorRow, const uint8_t* ceiling, const uint8_t* floor, Walk& u, Walk& v) {
    for (; x < end; ++x, u.at += u.step, v.at += v.step) {
        if ((wallheight[x] >> 3) > y)
            continue;
        const int k = 63 + ((u.at >> 4) & 0xFC0) - ((v.at >> 10) & 63);
        if constexpr (withCeiling)
            ceilingRow[x] = ceiling[k];
        if constexpr (withFloor)
            floorRow[x] = floor[k];
    }
}

// One row pair, tile by tile: the plane word and its pages are looked up once for each run of
// pixels that lie on the same tile.
void PaintRow(const int32_t* wallheight, int y, int width, uint8_t* ceilingRow, uint8_t* floorRow,
              const uint16_t* plane, PageTable& table, Walk u, Walk v) {
    for (int x = 0; x < width;) {
        const int end = std::min({width, x + u.InTile(), x + v.InTile()});
        const uint16_t t = plane[(63 - ((v.at >> 16) & 63)) * 64 + ((u.at >> 16) & 63)];
        const int c = t >> 8, f = t & 0xFF;
        const uint8_t* ceiling = c ? table.Get(c) : nullptr;
        const uint8_t* floor = f ? table.Get(f) : nullptr;
        if (ceiling && floor)
            PaintRun<true, true>(wallheight, y, x, end, ceilingRow, floorRow, ceiling, floor, u, v);
        else if (ceiling)
            PaintRun<true, false>(wallheight, y, x, end, ceilingRow, floorRow, ceiling, floor, u,
                                  v);
        else if (floor)
            PaintRun<false, true>(wallheight, y, x, end, ceilingRow, floorRow, ceiling, floor, u,
                                  v);
        else {
            u.at += u.step * (end - x);
            v.at += v.step * (end - x);
        }
        x = end;
    }
}

} // namespace

void DrawFloorAndCeiling(const Canvas& view, const FloorView& v, const uint16_t* plane,
                         const PageSet& pages) {
    const int h = view.height >> 1, w = view.width >> 1;
    const int firstOffset = std::max(1, v.minWallHeight >> 3);
    PageTable table(pages);
    for (int y = firstOffset; y < h; ++y) {
        uint8_t* ceilingRow = view.Row(h - 1 - y);
        uint8_t* floorRow = view.Row(h + y);
        // The row's distance: where a wall's half-height is y pixels.
        const int32_t q = v.heightnumerator / y;
        const fixed d = q * 32;
        const auto g = static_cast<fixed>((int64_t{q} << 13) / view.width / 175);
        const fixed du = FixedMul(g, v.viewsin);
        const fixed dv = -FixedMul(g, v.viewcos);
        // x east, and the negated y so that v grows northward.
        const fixed u = v.viewx + FixedMul(d, v.viewcos) - du * w;
        const fixed vn = FixedMul(d, v.viewsin) - v.viewy - w * dv;
        PaintRow(v.wallheight, y, view.width, ceilingRow, floorRow, plane, table, {u, du},
                 {vn, dv});
    }
}
