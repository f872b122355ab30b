// The game's palette as the sample pictures see it, and the nearest palette entry for a colour, so
// that art can be painted in light and shade and stored as palette indices.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    int r = 0, g = 0, b = 0; // 0 to 255 each
};

// Entry i of the palette, in 8-bit levels.
Rgb PaletteColour(int index);

// The palette entry closest to the colour. Entries 166 and 167, which differ between the editions,
// and the border shades are never chosen, so that a picture looks the same in both.
uint8_t Nearest(Rgb colour);

// The colour scaled by a light factor (1 = unchanged), clamped.
Rgb Lit(Rgb colour, double light);
Rgb Mix(Rgb a, Rgb b, double t);

// A 768-byte palette chunk of 6-bit levels: the game palette itself (n 0), or leaning a little
// more toward dawn colours with each n.
std::vector<uint8_t> TintedPalette(int n);
