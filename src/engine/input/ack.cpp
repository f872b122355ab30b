/*
 * Waits for the player by polling the key and button state of the input service. IN_StartAck
 * records the buttons already held in btnstate and IN_CheckAck compares later readings with it, so
 * a wait has to begin with the former. IN_Ack and IN_UserInput loop over this pair; the two waits
 * for a key or character only read and clear LastScan or LastASCII.
 */
#include "engine/input/ack.h"

#include <array>

#include "base/tic_clock.h"

namespace {

// Four mouse buttons in the order of IN_MouseButtons, then joystick buttons 0 to 13; buttons past
// these never acknowledge.
constexpr int AckButtons = 18;
constexpr int MouseBits = 4;
constexpr uint32_t AckMask = (1u << AckButtons) - 1;

// Per button: held when the wait began and not released since.
std::array<bool, AckButtons> btnstate{};

// Joystick button 0 lands on bit 4 and button 13 on bit 17.
uint32_t ButtonWord() {
    return ((IN_JoyButtons() << MouseBits) | IN_MouseButtons()) & AckMask;
}

} // namespace

void IN_StartAck() {
    IN_ProcessEvents();
    IN_ClearKeysDown();
    uint32_t buttons = ButtonWord();
    for (int i = 0; i < AckButtons; i++)
        btnstate[i] = buttons & (1u << i);
}

bool IN_CheckAck() {
    IN_ProcessEvents();
    if (LastScan)
        return true;
    uint32_t buttons = ButtonWord();
    for (int i = 0; i < AckButtons; i++) {
        uint32_t bit = 1u << i;
        if (!(buttons & bit)) {
            // Once seen released, the button counts as new at its next press.
            btnstate[i] = false;
        } else if (!btnstate[i]) {
            do
                IN_WaitAndProcessEvents();
            while (ButtonWord() & bit);
            return true;
        }
    }
    return false;
}

void IN_Ack() {
    IN_StartAck();
    do
        IN_WaitAndProcessEvents();
    while (!IN_CheckAck());
}

bool IN_UserInput(uint32_t delay) {
    int64_t start = GetTimeCount();
    IN_StartAck();
    for (;;) {
        IN_ProcessEvents();
        if (IN_CheckAck())
            return true;
        SDL_Delay(5);
        if (GetTimeCount() - start >= delay)
            return false;
    }
}

ScanCode IN_WaitForKey() {
    while (!LastScan)
        IN_WaitAndProcessEvents();
    ScanCode key = LastScan;
    LastScan = sc_None;
    return key;
}

char IN_WaitForASCII() {
    while (!LastASCII)
        IN_WaitAndProcessEvents();
    char ch = LastASCII;
    LastASCII = 0;
    return ch;
}
