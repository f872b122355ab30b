/*
 * Checks sprites from the raw page to the screen: parsing, scaling against wall heights, choice of
 * the actor's view, and projection. Pages come from `SpritePage` and `DiscCell`, so the tests know
 * the layout they damage. The scaled drawing is compared with a plain reference drawer on a second
 * picture that starts out identical. The projection tests use either a real pose or a hand-made
 * `SpriteView` whose numbers can be worked out on paper.
 */
#include "view/sprites.h"

#include <gtest/gtest.h>

#include <random>

#include "support/quit_message.h"
#include "view/reference_drawer.h"
#include "view/view_scene.h"
#include "world/actors/actor.h"

using namespace view_test;

namespace {

struct Picture {
    int width, height;
    std::vector<uint8_t> pixels;
    // Three spare bytes end each row, so a write past the width lands in memory that the picture
    // comparison also gets. The background 7 is below the disc colours used here, which start at
    // 40.
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w + 3) * h, 7) {}
    Canvas View() { return {pixels.data(), width + 3, width, height}; }
};

// Low byte first. A negative value is stored in two's complement: -4000 becomes 0xF060, written as
// 0x60, 0xF0.
void SetWord(std::vector<uint8_t>& page, size_t at, int v) {
    page[at] = static_cast<uint8_t>(v);
    page[at + 1] = static_cast<uint8_t>(v >> 8);
}

} // namespace

TEST(Sprites, DamagedPagesAreRefused) {
    const auto good = SpritePage(DiscCell(20, 40));
    ASSERT_TRUE(ParseSprite(good));
    const int left = good[0];
    // The word at offset 4 says where the first column's posts begin. A disc of radius 20 fills
    // columns 13 to 51, so 39 column words follow the 4 header bytes and the first post is at 4 +
    // 78 = 82.
    const size_t firstPost = static_cast<size_t>(good[4] | good[5] << 8);

    struct Damage {
        const char* what;
        void (*apply)(std::vector<uint8_t>& page, size_t firstPost, int left);
    };
    // A post is three words: twice its end row, its texel base and twice its start row. So `at`
    // reaches the end row and `at + 2` the base. The limits crossed are column 63 and end row 64.
    const Damage damages[] = {
        {"cut short",                   [](auto& p, size_t,    int) { p.resize(p.size() / 2); }   },
        {"three bytes",                 [](auto& p, size_t,    int) { p.resize(3); }              },
        {"column beyond the cell",      [](auto& p, size_t,    int) { SetWord(p, 2, 64); }        },
        {"column list beyond the page", [](auto& p, size_t,    int) { SetWord(p, 4, 60000); }     },
        {"run below the cell",          [](auto& p, size_t at, int) { SetWord(p, at, 66 * 2); }   },
        {"texel before the page",       [](auto& p, size_t at, int) { SetWord(p, at + 2, -4000); }},
        {"texel after the page",        [](auto& p, size_t at, int) { SetWord(p, at + 2, 30000); }},
    };
    for (const auto& d : damages) {
        // A fresh copy each time, so that one damage cannot hide behind an earlier one.
        auto page = good;
        d.apply(page, firstPost, left);
        EXPECT_FALSE(ParseSprite(page)) << d.what;
    }

    const auto empty = ParseSprite({}); // an absent page
    ASSERT_TRUE(empty);
    // With left beyond right, a loop over the columns has nothing to draw.
    EXPECT_GT(empty->leftcolumn, empty->rightcolumn);
}

TEST(Sprites, DamagedPageEndsTheGameWhenFirstDrawn) {
    auto page = SpritePage(DiscCell(20, 40));
    page.resize(page.size() / 2);
    // One wall page comes first, so sprite 0 is page 1, the damaged one, and sprite 5 would be
    // page 6, past the end of the two pages.
    Pages pages(1, {page});
    EXPECT_EXIT((ShowQuitMessage(), LoadSpriteShape(pages.Set(), 0)), testing::ExitedWithCode(1),
                "Sprite page 1");
    EXPECT_EXIT((ShowQuitMessage(), LoadSpriteShape(pages.Set(), 5)), testing::ExitedWithCode(1),
                "illegal page: 6");
}

TEST(Sprites, ScaledShapesMatchTheColumnByColumnDrawing) {
    // The fixed seed makes a failing trial repeatable.
    std::mt19937 rng(7);
    const auto page = SpritePage(DiscCell(30, 90));
    const auto shape = *ParseSprite(page);
    for (int trial = 0; trial < 300; ++trial) {
        const int width = 16 * (4 + static_cast<int>(rng() % 40));
        const int height = 2 * (8 + static_cast<int>(rng() % 150));
        Picture fast(width, height), plain(width, height);
        std::vector<int32_t> walls(static_cast<size_t>(width));
        for (auto& w : walls)
            w = static_cast<int32_t>(rng() % 3000);
        // Centres run from -200 to width + 199, so sprites also hang over either edge or miss the
        // view.
        const int xcenter = static_cast<int>(rng() % (width + 400)) - 200;
        const int size = static_cast<int>(rng() % 4000);
        if (trial % 2) {
            ScaleShape(fast.View(), walls.data(), shape, xcenter, size);
            // Sizes below 8 shift down to 0. The reference is then not called, and the test
            // expects `ScaleShape` to leave the picture untouched.
            if (size >> 3)
                reference::DrawSpritePage(plain.View(), walls.data(), page.data(), xcenter,
                                          size >> 3, size);
        } else {
            SimpleScaleShape(fast.View(), shape, xcenter, size % 400);
            reference::DrawSpritePage(plain.View(), nullptr, page.data(), xcenter,
                                      (size % 400) >> 1, size % 400);
        }
        ASSERT_EQ(reference::FirstDifference(fast.pixels, plain.pixels, fast.width + 3), "")
            << "trial " << trial;
    }
}

TEST(Sprites, NearerWallsHideTheirColumnsAndEqualOnesDoNot) {
    // Disc colours start at 90 here, so a 7 in the picture can only be background.
    const auto shape = *ParseSprite(SpritePage(DiscCell(40, 90)));
    Picture pic(64, 64);
    std::vector<int32_t> walls(64, 0);
    walls[30] = 257; // nearer than the sprite
    walls[31] = 256; // as near
    ScaleShape(pic.View(), walls.data(), shape, 32, 256);
    EXPECT_EQ(pic.View().Row(10)[30], 7);
    EXPECT_NE(pic.View().Row(10)[31], 7);
    EXPECT_NE(pic.View().Row(10)[29], 7);
}

TEST(Sprites, EightWayActorsShowTheViewFacingTheViewer) {
    static const statestruct eightway{VM_EIGHTWAY, 50, 0, nullptr, nullptr, nullptr};
    static const statestruct pain{VM_PAIN, 50, 0, nullptr, nullptr, nullptr};
    objstruct ob{};
    ob.curstate = &eightway;
    ob.kind = KIND_GUARD;
    ob.projx = 159;
    struct Case {
        heading_t heading;
        int view;
    };
    // The viewer looks east (0); an actor heading west faces it.
    for (const auto& c : {
             // The view number goes up by one for every 45 degrees the heading falls short of 180:
             // northwest (135) gives 1, southwest (225) gives -1, which wraps to 7, and east (0)
             // gives 4.
             Case{HD_WEST,      0},
             Case{HD_SOUTHWEST, 7},
             Case{HD_NORTHWEST, 1},
             Case{HD_EAST,      4}
    }) {
        ob.heading = c.heading;
        EXPECT_EQ(CalcRotate(ob, 0, 159), c.view) << c.heading;
    }
    ob.kind = KIND_ROCKET; // flies along its own angle
    // The heading is still east from the last case, which would give view 4; the expected 0 shows
    // that the angle decides instead.
    ob.angledeg = 180;
    EXPECT_EQ(CalcRotate(ob, 0, 159), 0);
    // A guard heading east gives 4 in the eight-way state, so 0 here comes from the pain state
    // alone.
    ob.curstate = &pain;
    ob.heading = HD_EAST;
    ob.kind = KIND_GUARD;
    EXPECT_EQ(CalcRotate(ob, 0, 159), 0);
}

TEST(Sprites, ProjectionGivesDepthSideAndReach) {
    Pose pose(608, 304);
    pose.Place(0x20000, 0x20000, 90); // facing north
    // The centre column is 608 / 2 - 1 = 303, which is where a sprite with no lateral offset must
    // land.
    SpriteView v{pose.view.viewx,
                 pose.view.viewy,
                 pose.view.viewsin,
                 pose.view.viewcos,
                 303,
                 pose.projection.scale,
                 pose.projection.heightnumerator};
    // Two tiles ahead, on the centre line.
    auto p = Project(v, 0x20000, 0, 0);
    EXPECT_EQ(p.depth, 0x20000 + FOCALLENGTH);
    EXPECT_EQ(p.lateral, 0);
    EXPECT_EQ(p.projx, 303);
    EXPECT_EQ(p.projheight, pose.projection.heightnumerator / (p.depth >> 8));
    // Behind the player, yet within reach: the reach has no lower bound on depth.
    p = Project(v, 0x20000, 0x28000, 0x2000);
    // A height of 0 marks a sprite too near or behind to be drawn, yet it can still be reached, so
    // callers must not take one for the other.
    EXPECT_EQ(p.projheight, 0);
    EXPECT_TRUE(WithinReach(p));
    p = Project(v, 0x29000, 0x20000, 0x2000); // more than half a tile to the side
    EXPECT_FALSE(WithinReach(p));
}

TEST(Sprites, ReachEndsJustShortOfATileAheadAndHalfATileAside) {
    struct Case {
        fixed depth, lateral;
        bool within;
    };
    for (const auto& c : {
             Case{0xFFFF,   0,       true },
             Case{0x10000,  0,       false},
             Case{-0x50000, 0,       true }, // behind: no lower bound
             Case{0,        0x7FFF,  true },
             Case{0,        0x8000,  false},
             Case{0,        -0x7FFF, true },
             Case{0,        -0x8000, false},
    }) {
        EXPECT_EQ(WithinReach({c.depth, c.lateral, 0, 0}), c.within)
            << c.depth << ", " << c.lateral;
    }
}

TEST(Sprites, FarToTheSideOfAWideViewTheColumnDoesNotWrap) {
    // 2560 columns: scale 1750. Thirty tiles aside times the scale no longer fits in 32 bits, and
    // a wrapped product would put the sprite hundreds of columns off.
    const SpriteView v{0, 0, 0, 0x10000, 1279, 1750, 1750 * 1024};
    // 30 tiles are 1966080 in 16.16, and times 1750 that is 3440640000, above the 32-bit limit of
    // 2147483647. The right column is 1279 + 1312 = 2591, just off the view; a wrapped product
    // would give 1279 - 325 = 954, in plain sight.
    const auto p = Project(v, 40 << 16, 30 << 16, 0);
    EXPECT_EQ(p.projx, 1279 + 30 * 1750 / 40);
}

TEST(Sprites, ProjectionBeginsExactlyAtTheNearestDistance) {
    // Facing east from the origin: depth is x less the pull-back, lateral is y.
    const SpriteView v{0, 0, 0, 0x10000, 159, 185, 185 * 1024};
    struct Case {
        fixed x;
        int projx, projheight;
    };
    for (const auto& c : {
             Case{0x4000 + 0x57FF, 0,   0   }, // nearer than MINDIST: not projected
             Case{0x4000 + 0x5800, 192, 2152}, // 159 + 0x1000 * 185 / 0x5800; 189440 / 0x58
    }) {
        const auto p = Project(v, c.x, 0x1000, 0x4000);
        // The depth is reported on both sides of the limit; only the column and the height stay 0
        // below it.
        EXPECT_EQ(p.depth, c.x - 0x4000);
        EXPECT_EQ(p.projx, c.projx) << std::hex << c.x;
        EXPECT_EQ(p.projheight, c.projheight) << std::hex << c.x;
    }
}
