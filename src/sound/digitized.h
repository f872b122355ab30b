// Digitized sounds: recordings in the page file (unsigned 8-bit mono at 7042 Hz), converted at
// start-up into 16-bit wave images at the output rate and played on the mixer's eight channels,
// panned by a left and a right attenuation. Channels 0 and 1 are kept for the sounds that name
// them; the others take any of channels 2 to 7.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "sound/sound_names.h"

inline constexpr int MIXER_CHANNELS = 8;

// Where a positioned sound playing on a mixer channel comes from, so that it can be re-panned as
// the player moves. The channel-finished callback clears `inuse` on the audio thread: read or write
// these under an AudioLock (sound/audio_lock.h), or through the two calls below.
struct chanposstruct {
    int32_t inuse; // 1: the channel plays a sound that has a place in the level
    int32_t srcx;  // the place, in 16.16 tile units
    int32_t srcy;
};
extern std::array<chanposstruct, MIXER_CHANNELS> channelSoundPos;

// Marks `channel` as playing a sound from (srcx, srcy), unless it has already finished.
void SetChannelSoundPos(int channel, int32_t srcx, int32_t srcy);
// A copy of the channel's slot, taken under the lock.
chanposstruct ChannelSoundPos(int channel);

// A digitized sound was started since the last stop.
extern bool DigiPlaying;

// A row of the digitized-sound map: sound `mapsound` plays recording `mapdigi`, on `mapchannel` (0
// or 1) or on any channel of group 1 (-1).
struct DigiMapRow {
    int32_t mapsound, mapdigi, mapchannel;
};

// Lists the recordings of the page file and clears the maps (run by SD_Startup).
void SDL_SetupDigi();
// Fills the maps from this edition's digitized-sound map and converts every recording it names;
// run once after the services have started. Without an audio device it does nothing.
void InitDigiMap();
// Converts one recording into a wave image and a mixer chunk, replacing an earlier one.
void SD_PrepareSound(int digi);
// The output sample at position x (in recording samples) by the three-point curve through the
// samples before, at and after it, times 256, clamped to 16 bits.
int16_t GetSample(long double x, std::span<const uint8_t> samples);

// The recording mapped to `sound`, or -1.
int SD_DigiForSound(soundnames sound);
// The channel that recording `digi` plays on: its own, else a free one of group 1, else the one of
// group 1 playing longest.
int SD_GetChannelForDigi(int digi);
// Plays recording `digi` with the attenuations (0 loud to 15); returns its channel, or -1 when
// nothing could be started.
int SD_PlayDigitized(uint16_t digi, int leftpos, int rightpos);
// Checks the attenuations (not both 15) and pans a playing channel by them.
void SD_SetPosition(int channel, int leftpos, int rightpos);
// Stops every digitized sound.
void SD_StopDigitized();
// The mixer's channel-finished callback: the channel's position slot is freed.
void SD_ChannelFinished(int channel);

// The wave image prepared for recording `digi`, empty when there is none.
std::span<const uint8_t> SD_WaveImage(int digi);

// Frees every prepared recording and the list (run by SD_Shutdown).
void SD_FreeDigitized();
