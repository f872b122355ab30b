// The random table set up so that a rule meets the draw a test needs: the edges of a chance are
// tried with the very values the table holds.
#pragma once

// Starts the random numbers so that the next one drawn is `value`, at its first place in the table,
// and gives the one that follows it. A value the table does not hold fails the test.
int NextDrawIs(int value);
