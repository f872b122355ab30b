// The game's clock: tics of 1/70 s, taken from SDL's millisecond clock. Every conversion between
// milliseconds and tics is made here, in 64 bits, so that a long run does not overflow.
#pragma once

#include <cstdint>

inline constexpr int TICRATE = 70;

// Whole tics in `ms` milliseconds (rounded down).
constexpr int64_t TicsFromMs(int64_t ms) {
    return ms * 7 / 100;
}

// The first millisecond at which `tics` tics have passed (rounded up).
constexpr int64_t MsWhenTic(int64_t tics) {
    return (tics * 100 + 6) / 7;
}

// The milliseconds in `tics` tics (rounded down), as demo playback paces its frames.
constexpr int64_t MsOfTics(int64_t tics) {
    return tics * 100 / 7;
}

// The tic count of SDL's millisecond clock.
int64_t GetTimeCount();
