// The high-score screen: the table drawn for the attract loop and the control panel, and the end
// of a game, where a qualifying score takes its row and the player types a name into it.
#pragma once

#include <cstdint>

// Draws the table and shows it, leaving the screen as it was faded: callers fade in.
void DrawHighScores();

// Enters the game's score (the episode taken from the game state) if it beats a row, shows the
// table and lets the player name the new row; without a place the table is shown for about seven
// seconds or until a key.
void CheckHighScore(int32_t score, uint16_t floor);
