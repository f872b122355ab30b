/*
 * Defines the shared state of play; everything starts at zero or false, so playstate begins as
 * PS_PLAYING.
 */
#include "world/play_state.h"

int32_t playstate;
bool startgame;
bool loadedgame;
bool ingame;
bool demoplayback;
bool fizzlein;

uint32_t tics;
int32_t lasttimecount;
bool madenoise;
