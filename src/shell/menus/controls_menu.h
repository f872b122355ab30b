// The controls menu: switches for the mouse and the joystick, the mouse-sensitivity slider, and the
// way into the bindings screen.
#pragma once

#include <array>

#include "shell/menus/menu_framework.h"

enum controlmenuitem { CTL_MOUSEENABLE, CTL_MOUSESENS, CTL_JOYENABLE, CTL_CUSTOMIZE, CTL_ITEMS };

extern CP_iteminfo CtlItems;
extern std::array<CP_itemtype, CTL_ITEMS> CtlMenu;

// Runs the menu until it is left.
int CP_Control(int);
// Draws the menu (no fade); puts the cursor on an available item.
void DrawCtlScreen();
// The slider screen, run by the "Mouse Sensitivity" item.
int MouseSensitivity(int);
void DrawMouseSens();
