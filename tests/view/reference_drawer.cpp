/*
 * Paints a view pixel by pixel into a Canvas the caller owns. ComposeView runs the whole chain:
 * the cast fills the wall heights and post sources, and each layer then goes over the ones before
 * it. Those heights are the state the later steps share; floor and sprites read them to stay
 * behind nearer walls. FirstDifference compares two finished pictures.
 */
#include "view/reference_drawer.h"

#include <algorithm>

namespace reference {

void ClearView(const Canvas& view, uint8_t ceiling, uint8_t floor) {
    for (int row = 0; row < view.height; ++row)
        std::fill_n(view.Row(row), view.width, row < view.height / 2 ? ceiling : floor);
}

// Spreads 64 texels over 2h rows around the middle with a running counter: each row up takes 32
// off, and each refill by h moves one texel up. With h 64 a texel lasts two rows; with h 16 each
// row moves two texels.
void ScalePost(const Canvas& view, int x, const uint8_t* texels, int32_t wallheight) {
    const int h = wallheight >> 3;
    const int half = view.height / 2;
    const int step = h > 0 ? h : 100;
    int texel = 63;
    int counter = h;
    int row = half + h - 1;
    auto nextRow = [&] {
        counter -= 32;
        while (counter <= 0) {
            counter += step;
            --texel;
        }
    };
    // Rows below the view are still counted, to keep the texel right: with view height 160 and h
    // 160 the walk starts at row 239 and reaches row 159 with texel 47.
    while (row >= view.height) {
        nextRow();
        --row;
    }
    if (texel < 0)
        return;
    const int top = std::max(0, half - h);
    if (row < top)
        return;
    for (;;) {
        view.Row(row)[x] = texels[texel];
        nextRow();
        if (texel < 0)
            break;
        if (--row < top)
            break;
    }
}

} // namespace reference

namespace reference {

namespace {

int Word(const uint8_t* page, int at) {
    return page[at] | page[at + 1] << 8;
}

} // namespace

// The page opens with its first and last column, then one word per column telling where its posts
// start. A post is three words: twice its end row, a data offset, twice its start row. An end of
// zero closes the list.
void DrawSpritePage(const Canvas& view, const int32_t* wallheight, const uint8_t* page, int xcenter,
                    int halfSize, int height) {
    const int s = halfSize;
    const int p = 2 * s;
    const int top = view.height / 2 - s;
    const int left = xcenter - s;
    const int leftcolumn = Word(page, 0), rightcolumn = Word(page, 2);
    for (int c = leftcolumn; c <= rightcolumn; ++c) {
        // Both edges come from one formula, so neighbouring columns meet without gap or overlap.
        // At half-size 20, column 9 covers pixel 5 from the left, column 10 (6 to 6) none, column
        // 11 pixel 6.
        int x0 = left + ((p * c) >> 6);
        int x1 = left + ((p * (c + 1)) >> 6);
        if (x0 >= view.width)
            break;
        if (x1 <= x0 || x1 <= 0)
            continue;
        if (x0 < 0)
            x0 = 0;
        const bool last = x1 > view.width;
        if (last)
            x1 = view.width;
        for (int x = x0; x < x1; ++x) {
            if (wallheight && wallheight[x] > height)
                continue;
            for (int post = Word(page, 4 + 2 * (c - leftcolumn)); Word(page, post) != 0;
                 post += 6) {
                const int end = Word(page, post) / 2;
                // Signed, because j counts from the top of the shape and not from the post's
                // start: data at byte 10 for start row 20 needs a base of -10.
                const int base = static_cast<int16_t>(Word(page, post + 2));
                const int start = Word(page, post + 4) / 2;
                for (int j = start; j < end; ++j) {
                    const int r0 = top + ((p * j) >> 6), r1 = top + ((p * (j + 1)) >> 6);
                    for (int row = std::max(r0, 0); row < std::min(r1, view.height); ++row)
                        view.Row(row)[x] = page[base + j];
                }
            }
        }
        if (last)
            break;
    }
}

} // namespace reference

#include "view/sky_weather.h"

namespace reference {

void DrawFloorAndCeiling(const Canvas& view, const FloorView& v, const uint16_t* plane,
                         const PageSet& pages, std::vector<bool>* tilesRead) {
    const int h = view.height >> 1, w = view.width >> 1;
    // Starting at 1 keeps the division valid; rows nearer the horizon than the lowest wall's edge
    // are hidden in every column.
    for (int y = std::max(1, v.minWallHeight >> 3); y < h; ++y) {
        const int32_t q = v.heightnumerator / y;
        const fixed d = q * 32;
        const auto g = static_cast<fixed>((int64_t{q} << 13) / view.width / 175);
        const fixed du = FixedMul(g, v.viewsin), dv = -FixedMul(g, v.viewcos);
        fixed u = v.viewx + FixedMul(d, v.viewcos) - du * w;
        // n runs against the map's y, hence the 63 minus below: y 3.25 gives n -3.25, whose whole
        // part -4 is masked to 60, and 63 - 60 is row 3.
        fixed n = FixedMul(d, v.viewsin) - v.viewy - w * dv;
        for (int x = 0; x < view.width; ++x, u += du, n += dv) {
            // ScalePost fills half - h to half + h - 1, so y equal to the wall's h is the first
            // pixel clear of it on both sides.
            if ((v.wallheight[x] >> 3) > y)
                continue;
            const int tile = (63 - ((n >> 16) & 63)) * 64 + ((u >> 16) & 63);
            if (tilesRead)
                (*tilesRead)[tile] = true;
            const uint16_t t = plane[tile];
            const int k = 63 + ((u >> 4) & 0xFC0) - ((n >> 10) & 63);
            // The high byte is the ceiling's page, the low byte the floor's; zero leaves what is
            // already drawn.
            if (t >> 8)
                view.Row(h - 1 - y)[x] = pages.pages[t >> 8][k];
            if (t & 0xFF)
                view.Row(h + y)[x] = pages.pages[t & 0xFF][k];
        }
    }
}

void ComposeView(const ViewLayers& l, std::vector<VisSprite> sprites,
                 std::span<const int> overlays) {
    const int minWallHeight = CastWalls(l.ray, l.walls, {l.wallheight, l.postsource});
    const SkyView sky{l.ray.viewsin, l.ray.viewcos, l.ray.heightnumerator,
                      l.wallheight,  l.posx,        l.posy};
    ClearView(l.view, l.ceiling, l.floor);
    if (l.starSky)
        DrawStarSky(l.view, sky, false);
    for (int x = 0; x < l.view.width; ++x)
        ScalePost(l.view, x, l.postsource[x], l.wallheight[x]);
    if (l.floorPlane) {
        const FloorView f{l.ray.viewx,           l.ray.viewy,  l.ray.viewsin, l.ray.viewcos,
                          l.ray.heightnumerator, l.wallheight, minWallHeight};
        reference::DrawFloorAndCeiling(l.view, f, l.floorPlane, l.walls.pages);
    }
    // Far to near by repeated search for the smallest height, the earliest of equal ones first.
    std::vector<bool> drawn(sprites.size());
    for (size_t n = 0; n < sprites.size(); ++n) {
        size_t best = sprites.size();
        for (size_t i = 0; i < sprites.size(); ++i)
            if (!drawn[i] &&
                (best == sprites.size() || sprites[i].projheight < sprites[best].projheight))
                best = i;
        drawn[best] = true;
        const auto& s = sprites[best];
        if (s.projheight >> 3)
            DrawSpritePage(l.view, l.wallheight,
                           l.walls.pages.pages[l.walls.pages.spriteStart + s.sprite], s.projx,
                           s.projheight >> 3, s.projheight);
    }
    if (l.snow)
        DrawSnow(l.view, sky);
    if (l.rain)
        DrawRain(l.view, sky);
    // Drawn last and without wall heights, so nothing covers them and the height argument goes
    // unread.
    for (int sprite : overlays)
        DrawSpritePage(l.view, nullptr, l.walls.pages.pages[l.walls.pages.spriteStart + sprite],
                       l.view.width / 2, (l.view.height + 1) >> 1, l.view.height + 1);
}

} // namespace reference

namespace reference {

// Padding bytes are compared too, so a write past the width shows: at width 320 and pitch 325 it
// is reported with x 320 to 324.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                            int pitch) {
    if (a.size() != b.size())
        return "sizes differ";
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "pixel (" + std::to_string(i % pitch) + ", " + std::to_string(i / pitch) +
                   "): " + std::to_string(a[i]) + " against " + std::to_string(b[i]);
    return {};
}

} // namespace reference
