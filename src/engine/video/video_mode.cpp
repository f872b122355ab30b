/*
 * Opens the SDL screen and an 8-bit buffer of the same size, which VH_UpdateScreen copies to the
 * screen whole. VL_SetVGAPlaneMode comes first, as it sets the surfaces, pitches and scaleFactor
 * that drawing relies on. Code that touches pixels does so between VL_LockSurface and
 * VL_UnlockSurface.
 */
#include "engine/video/video_mode.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/build_settings.h"
#include "base/quit.h"
#include "base/settings.h"
#include "engine/video/palette.h"
#include "engine/video/viewport.h"

SDL_Surface* screen;
SDL_Surface* screenBuffer;
SDL_Surface* curSurface;
uint32_t screenPitch;
uint32_t bufferPitch;
uint32_t curPitch;
uint32_t scaleFactor;

namespace {

constexpr const char* caption = ByEdition("Karnhold 3D", "Morrowgate");

Uint32 ModeFlags() {
    Uint32 flags = fullscreen ? SDL_FULLSCREEN : 0;
    if (screenBits == 8)
        flags |= SDL_HWPALETTE;
    if (usedoublebuffering)
        flags |= SDL_HWSURFACE | SDL_DOUBLEBUF;
    return flags;
}

void OpenScreen() {
    // A depth of -1 takes the display's own, which must be read before SDL_SetVideoMode changes
    // it.
    if (screenBits == -1)
        screenBits = SDL_GetVideoInfo()->vfmt->BitsPerPixel;
    screen = SDL_SetVideoMode(screenWidth, screenHeight, screenBits, ModeFlags());
    if (!screen) {
        std::printf("Unable to set %ix%ix%i video mode: %s\n", static_cast<int>(screenWidth),
                    static_cast<int>(screenHeight), screenBits, SDL_GetError());
        std::exit(1);
    }
    // SDL may not grant double buffering, so the setting follows what was really given.
    if (!(screen->flags & SDL_DOUBLEBUF))
        usedoublebuffering = false;
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetColors(screen, const_cast<SDL_Color*>(gamepal.data()), 0, 256);
    curpal = gamepal;
}

void CreateBuffer() {
    screenBuffer = SDL_CreateRGBSurface(SDL_SWSURFACE, screenWidth, screenHeight, 8, 0, 0, 0, 0);
    if (!screenBuffer) {
        std::printf("Unable to create screen buffer surface: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_SetColors(screenBuffer, const_cast<SDL_Color*>(gamepal.data()), 0, 256);
}

void AllocateColumns() {
    // One zeroed entry for each screen column; nothrow turns a failure into a null pointer for the
    // check below.
    pixelangle.reset(new (std::nothrow) int16_t[screenWidth]());
    CHECKMALLOCRESULT(pixelangle);
    wallheight.reset(new (std::nothrow) int32_t[screenWidth]());
    CHECKMALLOCRESULT(wallheight);
}

} // namespace

void VL_SetVGAPlaneMode() {
    SDL_WM_SetCaption(caption, nullptr);
    OpenScreen();
    CreateBuffer();
    screenPitch = screen->pitch;
    bufferPitch = screenBuffer->pitch;
    curSurface = screenBuffer;
    curPitch = bufferPitch;
    // The smaller whole ratio wins, so that the picture fits both ways: 1280 x 720 gives 4 and 3,
    // hence 3. A mode below 320 x 200 would give 0, by which CA_CacheScreen divides.
    scaleFactor = screenWidth / 320;
    if (screenHeight / 200 < scaleFactor)
        scaleFactor = screenHeight / 200;
    AllocateColumns();
}

void VL_Shutdown() {}

uint8_t* VL_LockSurface(SDL_Surface* surface) {
    // After a null result the surface is not locked and must not be unlocked.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0)
        return nullptr;
    return static_cast<uint8_t*>(surface->pixels);
}

void VL_UnlockSurface(SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

void VH_UpdateScreen() {
    SDL_BlitSurface(screenBuffer, nullptr, screen, nullptr);
    SDL_Flip(screen);
}

void VL_ScreenToScreen(SDL_Surface* source, SDL_Surface* destination) {
    SDL_BlitSurface(source, nullptr, destination, nullptr);
}
