// The bindings screen: four rows (mouse buttons, joystick buttons, action keys, movement keys) in
// which a box moves between columns and takes a new button or key for the column's action; and the
// names of the keys it shows.
#pragma once

#include <array>

#include "shell/menus/menu_framework.h"

inline constexpr int CUSTOM_MENU_ITEMS = 9;

// The rows are items 0 (mouse), 3 (joystick), 6 (keys) and 8 (movement keys); the others are
// spacers. The cursor goes back to the first available row whenever a device is switched.
extern CP_iteminfo CusItems;
extern std::array<CP_itemtype, CUSTOM_MENU_ITEMS> CusMenu;

// Runs the screen until it is left.
int CustomControls(int);
void DrawCustomScreen();
// The screen's routine: highlights the row under the cursor and puts the previous one back.
void FixupCustom(int item);

// Each draws its row, highlighted or not, at the row's place.
void DrawCustMouse(bool highlight);
void DrawCustJoy(bool highlight);
void DrawCustKeybd(bool highlight);
void DrawCustKeys(bool highlight);

// The name of a key code: "?" for a code without one, or outside the table.
const char* IN_GetScanName(int code);
