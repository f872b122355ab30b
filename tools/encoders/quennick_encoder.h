// The word-oriented copy compression of the map planes. A token is a little-endian word whose high
// byte is a tag: 0xA7 copies up to 255 words from at most 255 words back (one distance byte
// follows), 0xA8 copies up to 255 words from an absolute word index (a 16-bit index follows); any
// other word stands for itself, and a word that carries a tag as its high byte is escaped as a
// copy of count 0 followed by its low byte.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/quennick.h" // the two tags

// Really compresses: each position takes the longest earlier match that pays for its token.
// Far copies reach only the first 65536 words.
std::vector<uint8_t> QuennickCompress(std::span<const uint16_t> words);
