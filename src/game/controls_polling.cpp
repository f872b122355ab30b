/*
 * Fills buttonstate, controlx and controly afresh each frame. The tics come first, because
 * keyboard, joystick and demo movement are multiplied by them; then the buttons of the devices in
 * use, because the run and direction buttons shape the movement; then the movements, which add up
 * and are clamped together. A running demo supplies the frame in place of the devices.
 */
#include "game/controls_polling.h"

#include <SDL.h>

#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "view/frame.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/controls.h"

namespace {

constexpr int BASEMOVE = 35; // keyboard movement per tic; twice that when running
constexpr int RUNMOVE = 70;
constexpr int MAXMOVE = 100; // the most movement per tic from any device
constexpr int JOYDEADZONE = 64;
constexpr int MOUSEBUTTONS = 3; // left, right, middle: the fourth binding is not polled

// Keeps a binding that names no button from indexing outside buttonstate.
bool NamesAButton(int32_t binding) {
    return binding >= 0 && binding < NUMBUTTONS;
}

bool MouseInUse() {
    return mouseenabled && IN_IsInputGrabbed();
}

// Playback keeps to 4 tics a frame and to the clock: it waits when early and catches up when more
// than 8 ms late.
void PaceDemoFrame() {
    lasttimecount += DEMOTICS;
    // With the frame due at 1000 ms, 990 waits 10 ms; 1005 goes straight on and the next frame
    // makes up the 5 ms; 1020 moves the clock to now and drops the lag.
    int64_t wait = MsOfTics(lasttimecount) - static_cast<int64_t>(SDL_GetTicks());
    if (wait > 0)
        SDL_Delay(static_cast<Uint32>(wait));
    else if (wait < -8)
        lasttimecount = static_cast<int32_t>(GetTimeCount());
    tics = DEMOTICS;
}

void ReadDemoTic() {
    uint8_t bits = demoptr[0];
    int8_t dx = static_cast<int8_t>(demoptr[1]);
    int8_t dy = static_cast<int8_t>(demoptr[2]);
    demoptr += DEMO_TIC_BYTES;
    for (int i = 0; i < 8; ++i)
        buttonstate[i] = (bits >> i) & 1;
    // The deltas are stored per tic as signed bytes: 206 reads as -50 and, over 4 tics, moves by
    // -200.
    controlx = dx * static_cast<int32_t>(tics);
    controly = dy * static_cast<int32_t>(tics);
    if (demoptr >= lastdemoptr)
        playstate = PS_COMPLETED; // this frame's controls still apply
}

void PollKeyboardButtons() {
    for (int i = 0; i < NUMBUTTONS; ++i)
        if (buttonscan[i] && Keyboard[buttonscan[i]])
            buttonstate[i] = 1;
}

void PollMouseButtons() {
    uint32_t buttons = IN_MouseButtons();
    for (int i = 0; i < MOUSEBUTTONS; ++i)
        if ((buttons & (1u << i)) && NamesAButton(buttonmouse[i]))
            buttonstate[buttonmouse[i]] = 1;
}

void PollJoystickButtons() {
    uint32_t buttons = IN_JoyButtons();
    for (int i = 0; i < JoyNumButtons; ++i)
        if ((buttons & (1u << i)) && NamesAButton(buttonjoy[i]))
            buttonstate[buttonjoy[i]] = 1;
}

int32_t MoveStep() {
    return static_cast<int32_t>(tics) * (buttonstate[CB_RUN] ? RUNMOVE : BASEMOVE);
}

void PollKeyboardMove() {
    int32_t step = MoveStep();
    if (Keyboard[dirscan[CARD_NORTH]])
        controly -= step;
    if (Keyboard[dirscan[CARD_SOUTH]])
        controly += step;
    if (Keyboard[dirscan[CARD_WEST]])
        controlx -= step;
    if (Keyboard[dirscan[CARD_EAST]])
        controlx += step;
}

void PollMouseMove() {
    int x, y;
    // Read before the pointer is put back to the centre, so each frame measures only its own
    // motion. A mouseadjustment of 5 turns 16 pixels sideways into 16 * 10 / 8 = 20; the setting
    // must stay below 13, or the divisor becomes 0 or negative.
    SDL_GetMouseState(&x, &y);
    IN_CenterMouse();
    int dx = x - static_cast<int>(screenWidth / 2);
    int dy = y - static_cast<int>(screenHeight / 2);
    controlx += dx * 10 / (13 - mouseadjustment);
    controly += dy * 20 / (13 - mouseadjustment);
}

void PollJoystickMove() {
    int x, y;
    IN_GetJoyDelta(x, y);
    // Past the dead zone the stick counts as fully pushed, however far it leans; the direction
    // buttons move by the same step.
    int32_t step = MoveStep();
    if (x > JOYDEADZONE || buttonstate[CB_RIGHT])
        controlx += step;
    else if (x < -JOYDEADZONE || buttonstate[CB_LEFT])
        controlx -= step;
    if (y > JOYDEADZONE || buttonstate[CB_BKWRD])
        controly += step;
    else if (y < -JOYDEADZONE || buttonstate[CB_FRWD])
        controly -= step;
}

int32_t Clamped(int32_t value, int32_t limit) {
    return value > limit ? limit : value < -limit ? -limit : value;
}

} // namespace

void PollControls() {
    IN_ProcessEvents();
    if (demoplayback)
        PaceDemoFrame();
    else
        CalcTics();

    // Saved before the clearing, so that a new press can be told from a button still held from the
    // frame before.
    buttonheld = buttonstate;
    controlx = controly = 0;
    buttonstate.fill(0);

    if (demoplayback) {
        ReadDemoTic();
        return;
    }

    PollKeyboardButtons();
    if (MouseInUse())
        PollMouseButtons();
    if (joystickenabled)
        PollJoystickButtons();

    PollKeyboardMove();
    if (MouseInUse())
        PollMouseMove();
    if (joystickenabled)
        PollJoystickMove();

    // Running on keyboard and joystick at once gives 70 + 70 = 140 per tic, cut here to 100.
    int32_t limit = MAXMOVE * static_cast<int32_t>(tics);
    controlx = Clamped(controlx, limit);
    controly = Clamped(controly, limit);
}
