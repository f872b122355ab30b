// How episodes end inside the world: the replay of a final boss's death seen from where the player
// stood, the victory run of the player's figure out of the exit, and the end of the angel.
#pragma once

#include "world/actors/actor.h"

// Exit routine of a final boss's last death state: the first time it starts the replay, the second
// time it ends the episode.
void A_StartDeathCam(objstruct* boss);

// The replay's camera: the player put back where he stood when the boss died, facing it, then
// backed off from the boss along that line until his box is clear of walls, at least 1.25 tiles.
void PlaceReplayCamera(const objstruct* boss);

// The runner that leaves the exit tile northward; the player's movement calls it on the exit.
// It counts down its tile centres before the jump, the first south of the exit.
inline constexpr int16_t RUNNER_TILES = 6;
void SpawnBraskVictory();
void T_BraskRun(objstruct* runner);
void T_BraskJump(objstruct* runner);
void T_BraskYell(objstruct* runner);
void T_BraskDone(objstruct* runner);

// Exit routine of the angel's last death state: the game is won.
void A_Victory(objstruct* angel);
