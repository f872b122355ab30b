// The audio files: a header of chunk offsets, loaded whole, and the audio file, kept open. Chunks
// (effects of each sound mode, music) are read into `audiosegs` on request and stay until their
// user releases them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/build_settings.h"

inline constexpr int SOUNDCOUNT = ByEdition(87, 81);
inline constexpr int PCFXCHUNK = 0;
inline constexpr int ADLIBFXCHUNK = SOUNDCOUNT;
inline constexpr int DIGIFXCHUNK = 2 * SOUNDCOUNT; // a third effect set, never read
inline constexpr int MUSICCHUNK = 3 * SOUNDCOUNT;
inline constexpr int MUSICCOUNT = ByEdition(27, 24);
inline constexpr int NUMSNDCHUNKS = MUSICCHUNK + MUSICCOUNT;

// Bytes before an AdLib effect's steps: length, priority, instrument and block.
inline constexpr size_t ADLIBHEADERSIZE = 23;
// Bytes before a PC-speaker effect's steps: length and priority.
inline constexpr size_t PCSPEAKERHEADERSIZE = 6;

// Each chunk's bytes as stored, empty while it is not in memory.
extern std::array<std::vector<uint8_t>, NUMSNDCHUNKS> audiosegs;

// Loads the header and opens the audio file.
void CAL_SetupAudioFile();
// Closes the audio file and releases the effect set of the sound mode loaded last.
void CAL_ShutdownAudioFile();

// Brings a chunk into `audiosegs` and returns its size in bytes, also when it was there already.
int32_t CA_CacheAudioChunk(int chunk);
// Brings an AdLib effect into `audiosegs`, checked to hold its header; a length beyond its steps
// is left for the player to cut. A chunk of size 0 (a sound without an AdLib version) stays empty.
void CA_CacheAdlibSoundChunk(int chunk);
// Whether the header gives a chunk no bytes: it lies past a short header, or its size is 0. Such a
// chunk stays empty in `audiosegs` once cached, and an absent effect or song plays nothing.
bool CA_AudioChunkAbsent(int chunk);
// Frees a chunk; nothing when it is not in memory.
void UNCACHEAUDIOCHUNK(int chunk);

// Releases the effect set of the sound mode loaded before and loads the set of `soundMode` (0 off,
// 1 PC speaker, 2 AdLib). With sound off the AdLib set is loaded too: the digitized sounds take
// their priorities from it.
void CA_LoadAllSounds(int soundMode);
