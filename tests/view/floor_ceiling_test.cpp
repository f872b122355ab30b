/*
 * Checks the floor and ceiling drawing, first by single pixels and then against the whole picture
 * of a plain reference drawing. Each picture starts out filled with a marker value, and a pixel
 * that still holds it counts as not drawn. The first two tests share a fixture: a test sets the
 * map plane and wall heights, calls Draw and reads pixels back. The last one casts real walls over
 * random floors and puts a page that does not exist on the tiles that must not be read.
 */
#include "view/floor_ceiling.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "view/reference_drawer.h"
#include "view/view_scene.h"

using namespace view_test;

namespace {

// Lies above the texels of pages 1 and 3, which the fixture's tests use: page 3 ends at 16 * 3 +
// 27 = 75, and 0xEE is 238.
constexpr uint8_t UNTOUCHED = 0xEE;
constexpr int WIDTH = 64, HEIGHT = 40, HORIZON = HEIGHT / 2;

// A view standing in the middle of the grid, facing north-east, every tile holding `word`.
struct FloorFixture {
    Pages pages{4};
    Pose pose{WIDTH, HEIGHT};
    std::vector<uint16_t> plane = std::vector<uint16_t>(64 * 64);
    // Eight units make one row of half-height. Zero means that no wall hides anything in that
    // column.
    std::vector<int32_t> wallheight = std::vector<int32_t>(WIDTH, 0);
    std::vector<uint8_t> pixels = std::vector<uint8_t>(WIDTH * HEIGHT, UNTOUCHED);

    explicit FloorFixture(uint16_t word) {
        std::fill(plane.begin(), plane.end(), word);
        // Tile 32.5 both ways in 16.16 fixed point: 0x20 is 32 and 0x8000 is a half.
        pose.Place(0x208000, 0x208000, 40);
    }
    void Draw(int minWallHeight = 0) {
        const FloorView v{pose.view.viewx,   pose.view.viewy,           pose.view.viewsin,
                          pose.view.viewcos, pose.view.heightnumerator, wallheight.data(),
                          minWallHeight};
        DrawFloorAndCeiling({pixels.data(), WIDTH, WIDTH, HEIGHT}, v, plane.data(), pages.Set());
    }
    uint8_t At(int x, int row) const { return pixels[row * WIDTH + x]; }
};

// Texels of wall page p lie in [16p, 16p + 28).
bool FromPage(uint8_t texel, int page) {
    return texel >= 16 * page && texel < 16 * page + 28;
}

} // namespace

TEST(FloorAndCeiling, EachByteOfTheTileNamesOneSurfaceAndTheHorizonRowsStayBare) {
    struct Case {
        uint16_t word;
        int ceilingPage, floorPage; // 0: left as it was
    };
    // The texel ranges of neighbouring pages overlap: page 1 covers 16 to 43 and page 2 covers 32
    // to 59. Pages 1 and 3 are far enough apart that a mix-up of ceiling and floor shows.
    for (const Case c : {
             Case{0x0000, 0, 0},
             Case{0x0100, 1, 0},
             Case{0x0003, 0, 3},
             Case{0x0103, 1, 3}
    }) {
        FloorFixture f(c.word);
        f.Draw();
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        for (int x = 0; x < WIDTH; ++x) {
            EXPECT_EQ(f.At(x, HORIZON - 1), UNTOUCHED);
            EXPECT_EQ(f.At(x, HORIZON), UNTOUCHED);
            for (int y = 1; y < HORIZON; ++y) {
                // y counts rows away from the horizon, mirrored: y = 1 is rows 18 and 21, y = 19
                // is rows 0 and 39.
                const uint8_t ceiling = f.At(x, HORIZON - 1 - y), floor = f.At(x, HORIZON + y);
                ASSERT_TRUE(c.ceilingPage ? FromPage(ceiling, c.ceilingPage) : ceiling == UNTOUCHED)
                    << x << " " << y;
                ASSERT_TRUE(c.floorPage ? FromPage(floor, c.floorPage) : floor == UNTOUCHED)
                    << x << " " << y;
            }
        }
    }
}

TEST(FloorAndCeiling, AWallCoversTheRowsNearerTheHorizonThanItsHalfHeight) {
    FloorFixture f(0x0103);
    f.wallheight[10] = 6 * 8; // half-height 6
    f.Draw();
    EXPECT_NE(f.At(10, HORIZON - 1 - 6), UNTOUCHED);
    EXPECT_NE(f.At(10, HORIZON + 6), UNTOUCHED);
    EXPECT_EQ(f.At(10, HORIZON - 1 - 5), UNTOUCHED);
    EXPECT_EQ(f.At(10, HORIZON + 5), UNTOUCHED);
    EXPECT_NE(f.At(11, HORIZON + 5), UNTOUCHED);

    // With every wall that tall, the rows nearer than the shortest are not visited at all.
    FloorFixture tall(0x0103);
    std::fill(tall.wallheight.begin(), tall.wallheight.end(), 6 * 8);
    tall.Draw(6 * 8);
    EXPECT_EQ(tall.At(11, HORIZON + 5), UNTOUCHED);
    EXPECT_NE(tall.At(11, HORIZON + 6), UNTOUCHED);
}

TEST(FloorAndCeiling, ReadsTheTileOfNoPixelThatAWallCovers) {
    // A map may hold any word where no pixel shows the floor: here page 255, which the page set
    // lacks, on every tile that the plain drawing does not read.
    const auto pages = ScenePages();
    std::mt19937 rng(16);
    constexpr int width = 320, height = 160;
    int poisoned = 0;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        auto floor = RandomFloor(seed);
        for (int trial = 0; trial < 6; ++trial) {
            Pose pose(width, height);
            int cx, cy;
            do {
                cx = static_cast<int>(rng() % 64), cy = static_cast<int>(rng() % 64);
            } while (!Open(floor, cx, cy));
            pose.Place((cx << 16) + static_cast<fixed>(rng() % 0x10000),
                       (cy << 16) + static_cast<fixed>(rng() % 0x10000),
                       static_cast<int>(rng() % 360));
            std::vector<int32_t> heights(width);
            std::vector<const uint8_t*> sources(width);
            const int minWallHeight =
                CastWalls(pose.view, floor.Scene(pages.Set()), {heights.data(), sources.data()});
            const FloorView v{pose.view.viewx,   pose.view.viewy,           pose.view.viewsin,
                              pose.view.viewcos, pose.view.heightnumerator, heights.data(),
                              minWallHeight};

            // First pass: a valid page on both surfaces, drawn only to learn which tiles the
            // reference reads. Its picture is thrown away.
            std::vector<uint16_t> plane(64 * 64, 0x0101);
            std::vector<bool> read(64 * 64);
            std::vector<uint8_t> wanted(width * height, UNTOUCHED);
            reference::DrawFloorAndCeiling({wanted.data(), width, width, height}, v, plane.data(),
                                           pages.Set(), &read);
            // Tiles that were read get a random ceiling and floor page from 0 to 39, the rest get
            // 0xFFFF. Both drawings then run on this plane, so a needless read by the tested one
            // asks for page 255.
            for (int tile = 0; tile < 64 * 64; ++tile) {
                plane[tile] =
                    read[tile] ? static_cast<uint16_t>((rng() % 40) << 8 | rng() % 40) : 0xFFFF;
                poisoned += !read[tile];
            }
            std::fill(wanted.begin(), wanted.end(), UNTOUCHED);
            reference::DrawFloorAndCeiling({wanted.data(), width, width, height}, v, plane.data(),
                                           pages.Set());
            std::vector<uint8_t> pixels(width * height, UNTOUCHED);
            DrawFloorAndCeiling({pixels.data(), width, width, height}, v, plane.data(),
                                pages.Set());
            ASSERT_EQ(reference::FirstDifference(pixels, wanted, width), "")
                << "floor " << seed << " trial " << trial;
        }
    }
    // Without a single poisoned tile the comparison would prove nothing about stray reads.
    EXPECT_GT(poisoned, 0);
}
