// The dissolve: the picture composed in the buffer replaces the one on the screen a pseudo-random
// pixel at a time, spread over a number of frames at one frame per tic. The pixel order comes from
// a shift register as wide as the screen's coordinates need.
//
// It draws on the screen but begins an acknowledgement wait, which clears the keys held when it
// starts, and a key may cut it short; so it lives with input, above the video.
#pragma once

#include <SDL.h>

// Derives the pixel order from the screen's size; called once after the video mode is set.
void VH_Startup();

// Dissolves the rectangle (x1, y1, width, height) of `source`, in screen pixels, onto the screen in
// `frames` frames (at least 1, at most width * height). With `abortable` an acknowledgement shows
// the whole picture at once; the result says whether that happened.
bool FizzleFade(SDL_Surface* source, int x1, int y1, unsigned width, unsigned height,
                unsigned frames, bool abortable);
