// The sound menu: three groups of radio buttons for the effect mode, the digitized-sound device and
// the music mode, with the choices that the hardware cannot play made unavailable.
#pragma once

#include <array>

#include "shell/menus/menu_framework.h"

inline constexpr int SOUND_MENU_ITEMS = 12;

extern CP_iteminfo SndItems;
extern std::array<CP_itemtype, SOUND_MENU_ITEMS> SndMenu;

// Runs the menu until it is left.
int CP_Sound(int);
// Draws the menu with the modes in force (no fade).
void DrawSoundMenu();
