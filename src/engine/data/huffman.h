// The Huffman decoding of the graphics chunks. Each of the 255 nodes has two branches: a value
// below 256 is an output byte, 256 or more the next node (value - 256). Decoding starts at the
// root for every byte and takes the source's bits lowest first, a set bit following `branch1`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct DictNode {
    uint16_t branch0 = 0;
    uint16_t branch1 = 0;
};

inline constexpr int DICTNODES = 255;
inline constexpr int DICTROOT = 254;
inline constexpr int DICTSIZE = DICTNODES * 4;

using HuffmanDict = std::array<DictNode, DICTNODES>;

// The dictionary from its first 1020 bytes, or nothing when there are fewer.
std::optional<HuffmanDict> ParseHuffmanDict(std::span<const uint8_t> bytes);

// Fills `dest` whole from `source`; false when the source ends first or a branch leads to no node.
bool HuffExpand(const HuffmanDict& dict, std::span<const uint8_t> source, std::span<uint8_t> dest);

// `length` decoded bytes, or nothing, as above.
std::optional<std::vector<uint8_t>> HuffExpand(const HuffmanDict& dict,
                                               std::span<const uint8_t> source, size_t length);
