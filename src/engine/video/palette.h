// The one 256-entry palette through which all colour goes: the game's own, the one in force, and
// the timed fades between palettes.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <SDL.h>

using Palette = std::array<SDL_Color, 256>;

extern const Palette gamepal; // the game palette (8-bit components)
extern Palette curpal;        // the palette now in force
extern bool screenfaded;      // true after a fade out, false after a fade in

// Puts a whole palette in force. On a deeper screen the buffer is shown again only with
// `forceupdate`; on an 8-bit screen the colours change at once.
void VL_SetPalette(std::span<const SDL_Color, 256> palette, bool forceupdate);

// Puts one flat colour in force in all 256 entries (8-bit components).
void VL_FillPalette(int red, int green, int blue);

void VL_SetColor(int color, int red, int green, int blue);
void VL_GetColor(int color, int* red, int* green, int* blue);
void VL_GetPalette(std::span<SDL_Color, 256> palette);

// Turns `count` entries of 6-bit levels (r, g, b) into 8-bit colours. A source too short for
// `count` entries (a damaged palette chunk) ends the program with a message.
void VL_ConvertPalette(std::span<const uint8_t> source, std::span<SDL_Color> destination,
                       int count);

// Fades entries start..end from the palette in force to `palette` in `steps` timed steps; at the
// end the whole of `palette` is in force.
void VL_FadeIn(int start, int end, std::span<const SDL_Color, 256> palette, int steps);

// Fades entries start..end to one colour given in 6-bit levels; at the end all 256 entries are it.
void VL_FadeOut(int start, int end, int red, int green, int blue, int steps);
