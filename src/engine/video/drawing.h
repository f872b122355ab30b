// Drawing into the 8-bit buffer: the VL_ primitives take screen pixels and draw every picture
// pixel as a scaleFactor x scaleFactor block; the VWB_ operations take the 320 x 200 picture space.
// Pictures are planar: four column planes, pixel (x, y) of a w x h picture at
// (x % 4) * (w / 4) * h + y * (w / 4) + x / 4. The pictures of the graphics file and their latches
// are drawn through these (pictures.h).
//
// Every primitive asserts that it stays inside the screen: the callers' layouts are fixed, so a
// stray rectangle is a mistake in the program, not in its input.
#pragma once

#include <cstdint>

#include <SDL.h>

// Screen pixels.
void VL_Plot(int x, int y, int color);
uint8_t VL_GetPixel(int x, int y);
void VL_Hlin(unsigned x, unsigned y, unsigned width, int color);
void VL_Vlin(int x, int y, int height, int color);
void VL_BarScaledCoord(int scx, int scy, int scwidth, int scheight, int color);

// A whole planar picture, scaled, with its top-left corner at screen pixel (destx, desty).
void VL_MemToScreenScaledCoord(const uint8_t* source, int width, int height, int destx, int desty);

// The width x height part at (srcx, srcy) of a planar picture of origwidth x origheight, scaled.
void VL_MemToScreenScaledCoord(const uint8_t* source, int origwidth, int origheight, int srcx,
                               int srcy, int destx, int desty, int width, int height);

// A width x height part of a latch surface, scaled, at screen pixel (scxdest, scydest).
void VL_LatchToScreenScaledCoord(SDL_Surface* source, int xsrc, int ysrc, int width, int height,
                                 int scxdest, int scydest);

// A planar picture into linear pixels of a latch surface at (x, y), unscaled.
void VL_MemToLatch(const uint8_t* source, int width, int height, SDL_Surface* destination, int x,
                   int y);

// Rearranges a linear picture in place into the planar layout; the width must be a multiple of 4.
void VL_MungePic(uint8_t* source, unsigned width, unsigned height);

// The 320 x 200 picture space.
void VWB_Bar(int x, int y, int width, int height, int color);
void VWB_Hlin(int x1, int x2, int y, int color);
void VWB_Vlin(int y1, int y2, int x, int color);
void VWB_Plot(int x, int y, int color);
