// The hardware indicators drawn over the start-up picture: three meters, and a mark for each
// device found (mouse, joystick, AdLib alone, Sound Blaster).
#pragma once

// Draws the meters and marks into the screen buffer; the caller shows it.
void IntroScreen();
