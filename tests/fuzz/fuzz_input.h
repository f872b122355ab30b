// A fuzzed input that stands for several files: each file but the last is a 16-bit little-endian
// length and that many bytes, the last takes what remains. An input cut short gives empty files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

std::vector<std::span<const uint8_t>> SplitInput(std::span<const uint8_t> input, size_t files);

// The input that SplitInput splits into `files`.
std::vector<uint8_t> JoinInput(const std::vector<std::vector<uint8_t>>& files);

// Writes `bytes` as the file `name` of the current folder, replacing it.
void WriteInputFile(const std::string& name, std::span<const uint8_t> bytes);

} // namespace fuzz
