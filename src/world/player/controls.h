// The frame's control state (buttons and movement deltas), the tables that bind keys, mouse and
// joystick buttons to it, and the recorded demo that replaces the devices during playback. The
// player's movement and weapons read only this state, never the devices.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

enum ctlbutton_t {
    CB_FIRE,
    CB_STRAFE,
    CB_RUN,
    CB_OPEN,
    CB_KNIFE,
    CB_SIDEARM,
    CB_AUTOGUN,
    CB_RAPIDGUN,
    CB_WEAPONUP,
    CB_WEAPONDOWN,
    CB_MENU,
    CB_PAUSE,
    CB_SIDELEFT,
    CB_SIDERIGHT,
    CB_FRWD,
    CB_BKWRD,
    CB_LEFT,
    CB_RIGHT,
    NUMBUTTONS
};

extern std::array<uint8_t, NUMBUTTONS> buttonstate;
extern std::array<uint8_t, NUMBUTTONS> buttonheld; // the previous frame's buttonstate
extern int32_t controlx;                           // positive turns or strafes right
extern int32_t controly;                           // positive moves backward

// The bindings (stored in the configuration file, edited by the controls menu).
extern std::array<int32_t, NUMBUTTONS> buttonscan; // key for each button, 0 = none
extern std::array<int32_t, 4> dirscan;             // keys by cardinal_t: north, east, south, west
extern std::array<int32_t, 4> buttonmouse;         // button of mouse left, right, middle; -1 none
extern std::array<int32_t, 32> buttonjoy;          // button of each joystick button; -1 none
extern int32_t mouseadjustment;                    // mouse sensitivity 0..9

// Puts the bindings back to their defaults.
void SetDefaultBindings();

// A recorded demo: a 4-byte header (map, length, pad) and one 3-byte record per frame of 4 tics.
inline constexpr int DEMO_HEADER_BYTES = 4;
inline constexpr int DEMO_TIC_BYTES = 3;
inline constexpr int DEMOTICS = 4;

struct DemoTic {
    uint8_t ticbuttons; // bit i: buttonstate[i] for buttons 0..7
    int8_t ticdx;       // controlx / tics
    int8_t ticdy;       // controly / tics
};

// Where a demo's records end: at its length, but never past the last whole record of its chunk.
size_t DemoEnd(std::span<const uint8_t> demo);

// The demo being played back: the read position and the end of its records.
extern const uint8_t* demoptr;
extern const uint8_t* lastdemoptr;
