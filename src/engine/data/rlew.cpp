/*
 * Expands run-length coded words in a single pass and checks the input before each read and the
 * room left before each run, so malformed data gives nullopt, not a partial result.
 */
#include "engine/data/rlew.h"

std::optional<std::vector<uint16_t>> CA_RLEWexpand(std::span<const uint16_t> source, size_t words,
                                                   uint16_t rlewtag) {
    std::vector<uint16_t> out;
    out.reserve(words);
    size_t at = 0;
    while (out.size() < words) {
        if (at >= source.size())
            return std::nullopt;
        uint16_t word = source[at++];
        if (word != rlewtag) {
            out.push_back(word);
            continue;
        }
        if (source.size() - at < 2)
            return std::nullopt;
        uint16_t count = source[at];
        uint16_t value = source[at + 1];
        at += 2;
        // With 7 of 10 words written, a count of 3 fits and 4 fails.
        if (count > words - out.size())
            return std::nullopt;
        out.insert(out.end(), count, value);
    }
    return out;
}
