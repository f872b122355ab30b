/*
 * Turns a stored node table into a dictionary, then walks it bit by bit to produce output bytes.
 * The walk ends when the destination is full, so leftover source bits are ignored and an empty
 * destination succeeds without reading anything.
 */
#include "engine/data/huffman.h"

#include "base/bytes.h"

std::optional<HuffmanDict> ParseHuffmanDict(std::span<const uint8_t> bytes) {
    ByteReader reader(bytes);
    HuffmanDict dict;
    for (DictNode& node : dict) {
        node.branch0 = reader.U16();
        node.branch1 = reader.U16();
    }
    if (reader.Failed())
        return std::nullopt;
    return dict;
}

bool HuffExpand(const HuffmanDict& dict, std::span<const uint8_t> source, std::span<uint8_t> dest) {
    size_t written = 0;
    size_t at = 0;
    uint8_t mask = 1;
    const DictNode* node = &dict[DICTROOT];
    while (written < dest.size()) {
        if (at >= source.size())
            return false;
        uint16_t value = (source[at] & mask) ? node->branch1 : node->branch0;
        // The cast drops the bit shifted out of the top: 128 becomes 256, which is 0 in a byte and
        // moves the walk to the next source byte.
        mask = static_cast<uint8_t>(mask << 1);
        if (mask == 0) {
            mask = 1;
            ++at;
        }
        if (value < 256) {
            dest[written++] = static_cast<uint8_t>(value);
            node = &dict[DICTROOT];
        } else if (value - 256 < DICTNODES) {
            node = &dict[value - 256];
        } else {
            // 511 or more would index past node 254.
            return false;
        }
    }
    return true;
}

std::optional<std::vector<uint8_t>> HuffExpand(const HuffmanDict& dict,
                                               std::span<const uint8_t> source, size_t length) {
    std::vector<uint8_t> out(length);
    if (!HuffExpand(dict, source, out))
        return std::nullopt;
    return out;
}
