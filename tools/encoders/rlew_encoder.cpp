/*
 * Walks the words once, measuring each stretch of equal values and appending it either as a marked
 * triple or as plain words.
 */
#include "encoders/rlew_encoder.h"

std::vector<uint16_t> RLEWCompress(std::span<const uint16_t> words, uint16_t rlewtag) {
    std::vector<uint16_t> coded;
    size_t position = 0;
    while (position < words.size()) {
        uint16_t value = words[position];
        size_t count = 1;
        // The cap at 0xFFFF keeps the count within one word; a longer run goes on as another.
        while (position + count < words.size() && words[position + count] == value &&
               count < 0xFFFF)
            ++count;
        if (count > 3 || value == rlewtag) {
            coded.push_back(rlewtag);
            coded.push_back(static_cast<uint16_t>(count));
            coded.push_back(value);
        } else {
            coded.insert(coded.end(), count, value);
        }
        position += count;
    }
    return coded;
}
