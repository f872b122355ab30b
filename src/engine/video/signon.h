// The start-up picture, built into the program: a fortress by night with the panel on which the
// start-up screen lights its meters and hardware marks. 320 x 200 palette indices of the game
// palette, row after row; start-up rearranges it in place into the planar layout to draw it.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int SIGNONWIDTH = 320;
inline constexpr int SIGNONHEIGHT = 200;

extern std::array<uint8_t, SIGNONWIDTH * SIGNONHEIGHT> signon;
