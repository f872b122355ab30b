/*
 * Draws stars, a moon and falling weather by projecting one shared array of points, which
 * Init3DPoints must fill first. The stars use a point as a direction that turns with the view but
 * ignores the player's position. Snow and rain use the same point as a place in a repeating box
 * around the player, with its y as a fall phase shifted by `rainpos`. Weather needs the frame's
 * wall heights, as does a sky drawn over the walls.
 */
#include "view/sky_weather.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "view/wall_columns.h"

namespace {

// x and z run from -16383 to 16384 and y from 1024 to 9215, as Init3DPoints fills them.
struct Point3D {
    int32_t x, y, z;
};

constexpr int MAXPOINTS = 400;
std::array<Point3D, MAXPOINTS> points;

constexpr int MOONSIZE = 10;
constexpr uint8_t moon[MOONSIZE * MOONSIZE] = {
    0,  0,  27, 18, 15, 16, 19, 29, 0,  0,  //
    0,  22, 16, 15, 15, 16, 16, 18, 24, 0,  //
    27, 17, 15, 17, 16, 16, 17, 17, 18, 29, //
    18, 15, 15, 15, 16, 16, 17, 17, 18, 20, //
    16, 15, 15, 16, 16, 17, 17, 18, 19, 21, //
    16, 15, 17, 20, 18, 17, 18, 18, 20, 22, //
    19, 16, 18, 19, 17, 17, 18, 19, 22, 24, //
    28, 19, 17, 17, 17, 18, 19, 21, 25, 31, //
    0,  23, 18, 19, 18, 20, 22, 24, 28, 0,  //
    0,  0,  28, 21, 20, 22, 28, 30, 0,  0,  //
};

bool Covered(const SkyView& v, int viewheight, int x, int row) {
    const WallSpan span = WallSpanOf(v.wallheight[x], viewheight);
    return row >= span.top && row < span.bottom;
}

// Projects the moon as if it were a star at x = z = 16384, so it keeps a fixed direction. With
// `viewsin` 0 and `viewcos` 0x10000, d is 1 << 22, which puts its left edge 256 columns right of
// the centre and its top at row h >> 3.
void DrawMoon(const Canvas& view, const SkyView& v, bool overWalls) {
    const int h = view.height >> 1, w = view.width >> 1;
    const int64_t d = (int64_t{v.viewcos - v.viewsin} << 14) >> 8;
    if (d <= 0)
        return; // behind the viewer
    const int64_t mx = w + (int64_t{v.viewsin + v.viewcos} << 14) / d;
    const int64_t my = h - (int64_t{h - (h >> 3)} << 22) / d;
    if (mx < -(MOONSIZE - 1) || mx >= view.width)
        return;
    // Clips to the view: at mx = -3 drawing starts with moon column 3.
    const int firstColumn = static_cast<int>(std::max<int64_t>(0, -mx));
    const int endColumn = static_cast<int>(std::min<int64_t>(MOONSIZE, view.width - mx));
    for (int j = 0; j < MOONSIZE; ++j) {
        const int64_t row = my + j;
        if (row < 0 || row >= view.height)
            continue;
        for (int i = firstColumn; i < endColumn; ++i) {
            const int x = static_cast<int>(mx + i);
            // Texels of 0 are written too, so the moon's corners blot out stars behind them.
            if (!overWalls || !Covered(v, view.height, x, static_cast<int>(row)))
                view.Row(static_cast<int>(row))[x] = moon[j * MOONSIZE + i];
        }
    }
}

// Shared by snow and rain: each point's place in a 16 x 16-tile box that follows the player, and
// its height as it falls; calls `draw(column, row, shade)` for each point that shows.
template <class Draw> void ForEachFallingPoint(const Canvas& view, const SkyView& v, Draw draw) {
    const int h = view.height >> 1, w = view.width >> 1;
    // The view direction is (viewcos, -viewsin), so this point lies 0x7900 behind the player. The
    // shift by 6 leaves 1024 units to a tile.
    const fixed cy = (v.posy + FixedMul(v.viewsin, 0x7900)) >> 6;
    const fixed cx = (v.posx - FixedMul(v.viewcos, 0x7900)) >> 6;
    for (const auto& p : points) {
        // The mask wraps the sum into 16384 units, giving offsets from -8192 to 8191. A point that
        // leaves one side of the box as the player moves comes back on the opposite side.
        const int64_t a = 8191 - ((cy + p.x) & 0x3FFF);
        const int64_t b = 8191 - ((cx + p.z) & 0x3FFF);
        const int64_t e = b * v.viewcos - a * v.viewsin;
        // The lower bound drops points behind the viewer and keeps the divisor at 1 or more; the
        // upper one keeps the shade within 0 to 13.
        if (e < 256 || e >= 0x1C000000)
            continue;
        const int64_t divisor = e >> 8;
        const int64_t sx = w + (b * v.viewsin + a * v.viewcos) / divisor;
        if (sx < 0 || sx >= view.width)
            continue;
        // Lowering `rainpos` lowers the phase and moves the point down the screen; below 0 it
        // wraps to the top of the fall.
        const int64_t phase = (p.y * 64 + rainpos) & 0xFFFF;
        const int64_t height = ((phase << 11) - (int64_t{v.heightnumerator} << 7)) / divisor;
        const int64_t row = h - height;
        const int32_t wall = v.wallheight[sx];
        // `wall >> 3` is half the wall's height in pixels. A point above or below the wall shows
        // at any distance; one within its span must be at least as near, judged by the wall height
        // its own distance would give.
        const bool insideWall = (height < 0 ? -height : height) < (wall >> 3);
        if (insideWall && (int64_t{v.heightnumerator} << 10) / divisor < wall)
            continue; // behind the wall of that column
        // Row 0 is dropped as well, because both callers also write the row above.
        if (row <= 0 || row >= view.height)
            continue;
        draw(static_cast<int>(sx), static_cast<int>(row), static_cast<int>(e >> 25));
    }
}

} // namespace

uint32_t rainpos = 0;

void Init3DPoints() {
    // Always the generator's first sequence, so that every run builds the same set.
    std::srand(1);
    for (auto& p : points) {
        p.x = 16384 - (std::rand() & 0x7FFF);
        p.z = 16384 - (std::rand() & 0x7FFF);
        // Only the last of the 50 draws is kept, but each one advances the generator, so changing
        // the count moves every later point.
        for (int i = 0; i < 50; ++i)
            p.y = 1024 + (std::rand() & 0x1FFF);
    }
}

void DrawStarSky(const Canvas& view, const SkyView& v, bool overWalls) {
    const int h = view.height >> 1, w = view.width >> 1;
    if (!overWalls && view.height > 1)
        for (int row = 0; row < h; ++row)
            std::fill_n(view.Row(row), view.width, uint8_t{0});
    for (const auto& p : points) {
        // Within these bounds `e >> 26` is 0 to 15, so star colours run from 15 for the nearest to
        // 30.
        const int64_t e = int64_t{v.viewcos} * p.z - int64_t{v.viewsin} * p.x;
        if (e < 256 || e >= 0x40000000)
            continue;
        const int64_t divisor = e >> 8;
        const int64_t sx = w + (int64_t{v.viewsin} * p.z + int64_t{v.viewcos} * p.x) / divisor;
        const int64_t sy = h - (int64_t{p.y} * 65536) / divisor;
        if (sx < 0 || sx >= view.width || sy < 0 || sy >= h)
            continue;
        const int x = static_cast<int>(sx), row = static_cast<int>(sy);
        if (!overWalls || !Covered(v, view.height, x, row))
            view.Row(row)[x] = static_cast<uint8_t>(15 + (e >> 26));
    }
    // Comes last so that the moon covers the stars.
    DrawMoon(view, v, overWalls);
}

void DrawSnow(const Canvas& view, const SkyView& v) {
    rainpos -= 512;
    ForEachFallingPoint(view, v, [&](int x, int row, int s) {
        // Near flakes also write column x - 1, so column 0 is left out for all flakes.
        if (x <= 0)
            return;
        // Far flakes are one pixel; nearer ones are a 2 x 2 block reaching up and to the left.
        if (s > 9) {
            view.Row(row)[x] = static_cast<uint8_t>(s + 15);
            return;
        }
        view.Row(row)[x] = static_cast<uint8_t>(s + 17);
        view.Row(row)[x - 1] = static_cast<uint8_t>(s + 16);
        view.Row(row - 1)[x] = static_cast<uint8_t>(s + 16);
        view.Row(row - 1)[x - 1] = static_cast<uint8_t>(s + 15);
    });
}

void DrawRain(const Canvas& view, const SkyView& v) {
    rainpos -= 1800;
    ForEachFallingPoint(view, v, [&](int x, int row, int s) {
        view.Row(row)[x] = static_cast<uint8_t>(s + 15);
        view.Row(row - 1)[x] = static_cast<uint8_t>(s + 16);
        // On row 1 the third pixel would fall above the view; rows 1 and 2 get two pixels, lower
        // rows three.
        if (row > 2)
            view.Row(row - 2)[x] = static_cast<uint8_t>(s + 17);
    });
}
