// The end of a won game: the victory screen with the episode's total time and average ratios,
// then the edition's ending (the closing article, or a run of full-screen pictures with their own
// palettes).
#pragma once

#include <cstdint>

// The victory screen and the ending, entered after the final fade-out.
void Victory();

// Second edition: one full-screen picture in its own palette, until a key.
void EndScreen(int palette, int picture);
// Second edition: the ending's pictures and captions. Saving is no longer offered afterwards.
void EndDrunvald();

// The three characters that vouch for a total time at the harder skills.
void TimeCode(int32_t seconds, char code[4]);
