// Waiting for the player: any key press, or a mouse or joystick button pressed after the wait
// began. A button held when the wait starts counts only once it has been let go and pressed again,
// and a press is reported only when the button is released, so that it does not carry into the
// next screen.
#pragma once

#include <cstdint>

#include "engine/input/input.h"

// Begins a wait: clears the keys and notes which buttons are already held.
void IN_StartAck();
// One look: true once the wait is acknowledged. A key is not consumed (`LastScan` keeps it).
bool IN_CheckAck();
// Waits, as long as it takes, for an acknowledgement.
void IN_Ack();
// Waits at most `delay` tics; true when acknowledged in that time.
bool IN_UserInput(uint32_t delay);
// Wait for the next key or character (one already there is returned at once) and take it.
ScanCode IN_WaitForKey();
char IN_WaitForASCII();
