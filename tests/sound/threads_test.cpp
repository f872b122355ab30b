#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/data/audio.h"
#include "sound/digitized.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"

using namespace sound_test;

namespace {

constexpr int CHUNK = MUSICCHUNK + SONG;

std::atomic<int> mixes{0};

// With the music hook back in the mixer, the main thread works the service while the audio thread
// renders, steps effects and music, and finishes channels.
class SoundThreads : public SoundTest {
protected:
    SoundThreads() {
        set.audio[CHUNK] = Song({
            {0xA1, 0x00, 3},
            {0xB1, 0x36, 4},
            {0xB1, 0x16, 2}
        });
    }
    void SetUp() override {
        SoundTest::SetUp();
        Modes(SDMODE_ADLIB, SMMODE_ADLIB, SDSMODE_SOUNDBLASTER);
        // Its own song from the start: a position kept from an earlier song may lie beyond it.
        SD_StartMusic(CHUNK);
        mixes = 0;
        Mix_SetPostMix([](void*, Uint8*, int) { ++mixes; }, nullptr);
        Mix_HookMusic(SDL_TorloMusicPlayer, nullptr);
    }
    void TearDown() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        SoundTest::TearDown();
    }
};

} // namespace

TEST_F(SoundThreads, StartingStoppingAndReloadingRaceNothingOnTheAudioThread) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    int round = 0;
    while (std::chrono::steady_clock::now() < until || mixes < 4) {
        ++round;
        SD_PlaySound(round % 2 ? FX_A : FX_STEPS);
        SD_PositionSound(round % 8, 7 - round % 8);
        const int channel = SD_PlaySound(round % 3 ? DIGI_SHORT : DIGI_GROUP[round % 7]);
        if (channel > 0)
            SetChannelSoundPos(channel - 1, round << 12, round << 13);
        for (int c = 0; c < MIXER_CHANNELS; ++c)
            if (ChannelSoundPos(c).inuse)
                SD_SetPosition(c, 3, 4);
        SD_SoundPlaying();
        switch (round % 6) {
        case 0:
            SD_StartMusic(CHUNK);
            break;
        case 1:
            CA_LoadAllSounds(SoundMode);
            break;
        case 2: {
            const int position = SD_MusicOff();
            UNCACHEAUDIOCHUNK(CHUNK);
            SD_ContinueMusic(CHUNK, position);
            break;
        }
        case 3:
            SD_MusicOff();
            UNCACHEAUDIOCHUNK(CHUNK);
            SD_MusicOn();
            break;
        case 4:
            SD_StopSound();
            break;
        case 5:
            SD_SetSoundMode(SDMODE_PCSPEAKER);
            SD_SetSoundMode(SDMODE_ADLIB);
            CA_LoadAllSounds(SoundMode);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    EXPECT_GE(mixes, 4) << "the audio thread mixed while the service was worked";
    SD_MusicOff();
    SD_StopSound();
}
