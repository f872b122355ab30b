// The input service: SDL's event queue turned into a table of held keys and the last key and
// character pressed; the mouse buttons and the joystick read by state; the window's input grab;
// and the two program-wide quit chords (closing the window, Alt+F4).
#pragma once

#include <array>
#include <cstdint>

#include <SDL.h>

#include "engine/input/cursor.h"

// Key codes are SDL's key symbols. The right-hand Shift, Ctrl and Alt keys and the keypad's Enter
// arrive as their left-hand or main-keyboard twins, and so do the keypad's arrows with Num Lock
// off.
using ScanCode = int32_t;

inline constexpr int NumCodes = SDLK_LAST; // codes 0 to 322

inline constexpr ScanCode sc_None = 0;
inline constexpr ScanCode sc_BackSpace = SDLK_BACKSPACE;
inline constexpr ScanCode sc_Tab = SDLK_TAB;
inline constexpr ScanCode sc_Return = SDLK_RETURN;
inline constexpr ScanCode sc_Pause = SDLK_PAUSE;
inline constexpr ScanCode sc_Escape = SDLK_ESCAPE;
inline constexpr ScanCode sc_Space = SDLK_SPACE;
inline constexpr ScanCode sc_Quote = SDLK_QUOTE;
inline constexpr ScanCode sc_Comma = SDLK_COMMA;
inline constexpr ScanCode sc_Minus = SDLK_MINUS;
inline constexpr ScanCode sc_Period = SDLK_PERIOD;
inline constexpr ScanCode sc_Slash = SDLK_SLASH;
inline constexpr ScanCode sc_0 = SDLK_0;
inline constexpr ScanCode sc_1 = SDLK_1;
inline constexpr ScanCode sc_2 = SDLK_2;
inline constexpr ScanCode sc_3 = SDLK_3;
inline constexpr ScanCode sc_4 = SDLK_4;
inline constexpr ScanCode sc_5 = SDLK_5;
inline constexpr ScanCode sc_6 = SDLK_6;
inline constexpr ScanCode sc_7 = SDLK_7;
inline constexpr ScanCode sc_8 = SDLK_8;
inline constexpr ScanCode sc_9 = SDLK_9;
inline constexpr ScanCode sc_Semicolon = SDLK_SEMICOLON;
inline constexpr ScanCode sc_Equals = SDLK_EQUALS;
inline constexpr ScanCode sc_LeftBracket = SDLK_LEFTBRACKET;
inline constexpr ScanCode sc_BackSlash = SDLK_BACKSLASH;
inline constexpr ScanCode sc_RightBracket = SDLK_RIGHTBRACKET;
inline constexpr ScanCode sc_Grave = SDLK_BACKQUOTE;
inline constexpr ScanCode sc_A = SDLK_a;
inline constexpr ScanCode sc_B = SDLK_b;
inline constexpr ScanCode sc_C = SDLK_c;
inline constexpr ScanCode sc_D = SDLK_d;
inline constexpr ScanCode sc_E = SDLK_e;
inline constexpr ScanCode sc_F = SDLK_f;
inline constexpr ScanCode sc_G = SDLK_g;
inline constexpr ScanCode sc_H = SDLK_h;
inline constexpr ScanCode sc_I = SDLK_i;
inline constexpr ScanCode sc_J = SDLK_j;
inline constexpr ScanCode sc_K = SDLK_k;
inline constexpr ScanCode sc_L = SDLK_l;
inline constexpr ScanCode sc_M = SDLK_m;
inline constexpr ScanCode sc_N = SDLK_n;
inline constexpr ScanCode sc_O = SDLK_o;
inline constexpr ScanCode sc_P = SDLK_p;
inline constexpr ScanCode sc_Q = SDLK_q;
inline constexpr ScanCode sc_R = SDLK_r;
inline constexpr ScanCode sc_S = SDLK_s;
inline constexpr ScanCode sc_T = SDLK_t;
inline constexpr ScanCode sc_U = SDLK_u;
inline constexpr ScanCode sc_V = SDLK_v;
inline constexpr ScanCode sc_W = SDLK_w;
inline constexpr ScanCode sc_X = SDLK_x;
inline constexpr ScanCode sc_Y = SDLK_y;
inline constexpr ScanCode sc_Z = SDLK_z;
inline constexpr ScanCode sc_Delete = SDLK_DELETE;
inline constexpr ScanCode sc_Keypad0 = SDLK_KP0;
inline constexpr ScanCode sc_Keypad1 = SDLK_KP1;
inline constexpr ScanCode sc_Keypad2 = SDLK_KP2;
inline constexpr ScanCode sc_Keypad3 = SDLK_KP3;
inline constexpr ScanCode sc_Keypad4 = SDLK_KP4;
inline constexpr ScanCode sc_Keypad5 = SDLK_KP5;
inline constexpr ScanCode sc_Keypad6 = SDLK_KP6;
inline constexpr ScanCode sc_Keypad7 = SDLK_KP7;
inline constexpr ScanCode sc_Keypad8 = SDLK_KP8;
inline constexpr ScanCode sc_Keypad9 = SDLK_KP9;
inline constexpr ScanCode sc_KeypadEnter = SDLK_KP_ENTER;
inline constexpr ScanCode sc_UpArrow = SDLK_UP;
inline constexpr ScanCode sc_DownArrow = SDLK_DOWN;
inline constexpr ScanCode sc_RightArrow = SDLK_RIGHT;
inline constexpr ScanCode sc_LeftArrow = SDLK_LEFT;
inline constexpr ScanCode sc_Insert = SDLK_INSERT;
inline constexpr ScanCode sc_Home = SDLK_HOME;
inline constexpr ScanCode sc_End = SDLK_END;
inline constexpr ScanCode sc_PgUp = SDLK_PAGEUP;
inline constexpr ScanCode sc_PgDn = SDLK_PAGEDOWN;
inline constexpr ScanCode sc_F1 = SDLK_F1;
inline constexpr ScanCode sc_F2 = SDLK_F2;
inline constexpr ScanCode sc_F3 = SDLK_F3;
inline constexpr ScanCode sc_F4 = SDLK_F4;
inline constexpr ScanCode sc_F5 = SDLK_F5;
inline constexpr ScanCode sc_F6 = SDLK_F6;
inline constexpr ScanCode sc_F7 = SDLK_F7;
inline constexpr ScanCode sc_F8 = SDLK_F8;
inline constexpr ScanCode sc_F9 = SDLK_F9;
inline constexpr ScanCode sc_F10 = SDLK_F10;
inline constexpr ScanCode sc_F11 = SDLK_F11;
inline constexpr ScanCode sc_F12 = SDLK_F12;
inline constexpr ScanCode sc_NumLock = SDLK_NUMLOCK;
inline constexpr ScanCode sc_CapsLock = SDLK_CAPSLOCK;
inline constexpr ScanCode sc_ScrollLock = SDLK_SCROLLOCK;
inline constexpr ScanCode sc_RShift = SDLK_RSHIFT;
inline constexpr ScanCode sc_LShift = SDLK_LSHIFT;
inline constexpr ScanCode sc_RControl = SDLK_RCTRL;
inline constexpr ScanCode sc_Control = SDLK_LCTRL; // left Ctrl, which the right one also gives
inline constexpr ScanCode sc_RAlt = SDLK_RALT;
inline constexpr ScanCode sc_Alt = SDLK_LALT; // left Alt, which the right one also gives

// Held keys by code; the last key pressed (readers clear it when they take it) and its character
// (0 = none).
extern std::array<bool, NumCodes> Keyboard;
extern ScanCode LastScan;
extern char LastASCII;
extern bool Paused; // the Pause key was pressed; the in-game pause check clears it

extern bool GrabInput;
extern bool MousePresent;
extern SDL_Joystick* Joystick;
extern int32_t JoyNumButtons; // at most 32
extern int32_t JoyNumHats;
extern bool IN_Started;

// Clears the keys, opens the joystick of the command line and checks its hat option, switches
// mouse-motion events off and grabs input in full-screen mode. Once only.
void IN_Startup();
void IN_Shutdown();

// Handles every queued event; the second first waits for one.
void IN_ProcessEvents();
void IN_WaitAndProcessEvents();

void IN_ClearKeysDown();

// Bit 0 left, bit 1 right, bit 2 middle, the higher bits as SDL gives them.
uint32_t IN_MouseButtons();
// Bit i for joystick button i.
uint32_t IN_JoyButtons();
// Axes 0 and 1 as -128..127, with the hat of the command line added.
void IN_GetJoyDelta(int& dx, int& dy);
// The raw axes 0 and 1, each clamped to -128..127.
void IN_GetJoyFineDelta(int& dx, int& dy);
bool IN_JoyPresent();

bool IN_IsInputGrabbed();
void IN_CenterMouse();

// Handles queued events, then reads the arrow keys (Home, End, Page Up and Page Down for the
// diagonals), left Ctrl and left Alt into `ci`.
void IN_ReadControl(int player, CursorInfo& ci);
