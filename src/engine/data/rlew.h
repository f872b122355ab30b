// Run-length coding of words: the marker word, a count and a value stand for the value repeated
// count times; every other word stands for itself.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Expands exactly `words` words, or nothing when the source ends first or a run passes the end.
std::optional<std::vector<uint16_t>> CA_RLEWexpand(std::span<const uint16_t> source, size_t words,
                                                   uint16_t rlewtag);
