/*
 * Copies a source surface to the screen in scattered order, splitting each value of a feedback
 * shift register into an x and a y. VH_Startup has to run first, since it sets the file-wide
 * register layout that Pass reads. FizzleFade then loops over frames: lock the screen, draw,
 * unlock, flip, sleep until the next tic. The register value carries the progress between frames,
 * and its return to 0 ends the loop.
 */
#include "engine/input/dissolve.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/input/ack.h"
#include "engine/video/palette.h"
#include "engine/video/video_mode.h"

namespace {

// Feedback masks by register width, 17 to 25 bits: each runs through 2^n - 1 values from 0.
constexpr int MIN_BITS = 17;
constexpr std::array<uint32_t, 9> rndmasks = {0x12000,  0x20400,  0x40023,  0x90000,  0x140000,
                                              0x300000, 0x420000, 0xE10000, 0x1200000};

int rndbits_y;    // low bits of a value that hold y
uint32_t rndmask; // the register's feedback

// Gives the fewest bits that can number `size` values: 200 needs 8, 320 needs 9.
int BitsFor(uint32_t size) {
    int bits = 0;
    while ((uint64_t{1} << bits) < size)
        bits++;
    return bits;
}

// The feedback applies when the bit shifted out is 0, so the register can leave 0. The one value
// left out of the cycle maps to itself, 0x1C000 for the mask 0x12000.
uint32_t NextValue(uint32_t v) {
    return (v >> 1) ^ ((v & 1) ? 0 : rndmask);
}

// One dissolve on the locked source and screen.
class Dissolve {
public:
    Dissolve(SDL_Surface* source, int x1, int y1, unsigned width, unsigned height)
        : source_(source), x1_(x1), y1_(y1), width_(width), height_(height) {}

    // Draws `count` pixels of the rectangle from value v on; true when the sequence came back to 0.
    bool Pass(uint32_t& v, unsigned count) {
        const uint32_t ymask = (uint32_t{1} << rndbits_y) - 1;
        for (unsigned drawn = 0; drawn < count;) {
            // With 8 bits for y, the value 0x12000 gives x = 288 and y = 0.
            uint32_t x = v >> rndbits_y;
            uint32_t y = v & ymask;
            v = NextValue(v);
            // Values outside the rectangle are passed over uncounted, so a small rectangle still
            // gets its full `count` of pixels per pass.
            if (x < width_ && y < height_) {
                CopyPixel(x1_ + static_cast<int>(x), y1_ + static_cast<int>(y));
                drawn++;
            }
            // Tested after the drawing, so that the starting value 0 gets its own pixel first.
            if (v == 0)
                return true;
        }
        return false;
    }

    void LockSource() { sourcePixels_ = VL_LockSurface(source_); }
    void UnlockSource() { VL_UnlockSurface(source_); }
    // The address is fetched again at each lock, because a flip may change where the screen's
    // pixels lie.
    void LockScreen() { screenPixels_ = VL_LockSurface(screen); }
    void UnlockScreen() { VL_UnlockSurface(screen); }

private:
    void CopyPixel(int x, int y) {
        uint8_t index = sourcePixels_[static_cast<size_t>(y) * source_->pitch + x];
        if (screenBits == 8) {
            screenPixels_[static_cast<size_t>(y) * screen->pitch + x] = index;
            return;
        }
        // Deeper screens show the palette in force now, which during a fade is not the buffer's.
        const SDL_PixelFormat* format = screen->format;
        Uint32 pixel =
            SDL_MapRGB(screen->format, curpal[index].r, curpal[index].g, curpal[index].b);
        uint8_t* dest = screenPixels_ + static_cast<size_t>(y) * screen->pitch +
                        static_cast<size_t>(x) * format->BytesPerPixel;
        for (int i = 0; i < format->BytesPerPixel; i++)
            dest[i] = static_cast<uint8_t>(pixel >> (8 * i));
    }

    SDL_Surface* source_;
    int x1_, y1_;
    unsigned width_, height_;
    uint8_t* sourcePixels_ = nullptr;
    uint8_t* screenPixels_ = nullptr;
};

void ShowWhole(SDL_Surface* source) {
    SDL_BlitSurface(source, nullptr, screen, nullptr);
    SDL_Flip(screen);
}

} // namespace

void VH_Startup() {
    rndbits_y = BitsFor(screenHeight);
    int bits = BitsFor(screenWidth) + rndbits_y;
    // A 320x200 screen needs 9 + 8 = 17 bits and takes the first mask; 640x400 needs 10 + 9 = 19
    // and takes the third.
    bits = std::clamp(bits, MIN_BITS, MIN_BITS + static_cast<int>(rndmasks.size()) - 1);
    rndmask = rndmasks[bits - MIN_BITS];
}

bool FizzleFade(SDL_Surface* source, int x1, int y1, unsigned width, unsigned height,
                unsigned frames, bool abortable) {
    assert(frames >= 1 && frames <= width * height &&
           "FizzleFade: Every frame must draw at least one pixel!");
    assert(x1 >= 0 && y1 >= 0 && x1 + width <= screenWidth && y1 + height <= screenHeight &&
           "FizzleFade: Destination rectangle out of bounds!");
    // Rounds down, so leftovers need a further pass: 64000 pixels in 70 frames make 914 each and
    // leave 20.
    const unsigned pixperframe = width * height / frames;
    IN_StartAck();
    int64_t frame = GetTimeCount();
    Dissolve dissolve(source, x1, y1, width, height);
    dissolve.LockSource();
    uint32_t saved = 0;
    bool first = true;
    for (;;) {
        if (abortable && IN_CheckAck()) {
            dissolve.UnlockSource();
            ShowWhole(source);
            return true;
        }
        dissolve.LockScreen();
        uint32_t v = saved;
        bool finished;
        if (!usedoublebuffering) {
            finished = dissolve.Pass(v, pixperframe);
            saved = v;
        } else if (first) {
            // The other buffer lacks these pixels; the next frame draws them again.
            finished = dissolve.Pass(v, pixperframe);
        } else {
            // The first pass repeats what the previous frame drew on the other buffer; the second
            // adds new pixels. Only the first advances `saved`, so the next frame repeats the
            // second.
            finished = dissolve.Pass(v, pixperframe);
            saved = v;
            finished = finished || dissolve.Pass(v, pixperframe);
        }
        if (usedoublebuffering)
            first = false;
        dissolve.UnlockScreen();
        if (finished)
            break;
        SDL_Flip(screen);
        frame++;
        // A late frame is not followed by a sleep, which lets the dissolve catch up with the
        // clock.
        int64_t ahead = frame - GetTimeCount();
        if (ahead > 0)
            SDL_Delay(static_cast<Uint32>(MsOfTics(ahead)));
    }
    dissolve.UnlockSource();
    ShowWhole(source);
    return false;
}
