// The state of play that the rules, the view and the menus all read: why the play loop ends, the
// game flags set by the control panel, and the frame's tics and noise.
#pragma once

#include <cstdint>

enum playstate_t : int32_t {
    PS_PLAYING = 0,
    PS_COMPLETED = 1,
    PS_DIED = 2,
    PS_WON = 6,
    PS_ABORTED = 7,
    PS_SECRET = 9,
};

extern int32_t playstate; // playstate_t
extern bool startgame;    // the control panel started a new game
extern bool loadedgame;   // the control panel loaded a saved game (also while it is being set up)
extern bool ingame;       // a floor is being played
extern bool demoplayback; // a recorded demo drives the controls
extern bool fizzlein;     // the next frame dissolves in

extern uint32_t tics;         // tics of the current frame
extern int32_t lasttimecount; // the tic count at which the last frame was timed
extern bool madenoise;        // the player made a noise this frame
