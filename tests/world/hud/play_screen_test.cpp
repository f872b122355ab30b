/*
 * Draws the border around the play view on test screens of several sizes and reads single pixels
 * back from the buffer. Each test opens its screen first, then sets the view size, then draws,
 * because the view's placement is worked out from the screen's dimensions, scale and pitch.
 */
#include "world/hud/play_screen.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "engine/video/drawing.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "support/test_screen.h"
#include "view/projection.h"

namespace {

void UseViewSize(int size) {
    viewsize = size;
    ViewRequest request = ViewSizeRequest(size, screenWidth, screenHeight, scaleFactor);
    ViewPlacement place = PlaceView(request, screenWidth, screenHeight, scaleFactor, bufferPitch);
    viewwidth = place.viewwidth;
    viewheight = place.viewheight;
}

TEST(PlayBorder, AtViewSizeTwentyOnAnOddWidthTheFrameIsClippedToTheScreen) {
    OpenTestScreen(1366, 768, 8);
    UseViewSize(20);
    int s = static_cast<int>(scaleFactor);
    int x0 = 1366 / 2 - viewwidth / 2;
    int y0 = (768 - 40 * s - viewheight) / 2;
    ASSERT_GT(x0, 0);
    ASSERT_EQ(y0, 0); // the frame's top would lie above the screen

    DrawPlayBorder();
    EXPECT_EQ(BufferAt(x0 - 1, 0), 0);                     // the left side of the frame
    EXPECT_EQ(BufferAt(x0 + viewwidth, 0), bordercol - 2); // the right side
    EXPECT_EQ(BufferAt(x0 + 5, 10), 0);                    // the cleared view

    // Drawing the sides again must leave the frame's left edge as it was.
    DrawPlayBorderSides();
    EXPECT_EQ(BufferAt(x0 - 1, 0), 0);
}

TEST(PlayBorder, AViewAsWideAsTheScreenGetsOnlyTheLineBelowIt) {
    OpenTestScreen(640, 400, 8);
    UseViewSize(20);
    ASSERT_EQ(viewwidth, 640);
    DrawPlayBorder();
    EXPECT_EQ(BufferAt(0, viewheight), bordercol - 2);
    // On a screen of 640 x 400 a line is 2 pixels high, so it fills this row too.
    EXPECT_EQ(BufferAt(639, viewheight + 1), bordercol - 2);
    EXPECT_EQ(BufferAt(320, 0), 0);
}

TEST(PlayBorder, TheFullScreenViewIsNotCleared) {
    // On a screen of odd height the full-screen view is a row short of the screen.
    for (uint32_t height : {400u, 401u}) {
        OpenTestScreen(640, height, 8);
        UseViewSize(21);
        // Colour 9 plays the part of a drawn view and would turn to 0 if the view were cleared.
        // The fill ends at row 319, so the colour expected in the bottom row does not come from
        // it.
        VL_BarScaledCoord(0, 0, 640, 320, 9);
        DrawPlayBorder();
        EXPECT_EQ(BufferAt(300, 100), 9) << height;
        EXPECT_EQ(BufferAt(0, 0), 9) << height << ": no border";
        EXPECT_EQ(BufferAt(0, static_cast<int>(height) - 1), bordercol) << height << ": the strips";
    }
}

} // namespace
