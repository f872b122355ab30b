/*
 * Turns the 5 by 7 letter shapes into glyph bitmaps and a width table, which FontBytes packs into
 * one font. BuildFont draws the printable characters through Draw, then adds a cursor bar and ten
 * equal-width digits in slots above the ASCII range. A glyph holds one byte per pixel, row by row,
 * with 1 for ink.
 */
#include "art.h"

#include "letters.h"

#include <encoders/graphics_files.h>

namespace {

// One glyph: `lineHeight` rows of its width, ink where the letter shape has it.
struct Glyph {
    int width = 0;
    std::vector<uint8_t> bytes;
};

Glyph Draw(unsigned char c, int lineHeight, bool bold, int top) {
    LetterShape shape = Letter(c);
    InkSpan ink = Ink(shape);
    Glyph g;
    // The space has no ink, so without its own branch it would fall into the empty case below and
    // take no width.
    if (c == ' ') {
        g.width = bold ? 5 : 4;
        g.bytes.assign(size_t(g.width) * lineHeight, 0);
        return g;
    }
    if (ink.right == 0)
        return g;
    int inkWidth = ink.right - ink.left + (bold ? 1 : 0);
    g.width = inkWidth + 1; // one column of space after each letter
    g.bytes.assign(size_t(g.width) * lineHeight, 0);
    // Needs top + 7 <= lineHeight; with 1 and 10 the letter fills rows 1 to 7. Bold repeats each
    // inked pixel one column to the right.
    for (int r = 0; r < 7; ++r)
        for (int x = ink.left; x < ink.right; ++x)
            if (shape[r] & (0x10 >> x))
                for (int b = 0; b <= (bold ? 1 : 0); ++b)
                    g.bytes[size_t(top + r) * g.width + (x - ink.left + b)] = 1;
    return g;
}

// A digit padded to the width of the widest, so that numbers line up in columns.
Glyph FixedDigit(unsigned char d, int lineHeight, bool bold, int top) {
    Glyph g = Draw(d, lineHeight, bold, top);
    int width = bold ? 7 : 6;
    Glyph fixed{width, std::vector<uint8_t>(size_t(width) * lineHeight, 0)};
    // Not negative, since 5 ink columns make Draw's glyph at most 6 wide, or 7 in bold. A regular
    // digit 4 wide gets offset 1.
    int offset = (width - g.width) / 2;
    for (int r = 0; r < lineHeight; ++r)
        for (int x = 0; x < g.width; ++x)
            if (g.bytes[size_t(r) * g.width + x])
                fixed.bytes[size_t(r) * width + x + offset] = 1;
    return fixed;
}

Glyph Cursor(int lineHeight) {
    Glyph g{2, std::vector<uint8_t>(size_t(2) * lineHeight, 0)};
    for (int r = 1; r < lineHeight - 1; ++r)
        g.bytes[size_t(r) * 2] = 1;
    return g;
}

} // namespace

std::vector<uint8_t> BuildFont(int n) {
    bool bold = n == 1;
    int lineHeight = 10, top = 1;
    std::vector<std::vector<uint8_t>> glyphs(256);
    std::vector<uint8_t> widths(256, 0);
    auto put = [&](int c, const Glyph& g) {
        glyphs[c] = g.bytes;
        widths[c] = static_cast<uint8_t>(g.width);
    };
    for (int c = 32; c < 127; ++c)
        put(c, Draw(static_cast<unsigned char>(c), lineHeight, bold, top));
    put(128, Cursor(lineHeight));
    for (int d = 0; d < 10; ++d)
        put(129 + d, FixedDigit(static_cast<unsigned char>('0' + d), lineHeight, bold, top));
    return FontBytes(lineHeight, glyphs, widths);
}
