/*
 * Reads glyphs directly out of a font chunk and paints their set pixels as scaled blocks.
 * Measuring and drawing both advance by glyphwidth, so a measured width matches the pen's
 * movement. The drawing state is global: callers set the font, colour and pen before
 * VWB_DrawPropString, which moves px and leaves py alone.
 */
#include "engine/video/fonts.h"

#include <algorithm>

#include "base/settings.h"
#include "engine/data/graphics.h"
#include "engine/video/video_mode.h"

int32_t fontnumber;
uint8_t fontcolor;
uint8_t backcolor;
int32_t px, py;

namespace {

constexpr size_t OFFSETS_AT = 2;
// Past the 2-byte height and 256 two-byte offsets, at byte 514.
constexpr size_t WIDTHS_AT = 2 + 2 * 256;

// Fills the part of a scaleFactor-sized block at screen pixel (x, y) that lies in the buffer.
void ClippedBlock(uint8_t* pixels, int x, int y, int size, uint8_t colour) {
    // Clamping the edges first keeps the loops inside the buffer: a block of 3 at x = -1 fills
    // columns 0 and 1, and one wholly outside fills nothing.
    const int right = std::min(x + size, static_cast<int>(screenWidth));
    const int bottom = std::min(y + size, static_cast<int>(screenHeight));
    for (int row = std::max(y, 0); row < bottom; row++) {
        uint8_t* line = pixels + static_cast<size_t>(row) * curPitch;
        for (int column = std::max(x, 0); column < right; column++)
            line[column] = colour;
    }
}

} // namespace

int FontView::lineheight() const {
    return static_cast<int16_t>(chunk_[0] | chunk_[1] << 8);
}

int FontView::glyphwidth(uint8_t c) const {
    return static_cast<int8_t>(chunk_[WIDTHS_AT + c]);
}

std::span<const uint8_t> FontView::glyph(uint8_t c) const {
    // The offset of a glyph that takes no room may be anything.
    const int width = glyphwidth(c);
    if (width == 0)
        return {};
    const size_t offset =
        static_cast<int16_t>(chunk_[OFFSETS_AT + 2 * c] | chunk_[OFFSETS_AT + 2 * c + 1] << 8);
    return chunk_.subspan(offset, static_cast<size_t>(width) * lineheight());
}

FontView LoadedFont(int font) {
    return FontView(CA_CacheFontChecked(font));
}

void VWL_MeasureString(const char* string, uint16_t* width, uint16_t* height, FontView font) {
    *height = static_cast<uint16_t>(font.lineheight());
    uint16_t sum = 0;
    // Characters above 127 may be negative as char, so they are made unsigned before they index
    // the tables.
    for (const char* c = string; *c; c++)
        sum = static_cast<uint16_t>(sum + font.glyphwidth(static_cast<uint8_t>(*c)));
    *width = sum;
}

void VW_MeasurePropString(const char* string, uint16_t* width, uint16_t* height) {
    VWL_MeasureString(string, width, height, LoadedFont(fontnumber));
}

void VWB_DrawPropString(const char* string) {
    const FontView font = LoadedFont(fontnumber);
    const int sf = static_cast<int>(scaleFactor);
    const int height = font.lineheight();
    uint8_t* pixels = VL_LockSurface(curSurface);
    int x = px * sf;
    const int y = py * sf;
    for (const char* c = string; *c; c++) {
        const uint8_t ch = static_cast<uint8_t>(*c);
        const int width = font.glyphwidth(ch);
        const std::span<const uint8_t> glyph = font.glyph(ch);
        for (int column = 0; column < width; column++) {
            for (int row = 0; row < height; row++) {
                // Zero bytes are skipped, which leaves the background showing through.
                if (glyph[row * width + column])
                    ClippedBlock(pixels, x, y + row * sf, sf, fontcolor);
            }
            // The pen moves in picture pixels while x moves in screen pixels. At a factor of 3, a
            // glyph 5 wide starting at px = 10 takes px to 15 and x from 30 to 45.
            px++;
            x += sf;
        }
    }
    VL_UnlockSurface(curSurface);
}
