// The play screen: the 3-D view centred above the status bar, with a coloured border and a
// one-pixel frame around it, and the status bar picture with its fields.
#pragma once

inline constexpr int bordercol = 127;

void DrawPlayScreen();
// The border, the frame and a cleared view.
void DrawPlayBorder();
// Only the border and frame, after an in-game message; nothing at the full-screen view size.
void DrawPlayBorderSides();
// Lays the status bar over the full-screen view while the status key is held.
void ShowActStatus();
