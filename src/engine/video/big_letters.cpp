/*
 * Turns each character into a picture number and an advance, draws the picture if there is one,
 * and moves the pen on.
 */
#include "engine/video/big_letters.h"

#include "engine/data/graphics_chunks.h"
#include "engine/video/pictures.h"

namespace {

constexpr int NARROW = 8;
constexpr int WIDE = 16;
constexpr int LINE = 16;

struct BigLetter {
    int picture; // NOCHUNK for none
    int advance;
};

BigLetter LetterFor(char c) {
    if (c >= '0' && c <= '9')
        return {PIC_FIRSTBIGDIGIT + (c - '0'), WIDE};
    if (c >= 'A' && c <= 'Z')
        return {PIC_FIRSTBIGLETTER + (c - 'A'), WIDE};
    switch (c) {
    case ':':
        return {PIC_COLON, NARROW};
    case '!':
        return {PIC_EXCLAMATION, NARROW};
    case '\'':
        return {PIC_APOSTROPHE, NARROW};
    case '%':
        return {PIC_PERCENT, WIDE};
    default:
        // The wide advance still applies without a picture, so a space moves the pen 16 pixels.
        return {NOCHUNK, WIDE};
    }
}

} // namespace

void Write(int x, int y, const char* text) {
    int penx = x * 8;
    int peny = y * 8;
    for (const char* p = text; *p; p++) {
        if (*p == '\n') {
            penx = x * 8;
            peny += LINE;
            continue;
        }
        // Folding to capitals comes before the lookup, since LetterFor knows no lowercase: 'a'
        // would fall to its default and leave a gap.
        char c = *p >= 'a' && *p <= 'z' ? static_cast<char>(*p - 'a' + 'A') : *p;
        BigLetter letter = LetterFor(c);
        if (letter.picture != NOCHUNK)
            VWB_DrawPic(penx, peny, letter.picture);
        penx += letter.advance;
    }
}
