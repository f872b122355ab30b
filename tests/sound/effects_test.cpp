#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/data/audio.h"
#include "sound/chip_listening.h"
#include "sound/digitized.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "support/quit_message.h"
#include "support/silent_sound.h"

using namespace sound_test;

namespace {

constexpr int TICK = 63;             // frames of a music tick at 44100 Hz
constexpr int STEP = 5 * TICK;       // an effect step
constexpr int FIRST_STEP = 4 * TICK; // the first step falls on the fifth tick

class Effects : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Modes(SDMODE_ADLIB, SMMODE_OFF, SDSMODE_OFF);
    }
};

// The frames of `s` from `from` on that are louder than a faint level.
bool Sounding(const std::vector<int16_t>& s, size_t from, size_t count) {
    return chip_listening::Peak(s, from, count) > 200;
}

} // namespace

TEST_F(Effects, StepsLastAHundredFortiethOfASecondAndTheLastEndsTheEffect) {
    SD_PlaySound(FX_STEPS);
    EXPECT_EQ(SD_SoundPlaying(), FX_STEPS);
    const auto s = Render(FIRST_STEP + 4 * STEP);
    EXPECT_FALSE(Sounding(s, 0, FIRST_STEP - 10)) << "nothing before the first step";
    const std::vector<int16_t> first(s.begin() + FIRST_STEP, s.begin() + FIRST_STEP + STEP);
    EXPECT_NEAR(chip_listening::Frequency(first, 44100) / Hz(TONE_A, FX_BLOCK), 1.0, 0.01);
    EXPECT_FALSE(Sounding(s, FIRST_STEP + STEP + 150, STEP - 150)) << "the rest is silent";
    // The last step is keyed off in the tick that plays it.
    EXPECT_FALSE(Sounding(s, FIRST_STEP + 2 * STEP + 150, 2 * STEP - 150));
    EXPECT_EQ(SD_SoundPlaying(), 0);
}

TEST_F(Effects, EqualPriorityReplacesLowerWaitsUntilTheEffectHasEnded) {
    SD_PlaySound(FX_A);
    SD_PlaySound(FX_LOW);
    EXPECT_EQ(SD_SoundPlaying(), FX_A) << "a lower priority is refused";
    SD_PlaySound(FX_B);
    EXPECT_EQ(SD_SoundPlaying(), FX_B) << "an equal priority replaces";
    const auto s = Render(FIRST_STEP + 2 * STEP);
    const std::vector<int16_t> step(s.begin() + FIRST_STEP, s.begin() + FIRST_STEP + 2 * STEP);
    EXPECT_NEAR(chip_listening::Frequency(step, 44100) / Hz(TONE_B, FX_BLOCK), 1.0, 0.01);
    Render(20 * STEP);
    EXPECT_EQ(SD_SoundPlaying(), 0);
    SD_PlaySound(FX_LOW);
    EXPECT_EQ(SD_SoundPlaying(), FX_LOW);
}

TEST_F(Effects, TheSameEffectPlayedAgainGoesOnWhereItWasAndAnotherStartsAfresh) {
    // Four steps of one tone, then four of the other; both sounds alike, so that only which sound
    // it is tells them apart.
    const std::vector<uint8_t> steps = {TONE_A, TONE_A, TONE_A, TONE_A,
                                        TONE_B, TONE_B, TONE_B, TONE_B};
    struct Case {
        int again;
        uint8_t fifthStepTone; // of the whole run, the second after the sound was played again
        int lastStep;          // of the whole run
    };
    const Case cases[] = {
        {FX_A, TONE_B, 7 }, // carries on: the fifth step is its own fifth, and it ends on time
        {FX_B, TONE_A, 10}, // starts at its first step with its full length
    };
    for (const Case& c : cases) {
        audiosegs[ADLIBFXCHUNK + FX_A] = Effect(10, steps);
        audiosegs[ADLIBFXCHUNK + FX_B] = Effect(10, steps);
        SD_PlaySound(FX_A);
        auto s = Render(FIRST_STEP + 3 * STEP);
        SD_PlaySound(c.again);
        const auto after = Render(10 * STEP);
        s.insert(s.end(), after.begin(), after.end());

        const size_t fifth = FIRST_STEP + 4 * STEP;
        const std::vector<int16_t> heard(s.begin() + fifth + 20, s.begin() + fifth + STEP - 20);
        EXPECT_NEAR(chip_listening::Frequency(heard, 44100) / Hz(c.fifthStepTone, FX_BLOCK), 1.0,
                    0.01)
            << "played again: sound " << c.again;
        const size_t end = FIRST_STEP + (c.lastStep + 1) * STEP;
        EXPECT_TRUE(Sounding(s, end - STEP, STEP - 20)) << "sound " << c.again << " last step";
        EXPECT_FALSE(Sounding(s, end + 150, s.size() - end - 150))
            << "sound " << c.again << " after its last step";
        EXPECT_EQ(SD_SoundPlaying(), 0);
    }
}

TEST_F(Effects, AnEffectOfRestsStaysSilentAndEndsNormally) {
    SD_PlaySound(FX_RESTS);
    const auto s = Render(FIRST_STEP + 2 * STEP);
    EXPECT_FALSE(Sounding(s, 0, s.size()));
    EXPECT_EQ(SD_SoundPlaying(), FX_RESTS);
    Render(STEP);
    EXPECT_EQ(SD_SoundPlaying(), 0);
}

TEST_F(Effects, StopSoundSilencesVoiceZeroAtOnce) {
    SD_PlaySound(FX_A);
    Render(FIRST_STEP + STEP);
    SD_StopSound();
    EXPECT_EQ(SD_SoundPlaying(), 0);
    EXPECT_FALSE(Sounding(Render(4 * STEP), 200, 4 * STEP - 200));
}

TEST_F(Effects, ReloadingTheEffectsWhilePlayingKeepsTheEffectGoing) {
    SD_PlaySound(FX_A);
    Render(FIRST_STEP + STEP);
    CA_LoadAllSounds(SoundMode); // frees and reads the set again
    const auto s = Render(4 * STEP);
    EXPECT_NEAR(chip_listening::Frequency(s, 44100) / Hz(TONE_A, FX_BLOCK), 1.0, 0.01);
    EXPECT_EQ(SD_SoundPlaying(), FX_A);
}

TEST_F(Effects, AnEffectLongerThanItsChunkPlaysTheStepsItHas) {
    // Says 200 steps, holds 2.
    std::vector<uint8_t> chunk = Effect(10, {TONE_A, TONE_A});
    chunk[0] = 200;
    audiosegs[ADLIBFXCHUNK + FX_A] = chunk;
    SD_PlaySound(FX_A);
    Render(FIRST_STEP + 2 * STEP);
    EXPECT_EQ(SD_SoundPlaying(), 0);
}

TEST_F(Effects, PcSpeakerModeOnlyRecordsTheEffect) {
    Modes(SDMODE_PCSPEAKER, SMMODE_OFF, SDSMODE_OFF);
    EXPECT_EQ(SD_PlaySound(FX_A), 0);
    EXPECT_EQ(SD_SoundPlaying(), 0);
    EXPECT_FALSE(Sounding(Render(FIRST_STEP + 4 * STEP), 0, FIRST_STEP + 4 * STEP));
}

TEST_F(Effects, ModesWithoutTheirDeviceAreRefusedOrReplaced) {
    EXPECT_TRUE(SD_SetSoundMode(SDMODE_ADLIB));
    EXPECT_TRUE(SD_SetSoundMode(SDMODE_ADLIB));
    EXPECT_EQ(SoundMode, SDMODE_ADLIB);
    AdLibPresent = SoundBlasterPresent = false;
    SD_SetSoundMode(SDMODE_ADLIB);
    EXPECT_EQ(SoundMode, SDMODE_PCSPEAKER);
    EXPECT_FALSE(SD_SetMusicMode(SMMODE_ADLIB));
    EXPECT_EQ(MusicMode, SMMODE_OFF);
    SD_SetDigiDevice(SDSMODE_SOUNDBLASTER);
    EXPECT_EQ(DigiMode, SDSMODE_OFF);
    AdLibPresent = SoundBlasterPresent = true;
}

TEST_F(Effects, FaultyEffectsAndModesEndTheProgram) {
    struct Case {
        int sound;
        const char* message;
    };
    const Case cases[] = {
        {FX_ZERO,    "SD_PlaySound\\(\\) - Zero length sound"},
        {FX_BADINST, "SDL_ALPlaySound\\(\\) - Bad instrument"},
    };
    for (const Case& c : cases)
        EXPECT_EXIT((ShowQuitMessage(), SD_PlaySound(c.sound)), testing::ExitedWithCode(1),
                    c.message);
    // A bad instrument is found only once the effect's priority lets it play.
    audiosegs[ADLIBFXCHUNK + FX_BADINST] = Effect(5, {TONE_A}, false);
    SD_PlaySound(FX_A);
    SD_PlaySound(FX_BADINST);
    EXPECT_EQ(SD_SoundPlaying(), FX_A);
    SD_StopSound();

    audiosegs[ADLIBFXCHUNK + FX_A].clear();
    EXPECT_EXIT((ShowQuitMessage(), SD_PlaySound(FX_A)), testing::ExitedWithCode(1),
                "SD_PlaySound\\(\\) - Uncached sound");
    EXPECT_EXIT((ShowQuitMessage(), SD_SetSoundMode(static_cast<SDMode>(3))),
                testing::ExitedWithCode(1), "SD_SetSoundMode: Invalid sound mode 3");
}

// Audio files whose header ends before AdLib effect FX_LOW: the effects from there on and every
// song are absent.
class ShortAudioHeader : public SoundTest {
protected:
    ShortAudioHeader() { set.audio.resize(ADLIBFXCHUNK + FX_LOW); }
};

TEST_F(ShortAudioHeader, AbsentEffectsAndSongsPlayNothingAndTheGameGoesOn) {
    Modes(SDMODE_ADLIB, SMMODE_ADLIB, SDSMODE_SOUNDBLASTER);
    EXPECT_EQ(SD_PlaySound(FX_LOW), 0);
    EXPECT_EQ(SD_SoundPlaying(), 0);
    SD_PlaySound(FX_A);
    SD_PlaySound(FX_RESTS); // of FX_A's priority, but absent: it does not replace it
    EXPECT_EQ(SD_SoundPlaying(), FX_A);
    EXPECT_GT(SD_PlaySound(DIGI_SHORT), 0) << "a recording plays without its effect";
    SD_StartMusic(MUSICCHUNK + SONG);
    EXPECT_FALSE(SD_MusicPlaying());
}

TEST(SoundService, WithoutAnAudioDeviceTheGameRunsSilently) {
    // Every mode off without switching digitized sound off, which halts the mixer's channels: a
    // test before may have left it on, with or without a mixer.
    SilenceSound();
    while (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
        Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_putenv(const_cast<char*>("SDL_AUDIODRIVER=none-such"));
    testing::internal::CaptureStdout();
    SD_Startup();
    const std::string said = testing::internal::GetCapturedStdout();
    SDL_QuitSubSystem(SDL_INIT_AUDIO); // so that later tests can open the device again
    SDL_putenv(const_cast<char*>("SDL_AUDIODRIVER=dummy"));
    EXPECT_EQ(said.rfind("Unable to open audio: ", 0), 0u) << said;
    EXPECT_FALSE(SD_Started);
    InitDigiMap(); // no recordings are prepared, and nothing ends the program
    SD_SetMusicMode(SMMODE_ADLIB);
    SD_SetSoundMode(SDMODE_ADLIB);
    SD_SetDigiDevice(SDSMODE_SOUNDBLASTER);
    EXPECT_EQ(MusicMode, SMMODE_OFF);
    EXPECT_EQ(SoundMode, SDMODE_PCSPEAKER);
    EXPECT_EQ(DigiMode, SDSMODE_OFF);
    SD_StopSound();
    SD_SetSoundMode(SDMODE_OFF);
}

TEST_F(Effects, AnInstrumentWithSustainAndReleaseOnEitherOperatorPlays) {
    for (const size_t silent : {size_t{12}, size_t{13}}) { // the modulator's byte, the carrier's
        auto chunk = Effect(10, std::vector<uint8_t>(20, TONE_A));
        chunk[silent] = 0;
        audiosegs[ADLIBFXCHUNK + FX_B] = chunk;
        SD_PlaySound(FX_B);
        EXPECT_EQ(SD_SoundPlaying(), FX_B) << "byte " << silent << " at 0";
        SD_StopSound();
    }
}
