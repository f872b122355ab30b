// The start-up settings: chosen on the command line, read by the services as they start.
#pragma once

#include <cstdint>

inline constexpr int DEFAULT_SAMPLERATE = 44100;

extern int32_t param_difficulty; // difficulty of a game started with --tedlevel
extern int32_t param_tedlevel;   // floor to start at, -1 for none
extern bool param_nowait;        // skip the start-up wait, rating screen and title sequence
extern bool fullscreen;
extern uint32_t screenWidth;
extern uint32_t screenHeight;
extern int32_t screenBits; // -1: the desktop's depth
extern bool usedoublebuffering;
extern int32_t extravbls; // extra delay after each frame, in units of 8 ms
// A second after each frame: no screen needs more, and the delay in milliseconds stays far inside
// its 32 bits.
inline constexpr int32_t MAX_EXTRAVBLS = 125;
extern int32_t param_joystickindex;
extern int32_t param_joystickhat; // -1: none
extern int32_t param_samplerate;
extern int32_t param_audiobuffer;
extern int32_t param_mission;
extern bool param_ignorenumchunks;
