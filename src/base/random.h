// The game's random numbers: one fixed table read in order, so that a demo that resets the index
// replays exactly.
#pragma once

// Returns the next value of the table, 0 to 255.
int US_RndT();

// The place in the table of the value returned last: with the world it makes the whole state of a
// replay, so that two runs can be held against each other.
int US_RndIndex();

// Starts the sequence at the table's beginning, or, with `randomize`, at a place taken from the
// clock.
void US_InitRndT(bool randomize);
