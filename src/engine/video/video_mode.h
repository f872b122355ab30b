// The screen: the SDL video surface, the 8-bit buffer in which every frame is composed, the whole
// scale factor from the 320 x 200 picture space to the screen, and showing the buffer.
#pragma once

#include <cstdint>

#include <SDL.h>

extern SDL_Surface* screen;       // the video surface
extern SDL_Surface* screenBuffer; // 8-bit, the screen's size: every picture and frame is drawn here
extern SDL_Surface* curSurface;   // where the drawing primitives write; always screenBuffer
extern uint32_t screenPitch;      // row pitch of screen in bytes
extern uint32_t bufferPitch;      // row pitch of screenBuffer in bytes
extern uint32_t curPitch;         // row pitch of curSurface in bytes
extern uint32_t scaleFactor;      // min(screenWidth / 320, screenHeight / 200)

// Sets the caption and the video mode from the start-up settings, creates the buffer, gives both
// the game palette and allocates the view's column arrays. A mode or buffer that SDL refuses ends
// the program at once with a message.
void VL_SetVGAPlaneMode();

// Nothing to stop: the surfaces and the column arrays live until the process ends, and SDL closes
// the screen at exit.
void VL_Shutdown();

// The pixels of a surface, locked first if SDL needs that; null if the lock fails.
uint8_t* VL_LockSurface(SDL_Surface* surface);
void VL_UnlockSurface(SDL_Surface* surface);

// Shows the buffer: a whole blit onto the screen and a flip.
void VH_UpdateScreen();

// A whole-surface blit.
void VL_ScreenToScreen(SDL_Surface* source, SDL_Surface* destination);
