// Once a frame: the keyboard, mouse and joystick, or the recorded demo during playback, become
// the frame's buttons and movement deltas, and the frame's tics are taken.
#pragma once

void PollControls();
