// One reading of the controls as four buttons and a direction, the way the menus and line input
// see them: `IN_ReadControl` fills it from the keyboard, `ReadAnyControl` adds the mouse and the
// joystick when they are switched on.
#pragma once

#include <cstdint>

enum ctrldir_t : uint8_t {
    CDIR_NORTH,
    CDIR_NORTHEAST,
    CDIR_EAST,
    CDIR_SOUTHEAST,
    CDIR_SOUTH,
    CDIR_SOUTHWEST,
    CDIR_WEST,
    CDIR_NORTHWEST,
    CDIR_NONE,
};

struct CursorInfo {
    bool pressed0;   // accept: left Ctrl, the left mouse button, joystick button 0
    bool pressed1;   // back: left Alt, the right mouse button, joystick button 1
    bool pressed2;   // the middle mouse button, joystick button 2
    bool pressed3;   // joystick button 3
    int16_t motionx; // -127, 0 or 127 from the keyboard
    int16_t motiony; // negative is up
    int32_t movex;   // -1 left, 0, +1 right
    int32_t movey;   // -1 up, 0, +1 down
    ctrldir_t ctrldir;
};

// Whether the menus and the game read the mouse and the joystick; from the configuration and the
// control menu.
extern bool mouseenabled;
extern bool joystickenabled;

// The keyboard, then the mouse (when enabled and input is grabbed; a button stops the reading
// there) and then the joystick (when enabled and the mouse gave no direction).
void ReadAnyControl(CursorInfo& ci);
