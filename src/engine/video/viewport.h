// The view rectangle and the view point of the 3-D view. The view fills them (the rectangle when
// the view size changes, the point every frame); aiming, borders, panning and the world read them.
#pragma once

#include <cstdint>
#include <memory>

#include "base/fixed.h"

// The view rectangle and its projection.
extern int32_t viewsize;        // the chosen view size, 4 to 21
extern int32_t viewwidth;       // in screen pixels, a multiple of 16
extern int32_t viewheight;      // in screen pixels, even
extern int16_t centerx;         // the view's centre column within the view: viewwidth / 2 - 1
extern int32_t shootdelta;      // half-width of the gun's and knife's aiming band: viewwidth / 10
extern int32_t viewscreenx;     // screen position of the view's top-left pixel
extern int32_t viewscreeny;     //
extern int32_t screenofs;       // that pixel's offset: viewscreeny * screenWidth + viewscreenx
extern int32_t focallength;     // how far the view point lies behind the player
extern int32_t scale;           // screen columns per unit of lateral / depth
extern int32_t heightnumerator; // scale * 1024

// The view size at which the view covers the whole screen, the status bar's place too.
inline constexpr int32_t FULLSCREENVIEW = 21;

// The view point of this frame.
extern int16_t viewangle; // degrees
extern int16_t midangle;  // viewangle * 10, the fine angle of the centre line
extern fixed viewsin;
extern fixed viewcos;
extern fixed viewx;
extern fixed viewy;
extern int16_t focaltx; // the view point's tile
extern int16_t focalty;

// One entry per screen column, allocated with the video mode for the screen's width: the fine-angle
// offset of each column from the centre line, and the wall height drawn in it this frame.
extern std::unique_ptr<int16_t[]> pixelangle;
extern std::unique_ptr<int32_t[]> wallheight;
