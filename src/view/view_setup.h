// Setting the view up: the fixed tables at start-up, the rectangle and projection of a view size,
// and the frame's view point taken from the player.
#pragma once

#include <array>
#include <cstdint>

// The wall pages of wall codes 0 to 63, for faces running east-west and north-south.
extern std::array<uint16_t, 64> horizwall;
extern std::array<uint16_t, 64> vertwall;

// The trigonometric tables and, in programs with the star sky, its points.
void BuildTables();
void SetupWalls();

// Stores `size` (4 to 21) and sets the view up for it.
void NewViewSize(int size);
// Sets the view rectangle, its place on the screen and the projection; always true.
bool SetViewSize(unsigned width, unsigned height);
void CalcProjection(int32_t focal);

// Draws the frame of a view size for the view-size menu, leaving the view as it is.
void ShowViewSize(int size);

// The view point, angle, sine and cosine of this frame, from the player.
void CalcViewVariables();
