/*
 * Turns SDL's events into shared state that callers poll. Both event calls pass what they take
 * from the queue to ProcessEvent, which sends key events on to KeyPressed and KeyReleased, where
 * the key table and the last key and character are updated. A loop waiting for a key therefore has
 * to keep handling events, or it sees no change. Mouse buttons and the joystick are read from
 * SDL's current state instead, and give nothing before IN_Startup has run.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "base/quit.h"
#include "base/settings.h"

std::array<bool, NumCodes> Keyboard{};
ScanCode LastScan = sc_None;
char LastASCII = 0;
bool Paused = false;
bool GrabInput = false;
bool MousePresent = false;
SDL_Joystick* Joystick = nullptr;
int32_t JoyNumButtons = 0;
int32_t JoyNumHats = 0;
bool IN_Started = false;

namespace {

// IN_JoyButtons packs one button into each bit of a 32-bit word.
constexpr int MaxJoyButtons = 32;
constexpr int NoHat = -1;

// The character of each key code below 128, without and with Shift (or Caps Lock); lower-case
// letter codes are looked up as their capitals. Escape gives no character.
using CharTable = std::array<char, 128>;

// Entries that are not filled in stay 0, which StoreCharacter takes as no character.
constexpr CharTable MakeCharTable(bool shifted) {
    CharTable table{};
    for (int code : {8, 9, 13, 32, 42, 43})
        table[code] = static_cast<char>(code);
    table[28] = 27;
    const char* plain = "',-./0123456789;=`[\\]";
    const char* shift = "\"<_>?)!@#$%^&*(:+~{|}";
    const char* codes = "',-./0123456789;=@[\\]";
    // The three strings run in parallel and must keep the same length and order: '1' is at
    // position 6 of `codes`, where `plain` has '1' and `shift` has '!'.
    for (int i = 0; codes[i]; i++)
        table[static_cast<unsigned char>(codes[i])] = shifted ? shift[i] : plain[i];
    for (int letter = 0; letter < 26; letter++)
        table['A' + letter] = static_cast<char>((shifted ? 'A' : 'a') + letter);
    return table;
}

constexpr CharTable ASCIINames = MakeCharTable(false);
constexpr CharTable ShiftNames = MakeCharTable(true);

// The code a key is kept under: the right-hand modifiers as the left-hand ones, keypad Enter as
// Return, and without Num Lock the keypad's 2, 4, 6, 8 as the arrows.
ScanCode Remap(ScanCode code, SDLMod mod) {
    switch (code) {
    case sc_KeypadEnter:
        return sc_Return;
    case sc_RShift:
        return sc_LShift;
    case sc_RAlt:
        return sc_Alt;
    case sc_RControl:
        return sc_Control;
    default:
        break;
    }
    if (!(mod & KMOD_NUM)) {
        switch (code) {
        case sc_Keypad2:
            return sc_DownArrow;
        case sc_Keypad4:
            return sc_LeftArrow;
        case sc_Keypad6:
            return sc_RightArrow;
        case sc_Keypad8:
            return sc_UpArrow;
        default:
            break;
        }
    }
    return code;
}

// SDL defines no key above 322; a code outside the table is no key the game knows, so it is
// dropped before it can reach `LastScan`, from where bindings and name tables would index with it.
bool KnownCode(ScanCode code) {
    return code >= 0 && code < NumCodes;
}

void ToggleGrab() {
    GrabInput = !GrabInput;
    SDL_WM_GrabInput(GrabInput ? SDL_GRAB_ON : SDL_GRAB_OFF);
}

void StoreCharacter(ScanCode code, SDLMod mod) {
    // The code of 'q', 113, becomes 81, that of 'Q'. Codes above 127, such as the arrows, leave
    // LastASCII as it was.
    int index = code >= 'a' && code <= 'z' ? code - 32 : code;
    if (index > 127)
        return;
    // Caps Lock selects the shifted table for every key, so it also turns 1 into an exclamation
    // mark.
    const CharTable& table = mod & (KMOD_SHIFT | KMOD_CAPS) ? ShiftNames : ASCIINames;
    if (table[index])
        LastASCII = table[index];
}

void KeyPressed(ScanCode code) {
    // The grab keys return before anything is recorded, so they do not end a wait for a key.
    if (code == sc_F12 || code == sc_ScrollLock) {
        ToggleGrab();
        return;
    }
    if (!KnownCode(code))
        return;
    SDLMod mod = SDL_GetModState();
    // Right Alt works too, since Remap stores it under the left one.
    if (Keyboard[sc_Alt] && code == sc_F4)
        Quit();
    LastScan = Remap(code, mod);
    // Takes the remapped code, so keypad Enter gives the character of Return.
    StoreCharacter(LastScan, mod);
    Keyboard[LastScan] = true;
    if (LastScan == sc_Pause)
        Paused = true;
}

void KeyReleased(ScanCode code) {
    ScanCode kept = Remap(code, SDL_GetModState());
    if (KnownCode(kept))
        Keyboard[kept] = false;
}

void ProcessEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Quit();
    case SDL_KEYDOWN:
        KeyPressed(event.key.keysym.sym);
        break;
    case SDL_KEYUP:
        KeyReleased(event.key.keysym.sym);
        break;
    default:
        break;
    }
}

int ClampToByte(int value) {
    return std::clamp(value, -128, 127);
}

} // namespace

void IN_Startup() {
    if (IN_Started)
        return;
    IN_ClearKeysDown();
    if (param_joystickindex >= 0 && param_joystickindex < SDL_NumJoysticks()) {
        Joystick = SDL_JoystickOpen(param_joystickindex);
        if (Joystick) {
            JoyNumButtons = std::min(SDL_JoystickNumButtons(Joystick), MaxJoyButtons);
            JoyNumHats = SDL_JoystickNumHats(Joystick);
            // With 2 hats, -1 (no hat), 0 and 1 are accepted.
            if (param_joystickhat < NoHat || param_joystickhat >= JoyNumHats)
                Quit("The joystickhat param must be between 0 and %i!", JoyNumHats - 1);
        }
    }
    // Mouse movement would otherwise wake SDL_WaitEvent; the position can still be read with
    // SDL_GetMouseState.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    if (fullscreen) {
        GrabInput = true;
        SDL_WM_GrabInput(SDL_GRAB_ON);
    }
    MousePresent = true;
    IN_Started = true;
}

void IN_Shutdown() {
    if (!IN_Started)
        return;
    if (Joystick)
        SDL_JoystickClose(Joystick);
    Joystick = nullptr;
    JoyNumButtons = JoyNumHats = 0;
    IN_Started = false;
}

void IN_ProcessEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        ProcessEvent(event);
}

void IN_WaitAndProcessEvents() {
    SDL_Event event;
    // SDL_WaitEvent returns 0 on an error, and then there is no event to handle.
    if (!SDL_WaitEvent(&event))
        return;
    ProcessEvent(event);
    IN_ProcessEvents();
}

// A key that is physically held reads as up afterwards, until SDL reports another press of it.
void IN_ClearKeysDown() {
    LastScan = sc_None;
    LastASCII = 0;
    Keyboard.fill(false);
}

uint32_t IN_MouseButtons() {
    if (!MousePresent)
        return 0;
    // A right click reads as 4 and is returned as 2, a middle click the other way round; both bits
    // are masked out before they are swapped in.
    uint32_t sdl = SDL_GetMouseState(nullptr, nullptr);
    // SDL numbers the middle button before the right one.
    return (sdl & ~6u) | ((sdl & 2) << 1) | ((sdl & 4) >> 1);
}

uint32_t IN_JoyButtons() {
    if (!Joystick)
        return 0;
    // Refreshes the joystick state here, so the reading does not depend on events having been
    // handled.
    SDL_JoystickUpdate();
    uint32_t buttons = 0;
    for (int i = 0; i < JoyNumButtons; i++)
        if (SDL_JoystickGetButton(Joystick, i))
            buttons |= 1u << i;
    return buttons;
}

void IN_GetJoyDelta(int& dx, int& dy) {
    dx = dy = 0;
    if (!Joystick)
        return;
    SDL_JoystickUpdate();
    // The shift brings an axis from -32768..32767 down to -128..127.
    dx = SDL_JoystickGetAxis(Joystick, 0) >> 8;
    dy = SDL_JoystickGetAxis(Joystick, 1) >> 8;
    if (param_joystickhat != NoHat) {
        Uint8 hat = SDL_JoystickGetHat(Joystick, param_joystickhat);
        if (hat & SDL_HAT_RIGHT)
            dx += 127;
        else if (hat & SDL_HAT_LEFT)
            dx -= 127;
        if (hat & SDL_HAT_DOWN)
            dy += 127;
        else if (hat & SDL_HAT_UP)
            dy -= 127;
        // Stick and hat can add up past the range: 100 + 127 = 227 becomes 127.
        dx = ClampToByte(dx);
        dy = ClampToByte(dy);
    }
}

void IN_GetJoyFineDelta(int& dx, int& dy) {
    dx = dy = 0;
    if (!Joystick)
        return;
    SDL_JoystickUpdate();
    // Without the shift of IN_GetJoyDelta, small movements keep their detail and larger ones
    // saturate: 300 becomes 127 here, but 1 there.
    dx = ClampToByte(SDL_JoystickGetAxis(Joystick, 0));
    dy = ClampToByte(SDL_JoystickGetAxis(Joystick, 1));
}

bool IN_JoyPresent() {
    return Joystick != nullptr;
}

bool IN_IsInputGrabbed() {
    return GrabInput;
}

void IN_CenterMouse() {
    SDL_WarpMouse(static_cast<Uint16>(screenWidth / 2), static_cast<Uint16>(screenHeight / 2));
}

void IN_ReadControl(int /*player*/, CursorInfo& ci) {
    IN_ProcessEvents();

    int movex = 0, movey = 0;
    if (Keyboard[sc_Home])
        movex = -1, movey = -1;
    else if (Keyboard[sc_PgUp])
        movex = 1, movey = -1;
    else if (Keyboard[sc_End])
        movex = -1, movey = 1;
    else if (Keyboard[sc_PgDn])
        movex = 1, movey = 1;

    // The arrows come after the diagonal keys and override them one axis at a time: Home with
    // Right gives movex 1 and movey -1. Of two opposite arrows, Up and Left win.
    if (Keyboard[sc_UpArrow])
        movey = -1;
    else if (Keyboard[sc_DownArrow])
        movey = 1;
    if (Keyboard[sc_LeftArrow])
        movex = -1;
    else if (Keyboard[sc_RightArrow])
        movex = 1;

    // Rows follow movey and columns movex, both from -1 to 1: movex 1 with movey -1 gives index 2,
    // northeast.
    static constexpr ctrldir_t DirTable[] = {
        CDIR_NORTHWEST, CDIR_NORTH, CDIR_NORTHEAST, //
        CDIR_WEST,      CDIR_NONE,  CDIR_EAST,      //
        CDIR_SOUTHWEST, CDIR_SOUTH, CDIR_SOUTHEAST,
    };
    ci.movex = movex;
    ci.movey = movey;
    ci.motionx = static_cast<int16_t>(movex * 127);
    ci.motiony = static_cast<int16_t>(movey * 127);
    ci.pressed0 = Keyboard[sc_Control];
    ci.pressed1 = Keyboard[sc_Alt];
    // No key sets these two; they are cleared so that ReadAnyControl adds the other devices to a
    // fully set reading.
    ci.pressed2 = ci.pressed3 = false;
    ci.ctrldir = DirTable[(movey + 1) * 3 + (movex + 1)];
}
