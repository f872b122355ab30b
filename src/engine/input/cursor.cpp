#include "engine/input/cursor.h"

#include "base/settings.h"
#include "engine/input/input.h"

bool mouseenabled = false;
bool joystickenabled = false;

namespace {

// How far the mouse (in screen pixels from the centre) or the joystick (in -127..127) must be
// pushed to count as a direction.
constexpr int Threshold = 60;

// The direction of an offset, vertical first so that a horizontal push wins; false for none.
bool DirectionOf(int dx, int dy, ctrldir_t& dir) {
    bool fired = false;
    if (dy < -Threshold)
        dir = CDIR_NORTH, fired = true;
    else if (dy > Threshold)
        dir = CDIR_SOUTH, fired = true;
    if (dx < -Threshold)
        dir = CDIR_WEST, fired = true;
    else if (dx > Threshold)
        dir = CDIR_EAST, fired = true;
    return fired;
}

// True when a mouse button was down, which ends the reading.
bool ReadMouse(CursorInfo& ci, bool& moved) {
    int x, y;
    SDL_GetMouseState(&x, &y);
    moved = DirectionOf(x - static_cast<int>(screenWidth / 2),
                        y - static_cast<int>(screenHeight / 2), ci.ctrldir);
    if (moved)
        IN_CenterMouse();
    uint32_t buttons = IN_MouseButtons();
    if (!buttons)
        return false;
    ci.pressed0 = buttons & 1;
    ci.pressed1 = buttons & 2;
    ci.pressed2 = buttons & 4;
    ci.pressed3 = false;
    return true;
}

void ReadJoystick(CursorInfo& ci) {
    int dx, dy;
    IN_GetJoyDelta(dx, dy);
    DirectionOf(dx, dy, ci.ctrldir);
    if (uint32_t buttons = IN_JoyButtons()) {
        ci.pressed0 = buttons & 1;
        ci.pressed1 = buttons & 2;
        ci.pressed2 = buttons & 4;
        ci.pressed3 = buttons & 8;
    }
}

} // namespace

void ReadAnyControl(CursorInfo& ci) {
    IN_ReadControl(0, ci);
    bool mouseMoved = false;
    if (mouseenabled && IN_IsInputGrabbed() && ReadMouse(ci, mouseMoved))
        return;
    if (joystickenabled && !mouseMoved)
        ReadJoystick(ci);
}
