// The numbers every frame is projected with: the rectangle of each view size, its place on the
// screen, the projection constants that follow from its width, and the wall pages of each wall
// code. Pure functions; the view's set-up stores their results in the view variables.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/fixed.h"

inline constexpr int MINVIEWSIZE = 4;
inline constexpr int MAXVIEWSIZE = 21;       // the whole screen, with no status bar
inline constexpr int STATUSLINES = 40;       // the status bar's height, in 320 x 200 rows
inline constexpr fixed FOCALLENGTH = 0x5700; // how far the view point lies behind the player
inline constexpr fixed MINDIST = 0x5800;     // nothing nearer than this is projected

// The width and height that a view size asks for, before they are rounded to the view's grain.
struct ViewRequest {
    unsigned width;
    unsigned height;
};
ViewRequest ViewSizeRequest(int size, unsigned screenW, unsigned screenH, unsigned scaleFactor);

struct ViewPlacement {
    int viewwidth;  // a multiple of 16
    int viewheight; // even
    int centerx;
    int shootdelta; // half-width of the band in which the gun and knife hit
    int viewscreenx;
    int viewscreeny;
    int32_t screenofs; // byte offset of the view's top-left pixel in the screen buffer
};
// `pitch` is the screen buffer's bytes per row, which can exceed its width.
ViewPlacement PlaceView(ViewRequest request, unsigned screenW, unsigned screenH,
                        unsigned scaleFactor, unsigned pitch);

struct Projection {
    fixed focallength;
    int32_t scale;           // screen columns per unit of lateral / depth
    int32_t heightnumerator; // divided by depth >> 8, gives a wall's height
};
// Also fills the first `viewwidth` entries of `pixelangle`: each column's fine-angle offset from
// the view's centre line, positive to the left.
Projection CalcProjectionFor(int viewwidth, fixed focal, std::span<int16_t> pixelangle);

// The wall pages of wall codes 0 to 63: the even page of each pair for faces that run east-west,
// the odd one for faces that run north-south.
struct WallPageTables {
    std::array<uint16_t, 64> horizwall;
    std::array<uint16_t, 64> vertwall;
};
constexpr WallPageTables MakeWallPageTables() {
    WallPageTables t{};
    for (int i = 1; i < 64; ++i) {
        t.horizwall[i] = static_cast<uint16_t>(2 * (i - 1));
        t.vertwall[i] = static_cast<uint16_t>(2 * (i - 1) + 1);
    }
    return t;
}
