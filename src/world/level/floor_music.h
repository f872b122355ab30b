// Each floor's song: started when the floor begins, stopped with its position kept for a pause,
// a menu or a saved game, and continued from there.
#pragma once

#include <cstdint>

extern int32_t lastgamemusicoffset; // the music position kept with a saved game
extern int32_t lastmusicchunk;      // the song of the current floor

// The song of the current floor of `gamestate`.
int FloorSong();

void StartMusic();
// Resumes the floor's song at a position StopMusic returned; a position outside the song (kept
// with another floor's song) starts it from the beginning.
void ContinueMusic(int32_t offset);
// Stops the song, releases its chunk and returns the position it had reached.
int32_t StopMusic();
