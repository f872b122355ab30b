#include "world/player/controls.h"

#include <cstddef>

namespace {

// SDL key codes of the default bindings.
constexpr int32_t KEY_LCTRL = 306, KEY_LALT = 308, KEY_LSHIFT = 304, KEY_SPACE = 32;
constexpr int32_t KEY_1 = 49, KEY_2 = 50, KEY_3 = 51, KEY_4 = 52;
constexpr int32_t KEY_UP = 273, KEY_RIGHT = 275, KEY_DOWN = 274, KEY_LEFT = 276;

constexpr std::array<int32_t, NUMBUTTONS> defaultButtonScan = [] {
    std::array<int32_t, NUMBUTTONS> scan{};
    scan[CB_FIRE] = KEY_LCTRL;
    scan[CB_STRAFE] = KEY_LALT;
    scan[CB_RUN] = KEY_LSHIFT;
    scan[CB_OPEN] = KEY_SPACE;
    scan[CB_KNIFE] = KEY_1;
    scan[CB_SIDEARM] = KEY_2;
    scan[CB_AUTOGUN] = KEY_3;
    scan[CB_RAPIDGUN] = KEY_4;
    return scan;
}();

constexpr std::array<int32_t, 4> defaultDirScan = {KEY_UP, KEY_RIGHT, KEY_DOWN, KEY_LEFT};

constexpr std::array<int32_t, 4> defaultButtonMouse = {CB_FIRE, CB_STRAFE, CB_OPEN, -1};

// Joystick buttons 0..9 in order; the rest name no button.
constexpr std::array<int32_t, 32> defaultButtonJoy = [] {
    std::array<int32_t, 32> joy{};
    joy.fill(-1);
    constexpr int32_t firstButtons[] = {CB_FIRE,       CB_STRAFE,    CB_OPEN, CB_RUN,
                                        CB_SIDELEFT,   CB_SIDERIGHT, CB_MENU, CB_PAUSE,
                                        CB_WEAPONDOWN, CB_WEAPONUP};
    for (std::size_t i = 0; i < std::size(firstButtons); ++i)
        joy[i] = firstButtons[i];
    return joy;
}();

} // namespace

std::array<uint8_t, NUMBUTTONS> buttonstate;
std::array<uint8_t, NUMBUTTONS> buttonheld;
int32_t controlx;
int32_t controly;

std::array<int32_t, NUMBUTTONS> buttonscan = defaultButtonScan;
std::array<int32_t, 4> dirscan = defaultDirScan;
std::array<int32_t, 4> buttonmouse = defaultButtonMouse;
std::array<int32_t, 32> buttonjoy = defaultButtonJoy;
int32_t mouseadjustment = 5;

const uint8_t* demoptr;
const uint8_t* lastdemoptr;

void SetDefaultBindings() {
    buttonscan = defaultButtonScan;
    dirscan = defaultDirScan;
    buttonmouse = defaultButtonMouse;
    buttonjoy = defaultButtonJoy;
}
