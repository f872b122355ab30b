// Saved games: a snapshot of the floor in play (the game state, the floors' ratios, the grids,
// the actors with their states, the statics, the doors and the push wall), partly guarded by a
// checksum and ended by the position of the floor's music. The load and save menus open the slot
// file and handle its 32-byte name; these operations handle the rest. The layout depends on the
// edition, whose state tables and ratio table it reflects.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

// Writes the game after the slot's name (the file stands at offset 32), flipping the disk picture
// at (x, y) as it goes; (0, 0) draws nothing. False when the file did not take every byte.
bool SaveTheGame(FILE* file, int x, int y);

// Reads a game written by SaveTheGame and rebuilds the floor from it; the caller sets
// `loadedgame` during the call. The whole file is read and checked before anything changes: a file
// that ends early or holds a value outside the game's tables is refused with a message, clears
// `loadedgame` and returns false, and the game in progress goes on as it was. A file whose only
// fault is its checksum loads, with a message and the loss of score, lives and weapons.
bool LoadTheGame(FILE* file, int x, int y);

// Carries a checksum over a block: the sum of each byte XOR its successor, wrapping at 32 bits.
int32_t DoChecksum(std::span<const uint8_t> block, int32_t checksum);

// Draws one of the two disk pictures at (x, y) in turn and shows the screen; (0, 0) draws nothing.
void DiskFlopAnim(int x, int y);
