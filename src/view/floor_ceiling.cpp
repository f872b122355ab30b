#include "view/floor_ceiling.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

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

// Columns are looked at in blocks: a row nearer the horizon than every wall of a block is
// covered there, and one beyond them all needs no wall test.
constexpr int BLOCK = 16;

struct BlockHeights {
    int lowest; // of the block's walls' half-heights
    int highest;
};

// Texels of one tile's pages from pixel x on, up to `end` or as long as the row stays on that
// tile, where no wall covers them; returns the first pixel past the run.
template <bool testWalls, bool withCeiling, bool withFloor>
int PaintRun(const int32_t* wallheight, int y, int x, int end, uint8_t* ceilingRow,
             uint8_t* floorRow, const uint8_t* ceiling, const uint8_t* floor, Walk& u, Walk& v) {
    const int tileU = u.at >> TILESHIFT, tileV = v.at >> TILESHIFT;
    for (; x < end; ++x, u.at += u.step, v.at += v.step) {
        if ((u.at >> TILESHIFT) != tileU || (v.at >> TILESHIFT) != tileV)
            break;
        if constexpr (testWalls)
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

// The pixels from x on that a wall covers; returns the first one it does not.
int SkipCovered(const int32_t* wallheight, int y, int x, int end, Walk& u, Walk& v) {
    int first = x;
    while (first < end && (wallheight[first] >> 3) > y)
        ++first;
    u.at += u.step * (first - x);
    v.at += v.step * (first - x);
    return first;
}

// The tile is looked up at the first pixel that it paints: a tile that only covered pixels fall
// on is never read, so its word may name any page, as maps do under solid walls.
template <bool testWalls>
int PaintTile(const int32_t* wallheight, int y, int x, int end, uint8_t* ceilingRow,
              uint8_t* floorRow, const uint16_t* plane, PageTable& table, Walk& u, Walk& v) {
    if constexpr (testWalls) {
        x = SkipCovered(wallheight, y, x, end, u, v);
        if (x == end)
            return x;
    }
    const uint16_t t = plane[(63 - ((v.at >> 16) & 63)) * 64 + ((u.at >> 16) & 63)];
    const int c = t >> 8, f = t & 0xFF;
    const uint8_t* ceiling = c ? table.Get(c) : nullptr;
    const uint8_t* floor = f ? table.Get(f) : nullptr;
    if (ceiling && floor)
        return PaintRun<testWalls, true, true>(wallheight, y, x, end, ceilingRow, floorRow, ceiling,
                                               floor, u, v);
    if (ceiling)
        return PaintRun<testWalls, true, false>(wallheight, y, x, end, ceilingRow, floorRow,
                                                ceiling, floor, u, v);
    if (floor)
        return PaintRun<testWalls, false, true>(wallheight, y, x, end, ceilingRow, floorRow,
                                                ceiling, floor, u, v);
    return PaintRun<testWalls, false, false>(wallheight, y, x, end, ceilingRow, floorRow, ceiling,
                                             floor, u, v);
}

// One row pair, block by block and within a block tile by tile: the plane word and its pages are
// looked up once for each run of pixels that lie on the same tile.
void PaintRow(const int32_t* wallheight, const BlockHeights* blocks, int y, int width,
              uint8_t* ceilingRow, uint8_t* floorRow, const uint16_t* plane, PageTable& table,
              Walk u, Walk v) {
    for (int x = 0; x < width;) {
        const BlockHeights& block = blocks[x / BLOCK];
        const int end = std::min(width, (x / BLOCK + 1) * BLOCK);
        if (y < block.lowest) {
            u.at += u.step * (end - x);
            v.at += v.step * (end - x);
            x = end;
        } else if (y < block.highest) {
            x = PaintTile<true>(wallheight, y, x, end, ceilingRow, floorRow, plane, table, u, v);
        } else {
            x = PaintTile<false>(wallheight, y, x, end, ceilingRow, floorRow, plane, table, u, v);
        }
    }
}

} // namespace

void DrawFloorAndCeiling(const Canvas& view, const FloorView& v, const uint16_t* plane,
                         const PageSet& pages) {
    const int h = view.height >> 1, w = view.width >> 1;
    const int firstOffset = std::max(1, v.minWallHeight >> 3);
    PageTable table(pages);
    static std::vector<BlockHeights> blocks;
    blocks.assign(static_cast<size_t>((view.width + BLOCK - 1) / BLOCK), {INT32_MAX, INT32_MIN});
    for (int x = 0; x < view.width; ++x) {
        auto& b = blocks[x / BLOCK];
        b.lowest = std::min(b.lowest, v.wallheight[x] >> 3);
        b.highest = std::max(b.highest, v.wallheight[x] >> 3);
    }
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
        PaintRow(v.wallheight, blocks.data(), y, view.width, ceilingRow, floorRow, plane, table,
                 {u, du}, {vn, dv});
    }
}
