// Writes the three graphics files: the dictionary (the code tree), the header (a 3-byte offset per
// chunk and one for the end, 0xFFFFFF for an absent chunk) and the graphics file, in which each
// chunk is its expanded length followed by its Huffman-coded bytes (the tile chunk without the
// length). The code tree is built from all the chunks together.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct PictureSize {
    int16_t width = 0;
    int16_t height = 0;
};

struct GraphicsFiles {
    std::vector<uint8_t> dictionary;
    std::vector<uint8_t> header;
    std::vector<uint8_t> graphics;
};

struct GraphicsLayout {
    int tileChunk = -1; // the chunk stored without a length field
    // Header entries written: the chunk count + 1 normally; fewer for a data set whose last
    // chunks are left out (its last entry is then the end of the file).
    int headerEntries = -1;
};

// Chunk c is entry c of `chunks`; an empty entry is an absent chunk.
GraphicsFiles BuildGraphicsFiles(std::span<const std::optional<std::vector<uint8_t>>> chunks,
                                 GraphicsLayout layout);

// The picture-size chunk: width and height of each picture, in order.
std::vector<uint8_t> PictureTableBytes(std::span<const PictureSize> sizes);

// A picture's pixels (row after row, width a multiple of 4) in the four-plane stored order.
std::vector<uint8_t> PlanarPicture(std::span<const uint8_t> rows, int width, int height);

// A proportional font chunk: line height, then per character the glyph's offset and width, then
// the glyphs, each `lineHeight` rows of its width. glyphs[c] holds row after row for character c.
std::vector<uint8_t> FontBytes(int lineHeight, std::span<const std::vector<uint8_t>> glyphs,
                               std::span<const uint8_t> widths);
