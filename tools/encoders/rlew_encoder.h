// Run-length coding of 16-bit words with a marker word, as the map planes are stored: a run is the
// marker, a count and a value; every other word stands for itself.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Codes every run of more than three equal words, and every marker word in the data (even alone),
// as a run; shorter runs stay literal words.
std::vector<uint16_t> RLEWCompress(std::span<const uint16_t> words, uint16_t rlewtag);
