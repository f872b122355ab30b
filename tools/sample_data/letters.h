// The letter shapes of the set: one hand-drawn 5 x 7 design of the printable characters, from which
// both fonts, the big intermission letters and every label painted into a picture are made.
#pragma once

#include <array>
#include <cstdint>

// Row r (0 = top) of a character's 5 x 7 shape, bit 4 being the leftmost column. Characters outside
// the printable range are blank.
using LetterShape = std::array<uint8_t, 7>;
LetterShape Letter(unsigned char c);

// The leftmost and one past the rightmost inked column of a shape; a blank shape gives {0, 0}.
struct InkSpan {
    int left = 0, right = 0;
};
InkSpan Ink(const LetterShape& shape);
