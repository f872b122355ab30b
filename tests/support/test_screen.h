// A real video mode on SDL's dummy driver for tests that draw: any size and depth, with the
// buffer, palette and scale factor set as the game sets them.
#pragma once

#include <cstdint>
#include <string>

#include <SDL.h>

// Sets the mode (starting SDL's video first if needed) and clears the buffer to colour 0.
void OpenTestScreen(uint32_t width, uint32_t height, int bits);

// The colour of screen pixel (x, y) on the video surface, as 8-bit r, g, b packed 0xRRGGBB;
// on an 8-bit screen through the palette in force (the physical one).
uint32_t ScreenColourAt(int x, int y);

// A colour as the screen's pixel format holds it (16-bit screens drop low bits), packed 0xRRGGBB.
uint32_t ShownColour(const SDL_Color& colour);

// Palette index of buffer pixel (x, y).
uint8_t BufferAt(int x, int y);

// Writes the video surface as a BMP file, for looking at what a test drew.
void SaveScreenBmp(const std::string& path);
