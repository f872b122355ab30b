#include "view/floor_ceiling.h"

#include <algorithm>

namespace {

// Fetches a page only when its number changes.
class PageCache {
public:
    explicit PageCache(const PageSet& pages) : pages_(pages) {}
    const uint8_t* Get(int page) {
        if (page != number_) {
            texels_ = WallPage(pages_, page);
            number_ = page;
        }
        return texels_;
    }

private:
    const PageSet& pages_;
    int number_ = -1;
    const uint8_t* texels_ = nullptr;
};

} // namespace

void DrawFloorAndCeiling(const Canvas& view, const FloorView& v, const uint16_t* plane,
                         const PageSet& pages) {
    const int h = view.height >> 1, w = view.width >> 1;
    const int firstOffset = std::max(1, v.minWallHeight >> 3);
    PageCache ceilings(pages), floors(pages);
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
        fixed u = v.viewx + FixedMul(d, v.viewcos) - du * w;
        fixed vn = FixedMul(d, v.viewsin) - v.viewy - w * dv;
        for (int x = 0; x < view.width; ++x, u += du, vn += dv) {
            if ((v.wallheight[x] >> 3) > y)
                continue;
            const uint16_t t = plane[(63 - ((vn >> 16) & 63)) * 64 + ((u >> 16) & 63)];
            if (t == 0)
                continue;
            const int k = 63 + ((u >> 4) & 0xFC0) - ((vn >> 10) & 63);
            if (t >> 8)
                ceilingRow[x] = ceilings.Get(t >> 8)[k];
            if (t & 0xFF)
                floorRow[x] = floors.Get(t & 0xFF)[k];
        }
    }
}
