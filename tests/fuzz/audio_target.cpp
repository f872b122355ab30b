#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/data/audio.h"
#include "engine/data/data_files.h"
#include "engine/data/pages.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/quit_escape.h"
#include "fuzz/targets.h"
#include "sound/audio_lock.h"
#include "sound/music.h"
#include "sound/sound.h"

namespace fuzz {

namespace {

// The sound service lists the page file's recordings as it starts: a page file whose one page is
// an empty list.
constexpr std::array<uint8_t, 13> emptyPageFile = {1, 0, 0, 0, 0, 0, 12, 0, 0, 0, 1, 0, 0};

// Starts the sound service once, on the silent driver, with the mixer's music hook taken away so
// that the target runs it itself, one chip sample a tick to keep the inputs quick.
bool StartSound() {
    if (SD_Started)
        return true;
    std::snprintf(extension, sizeof extension, "fz");
    WriteInputFile(DataFileName("vswap.", extension), emptyPageFile);
    PM_Startup();
    SD_Startup();
    PM_Shutdown();
    if (!SD_Started)
        return false;
    Mix_HookMusic(nullptr, nullptr);
    samplesPerMusicTick = 1;
    return true;
}

// Runs the music hook for `ticks` ticks, or until `until` is true.
template <class Until> void RenderTicks(int ticks, Until until) {
    std::array<int16_t, 2 * 64> buffer;
    for (int done = 0; done < ticks && !until(); done += 64) {
        AudioLock lock; // as the mixer holds it around the hook
        SDL_TorloMusicPlayer(nullptr, reinterpret_cast<uint8_t*>(buffer.data()),
                             static_cast<int>(sizeof buffer));
    }
}

// An effect steps every fifth tick; a hundred steps show how it goes on.
constexpr int EFFECT_TICKS_LIMIT = 500;

void PlayEffects(SDMode mode) {
    SD_SetSoundMode(mode);
    CA_LoadAllSounds(SoundMode);
    const int first = SoundMode == SDMODE_PCSPEAKER ? PCFXCHUNK : ADLIBFXCHUNK;
    for (int sound = 0; sound < SOUNDCOUNT; ++sound) {
        const size_t size = audiosegs[first + sound].size();
        if (size == 0)
            continue;
        RunUntilQuit([sound] { SD_PlaySound(static_cast<soundnames>(sound)); });
        if (SoundMode != SDMODE_ADLIB)
            continue; // a PC-speaker effect is only recorded
        const int ticks = static_cast<int>(std::min<size_t>(5 * size + 10, EFFECT_TICKS_LIMIT));
        RenderTicks(ticks, [] { return SD_SoundPlaying() == 0; });
        SD_StopSound();
    }
}

constexpr int SONG_TICKS = 300;
constexpr int CONTINUED_SONG_TICKS = 60;

void PlaySongs() {
    SD_SetMusicMode(SMMODE_ADLIB);
    for (int song = 0; song < MUSICCOUNT; ++song) {
        const int chunk = MUSICCHUNK + song;
        RunUntilQuit([chunk] {
            SD_StartMusic(chunk);
            RenderTicks(SONG_TICKS, [] { return false; });
            SD_ContinueMusic(chunk, SD_MusicOff());
            RenderTicks(CONTINUED_SONG_TICKS, [] { return false; });
        });
        SD_MusicOff();
        UNCACHEAUDIOCHUNK(chunk);
    }
    SD_SetMusicMode(SMMODE_OFF);
}

} // namespace

void AudioFiles(std::span<const uint8_t> input) {
    if (!StartSound())
        return;
    const auto files = SplitInput(input, 2);
    std::snprintf(audioext, sizeof audioext, "fz");
    WriteInputFile(DataFileName("audiohed.", audioext), files[0]);
    WriteInputFile(DataFileName("audiot.", audioext), files[1]);
    RunUntilQuit([] {
        CAL_SetupAudioFile();
        PlayEffects(SDMODE_ADLIB);
        PlayEffects(SDMODE_PCSPEAKER);
        PlaySongs();
    });
    SD_StopSound();
    SD_SetMusicMode(SMMODE_OFF);
    SD_SetSoundMode(SDMODE_OFF);
    CAL_ShutdownAudioFile();
    for (auto& chunk : audiosegs)
        chunk = {};
}

} // namespace fuzz
