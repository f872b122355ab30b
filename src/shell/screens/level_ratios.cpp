/*
 * Holds the one ratio table, zero until a floor is recorded.
 */
#include "shell/screens/level_ratios.h"

std::array<levelratiostruct, LEVELRATIOCOUNT> LevelRatios{};
