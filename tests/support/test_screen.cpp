/*
 * Opens a real video mode for a test and reads back what was drawn there as packed colours.
 * OpenTestScreen sets the mode globals before VL_SetVGAPlaneMode and must run first, since the
 * other functions use `screen` and `screenBuffer` without a null check. ScreenColourAt and
 * ShownColour pack their results alike, so that a test can compare a drawn pixel with the colour
 * it expects at any depth.
 */
#include "support/test_screen.h"

#include <cstring>

#include <SDL.h>

#include "base/settings.h"
#include "engine/video/palette.h"
#include "engine/video/video_mode.h"

void OpenTestScreen(uint32_t width, uint32_t height, int bits) {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    // A test program may open many modes, so the buffer of the last one is freed and its pointer
    // cleared first.
    if (screenBuffer) {
        SDL_FreeSurface(screenBuffer);
        screenBuffer = nullptr;
    }
    screenWidth = width;
    screenHeight = height;
    screenBits = bits;
    fullscreen = false;
    usedoublebuffering = true;
    VL_SetVGAPlaneMode();
    screenfaded = false; // the new mode shows the game's palette
    SDL_FillRect(screenBuffer, nullptr, 0);
    SDL_FillRect(screen, nullptr, 0);
}

uint32_t ScreenColourAt(int x, int y) {
    SDL_LockSurface(screen);
    const SDL_PixelFormat* format = screen->format;
    const uint8_t* p =
        static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch + x * format->BytesPerPixel;
    Uint32 pixel = 0;
    switch (format->BytesPerPixel) {
    case 1:
        pixel = *p;
        break;
    case 2:
        pixel = *reinterpret_cast<const Uint16*>(p);
        break;
    case 3:
        // No integer type is three bytes wide, so the pixel is put together low byte first: 0x10,
        // 0x20, 0x30 give 0x302010.
        pixel = p[0] | p[1] << 8 | p[2] << 16;
        break;
    default:
        pixel = *reinterpret_cast<const Uint32*>(p);
        break;
    }
    SDL_UnlockSurface(screen);
    Uint8 r, g, b;
    if (format->BytesPerPixel == 1) {
        // What the viewer sees on an 8-bit screen: the palette in force is the physical one.
        r = curpal[pixel].r;
        g = curpal[pixel].g;
        b = curpal[pixel].b;
    } else {
        SDL_GetRGB(pixel, format, &r, &g, &b);
    }
    return static_cast<uint32_t>(r) << 16 | g << 8 | b;
}

uint32_t ShownColour(const SDL_Color& colour) {
    Uint8 r = colour.r, g = colour.g, b = colour.b;
    // Going to a pixel and back drops the bits the format cannot hold; with a palette it would
    // instead give the nearest entry.
    if (screen->format->BytesPerPixel > 1)
        SDL_GetRGB(SDL_MapRGB(screen->format, r, g, b), screen->format, &r, &g, &b);
    return static_cast<uint32_t>(r) << 16 | g << 8 | b;
}

uint8_t BufferAt(int x, int y) {
    return static_cast<const uint8_t*>(screenBuffer->pixels)[y * screenBuffer->pitch + x];
}

void SaveScreenBmp(const std::string& path) {
    SDL_SaveBMP(screen, path.c_str());
}
