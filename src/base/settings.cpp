#include "base/settings.h"

int32_t param_difficulty = 1;
int32_t param_tedlevel = -1;
bool param_nowait = false;
bool fullscreen = true;
uint32_t screenWidth = 640;
uint32_t screenHeight = 400;
int32_t screenBits = -1;
bool usedoublebuffering = true;
int32_t extravbls = 0;
int32_t param_joystickindex = 0;
int32_t param_joystickhat = -1;
int32_t param_samplerate = DEFAULT_SAMPLERATE;
// Derived from the rate as the command line derives it for --samplerate: 2048 at the default.
int32_t param_audiobuffer = 2048 / (DEFAULT_SAMPLERATE / DEFAULT_SAMPLERATE);
int32_t param_mission = 1;
bool param_ignorenumchunks = false;
