// Music: songs of timed chip register writes, played at 700 ticks a second inside the mixer's
// music hook, which renders the chip into the output and steps the AdLib effect on every fifth
// tick. A song is copied when it starts, so its chunk may be freed while it plays.
#pragma once

#include <cstdint>
#include <span>

#include "base/build_settings.h"

// Song n is audio chunk MUSICCHUNK + n.
using song_t = int;
inline constexpr song_t MUS_TITLELOOP = ByEdition(7, 23);
inline constexpr song_t MUS_CONTROLPANEL = 14;
inline constexpr song_t MUS_TALLY = 16;
inline constexpr song_t MUS_SCORES = ByEdition(23, 20);
inline constexpr song_t MUS_VICTORY = ByEdition(24, 6);
inline constexpr song_t NOSONG = -1;                         // a role that one edition lacks
inline constexpr song_t MUS_COLLAPSE = ByEdition(NOSONG, 7); // the ending before the statistics
inline constexpr song_t MUS_SECRETSCREEN = ByEdition(NOSONG, 18); // the main menu's hidden screen

inline constexpr int MUSIC_TICKS_PER_SECOND = 700;

extern int32_t samplesPerMusicTick; // output frames per tick: the rate / 700
extern uint32_t alTimeCount;        // ticks since the song (re)started

// The mixer's music hook: fills `stream` (`len` bytes of 16-bit stereo) with the chip's output,
// performing the song's commands and the effect's steps at the tick boundaries between.
void SDL_TorloMusicPlayer(void* udata, uint8_t* stream, int len);

// The commands of a music chunk as stored, cut to the whole commands it holds: what a song plays,
// and what a position in it counts in.
std::span<const uint8_t> SongCommands(std::span<const uint8_t> chunk);

// Stops music and starts audio chunk `chunk` from its first command (nothing with music off).
void SD_StartMusic(int chunk);
// As SD_StartMusic, but goes on at `startoffs` (16-bit words from the first command), first
// replaying the commands before it with their notes held off.
void SD_ContinueMusic(int chunk, int startoffs);
// Stops music and keys off its voices; returns the position for SD_ContinueMusic.
int SD_MusicOff();
// Resumes the music where it stopped; nothing when no song is there to resume.
void SD_MusicOn();
bool SD_MusicPlaying();
// Stops music at once (there is no fade).
void SD_FadeOutMusic();

// The music is marked active; read under the lock.
bool SD_MusicActive();
// The hook's next call starts a fresh tick, from which the effect's steps are counted again (run by
// SD_Startup, under the lock).
void SD_RestartMusicTicks();
