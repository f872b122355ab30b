/*
 * Defines the frame's control state and the binding tables, and finds where a demo's records end.
 * The bindings start as copies of constant default tables, so edits never touch the defaults and
 * SetDefaultBindings can copy them back at any time.
 */
#include "world/player/controls.h"

#include <algorithm>
#include <cstddef>

#include "engine/input/input.h"

namespace {

// Buttons not named here, from CB_WEAPONUP on, keep 0 and so have no key.
constexpr std::array<int32_t, NUMBUTTONS> defaultButtonScan = [] {
    std::array<int32_t, NUMBUTTONS> scan{};
    scan[CB_FIRE] = sc_Control;
    scan[CB_STRAFE] = sc_Alt;
    scan[CB_RUN] = sc_LShift;
    scan[CB_OPEN] = sc_Space;
    scan[CB_KNIFE] = sc_1;
    scan[CB_SIDEARM] = sc_2;
    scan[CB_AUTOGUN] = sc_3;
    scan[CB_RAPIDGUN] = sc_4;
    return scan;
}();

constexpr std::array<int32_t, 4> defaultDirScan = {sc_UpArrow, sc_RightArrow, sc_DownArrow,
                                                   sc_LeftArrow};

constexpr std::array<int32_t, 4> defaultButtonMouse = {CB_FIRE, CB_STRAFE, CB_OPEN, -1};

// Joystick buttons 0..9 in order; the rest name no button.
constexpr std::array<int32_t, 32> defaultButtonJoy = [] {
    std::array<int32_t, 32> joy{};
    // The fill is needed because 0 is a real button here, CB_FIRE: without it, joystick buttons
    // 10..31 would all fire.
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

// Leaves mouseadjustment as the player set it.
void SetDefaultBindings() {
    buttonscan = defaultButtonScan;
    dirscan = defaultDirScan;
    buttonmouse = defaultButtonMouse;
    buttonjoy = defaultButtonJoy;
}

// The result is an offset from the start of the demo, header included. A chunk of 12 bytes has
// room for (12 - 4) / 3 = 2 whole records, so the end is at most 10, even if the stored length
// says 13.
size_t DemoEnd(std::span<const uint8_t> demo) {
    // Too short for a header, so the length bytes are not read and the size itself is the end.
    if (demo.size() < DEMO_HEADER_BYTES)
        return demo.size();
    // The low byte comes first: bytes 0x10 and 0x02 give 0x210, or 528.
    size_t length = static_cast<size_t>(demo[1] | (demo[2] << 8));
    size_t wholeRecords = (demo.size() - DEMO_HEADER_BYTES) / DEMO_TIC_BYTES;
    return std::min(length, DEMO_HEADER_BYTES + wholeRecords * DEMO_TIC_BYTES);
}
