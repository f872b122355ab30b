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
};

// Texels of one tile's pages from pixel x on, for as long as the row stays on that tile, where no
// wall covers them; returns the first pixel past the run.
template <bool withCeiling, bool withFloor>
int PaintRun(const int32_t* wallheight, int y, int x, int width, uint8_t* ceilingRow,
             uint8_t* floorRow, const uint8_t* ceiling, const uint8_t* floor, Walk& u, Walk& v) {
    const int tileU = u.at >> TILESHIFT, tileV = v.at >> TILESHIFT;
    for (; x < width; ++x, u.at += u.step, v.at += v.step) {
        if ((u.at >> TILESHIFT) != tileU || (v.at >> TILESHIFT) != tileV)
            break;
        if ((wallheight[x] >> 3) > y)
            continue;
        const int k = 63 + ((u.at >> 4) & 0xFC0) - ((v.at >> 10) & 63);
        if constexpr (withCeiling)
            ceilingRow[x] = ceiling[k];
        if constexpr (withFloor)
            floorRow[x] = floor[k];
    }
    return x;
}

// One row pair, tile by tile: the plane word and its pages are looked up once for each run of
// pixels that lie on the same tile.
void PaintRow(const int32_t* wallheight, int y, int width, uint8_t* ceilingRow, uint8_t* floorRow,
              const uint16_t* plane, PageTable& table, Walk u, Walk v) {
    for (int x = 0; x < width;) {
        const uint16_t t = plane[(63 - ((v.at >> 16) & 63)) * 64 + ((u.at >> 16) & 63)];
        const int c = t >> 8, f = t & 0xFF;
        const uint8_t* ceiling = c ? table.Get(c) : nullptr;
        const uint8_t* floor = f ? table.Get(f) : nullptr;
        if (ceiling && floor)
            x = PaintRun<true, true>(wallheight, y, x, width, ceilingRow, floorRow, ceiling, floor,
                                     u, v);
        else if (ceiling)
            x = PaintRun<true, false>(wallheight, y, x, width, ceilingRow, floorRow, ceiling, floor,
                                      u, v);
        else if (floor)
            x = PaintRun<false, true>(wallheight, y, x, width, ceilingRow, floorRow, ceiling, floor,
                                      u, v);
        else
            x = PaintRun<false, false>(wallheight, y, x, width, ceilingRow, floorRow, ceiling,
                                       floor, u, v);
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
