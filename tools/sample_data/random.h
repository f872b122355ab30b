// The tool's own random numbers: a fixed generator, so that every run writes the same bytes on
// every machine (the standard distributions differ between libraries).
#pragma once

#include <cstdint>

class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        if (state_ == 0)
            state_ = 1;
    }
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    int Range(int lo, int hi) { return lo + Below(hi - lo + 1); } // lo..hi inclusive
    bool Chance(double p) { return (Next() & 0xFFFF) < p * 65536; }
    double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }

private:
    uint32_t state_;
};
