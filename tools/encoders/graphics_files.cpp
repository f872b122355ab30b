/*
 * Turns optional chunks into a Huffman-coded graphics file with its dictionary and offset table,
 * and builds the raw contents of some chunk kinds. One code is made from all present chunks before
 * any is compressed, because they share a single dictionary. The picture table, planar picture and
 * font builders produce plain bytes that still have to go through the file builder.
 */
#include "encoders/graphics_files.h"

#include "base/bytes.h"
#include "encoders/huffman_encoder.h"

namespace {

constexpr uint32_t ABSENT_OFFSET = 0xFFFFFF;
constexpr int FONT_CHARACTERS = 256;
constexpr int FONT_TABLES_SIZE = 2 + 2 * FONT_CHARACTERS + FONT_CHARACTERS;

void Write24(ByteWriter& writer, uint32_t value) {
    writer.U8(static_cast<uint8_t>(value));
    writer.U8(static_cast<uint8_t>(value >> 8));
    writer.U8(static_cast<uint8_t>(value >> 16));
}

} // namespace

GraphicsFiles BuildGraphicsFiles(std::span<const std::optional<std::vector<uint8_t>>> chunks,
                                 GraphicsLayout layout) {
    // These spans point into the caller's chunks. Chunks beyond a shortened header still count
    // towards the code.
    std::vector<std::span<const uint8_t>> present;
    for (const auto& chunk : chunks)
        if (chunk)
            present.emplace_back(*chunk);
    HuffmanCode code = BuildHuffmanCode(present);

    int entries =
        layout.headerEntries < 0 ? static_cast<int>(chunks.size()) + 1 : layout.headerEntries;
    ByteWriter graphics;
    ByteWriter header;
    // The last entry is kept for the end offset, so 3 chunks give 4 entries and the loop writes 3.
    for (int c = 0; c + 1 < entries; ++c) {
        if (c >= static_cast<int>(chunks.size()) || !chunks[c]) {
            Write24(header, ABSENT_OFFSET);
            continue;
        }
        Write24(header, static_cast<uint32_t>(graphics.Size()));
        // The default tile chunk of -1 matches no index, so every stored chunk then gets its
        // length.
        if (c != layout.tileChunk)
            graphics.U32(static_cast<uint32_t>(chunks[c]->size()));
        graphics.Append(HuffmanCompress(code, *chunks[c]));
    }
    Write24(header, static_cast<uint32_t>(graphics.Size()));
    return {HuffmanDictionaryBytes(code), header.Take(), graphics.Take()};
}

std::vector<uint8_t> PictureTableBytes(std::span<const PictureSize> sizes) {
    ByteWriter writer;
    for (const PictureSize& size : sizes) {
        writer.I16(size.width);
        writer.I16(size.height);
    }
    return writer.Take();
}

std::vector<uint8_t> PlanarPicture(std::span<const uint8_t> rows, int width, int height) {
    std::vector<uint8_t> planar(static_cast<size_t>(width) * height);
    int quarter = width / 4;
    // Column x goes to plane x % 4. With width 8 and height 2, the pixel at x 5, y 1 lands at 1 *
    // 2 * 2 + 1 * 2 + 1 = 7.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            planar[(x % 4) * quarter * height + y * quarter + x / 4] = rows[y * width + x];
    return planar;
}

std::vector<uint8_t> FontBytes(int lineHeight, std::span<const std::vector<uint8_t>> glyphs,
                               std::span<const uint8_t> widths) {
    ByteWriter writer;
    writer.I16(static_cast<int16_t>(lineHeight));
    // Offsets count from the start of the chunk, so the first glyph lies at 2 + 512 + 256 = 770. A
    // character without a glyph repeats the running offset and adds nothing to it.
    size_t offset = FONT_TABLES_SIZE;
    for (int c = 0; c < FONT_CHARACTERS; ++c) {
        writer.I16(static_cast<int16_t>(offset));
        if (c < static_cast<int>(glyphs.size()))
            offset += glyphs[c].size();
    }
    for (int c = 0; c < FONT_CHARACTERS; ++c)
        writer.U8(c < static_cast<int>(widths.size()) ? widths[c] : 0);
    for (const auto& glyph : glyphs)
        writer.Append(glyph);
    return writer.Take();
}
