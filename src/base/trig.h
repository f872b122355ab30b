// The fixed trigonometric tables of the view and the world: sines of whole degrees and tangents of
// fine angles (tenths of a degree), as 16.16 values. Built once at start-up, with the view's
// projection.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int ANGLES = 360;               // whole degrees in a turn
inline constexpr int FINEANGLES = 3600;          // fine angles in a turn
inline constexpr int FINEQUADRANT = 900;         // fine angles in a quarter turn
inline constexpr int SINTABLESIZE = ANGLES + 90; // the last 90 repeat the first, for the cosine

extern std::array<int32_t, FINEQUADRANT> finetangent;
extern std::array<int32_t, SINTABLESIZE> sintable;
extern int32_t* const costable; // sintable shifted by a quarter turn

// Fills finetangent and sintable.
void BuildTrigTables();
