/*
 * Draws graphics-file pictures by two routes: straight from their chunk at each call, or from
 * 8-bit surfaces held in latchpics. LoadLatchMem fills those surfaces and must run before
 * VWB_DrawTile8 or either LatchDrawPic routine. Positions in picture space are multiplied by
 * scaleFactor, so the video mode has to be set before anything is drawn.
 */
#include "engine/video/pictures.h"

#include <algorithm>

#include "base/quit.h"
#include "engine/data/graphics.h"
#include "engine/video/drawing.h"
#include "engine/video/palette.h"
#include "engine/video/video_mode.h"

std::array<SDL_Surface*, NUMLATCHPICS> latchpics;

namespace {

constexpr int TILE_SHEET_WIDTH = 64;
constexpr int TILE_SHEET_HEIGHT = 72;
constexpr int TILE_BYTES = 64;
constexpr int FIRST_PICTURE_LATCH = 2;
constexpr int SCREENWIDTH = 320; // a full screen chunk, in the picture space
constexpr int SCREENHEIGHT = 200;

// The surface gets the same palette as the screen buffer does when it is created, so a pixel index
// means the same colour in both. The caller owns the result and stores it in latchpics, where
// FreeLatches finds it.
SDL_Surface* LatchSurface(int width, int height, const char* failure) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_HWSURFACE, width, height, 8, 0, 0, 0, 0);
    if (!surface)
        Quit("%s", failure);
    SDL_SetColors(surface, const_cast<SDL_Color*>(gamepal.data()), 0, 256);
    return surface;
}

// Latches built before are freed first, so that building them again leaks nothing.
void FreeLatches() {
    // The loop takes each slot by reference so that the slot itself becomes null; a second call
    // then frees nothing twice.
    for (SDL_Surface*& latch : latchpics) {
        SDL_FreeSurface(latch); // nothing for an empty slot
        latch = nullptr;
    }
}

void LoadTileSheet() {
    SDL_Surface* sheet =
        LatchSurface(TILE_SHEET_WIDTH, TILE_SHEET_HEIGHT, "Unable to create surface for tiles!");
    latchpics[0] = sheet;
    std::span<const uint8_t> tiles =
        CA_CacheGrChunkChecked(TILE8CHUNK, TILE8COUNT * TILE_BYTES, "the 8 x 8 tiles");
    // Tiles lie one after another in the chunk and go eight to a row on the sheet: tile 10 is read
    // from byte 640 and lands at (16, 8). The sheet has room for 72 tiles.
    for (int t = 0; t < TILE8COUNT; t++)
        VL_MemToLatch(tiles.data() + t * TILE_BYTES, 8, 8, sheet, (t % 8) * 8, (t / 8) * 8);
    // The span does not own its bytes, so the chunk is released only after the last tile is
    // copied.
    UNCACHEGRCHUNK(TILE8CHUNK);
}

void LoadLatchPicture(int picture) {
    // Every latched picture has its place in the status bar or on the screen, and the graphics
    // files are refused at start-up when it does not fit there.
    PicSize size = CA_PictureSize(picture);
    SDL_Surface* surface =
        LatchSurface(size.picwidth, size.picheight, "Unable to create surface for picture!");
    latchpics[FIRST_PICTURE_LATCH + picture - LATCHPICFIRST] = surface;
    std::span<const uint8_t> pixels = CA_CachePictureChecked(picture);
    VL_MemToLatch(pixels.data(), size.picwidth, size.picheight, surface, 0, 0);
    UNCACHEGRCHUNK(picture);
}

} // namespace

void VWB_DrawPic(int x, int y, int chunknum) {
    // scaleFactor is unsigned; as an int it lets a negative x or y stay negative through the
    // multiplication.
    const int sf = static_cast<int>(scaleFactor);
    VWB_DrawPicScaledCoord((x & ~7) * sf, y * sf, chunknum);
}

void VWB_DrawPicScaledCoord(int scx, int scy, int chunknum) {
    std::span<const uint8_t> pixels = CA_CachePictureChecked(chunknum);
    PicSize size = CA_PictureSize(chunknum);
    VL_MemToScreenScaledCoord(pixels.data(), size.picwidth, size.picheight, scx, scy);
}

void VWB_DrawTile8M(int x, int y, int tile) {
    const int sf = static_cast<int>(scaleFactor);
    // The size asked for reaches just past the wanted tile: tile 3 needs 256 bytes and is read
    // from byte 192.
    std::span<const uint8_t> tiles =
        CA_CacheGrChunkChecked(TILE8MCHUNK, (tile + 1) * TILE_BYTES, "the masked 8 x 8 tiles");
    VL_MemToScreenScaledCoord(tiles.data() + tile * TILE_BYTES, 8, 8, x * sf, y * sf);
}

void CA_CacheScreen(int chunk) {
    std::vector<uint8_t> picture = CA_ExpandScreen(chunk);
    uint8_t* pixels = VL_LockSurface(curSurface);
    if (!pixels)
        return;
    // A surface smaller than the scaled screen keeps the screen's top left.
    int factor = static_cast<int>(scaleFactor);
    int width = std::min(curSurface->w, SCREENWIDTH * factor);
    int height = std::min(curSurface->h, SCREENHEIGHT * factor);
    int pitch = curSurface->pitch;
    for (int sy = 0; sy < height; ++sy) {
        int y = sy / factor;
        uint8_t* row = pixels + sy * pitch;
        for (int sx = 0; sx < width; ++sx) {
            int x = sx / factor;
            // The picture is stored as four planes, one after another, each with 80 bytes to a row
            // and holding every fourth column. Pixel (5, 2) is in plane 1 at offset 2 * 80 + 1 =
            // 161.
            row[sx] = picture[(x % 4) * (SCREENSIZE / 4) + y * (SCREENWIDTH / 4) + x / 4];
        }
    }
    VL_UnlockSurface(curSurface);
}

void LoadLatchMem() {
    FreeLatches();
    LoadTileSheet();
    // The latch pictures are the chunks from LATCHPICFIRST up to, but not including, the tile
    // chunk.
    for (int picture = LATCHPICFIRST; picture < TILE8CHUNK; picture++)
        LoadLatchPicture(picture);
}

void VWB_DrawTile8(int x, int y, int tile) {
    const int sf = static_cast<int>(scaleFactor);
    VL_LatchToScreenScaledCoord(latchpics[0], (tile % 8) * 8, (tile / 8) * 8, 8, 8, x * sf, y * sf);
}

void LatchDrawPic(unsigned x, unsigned y, int picnum) {
    // Here x counts steps of 8 pixels, and the callee applies the 8. With scaleFactor 2, (5, 10)
    // becomes (10, 20) and is drawn at screen pixel (80, 20).
    LatchDrawPicScaledCoord(x * scaleFactor, y * scaleFactor, picnum);
}

void LatchDrawPicScaledCoord(unsigned scx, unsigned scy, int picnum) {
    // The slot must already be filled, since its width and height are read at once.
    SDL_Surface* source = latchpics[FIRST_PICTURE_LATCH + picnum - LATCHPICFIRST];
    VL_LatchToScreenScaledCoord(source, 0, 0, source->w, source->h, static_cast<int>(scx * 8),
                                static_cast<int>(scy));
}
