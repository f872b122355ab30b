/*
 * Checks `DrawWallColumns` first against rows counted by hand, then against a reference that draws
 * one column at a time. The fast and the plain picture start with the same fill and the same spare
 * bytes per row, so the whole buffers can be compared.
 */
#include "view/wall_columns.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "view/reference_drawer.h"

namespace {

struct Picture {
    int width, height, pitch;
    std::vector<uint8_t> pixels;
    // `pitch` must stay declared before `pixels`, whose size is computed from it.
    Picture(int w, int h, int extraPitch = 0)
        : width(w), height(h), pitch(w + extraPitch), pixels(static_cast<size_t>(pitch) * h, 0xEE) {
    }
    Canvas View() { return {pixels.data(), pitch, width, height}; }
};

std::vector<uint8_t> Texels() {
    std::vector<uint8_t> t(64);
    for (int i = 0; i < 64; ++i)
        t[i] = static_cast<uint8_t>(100 + i); // every texel differs from its neighbours
    return t;
}

} // namespace

TEST(WallColumns, HalfHeightsSpreadTheTexelsAsCounted) {
    const auto texels = Texels();
    Picture pic(1, 200);
    // Heights are eight times the half-height in rows. 32 * 8 covers rows 68 to 131 around the
    // middle of 200, one row per texel.
    const int32_t heights[] = {32 * 8, 16 * 8};
    const uint8_t* sources[] = {texels.data()};

    DrawWallColumns(pic.View(), &heights[0], sources, 1, 2);
    EXPECT_EQ(pic.pixels[(100 + 31) * 1], 163); // texel 63 on the wall's bottom row
    EXPECT_EQ(pic.pixels[(100 - 32) * 1], 100); // texel 0 on its top row
    EXPECT_EQ(pic.pixels[(100 - 33) * 1], 1);
    EXPECT_EQ(pic.pixels[(100 + 32) * 1], 2);

    // Now 32 rows share 64 texels: row 115 shows 163, row 114 shows 161, and so on up to row 84
    // with 101.
    DrawWallColumns(pic.View(), &heights[1], sources, 1, 2);
    for (int n = 0; n < 32; ++n) // every other texel, one row each
        EXPECT_EQ(pic.pixels[100 + 15 - n], 100 + 63 - 2 * n) << n;
}

TEST(WallColumns, MatchTheCountedColumnForEveryHeight) {
    const auto texels = Texels();
    for (const int viewheight : {2, 32, 150, 304, 400, 1200}) {
        // Heights from none to far taller than the view, each in its own column.
        const int width = 16 * 40;
        std::vector<int32_t> heights(width);
        std::mt19937 rng(viewheight);
        // The first 320 columns step through half-heights 0 to 319 with varying low bits: x = 13
        // gives 109, and 109 >> 3 is 13.
        for (int x = 0; x < width; ++x)
            heights[x] = x < 320 ? x * 8 + (x & 7) : static_cast<int32_t>(rng() % 40000);
        std::vector<const uint8_t*> sources(width, texels.data());

        Picture fast(width, viewheight, 8), plain(width, viewheight, 8);
        DrawWallColumns(fast.View(), heights.data(), sources.data(), 29, 25);
        // `DrawWallColumns` paints ceiling and floor itself; the reference needs them laid down
        // before its posts.
        reference::ClearView(plain.View(), 29, 25);
        for (int x = 0; x < width; ++x)
            reference::ScalePost(plain.View(), x, texels.data(), heights[x]);
        ASSERT_EQ(reference::FirstDifference(fast.pixels, plain.pixels, fast.pitch), "")
            << "view height " << viewheight;
    }
}
