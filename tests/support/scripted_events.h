// Scripted input for tests. It stands in, at link time, for SDL's event queue, modifier state,
// mouse, input grab and joystick calls, so that a test says what the player does and when, on the
// virtual clock:
//
//     scripted_events::Tap(SDLK_RETURN, 100, 150);   // press Enter at 100 ms, release at 150 ms
//     scripted_events::MouseButton(200, SDL_BUTTON_LEFT, true);
//
// Times are virtual-clock milliseconds (see virtual_clock.h). Whatever is scripted for a time
// happens once the clock has reached it: each SDL_Delay, event call and state read delivers what
// is due. SDL_WaitEvent with nothing due moves the clock on to the next scripted happening, so a
// wait for the player never takes real time; with nothing scripted at all it ends the test program
// with a message instead of hanging.
//
// Every change of a device also queues the event SDL would send (key, mouse button, mouse motion
// unless switched off, joystick axis, button and hat), and the key and button states follow the
// script. The script and the devices are reset before every test.
#pragma once

#include <cstdint>
#include <functional>

#include <SDL.h>

namespace scripted_events {

// Forgets everything scripted and queued; no key or button held, no lock key on, the mouse at rest
// in the middle of the screen, no joystick, input not grabbed, every event type enabled.
void Reset();

// Keys, by SDL key code. Pressing and releasing Shift, Ctrl and Alt keys changes the modifier
// state; pressing Caps Lock or Num Lock toggles it.
void KeyDown(uint32_t atMs, int key);
void KeyUp(uint32_t atMs, int key);
void Tap(int key, uint32_t downMs, uint32_t upMs);

// Lock keys that are on from the start (KMOD_NUM, KMOD_CAPS), or any other modifier bits.
void SetModState(SDLMod mod);

// The window's close button.
void CloseWindow(uint32_t atMs);

// Runs `action` once the clock has reached `atMs`, in its turn among the other happenings: for a
// script that writes itself as the program runs, each step scheduling the next.
void At(uint32_t atMs, std::function<void()> action);

// Mouse buttons by SDL number (SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, ...). Until
// it is moved or warped the mouse stays in the middle of the screen of the size in force.
void MouseButton(uint32_t atMs, int button, bool down);
void Click(int button, uint32_t downMs, uint32_t upMs);
void MouseMoveTo(uint32_t atMs, int x, int y);

// A joystick at index 0 for the next SDL_NumJoysticks and SDL_JoystickOpen; axes rest at 0,
// buttons are up and hats centred. With opens false, SDL_JoystickOpen fails on it.
struct JoystickShape {
    int axes = 2;
    int buttons = 4;
    int hats = 0;
    bool opens = true;
};
void AttachJoystick(const JoystickShape& shape);
void JoyAxis(uint32_t atMs, int axis, int16_t value);
void JoyButton(uint32_t atMs, int button, bool down);
void JoyHat(uint32_t atMs, int hat, uint8_t value); // SDL_HAT_UP, SDL_HAT_RIGHTDOWN, ...

// What the program did to the devices.
bool InputGrabbed();                // the last SDL_WM_GrabInput
int WarpCount();                    // SDL_WarpMouse calls since the reset
void MousePosition(int& x, int& y); // where the mouse is now
bool EventIgnored(Uint8 type);      // switched off with SDL_EventState
bool JoystickOpen();                // opened and not closed again
int Pending();                      // scripted happenings not yet due
uint32_t LastLook();                // virtual ms when the program last read its input

} // namespace scripted_events
