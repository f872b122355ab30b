#include "view/projection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SizeCase {
    unsigned screenW, screenH, scaleFactor;
    int size;
    ViewPlacement expected;
};

} // namespace

TEST(Projection, ViewSizesGiveTheirRectangleAndPlace) {
    const SizeCase cases[] = {
  // screen      size  width height centerx shoot  x    y   screenofs
        {640,  400, 2, 19, {608, 304, 303, 60, 16, 8, 5136}},
        {640,  400, 2, 20, {640, 320, 319, 64, 0, 0, 0}    },
        {640,  400, 2, 21, {640, 400, 319, 64, 0, 0, 0}    },
        {320,  200, 1, 4,  {64, 32, 31, 6, 128, 64, 20608} },
 // An odd width: the view's left edge rounds down.
        {321,  200, 1, 4,  {64, 32, 31, 6, 128, 64, 20672} },
 // An odd height at the full size: one row short, still at the top left.
        {1366, 767, 3, 21, {1360, 766, 679, 136, 0, 0, 0}  },
    };
    for (const auto& c : cases) {
        const auto request = ViewSizeRequest(c.size, c.screenW, c.screenH, c.scaleFactor);
        const auto v = PlaceView(request, c.screenW, c.screenH, c.scaleFactor, c.screenW);
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " size " << c.size);
        EXPECT_EQ(v.viewwidth, c.expected.viewwidth);
        EXPECT_EQ(v.viewheight, c.expected.viewheight);
        EXPECT_EQ(v.centerx, c.expected.centerx);
        EXPECT_EQ(v.shootdelta, c.expected.shootdelta);
        EXPECT_EQ(v.viewscreenx, c.expected.viewscreenx);
        EXPECT_EQ(v.viewscreeny, c.expected.viewscreeny);
        EXPECT_EQ(v.screenofs, c.expected.screenofs);
    }
}

TEST(Projection, ViewOffsetCountsRowsByTheBufferPitch) {
    // A 1366-wide screen whose buffer rows are 1376 bytes apart.
    const auto request = ViewSizeRequest(10, 1366, 768, 3);
    const auto v = PlaceView(request, 1366, 768, 3, 1376);
    EXPECT_EQ(v.screenofs, v.viewscreeny * 1376 + v.viewscreenx);
}

TEST(Projection, ProjectionOfAViewWidth) {
    std::vector<int16_t> angles(640);
    auto p = CalcProjectionFor(608, FOCALLENGTH, angles);
    EXPECT_EQ(p.scale, 415);
    EXPECT_EQ(p.heightnumerator, 424960);

    p = CalcProjectionFor(320, FOCALLENGTH, angles);
    EXPECT_EQ(p.scale, 218);
    EXPECT_EQ(p.heightnumerator, 223232);
    EXPECT_EQ(angles[0], 360);
    EXPECT_EQ(angles[159], 0);
    EXPECT_EQ(angles[160], 0);
    EXPECT_EQ(angles[319], -360);
    // Column 12 looks 339.0 fine angles out, just past a whole one: the face distance is
    // the focal length plus MINDIST exactly.
    EXPECT_EQ(angles[12], 339);
    for (int i = 0; i < 160; ++i)
        EXPECT_EQ(angles[i], -angles[319 - i]);
}

TEST(Projection, EachWallCodeOwnsTwoPages) {
    constexpr auto t = MakeWallPageTables();
    EXPECT_EQ(t.horizwall[0], 0);
    EXPECT_EQ(t.vertwall[0], 0);
    EXPECT_EQ(t.horizwall[1], 0);
    EXPECT_EQ(t.vertwall[1], 1);
    EXPECT_EQ(t.horizwall[63], 124);
    EXPECT_EQ(t.vertwall[63], 125);
}
