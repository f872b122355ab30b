/*
 * Writes palette indices straight into locked surfaces, row by row through the surface's pitch.
 * The VWB_ calls multiply picture coordinates by scaleFactor and hand over to the VL_ calls, which
 * assert their bounds and then lock, so the helpers below them do no checking of their own. Planar
 * pictures and latches share one scaling loop, which is given a small function that reads a pixel
 * from either kind of source. VL_MungePic produces the same plane order that PlanarIndex reads
 * back.
 */
#include "engine/video/drawing.h"

#include <cassert>
#include <cstring>
#include <memory>
#include <new>

#include "base/quit.h"
#include "base/settings.h"
#include "engine/video/video_mode.h"

namespace {

// The locked pixels of a surface, unlocked again when this goes out of scope.
class LockedPixels {
public:
    // Locks on construction, so a function holds the pixels from the declaration to the end of its
    // scope, early returns included.
    explicit LockedPixels(SDL_Surface* surface)
        : surface_(surface), pixels_(VL_LockSurface(surface)) {}
    ~LockedPixels() { VL_UnlockSurface(surface_); }
    // A copy would unlock the same surface a second time, so copying is ruled out.
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;

    // Steps by the pitch, not the width, because a surface's rows may be padded. The cast makes
    // the product size_t before it is added to the pointer.
    uint8_t* Row(int y) const { return pixels_ + static_cast<size_t>(y) * surface_->pitch; }

private:
    SDL_Surface* surface_;
    uint8_t* pixels_;
};

// The right and bottom edges are exclusive: x + width may equal screenWidth. The sums are made in
// 64 bits so that large arguments cannot overflow int and pass as small ones.
bool InsideScreen(int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && static_cast<int64_t>(x) + width <= screenWidth &&
           static_cast<int64_t>(y) + height <= screenHeight;
}

// Skips whole planes, then rows within the plane, then columns within the row. In an 8 x 2 picture
// a plane row is 2 bytes and a plane 4, so pixel (5, 1) is at 1 * 4 + 1 * 2 + 1 = 7. The width
// must be a multiple of 4, or the quarter is rounded down and pixels share places.
constexpr size_t PlanarIndex(int x, int y, int width, int height) {
    int quarter = width / 4;
    return static_cast<size_t>(x % 4) * quarter * height + static_cast<size_t>(y) * quarter + x / 4;
}

// Takes an already locked target, so that DrawScaled can call it for every pixel under a single
// lock. The rectangle must have been checked by the caller.
void FillRect(const LockedPixels& target, int x, int y, int width, int height, int color) {
    for (int row = 0; row < height; row++)
        std::memset(target.Row(y + row) + x, color, width);
}

// Draws the width x height part at (srcx, srcy) of a picture read through `pixelAt`, every pixel
// a scaleFactor x scaleFactor block from screen pixel (destx, desty).
template <class PixelAt>
void DrawScaled(PixelAt pixelAt, int srcx, int srcy, int destx, int desty, int width, int height) {
    // With a factor of 2 and a destination of (10, 20), the part's pixel (3, 1) fills columns
    // 16-17 of rows 22-23.
    const int sf = static_cast<int>(scaleFactor);
    LockedPixels target(curSurface);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            FillRect(target, destx + x * sf, desty + y * sf, sf, sf, pixelAt(srcx + x, srcy + y));
    }
}

} // namespace

void VL_Plot(int x, int y, int color) {
    assert(x >= 0 && static_cast<unsigned>(x) < screenWidth && y >= 0 &&
           static_cast<unsigned>(y) < screenHeight && "VL_Plot: Pixel out of bounds!");
    LockedPixels target(curSurface);
    target.Row(y)[x] = static_cast<uint8_t>(color);
}

uint8_t VL_GetPixel(int x, int y) {
    assert(x >= 0 && static_cast<unsigned>(x) < screenWidth && y >= 0 &&
           static_cast<unsigned>(y) < screenHeight && "VL_GetPixel: Pixel out of bounds!");
    LockedPixels source(curSurface);
    return source.Row(y)[x];
}

void VL_Hlin(unsigned x, unsigned y, unsigned width, int color) {
    assert(x + width <= screenWidth && y < screenHeight &&
           "VL_Hlin: Destination rectangle out of bounds!");
    LockedPixels target(curSurface);
    std::memset(target.Row(y) + x, color, width);
}

// The column is one byte per row, each a pitch apart, so it is written pixel by pixel where
// VL_Hlin can use one memset.
void VL_Vlin(int x, int y, int height, int color) {
    assert(InsideScreen(x, y, 1, height) && "VL_Vlin: Destination rectangle out of bounds!");
    LockedPixels target(curSurface);
    for (int row = 0; row < height; row++)
        target.Row(y + row)[x] = static_cast<uint8_t>(color);
}

void VL_BarScaledCoord(int scx, int scy, int scwidth, int scheight, int color) {
    assert(InsideScreen(scx, scy, scwidth, scheight) &&
           "VL_BarScaledCoord: Destination rectangle out of bounds!");
    LockedPixels target(curSurface);
    FillRect(target, scx, scy, scwidth, scheight, color);
}

void VL_MemToScreenScaledCoord(const uint8_t* source, int width, int height, int destx, int desty) {
    VL_MemToScreenScaledCoord(source, width, height, 0, 0, destx, desty, width, height);
}

void VL_MemToScreenScaledCoord(const uint8_t* source, int origwidth, int origheight, int srcx,
                               int srcy, int destx, int desty, int width, int height) {
    const int sf = static_cast<int>(scaleFactor);
    assert(InsideScreen(destx, desty, width * sf, height * sf) &&
           "VL_MemToScreenScaledCoord: Destination rectangle out of bounds!");
    // The index needs the size of the whole picture, not of the part drawn: the plane and row
    // lengths follow from it, and the part's own size would read the wrong bytes.
    auto pixelAt = [&](int x, int y) { return source[PlanarIndex(x, y, origwidth, origheight)]; };
    DrawScaled(pixelAt, srcx, srcy, destx, desty, width, height);
}

void VL_LatchToScreenScaledCoord(SDL_Surface* source, int xsrc, int ysrc, int width, int height,
                                 int scxdest, int scydest) {
    const int sf = static_cast<int>(scaleFactor);
    assert(InsideScreen(scxdest, scydest, width * sf, height * sf) &&
           "VL_LatchToScreenScaledCoord: Destination rectangle out of bounds!");
    // This path returns before any LockedPixels exists, because SDL surfaces must not be locked
    // while they are blitted.
    if (sf == 1 && screenBits == 8) {
        // Latches and the buffer share the game palette on an 8-bit screen, so SDL copies indices.
        SDL_Rect from = {static_cast<Sint16>(xsrc), static_cast<Sint16>(ysrc),
                         static_cast<Uint16>(width), static_cast<Uint16>(height)};
        // SDL takes the position from this rectangle and the size from the source one, so the
        // zeros do no harm.
        SDL_Rect to = {static_cast<Sint16>(scxdest), static_cast<Sint16>(scydest), 0, 0};
        SDL_BlitSurface(source, &from, curSurface, &to);
        return;
    }
    // A deeper screen changes the buffer's palette in fades, and a blit would map the latch's
    // colours onto it; the indices are copied as they are.
    LockedPixels pixels(source);
    // Unscaled rows are contiguous in both surfaces, so each is copied whole.
    if (sf == 1) {
        LockedPixels target(curSurface);
        for (int y = 0; y < height; y++)
            std::memcpy(target.Row(scydest + y) + scxdest, pixels.Row(ysrc + y) + xsrc, width);
        return;
    }
    auto pixelAt = [&](int x, int y) { return pixels.Row(y)[x]; };
    DrawScaled(pixelAt, xsrc, ysrc, scxdest, scydest, width, height);
}

void VL_MemToLatch(const uint8_t* source, int width, int height, SDL_Surface* destination, int x,
                   int y) {
    assert(InsideScreen(x, y, width, height) &&
           "VL_MemToLatch: Destination rectangle out of bounds!");
    // Undoes the plane order: a latch holds linear rows, which is why VL_LatchToScreenScaledCoord
    // can address it by row and column.
    LockedPixels target(destination);
    for (int i = 0; i < height; i++) {
        for (int j = 0; j < width; j++)
            target.Row(y + i)[x + j] = source[PlanarIndex(j, i, width, height)];
    }
}

// Writes the output strictly in sequence: columns 0, 4, 8... of every row, then columns 1, 5, 9...
// and so on. For a width of 8, each plane gets two bytes from every row.
void VL_MungePic(uint8_t* source, unsigned width, unsigned height) {
    if (width % 4 != 0)
        Quit("VL_MungePic: Not divisable by 4!");
    size_t size = static_cast<size_t>(width) * height;
    // The rearranging needs an untouched copy to read from, as writing in place overwrites pixels
    // that later planes still want. The nothrow form gives null on failure, which is left to the
    // check after it.
    std::unique_ptr<uint8_t[]> linear(new (std::nothrow) uint8_t[size]);
    CHECKMALLOCRESULT(linear);
    std::memcpy(linear.get(), source, size);
    uint8_t* dest = source;
    for (unsigned plane = 0; plane < 4; plane++) {
        for (unsigned y = 0; y < height; y++) {
            for (unsigned x = 0; x < width / 4; x++)
                *dest++ = linear[y * width + 4 * x + plane];
        }
    }
}

void VWB_Bar(int x, int y, int width, int height, int color) {
    const int sf = static_cast<int>(scaleFactor);
    VL_BarScaledCoord(x * sf, y * sf, width * sf, height * sf, color);
}

// Both ends are drawn, hence the + 1. From x1 = 10 to x2 = 12 at a factor of 2, the bar starts at
// screen column 20 and is 6 wide and 2 high.
void VWB_Hlin(int x1, int x2, int y, int color) {
    const int sf = static_cast<int>(scaleFactor);
    if (sf == 1)
        VL_Hlin(x1, y, x2 - x1 + 1, color);
    else
        VL_BarScaledCoord(x1 * sf, y * sf, (x2 - x1 + 1) * sf, sf, color);
}

// Both y1 and y2 are included, and a scaled line is as thick as the factor.
void VWB_Vlin(int y1, int y2, int x, int color) {
    const int sf = static_cast<int>(scaleFactor);
    if (sf == 1)
        VL_Vlin(x, y1, y2 - y1 + 1, color);
    else
        VL_BarScaledCoord(x * sf, y1 * sf, sf, (y2 - y1 + 1) * sf, color);
}

void VWB_Plot(int x, int y, int color) {
    const int sf = static_cast<int>(scaleFactor);
    if (sf == 1)
        VL_Plot(x, y, color);
    else
        VL_BarScaledCoord(x * sf, y * sf, sf, sf, color);
}
