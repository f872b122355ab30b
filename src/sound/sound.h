// The sound service: opens the audio device, keeps the three modes (effects, music, digitized
// sounds) and plays effects by number, on a mixer channel when a recording is mapped to the sound
// and digitized sound is on, else as an AdLib effect on voice 0 of the chip by priority. Music and
// digitized sounds have their own headers (sound/music.h, sound/digitized.h).
#pragma once

#include <cstdint>

#include "sound/sound_names.h"

// The modes; their values are stored in the configuration file.
enum SDMode : int32_t { SDMODE_OFF = 0, SDMODE_PCSPEAKER = 1, SDMODE_ADLIB = 2 };
enum SMMode : int32_t { SMMODE_OFF = 0, SMMODE_ADLIB = 1 };
enum SDSMode : int32_t { SDSMODE_OFF = 0, SDSMODE_PCSPEAKER = 1, SDSMODE_SOUNDBLASTER = 2 };

extern SDMode SoundMode;
extern SMMode MusicMode;
extern SDSMode DigiMode;

extern bool SD_Started;
// Both become true when the audio device opens; they gate the AdLib and mixer modes.
extern bool AdLibPresent;
extern bool SoundBlasterPresent;

// An effect's instrument as stored in the audio file: one byte per field.
struct Instrument {
    uint8_t modmultiple, carmultiple;
    uint8_t modlevel, carlevel;
    uint8_t modattackdecay, carattackdecay;
    uint8_t modsustainrelease, carsustainrelease;
    uint8_t modwaveform, carwaveform;
    uint8_t instextra[6];
};
static_assert(sizeof(Instrument) == 16);

// Opens the mixer, creates the chip, installs the music hook and the channel-finished callback,
// sets every mode off and lists the digitized sounds. Without an audio device it says so and the
// game runs silently. Does nothing once started.
void SD_Startup();
// Stops music and effects and frees the prepared digitized sounds. The device stays open.
void SD_Shutdown();

// Stops the effect playing and selects the effect set (load it with CA_LoadAllSounds after).
// AdLib without a device becomes PC speaker; an invalid mode ends the program.
bool SD_SetSoundMode(SDMode mode);
// Stops music and takes the mode; false (mode unchanged) when AdLib is asked for without a device.
bool SD_SetMusicMode(SMMode mode);
// Stops digitized sounds and takes the mode; the mixer is taken only when present.
void SD_SetDigiDevice(SDSMode mode);

// Attenuations (0 loud to 15) for the next SD_PlaySound only.
void SD_PositionSound(int leftvol, int rightvol);
// Plays sound `sound` (SND_NONE plays nothing). Returns the mixer channel + 1 when it started on a
// channel, else 0.
int SD_PlaySound(soundnames sound);
// Stops digitized sounds and the AdLib effect.
void SD_StopSound();
// The number of the AdLib effect playing, else 0; digitized sounds are not counted.
soundnames SD_SoundPlaying();
// Waits, in 5 ms sleeps, while SD_SoundPlaying reports an effect.
void SD_WaitSoundDone();

// Loads an effect instrument into voice 0 of the chip.
void SDL_AlSetFXInst(const Instrument& inst);
