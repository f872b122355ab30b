// Proportional fonts from the graphics file, measured and drawn in one colour over what lies
// beneath, at a pen position in the 320 x 200 picture space, scaled to the screen.
//
// A font chunk, little-endian: the line height (i16), the byte offset of each character's glyph
// from the chunk's start (i16[256]), each character's width in pixels (i8[256]; 0 draws nothing
// and takes no room), then the glyphs: `lineheight` rows of `width` bytes, non-zero bytes set.
#pragma once

#include <cstdint>
#include <span>

extern int32_t fontnumber; // the font in use, 0 or 1
extern uint8_t fontcolor;  // the text's palette index
extern uint8_t backcolor;  // the window background's, for the callers that clear behind text
extern int32_t px, py;     // the pen: left edge and top row of the next glyph

// A font chunk read in place. Its glyphs are known to lie inside it.
class FontView {
public:
    explicit FontView(std::span<const uint8_t> chunk) : chunk_(chunk) {}

    int lineheight() const;
    int glyphwidth(uint8_t c) const;
    // The glyph's rows, row after row.
    std::span<const uint8_t> glyph(uint8_t c) const;

private:
    std::span<const uint8_t> chunk_;
};

// Font n, loaded and checked against its chunk; a missing or damaged one ends the program.
FontView LoadedFont(int font);

void VW_MeasurePropString(const char* string, uint16_t* width, uint16_t* height);
void VWL_MeasureString(const char* string, uint16_t* width, uint16_t* height, FontView font);

// Draws the string at the pen in fontcolor with font fontnumber; the pen ends after it. Pixels
// that fall outside the buffer are dropped.
void VWB_DrawPropString(const char* string);
