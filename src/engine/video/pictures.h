// The pictures of the graphics file on the screen: drawn from their chunks, as full 320 x 200
// screens, or from the latches, ready-made linear surfaces of the status-bar pictures and the
// 8 x 8 window tiles that are copied rather than decoded each time they are drawn.
#pragma once

#include <array>

#include <SDL.h>

// Pictures from the graphics file, loaded if need be. A missing picture, or one whose chunk does
// not fit its size, ends the program with a message.
// At ((x rounded down to a multiple of 8) * scaleFactor, y * scaleFactor):
void VWB_DrawPic(int x, int y, int chunknum);
// At screen pixel (scx, scy), still scaled:
void VWB_DrawPicScaledCoord(int scx, int scy, int chunknum);
// The 8 x 8 planar tile `tile` of the masked-tile chunk at (x, y).
void VWB_DrawTile8M(int x, int y, int tile);

// Draws a full screen chunk at the top left of the drawing surface, each pixel a scaleFactor-sized
// block; the rest of a larger surface is left as it was. The chunk is not kept.
void CA_CacheScreen(int chunk);

// Builds the latches from the graphics file, at start-up; building them again replaces them.
void LoadLatchMem();
// Tile `tile` of the tile latch (slot 0), 8 x 8, at (x, y).
void VWB_DrawTile8(int x, int y, int tile);
// A whole latch picture: at (x * 8 * scaleFactor, y * scaleFactor), or at screen pixel
// (scx * 8, scy), scaled.
void LatchDrawPic(unsigned x, unsigned y, int picnum);
void LatchDrawPicScaledCoord(unsigned scx, unsigned scy, int picnum);

// The latch surfaces: slot 0 the 64 x 72 tile sheet (tile t at ((t % 8) * 8, (t / 8) * 8)), slot 1
// unused, slot 2 + (p - LATCHPICFIRST) latch picture p.
inline constexpr int NUMLATCHPICS = 100;
extern std::array<SDL_Surface*, NUMLATCHPICS> latchpics;
