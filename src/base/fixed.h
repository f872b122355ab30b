// 16.16 fixed-point numbers: one tile is 0x10000.
#pragma once

#include <cstdint>

using fixed = int32_t;

inline constexpr int TILESHIFT = 16;
inline constexpr fixed TILEGLOBAL = fixed{1} << TILESHIFT;
inline constexpr fixed TILEHALF = TILEGLOBAL / 2;

// The world's multiply: a 64-bit product, rounded by adding half a unit before the shift.
constexpr fixed FixedMul(fixed a, fixed b) {
    return static_cast<fixed>((static_cast<int64_t>(a) * b + 0x8000) >> 16);
}

// The tile that holds a position.
constexpr int TileOf(fixed position) {
    return position >> TILESHIFT;
}
