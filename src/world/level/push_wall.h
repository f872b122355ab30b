// The push wall: a secret wall that slides two tiles away from the player who uses it, and then
// stands as an ordinary wall. At most one moves at a time.
#pragma once

#include <cstdint>

inline constexpr int PWALLTILETICS = 128; // tics to cross one tile
inline constexpr int PWALLTILES = 2;
inline constexpr int PWALLMOVETICS = PWALLTILETICS * PWALLTILES; // the whole move
inline constexpr int PWALLSTEPS = 64;                            // of a tile, as `pwallpos` counts

extern uint16_t pwallstate; // tics since the push began; 0 = none moves
extern uint16_t pwallpos;   // how far the wall has left its tile, in 1/64 tile
extern uint16_t pwallx;     // the tile the wall is leaving
extern uint16_t pwally;
extern uint8_t pwalldir;  // cardinal_t
extern uint8_t pwalltile; // the wall code of the moving wall

void PushWall(int checkx, int checky, int dir);
void MovePWalls();
