/*
 * Draws random scenes twice, once through the game's layer functions and once through the plain
 * reference drawer, and requires the same pixels. Each trial picks a screen, a view size, an open
 * spot to stand on and a list of sprites, then gives both drawings the same ViewLayers apart from
 * the frame they write to. The generator has a fixed seed, so a failure comes back with the same
 * floor and trial numbers.
 */
#include "view/compose.h"

#include <gtest/gtest.h>

#include <random>

#include "view/reference_drawer.h"
#include "view/sky_weather.h"
#include "view/view_scene.h"

using namespace view_test;

namespace {

// Everything one drawing writes to, so that the two share no buffer. Both start filled with 0xAB,
// so bytes that neither drawing touches agree.
struct Frame {
    int width, height, pitch;
    std::vector<uint8_t> pixels;
    std::vector<int32_t> heights;
    std::vector<const uint8_t*> sources;
    Frame(int w, int h, int p)
        : width(w), height(h), pitch(p), pixels(static_cast<size_t>(p) * h, 0xAB), heights(w),
          sources(w) {}
};

} // namespace

TEST(ComposeView, MatchesThePlainDrawingOverRandomScenes) {
    Init3DPoints();
    const auto pages = ScenePages();
    std::mt19937 rng(2024);
    struct Screen {
        int width, height;
    };
    const Screen screens[] = {
        {320,  200 },
        {640,  400 },
        {1366, 768 },
        {1920, 1200}
    };
    int frames = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        auto floor = RandomFloor(seed);
        std::vector<uint16_t> plane(64 * 64);
        for (auto& word : plane)
            word = rng() % 3 ? static_cast<uint16_t>((rng() % 40) << 8 | rng() % 40) : 0;
        for (int trial = 0; trial < 12; ++trial, ++frames) {
            const auto& screen = screens[rng() % 4];
            // Sizes run from 4 to 21.
            const int size = 4 + static_cast<int>(rng() % 18);
            const auto request = ViewSizeRequest(size, screen.width, screen.height,
                                                 std::min(screen.width / 320, screen.height / 200));
            // The width is rounded down to a multiple of 16 and the height to an even number: 1366
            // becomes 1360.
            const int width = static_cast<int>(request.width & ~15u);
            const int height = static_cast<int>(request.height & ~1u);
            Pose pose(width, height);
            int cx, cy;
            do {
                cx = static_cast<int>(rng() % 64), cy = static_cast<int>(rng() % 64);
            } while (!Open(floor, cx, cy));
            // Positions are 16.16 fixed point: the tile goes in the high half and a random place
            // within it in the low half.
            pose.Place((cx << 16) + static_cast<fixed>(rng() % 0x10000),
                       (cy << 16) + static_cast<fixed>(rng() % 0x10000),
                       static_cast<int>(rng() % 360));

            std::vector<VisSprite> sprites;
            const int count = static_cast<int>(rng() % 12);
            // The x range runs from 100 left of the view to 99 past its width, so that some
            // sprites are cut by an edge or miss the view.
            for (int i = 0; i < count; ++i)
                sprites.push_back({static_cast<int>(rng() % (width + 200)) - 100,
                                   static_cast<int>(rng() % 4000),
                                   static_cast<int>(rng() % SCENESPRITES)});
            const int overlays[] = {static_cast<int>(rng() % SCENESPRITES)};

            Frame fast(width, height, screen.width), plain(width, height, screen.width);
            auto layers = [&](Frame& f) {
                ViewLayers l;
                l.view = {f.pixels.data(), f.pitch, width, height};
                l.ray = pose.view;
                l.walls = floor.Scene(pages.Set());
                l.wallheight = f.heights.data();
                l.postsource = f.sources.data();
                l.ceiling = 29;
                l.floor = 25;
                // The remainders mix the layers: trial 0 has stars alone, trial 1 snow over a
                // floor plane, trial 2 rain alone. Snow and rain never meet.
                l.starSky = trial % 3 == 0;
                l.snow = trial % 4 == 1;
                l.rain = trial % 4 == 2;
                l.floorPlane = trial % 2 ? plane.data() : nullptr;
                l.posx = (cx << 16) + 0x8000;
                l.posy = (cy << 16) + 0x8000;
                return l;
            };
            // The rain's phase is shared state, so it is put back before the second drawing;
            // otherwise the two could start from different phases.
            const auto phase = rainpos;
            const auto l = layers(fast);
            DrawWorldLayers(l);
            auto fastSprites = sprites;
            DrawSpriteLayer(l, fastSprites);
            DrawWeatherLayer(l);
            DrawOverlaySprite(l, overlays[0]);
            rainpos = phase;
            reference::ComposeView(layers(plain), sprites, overlays);
            ASSERT_EQ(reference::FirstDifference(fast.pixels, plain.pixels, fast.pitch), "")
                << "floor " << seed << " trial " << trial << " view " << width << "x" << height;
        }
    }
    // Six floors of twelve trials each.
    EXPECT_EQ(frames, 72);
}
