// The cost of composing the 3-D view at the full view size, as a multiple of SDL's blit of the
// same frame from 8 to 32 bits: the one cost no frame can avoid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/trig.h"
#include "frame_blit.h"
#include "view/compose.h"
#include "view/projection.h"
#include "view/sky_weather.h"
#include "view/sprites.h"

namespace {

constexpr int WALLPAGES = 40;

// The page file of the scenes: patterned walls and doors, round sprites, and a weapon.
class ScenePages {
public:
    ScenePages() {
        for (int p = 0; p < WALLPAGES; ++p) {
            std::vector<uint8_t> page(WALLPAGESIZE);
            // Texels run column by column; the largest value, 39 * 5 + 15 + 7 * 3 = 231, still
            // fits a byte.
            for (int c = 0; c < 64; ++c)
                for (int r = 0; r < 64; ++r)
                    page[c * 64 + r] = static_cast<uint8_t>(p * 5 + ((c ^ r) & 15) + (r / 8) * 3);
            pages_.push_back(page);
        }
        for (int s = 0; s < 4; ++s)
            pages_.push_back(DiscPage(14 + 5 * s, 64 + 40 * s, false));
        pages_.push_back(DiscPage(30, 200, true)); // the weapon, in the cell's lower half
        size_t total = 0;
        for (auto& p : pages_)
            total += p.size();
        // The block must have its final size before a pointer into it is taken, since a resize
        // could move the bytes.
        block_.resize(total);
        size_t at = 0;
        for (auto& p : pages_) {
            pointers_.push_back(block_.data() + at);
            std::copy(p.begin(), p.end(), block_.begin() + static_cast<std::ptrdiff_t>(at));
            at += p.size();
        }
        // One pointer past the last page, so that pointers_[i + 1] - pointers_[i] is the size of
        // every page, the last included.
        pointers_.push_back(block_.data() + at);
    }
    // The set points into this object, which must outlive it.
    PageSet Set() const { return {pointers_.data(), static_cast<int>(pages_.size()), WALLPAGES}; }
    static constexpr int WEAPON = 4;

private:
    // A disc (or, for the weapon, the lower half of one), one post per column.
    static std::vector<uint8_t> DiscPage(int radius, int colour, bool lowerHalf) {
        std::vector<uint8_t> page(4 + 2 * 64);
        auto word = [&](size_t at, int v) {
            page[at] = static_cast<uint8_t>(v);
            page[at + 1] = static_cast<uint8_t>(v >> 8);
        };
        // Radius 14 gives columns 19 to 45; the columns at the full radius are left out, as their
        // half height would be 0.
        word(0, 32 - radius + 1);
        word(2, 32 + radius - 1);
        std::vector<std::pair<size_t, int>> fixups;
        std::vector<uint8_t> texels;
        for (int c = 32 - radius + 1; c <= 32 + radius - 1; ++c) {
            word(4 + 2 * static_cast<size_t>(c - (32 - radius + 1)), static_cast<int>(page.size()));
            // At radius 14, column 19 has half = 5 (the root of 196 - 169 = 27, cut), so a disc's
            // post covers rows 27 to 36.
            const int half = static_cast<int>(std::sqrt(radius * radius - (c - 32) * (c - 32)));
            const int start = lowerHalf ? 63 - half : 32 - half, end = lowerHalf ? 64 : 32 + half;
            const size_t at = page.size();
            page.resize(at + 8);
            word(at, end * 2);
            // The texels' place is unknown until every post is written, so only the part relative
            // to it is kept. Subtracting start lets a reader add the row itself: the first post at
            // radius 14 stores 348 - 27 = 321, and row 27 finds its texel at 348.
            fixups.push_back({at + 2, static_cast<int>(texels.size()) - start});
            word(at + 4, start * 2);
            for (int r = start; r < end; ++r)
                texels.push_back(static_cast<uint8_t>(colour + c / 4 + r / 8));
        }
        // page.size() is the start of the texels only until they are appended, so this loop comes
        // before the insert.
        for (auto& [at, offset] : fixups)
            word(at, static_cast<int>(page.size()) + offset);
        page.insert(page.end(), texels.begin(), texels.end());
        return page;
    }

    std::vector<std::vector<uint8_t>> pages_;
    std::vector<const uint8_t*> pointers_;
    std::vector<uint8_t> block_;
};

// A hall of pillars with doors along its walls, the push wall on its way, and plane words giving
// every tile a floor and every other tile a ceiling.
struct SceneFloor {
    MapGrid<uint8_t> tilemap{1};
    MapGrid<uint8_t> spotvis{0};
    std::array<uint16_t, 64> doorposition{};
    std::array<uint8_t, 64> doorlock{};
    std::vector<uint16_t> plane = std::vector<uint16_t>(64 * 64);

    SceneFloor() {
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 64; ++y) {
                const bool border = x == 0 || y == 0 || x == 63 || y == 63;
                const bool pillar = x % 6 == 3 && y % 5 == 2;
                tilemap[x][y] = border || pillar ? static_cast<uint8_t>(1 + (x * 7 + y) % 15) : 0;
                // The tilemap is indexed by x first, the plane by row. The ceiling goes in the
                // high byte and the floor in the low one: tile (3, 2) gets 23 << 8 | 12 = 0x170C.
                plane[y * 64 + x] =
                    static_cast<uint16_t>(((x + y) % 2 ? (20 + x % 8) << 8 : 0) | (10 + y % 8));
            }
        int door = 0;
        for (int y = 4; y < 60 && door < 20; y += 6, ++door) {
            tilemap[63][y] = static_cast<uint8_t>(TM_DOORBIT | door);
            // The product is cut to 16 bits: door 9 gets 0x1700, not 0x11700.
            doorposition[door] = static_cast<uint16_t>(door * 0x1F00);
            doorlock[door] = static_cast<uint8_t>(door % 6);
        }
        // Both tiles carry the mark; the first is the (40, 31) that Scene puts in pwall, so change
        // them together.
        tilemap[40][31] = tilemap[41][31] = TM_PUSHWALL;
    }
    // The result borrows this floor's grids and arrays, so the floor must stay in place while the
    // scene is used.
    WallScene Scene(const PageSet& pages) {
        WallScene s;
        s.tilemap = &tilemap;
        s.spotvis = &spotvis;
        s.doorposition = doorposition.data();
        s.doorlock = doorlock.data();
        s.pwall = {40, 31, 1, 24, 5};
        s.pages = pages;
        return s;
    }
};

enum class Scene { Walls, Sprites, FloorSkySnow };

// layers points into pixels, the per-column arrays, pages and floor, so a copied Composer would
// still draw through the original's buffers.
struct Composer {
    int width, height;
    std::vector<uint8_t> pixels;
    std::vector<int16_t> pixelangle;
    std::vector<int32_t> wallheight;
    std::vector<const uint8_t*> postsource;
    ScenePages pages;
    SceneFloor floor;
    ViewLayers layers;
    std::vector<VisSprite> sprites;

    Composer(int w, int h, Scene scene)
        : width(w), height(h), pixels(static_cast<size_t>(w) * h), pixelangle(w), wallheight(w),
          postsource(w) {
        // The sine table must be filled before the view's sine and cosine are read from it below.
        BuildTrigTables();
        Init3DPoints();
        const auto projection = CalcProjectionFor(w, FOCALLENGTH, pixelangle);
        // In whole degrees, the step of sintable; midangle counts tenths of a degree, hence 12 *
        // 10 = 120.
        const int angle = 12;
        const fixed px = 0x88000, py = 0x1F8000;
        auto& l = layers;
        l.view = {pixels.data(), w, w, h};
        l.ray.viewsin = sintable[angle];
        l.ray.viewcos = costable[angle];
        // The eye sits FOCALLENGTH behind the player; y runs against the sine, so that term is
        // added.
        l.ray.viewx = px - FixedMul(FOCALLENGTH, l.ray.viewcos);
        l.ray.viewy = py + FixedMul(FOCALLENGTH, l.ray.viewsin);
        l.ray.midangle = angle * 10;
        l.ray.viewwidth = w;
        l.ray.viewheight = h;
        l.ray.heightnumerator = projection.heightnumerator;
        l.ray.pixelangle = pixelangle.data();
        l.walls = floor.Scene(pages.Set());
        l.wallheight = wallheight.data();
        l.postsource = postsource.data();
        l.ceiling = 29;
        l.floor = 25;
        l.posx = px;
        l.posy = py;
        if (scene == Scene::FloorSkySnow) {
            l.starSky = l.snow = true;
            l.floorPlane = floor.plane.data();
        }
        if (scene == Scene::Sprites) {
            // Forty sprites across the hall, the nearest pressed against the view.
            const SpriteView v{l.ray.viewx,
                               l.ray.viewy,
                               l.ray.viewsin,
                               l.ray.viewcos,
                               w / 2 - 1,
                               projection.scale,
                               projection.heightnumerator};
            for (int i = 0; i < 40; ++i) {
                // Eight columns by five rows: x runs from 0.375 to 10 tiles beyond px, and y from
                // 3 tiles less than py to 2 tiles more.
                const fixed x = px + 0x6000 + (i % 8) * 0x16000,
                            y = py - 0x30000 + (i / 8) * 0x14000;
                const auto p = Project(v, x, y, 0x2000);
                if (p.projheight)
                    sprites.push_back({p.projx, p.projheight, i % 4});
            }
        }
    }

    void Compose() {
        DrawWorldLayers(layers);
        // A fresh copy for each frame keeps any change DrawSpriteLayer makes to the list out of
        // the next iteration.
        auto list = sprites;
        DrawSpriteLayer(layers, list);
        DrawWeatherLayer(layers);
        DrawOverlaySprite(layers, ScenePages::WEAPON);
    }
};

void BM_Blit(benchmark::State& state) {
    FrameBlit blitter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        blitter.Blit();
}

// Each iteration composes the frame once and blits it once, each timed on its own; the ratio is
// of the best of each, so that both are taken under the same conditions of the machine.
void ComposeScene(benchmark::State& state, Scene scene) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Composer composer(w, h, scene);
    FrameBlit blitter(w, h);
    double bestCompose = 1e9, bestBlit = 1e9;
    for (auto _ : state) {
        bestCompose = std::min(bestCompose, SecondsOf([&] { composer.Compose(); }));
        benchmark::DoNotOptimize(composer.pixels.data());
        bestBlit = std::min(bestBlit, SecondsOf([&] { blitter.Blit(); }));
    }
    // A compose of 6 ms against a blit of 2 ms gives 3. The library's own time covers both in one
    // iteration, so read the cost from these counters.
    state.counters["x_blit"] = bestCompose / bestBlit;
    state.counters["blit_ms"] = bestBlit * 1000;
    state.counters["compose_ms"] = bestCompose * 1000;
}

void BM_ComposeWalls(benchmark::State& state) {
    ComposeScene(state, Scene::Walls);
}
void BM_ComposeSprites(benchmark::State& state) {
    ComposeScene(state, Scene::Sprites);
}
void BM_ComposeFloorSkySnow(benchmark::State& state) {
    ComposeScene(state, Scene::FloorSkySnow);
}

// Each pair arrives as range(0) and range(1), width and height. The sizes hold 1, 9 and 36 times
// the pixels of the smallest, which shows how the cost grows with area.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({640, 400})->Args({1920, 1200})->Args({3840, 2400})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Blit)->Apply(Sizes);
BENCHMARK(BM_ComposeWalls)->Apply(Sizes);
BENCHMARK(BM_ComposeSprites)->Apply(Sizes);
BENCHMARK(BM_ComposeFloorSkySnow)->Apply(Sizes);
