// The byte-wise Huffman coding of the graphics chunks, in the code tree that the game decodes with
// (engine/data/huffman.h). Bits are packed into each byte lowest bit first; a set bit follows the
// second branch.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/huffman.h"

struct HuffmanCode {
    HuffmanDict nodes{};
    // For each byte value, the branches taken from the root (0 or 1 each); empty for a byte that
    // does not occur in the data the code was built from.
    std::array<std::vector<uint8_t>, 256> paths;
};

// Builds an optimal code for the bytes of all the given blocks together. Every byte gets a path of
// at least one bit, also when only one byte value (or none) occurs; bytes that never occur are
// given the longest paths the tree leaves room for, so that any data can be coded.
HuffmanCode BuildHuffmanCode(std::span<const std::span<const uint8_t>> blocks);
HuffmanCode BuildHuffmanCode(std::span<const uint8_t> bytes);

// Codes the bytes; the last byte is padded with zero bits.
std::vector<uint8_t> HuffmanCompress(const HuffmanCode& code, std::span<const uint8_t> bytes);

// The 1020 bytes of the dictionary file.
std::vector<uint8_t> HuffmanDictionaryBytes(const HuffmanCode& code);
