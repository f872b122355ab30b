/*
 * Feeds fuzzed bytes to the Huffman expander, the graphics file loader and the font reader.
 * GraphicsFiles cuts its input into three files, writes them under the extension it puts in
 * graphext, and reads the chunks back only if setup did not Quit. Huffman and Font work on the
 * input in memory and write no files.
 */
#include <cstdio>

#include "base/settings.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics.h"
#include "engine/data/huffman.h"
#include "engine/video/fonts.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/quit_escape.h"
#include "fuzz/targets.h"

namespace fuzz {

namespace {

// What a caller does with a font: measure a string of every character and read every glyph.
size_t ReadFont(const FontView& font) {
    char every[256];
    // Code c goes to index c - 1, so 1 to 255 fill 0 to 254. Code 0 would end the string, so only
    // the glyph loop below reads it.
    for (int c = 1; c < 256; ++c)
        every[c - 1] = static_cast<char>(c);
    every[255] = '\0';
    uint16_t width = 0, height = 0;
    VWL_MeasureString(every, &width, &height, font);
    size_t set = width + height;
    for (int c = 0; c < 256; ++c)
        for (uint8_t texel : font.glyph(static_cast<uint8_t>(c)))
            set += texel != 0;
    return set;
}

// Each chunk is read on its own: a Quit on one ends that read, as it would end the game there.
void ReadEveryChunk() {
    for (int chunk = 0; chunk < NUMCHUNKS; ++chunk) {
        RunUntilQuit([chunk] {
            CA_CacheGrChunk(chunk);
            UNCACHEGRCHUNK(chunk);
        });
    }
    for (int chunk = FIRSTPICCHUNK; chunk <= LASTPICCHUNK; ++chunk)
        RunUntilQuit([chunk] { CA_CachePictureChecked(chunk); });
    for (int font = 0; font < FONTCOUNT; ++font)
        RunUntilQuit([font] { ReadFont(LoadedFont(font)); });
    for (int chunk : {PIC_TITLE, PIC_CREDITS})
        RunUntilQuit([chunk] { CA_ExpandScreen(chunk); });
}

} // namespace

void Huffman(std::span<const uint8_t> input) {
    auto dict = ParseHuffmanDict(input);
    if (!dict)
        return;
    const auto rest = input.subspan(DICTSIZE);
    if (rest.size() < 2)
        return;
    // The two bytes after the dictionary are joined low byte first: 0x34, 0x12 gives 0x1234.
    HuffExpand(*dict, rest.subspan(2), rest[0] | rest[1] << 8);
}

void GraphicsFiles(std::span<const uint8_t> input) {
    if (input.empty())
        return;
    param_ignorenumchunks = (input[0] & 1) != 0;
    const auto files = SplitInput(input.subspan(1), 3);
    std::snprintf(graphext, sizeof graphext, "fz");
    numEpisodesMissing = 0;
    WriteInputFile(DataFileName("vgadict.", graphext), files[0]);
    WriteInputFile(DataFileName("vgahead.", graphext), files[1]);
    WriteInputFile(DataFileName("vgagraph.", graphext), files[2]);
    if (!RunUntilQuit(CAL_SetupGrFile))
        ReadEveryChunk();
    // Reached after a Quit in setup too. The flag is global, so it is cleared before the next
    // input.
    CAL_ShutdownGrFile();
    param_ignorenumchunks = false;
}

void Font(std::span<const uint8_t> input) {
    if (FontFitsChunk(input))
        ReadFont(FontView(input));
}

} // namespace fuzz
