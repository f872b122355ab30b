// The ratios and time of each floor of the episode, recorded by the tally and summed by the
// victory screen; saved games carry them.
#pragma once

#include <array>
#include <cstdint>

#include "base/build_settings.h"

struct levelratiostruct {
    int32_t killpct;
    int32_t secretpct;
    int32_t treasurepct;
    int32_t floorsecs; // minutes x 60 + seconds, at most MOST_FLOOR_SECONDS
};

inline constexpr int32_t MOST_FLOOR_SECONDS = 99 * 60; // the tally's clock stops at 99:00

template <class IO> void Fields(IO& io, levelratiostruct& r) {
    io(r.killpct), io(r.secretpct), io(r.treasurepct), io(r.floorsecs);
}

inline constexpr int LEVELRATIOCOUNT = ByEdition(8, 20);

// Indexed by the floor's number in its episode; a new game leaves the entries as they were.
extern std::array<levelratiostruct, LEVELRATIOCOUNT> LevelRatios;
