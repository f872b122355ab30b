/*
 * Compresses 16-bit words by replacing repeats with copies of earlier words, greedily from front
 * to back. Positions are chained by a hash of the word pair that starts there. The main loop
 * follows the chain for the current pair, scores each candidate by the bytes it saves, and emits
 * the best copy or a literal. Every position passed is then added to the chains.
 */
#include "encoders/quennick_encoder.h"

#include <array>

namespace {

constexpr size_t MAX_COUNT = 255;
constexpr size_t MAX_NEAR_DISTANCE = 255;
constexpr size_t MAX_FAR_INDEX = 0xFFFF;
constexpr size_t CHAIN_DEPTH = 256; // candidates looked at per position: enough for map planes
constexpr size_t HASH_SIZE = 1 << 14;

size_t HashPair(uint16_t a, uint16_t b) {
    // Different pairs may share a slot. That costs only time, because the match length is measured
    // on the words themselves.
    return ((a * 40503u) ^ (b * 2654435761u)) & (HASH_SIZE - 1);
}

struct Match {
    size_t length = 0;
    size_t from = 0;
};

// Copies run word by word, so a match may run on into the words it produces.
size_t MatchLength(std::span<const uint16_t> words, size_t from, size_t at) {
    size_t length = 0;
    // The source lies before the target, so checking the target's end covers both. In four equal
    // words, a match from 0 at 1 has length 3 and overlaps itself.
    while (at + length < words.size() && length < MAX_COUNT &&
           words[from + length] == words[at + length])
        ++length;
    return length;
}

// Bytes saved by a copy of `length` words over writing them as literals.
long Gain(std::span<const uint16_t> words, size_t at, const Match& match) {
    if (match.length == 0)
        return 0;
    long literal = 0;
    for (size_t i = 0; i < match.length; ++i) {
        uint8_t high = static_cast<uint8_t>(words[at + i] >> 8);
        literal += (high == QNEARCOPY || high == QFARCOPY) ? 3 : 2;
    }
    // Two plain words cost 4 bytes, so a near copy of them saves 1 and a far copy nothing.
    long token = at - match.from <= MAX_NEAR_DISTANCE ? 3 : 4;
    return literal - token;
}

} // namespace

std::vector<uint8_t> QuennickCompress(std::span<const uint16_t> words) {
    std::vector<uint8_t> coded;
    std::vector<long> head(HASH_SIZE, -1);
    std::vector<long> previous(words.size(), -1);

    auto remember = [&](size_t at) {
        // The last word starts no pair and is not entered.
        if (at + 1 >= words.size())
            return;
        size_t hash = HashPair(words[at], words[at + 1]);
        // The head holds the newest position for a hash and each position links to the one before
        // it, so candidates come nearest first.
        previous[at] = head[hash];
        head[hash] = static_cast<long>(at);
    };

    size_t at = 0;
    while (at < words.size()) {
        Match best;
        long bestGain = 0;
        if (at + 1 < words.size()) {
            long candidate = head[HashPair(words[at], words[at + 1])];
            for (size_t depth = 0; candidate >= 0 && depth < CHAIN_DEPTH;
                 ++depth, candidate = previous[candidate]) {
                size_t from = static_cast<size_t>(candidate);
                // A far copy stores its source as a 16-bit index, so a distant source beyond that
                // cannot be expressed.
                if (at - from > MAX_NEAR_DISTANCE && from > MAX_FAR_INDEX)
                    continue;
                Match match{MatchLength(words, from, at), from};
                long gain = Gain(words, at, match);
                // Strictly greater keeps the nearest candidate among equal gains.
                if (gain > bestGain) {
                    best = match;
                    bestGain = gain;
                }
            }
        }
        if (bestGain > 0) {
            size_t distance = at - best.from;
            // A chosen copy has at least 2 words, as a single one never saves anything, so its
            // count cannot be mistaken for the escape's 0.
            coded.push_back(static_cast<uint8_t>(best.length));
            if (distance <= MAX_NEAR_DISTANCE) {
                coded.push_back(QNEARCOPY);
                coded.push_back(static_cast<uint8_t>(distance));
            } else {
                coded.push_back(QFARCOPY);
                coded.push_back(static_cast<uint8_t>(best.from));
                coded.push_back(static_cast<uint8_t>(best.from >> 8));
            }
            // Positions inside the copy are entered too, so that later matches can start there.
            for (size_t i = 0; i < best.length; ++i)
                remember(at + i);
            at += best.length;
            continue;
        }
        uint16_t word = words[at];
        uint8_t high = static_cast<uint8_t>(word >> 8);
        if (high == QNEARCOPY || high == QFARCOPY) {
            coded.push_back(0);
            coded.push_back(high);
            coded.push_back(static_cast<uint8_t>(word));
        } else {
            coded.push_back(static_cast<uint8_t>(word));
            coded.push_back(high);
        }
        remember(at);
        ++at;
    }
    return coded;
}
