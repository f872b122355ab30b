// The copy compression over 16-bit words that the map planes are stored in. A token starts with a
// little-endian word: low byte a count, high byte a tag. Tag QNEARCOPY copies `count` words from
// a distance (one byte) back, tag QFARCOPY from an absolute word index (a 16-bit word); a count of
// 0 escapes a literal word with the tag as its high byte; any other word is itself.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr uint8_t QNEARCOPY = 0xA7;
inline constexpr uint8_t QFARCOPY = 0xA8;

// Expands `words` words from `source`. A copy that would run past the expected size ends the
// expansion quietly, the words not yet written staying 0. Nothing when the source ends early or a
// copy reaches outside the words already written.
std::optional<std::vector<uint16_t>> CAL_QuennickExpand(std::span<const uint8_t> source,
                                                        size_t words);
