// One game from its first floor to game over or victory: each floor is set up, its music started
// and played; then the tally and the next floor, the same floor again after a death, or the end.
#pragma once

#include <cstdint>

void GameLoop();
// The floor that follows `floor` of `episode` when play ended with `ended` (completed or the
// secret exit).
int NextFloor(int floor, int episode, int32_t ended);

// The death sequence: the view turns to the killer and dissolves to red; a life is lost.
void Died();
