// The four demos of each edition: recorded controls that walk the player of a demo floor up to
// its first door, open it and fight the guards beyond.
#pragma once

#include "floors.h"

#include <cstdint>
#include <vector>

// The demo of map `map`, made from the floor's stage: where the door lies and where the guards
// stand. The game replays it frame by frame, so every move is counted out in the game's own
// units (a frame of four tics, a turn of one degree per five units).
std::vector<uint8_t> BuildDemo(int map, const DemoStage& stage);
