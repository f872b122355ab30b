/*
 * Draws the star sky, snow and rain into an in-memory canvas and judges them by the pixels they
 * leave. The fixture fills the canvas with a marker value, so a pixel that still holds it was not
 * drawn. `Sky` first places the pose and then hands over its sine and cosine with the address of
 * the wall heights, so the fixture must outlive the view it returns. The weather tests also share
 * the global `rainpos`, which a snow or rain call moves on.
 */
#include "view/sky_weather.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "view/view_scene.h"

using namespace view_test;

namespace {

// 238 lies outside the sky colours accepted below (0 and 15 to 30), so an unwritten pixel cannot
// pass for sky.
constexpr uint8_t UNTOUCHED = 0xEE;

struct SkyFixture {
    int width, height;
    Pose pose;
    std::vector<int32_t> wallheight;
    std::vector<uint8_t> pixels;

    SkyFixture(int w, int h)
        : width(w), height(h), pose(w, h), wallheight(static_cast<size_t>(w), 0),
          pixels(static_cast<size_t>(w * h), UNTOUCHED) {
        Init3DPoints();
    }
    Canvas View() { return {pixels.data(), width, width, height}; }
    SkyView Sky(int angle, fixed x = 0x208000, fixed y = 0x208000) {
        pose.Place(x, y, angle);
        return {pose.view.viewsin,
                pose.view.viewcos,
                pose.view.heightnumerator,
                wallheight.data(),
                x,
                y};
    }
    uint8_t At(int x, int row) const { return pixels[static_cast<size_t>(row * width + x)]; }
    int Changed() const {
        return static_cast<int>(
            std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != UNTOUCHED; }));
    }
};

} // namespace

TEST(StarSky, TheMoonHangsToTheSouthEastAndNeverBelowTheHorizon) {
    SkyFixture f(320, 160);
    DrawStarSky(f.View(), f.Sky(315), false);
    // Facing it, the moon's left column is the view's middle; its top row is
    // 80 - ((80 - 10) << 22) / (((cos 315 - sin 315) << 14) >> 8).
    const int64_t d = (int64_t{f.pose.view.viewcos - f.pose.view.viewsin} << 14) >> 8;
    // cos 315 - sin 315 is about 1.414, or 92681 in 16.16, so d is about 5.93 million, the
    // quotient 49 and the top row 31.
    const int top = static_cast<int>(80 - (int64_t{70} << 22) / d);
    const uint8_t firstRow[] = {0, 0, 27, 18, 15, 16, 19, 29, 0, 0};
    const uint8_t eighthRow[] = {28, 19, 17, 17, 17, 18, 19, 21, 25, 31};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(f.At(160 + i, top), firstRow[i]) << i;
        EXPECT_EQ(f.At(160 + i, top + 7), eighthRow[i]) << i;
    }

    // Facing away, there is no moon; the sky keeps to the upper half, stars of colours 15 to 30.
    SkyFixture away(320, 160);
    DrawStarSky(away.View(), away.Sky(135), false);
    for (int row = 0; row < 160; ++row)
        for (int x = 0; x < 320; ++x) {
            const uint8_t p = away.At(x, row);
            if (row >= 80)
                ASSERT_EQ(p, UNTOUCHED) << x << " " << row;
            else
                ASSERT_TRUE(p == 0 || (p >= 15 && p <= 30)) << x << " " << row;
        }
}

TEST(Weather, EachFrameLowersTheFallPhaseAndNoFlakeStandsInTheFirstColumn) {
    SkyFixture f(320, 160);
    int drawn = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const uint32_t before = rainpos;
        DrawSnow(f.View(), f.Sky(frame * 9));
        EXPECT_EQ(rainpos, before - 512);
        // Column 0 shows only the left halves of near flakes standing in column 1.
        for (int row = 0; row < 160; ++row)
            if (f.At(0, row) != UNTOUCHED) {
                ASSERT_NE(f.At(1, row), UNTOUCHED) << frame << " " << row;
            }
        drawn += f.Changed();
        // Without this reset, `Changed` would count old flakes again and the column check would
        // mix frames.
        std::fill(f.pixels.begin(), f.pixels.end(), UNTOUCHED);
    }
    EXPECT_GT(drawn, 400);

    const uint32_t before = rainpos;
    DrawRain(f.View(), f.Sky(0));
    EXPECT_EQ(rainpos, before - 1800);
}

TEST(Weather, WallsNearerThanEveryPointHideItAll) {
    for (auto draw : {DrawSnow, DrawRain}) {
        SkyFixture open(320, 160), walled(320, 160);
        // A larger height means a nearer wall, so nothing can stand in front of this one.
        std::fill(walled.wallheight.begin(), walled.wallheight.end(), INT32_MAX);
        // Both draws must start from the same phase; otherwise the walled view would be tested
        // with other points than the open one.
        const uint32_t phase = rainpos;
        draw(open.View(), open.Sky(20));
        rainpos = phase;
        draw(walled.View(), walled.Sky(20));
        EXPECT_GT(open.Changed(), 20);
        EXPECT_EQ(walled.Changed(), 0);
    }
}
