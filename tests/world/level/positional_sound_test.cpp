#include "world/level/positional_sound.h"

#include <gtest/gtest.h>

#include "engine/video/viewport.h"

namespace {

// The view at the centre of tile (10, 10) looking east: forward is +x, right is +y (south).
void LookEast() {
    viewx = (10 << 16) + 0x8000;
    viewy = (10 << 16) + 0x8000;
    viewcos = 0x10000;
    viewsin = 0;
}

TEST(PositionalSound, TheSideASourceLiesOnIsTheLouder) {
    LookEast();
    const struct {
        fixed dx, dy;
        int left, right;
    } cases[] = {
        {0x4000,     0,        0, 0}, // just ahead
        {0,          0x10000,  6, 0}, // one tile to the right
        {0,          -0x10000, 0, 0}, // one tile to the left: the tables are not mirrors
        {0,          -0x20000, 0, 6}, // two tiles to the left
        {20 << 16,   0,        8, 8}, // far ahead: the last row
        {-(3 << 16), 0,        2, 1}, // three tiles behind reads as three ahead
        {0,          20 << 16, 8, 8}, // far to the side: the last column
    };
    for (auto c : cases) {
        SetSoundLoc(viewx + c.dx, viewy + c.dy);
        EXPECT_EQ(leftchannel, c.left) << c.dx << "," << c.dy;
        EXPECT_EQ(rightchannel, c.right) << c.dx << "," << c.dy;
    }
}

} // namespace
