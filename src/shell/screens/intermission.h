// Between floors: the tally after a floor (time against par, the three ratios counted up with
// ticks while the player's face breathes in the corner, and their bonuses), and the level-start
// screen with its progress bar before one.
#pragma once

#include <cstdint>

// The tally of the floor just finished, entered with the screen faded out and left faded out
// again once the player has pressed a key.
void LevelCompleted();

// The level-start screen: shown for a second, or until a key.
void PreloadGraphics();
// Draws the level-start bar at current / total; false, so that a loader may go on.
bool PreloadUpdate(unsigned current, unsigned total);

// One step of the tally's breathing face: it changes after a short wait.
void Brask_Breathe();

// The text window of in-game messages: the screen above the status bar.
void ClearSplitVWB();
// That text window, filled with the border colour: the ground of the tally and the victory screen.
void ClearTallyScreen();

// The par time of a floor of an episode in minutes, 0 for a floor without one, and its text
// ("01:30", or "??:??" without one).
float ParTime(int episode, int floor);
const char* ParText(int episode, int floor);
