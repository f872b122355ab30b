#include "art.h"

#include <encoders/graphics_files.h>

#include <algorithm>

namespace {

// Tile t of the window border set: 0 to 7 are the corners and edges of a text window, raised
// in a warm grey; the rest are plain fills in the palette's grey ramp.
Canvas Tile(int t) {
    Canvas c(8, 8, 15);
    Rgb face{170, 160, 140};
    uint8_t light = Nearest(Lit(face, 1.4)), dark = Nearest(Lit(face, 0.5)), mid = Nearest(face);
    c.Fill(0, 0, 8, 8, mid);
    bool top = t <= 2, bottom = t >= 5 && t <= 7, left = t == 0 || t == 3 || t == 5,
         right = t == 2 || t == 4 || t == 7;
    if (t > 7) {
        c.Fill(0, 0, 8, 8, uint8_t(16 + (t % 16)));
        return c;
    }
    if (top)
        c.Fill(0, 0, 8, 2, light);
    if (left)
        c.Fill(0, 0, 2, 8, light);
    if (bottom)
        c.Fill(0, 6, 8, 2, dark);
    if (right)
        c.Fill(6, 0, 2, 8, dark);
    return c;
}

std::vector<uint8_t> TileSet(int count) {
    std::vector<uint8_t> out;
    for (int t = 0; t < count; ++t) {
        Canvas c = Tile(t);
        auto planar = PlanarPicture(c.pixels, 8, 8);
        out.insert(out.end(), planar.begin(), planar.end());
    }
    return out;
}

} // namespace

std::vector<uint8_t> BuildTiles() {
    return TileSet(72);
}
std::vector<uint8_t> BuildMaskedTiles() {
    return TileSet(72);
}
