/*
 * Draws what surrounds the 3-D view: the border, the frame, and the status bar with its fields.
 * Positions are worked out anew on each call from the screen size, the scale and the view size, so
 * nothing here goes stale when those change. Later drawing covers earlier drawing, so the order of
 * calls matters.
 */
#include "world/hud/play_screen.h"

#include <algorithm>

#include "base/settings.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/video/drawing.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "world/hud/status_bar.h"
#include "world/play_state.h"

namespace {

constexpr int STATUSLINES = 40; // the status bar's height in picture lines

struct Screen {
    int w, h, s;
    int barTop() const { return h - STATUSLINES * s; }
    int off() const { return (w - 320 * s) / 2; } // columns beside the status bar picture
};
Screen Geometry() {
    return {static_cast<int>(screenWidth), static_cast<int>(screenHeight),
            static_cast<int>(scaleFactor)};
}

// A rectangle clipped to the screen. Some view sizes on widths that are no multiple of 16 put a
// side of the frame just beyond the screen; the part beyond it is dropped.
void Fill(int x, int y, int width, int height, int colour) {
    Screen g = Geometry();
    // The far edges are taken before x and y are clamped, so cutting the near side does not shift
    // them: x = -2 with width 10 fills columns 0 to 7.
    int x1 = std::min(x + width, g.w), y1 = std::min(y + height, g.h);
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (x1 > x && y1 > y)
        VL_BarScaledCoord(x, y, x1 - x, y1 - y, colour);
}

struct ViewPlace {
    int x0, y0;
};
ViewPlace ViewOrigin() {
    Screen g = Geometry();
    // The view is centred in the space above the bar: with a height of 400, scale 2 and a view 200
    // high, y0 is (400 - 80 - 200) / 2 = 60.
    return {g.w / 2 - viewwidth / 2, (g.h - STATUSLINES * g.s - viewheight) / 2};
}

void DrawFrame(ViewPlace v) {
    int s = Geometry().s;
    Fill(v.x0 - s, v.y0 - s, viewwidth + s, s, 0);                          // top
    Fill(v.x0, v.y0 + viewheight, viewwidth + s, s, bordercol - 2);         // bottom
    Fill(v.x0 - s, v.y0 - s, s, viewheight + s, 0);                         // left
    Fill(v.x0 + viewwidth, v.y0 - s, s, viewheight + 2 * s, bordercol - 2); // right
    Fill(v.x0 - s, v.y0 + viewheight, s, s, bordercol - 3);                 // corner
}

// The view spans the full width: only the line below it.
void DrawBottomLine(ViewPlace v) {
    Fill(0, v.y0 + viewheight, viewwidth, Geometry().s, bordercol - 2);
}

void DrawStatusFields() {
    DrawFace();
    DrawHealth();
    DrawLives();
    DrawLevel();
    DrawAmmo();
    DrawKeys();
    DrawWeapon();
    DrawScore();
}

} // namespace

void DrawPlayScreen() {
    Screen g = Geometry();
    VWB_DrawPicScaledCoord(g.off(), g.barTop(), PIC_STATUSBAR);
    DrawPlayBorder();
    DrawStatusFields();
}

void DrawPlayBorder() {
    Screen g = Geometry();
    // The strip also covers the outer 8 picture columns of the bar at each end, so the bar picture
    // has to be drawn first.
    int strip = g.off() + 8 * g.s;
    Fill(0, g.barTop(), strip, STATUSLINES * g.s, bordercol);
    Fill(g.w - strip, g.barTop(), strip, STATUSLINES * g.s, bordercol);

    if (viewsize == FULLSCREENVIEW)
        return;

    Fill(0, 0, g.w, g.barTop(), bordercol);
    ViewPlace v = ViewOrigin();
    Fill(v.x0, v.y0, viewwidth, viewheight, 0);
    if (v.x0 == 0)
        DrawBottomLine(v);
    else
        DrawFrame(v);
}

void DrawPlayBorderSides() {
    if (viewsize == FULLSCREENVIEW)
        return;
    Screen g = Geometry();
    int s = g.s;
    ViewPlace v = ViewOrigin();
    if (v.x0 != 0) {
        // The bands stop one frame width short of the view and leave its pixels alone.
        Fill(0, 0, v.x0 - s, g.barTop(), bordercol);
        Fill(v.x0 + viewwidth + s, 0, v.x0 - s, g.barTop(), bordercol);
    }
    if (v.y0 != 0) {
        Fill(0, 0, g.w, v.y0 - s, bordercol);
        Fill(0, v.y0 + viewheight + s, g.w, v.y0 - s, bordercol);
    }
    if (v.x0 != 0)
        DrawFrame(v);
    else
        DrawBottomLine(v);
}

void ShowActStatus() {
    Screen g = Geometry();
    PicSize size = CA_PictureSize(PIC_STATUSBAR);
    int width = size.picwidth, height = size.picheight;
    // Trims 9 columns from each side of the picture, 4 lines from its top and 3 from its bottom,
    // and shifts the target to match.
    VL_MemToScreenScaledCoord(CA_CachePictureChecked(PIC_STATUSBAR).data(), width, height, 9, 4,
                              g.off() + 9 * g.s, g.h - (height - 4) * g.s, width - 18, height - 7);
    // With ingame set, the fields would stay hidden at the full-screen size. It is set to true
    // afterwards whatever it was, so call this only during play.
    ingame = false;
    DrawStatusFields();
    ingame = true;
}
