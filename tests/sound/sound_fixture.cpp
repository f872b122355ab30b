#include "sound/sound_fixture.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>

#include "base/settings.h"
#include "engine/data/audio.h"
#include "engine/data/pages.h"
#include "sound/audio_lock.h"
#include "sound/digitized.h"
#include "sound/music.h"
#include "sound/sound.h"

namespace sound_test {

namespace {

constexpr int SHORT_RECORDING = 352;  // 0.05 s at 7042 Hz
constexpr int LONG_RECORDING = 14084; // 2 s
constexpr int ONE_BYTE = 45;          // the last recording, mapped in neither edition

// The carrier sustained at full level with quick attack and release; the modulator never rises.
constexpr std::array<uint8_t, 16> toneInstrument = {0x00, 0x21, 0x3F, 0x00, 0x00, 0xF0, 0x0F, 0x0F,
                                                    0,    0,    0,    0,    0,    0,    0,    0};

} // namespace

std::vector<uint8_t> Effect(uint16_t priority, std::vector<uint8_t> steps, bool goodInstrument) {
    AdLibEffectSource e;
    e.priority = priority;
    if (goodInstrument)
        e.instrument = toneInstrument;
    e.block = FX_BLOCK;
    e.steps = std::move(steps);
    return AdLibEffectBytes(e);
}

std::vector<uint8_t> Song(const std::vector<MusicCommand>& commands) {
    std::vector<MusicCommand> all = {
        {0x21, 0x21, 0},
        {0x41, 0x3F, 0},
        {0x61, 0x00, 0},
        {0x81, 0x0F, 0},
        {0x24, 0x21, 0},
        {0x44, 0x00, 0},
        {0x64, 0xF0, 0},
        {0x84, 0x0F, 0},
        {0xC1, 0x00, 0}
    };
    all.insert(all.end(), commands.begin(), commands.end());
    return MusicChunkBytes(all);
}

double Hz(int fnumber, int block) {
    return fnumber * (3579545.0 / 72.0) * std::ldexp(1.0, block - 20);
}

DataSet SoundTest::SoundDataSet() {
    DataSet set = SmallDataSet();
    auto& audio = set.audio;
    audio[ADLIBFXCHUNK + FX_A] = Effect(10, std::vector<uint8_t>(20, TONE_A));
    audio[ADLIBFXCHUNK + FX_B] = Effect(10, std::vector<uint8_t>(20, TONE_B));
    audio[ADLIBFXCHUNK + FX_LOW] = Effect(5, std::vector<uint8_t>(20, TONE_B));
    audio[ADLIBFXCHUNK + FX_RESTS] = Effect(10, {0, 0, 0});
    audio[ADLIBFXCHUNK + FX_ZERO] = Effect(10, {});
    audio[ADLIBFXCHUNK + FX_BADINST] = Effect(10, {TONE_A}, false);
    audio[ADLIBFXCHUNK + FX_STEPS] = Effect(10, {TONE_A, 0, TONE_B});
    const uint8_t pcSteps[] = {1, 2, 3};
    audio[PCFXCHUNK + FX_A] = PCSpeakerEffectBytes(10, pcSteps);
    audio[PCFXCHUNK + FX_LOW] = PCSpeakerEffectBytes(5, pcSteps);
    for (int s = 0; s < SOUNDCOUNT; ++s)
        if (s != FX_ZERO && s != FX_BADINST && audio[ADLIBFXCHUNK + s][12] == 0)
            audio[ADLIBFXCHUNK + s] = Effect(1, {TONE_B});

    // One page per recording: the first short, the last a single byte, the rest long.
    PageFileSource& pages = set.pages;
    pages.pages.pop_back(); // the old sound-info page
    pages.pages.resize(pages.soundstart);
    std::vector<SoundInfo> info;
    for (int d = 0; d < 46; ++d) {
        const int bytes = d == 0 ? SHORT_RECORDING : d == ONE_BYTE ? 1 : LONG_RECORDING;
        std::vector<uint8_t> recording(bytes);
        for (int i = 0; i < bytes; ++i)
            recording[i] = static_cast<uint8_t>(128 + 60 * std::sin(i * 0.3));
        if (d == ONE_BYTE)
            recording[0] = 0xC0;
        info.push_back({static_cast<uint16_t>(d), static_cast<uint16_t>(bytes)});
        pages.pages.push_back(recording);
    }
    pages.pages.push_back(SoundInfoPageBytes(info));
    return set;
}

void SoundTest::SetUp() {
    // The mixer's own thread runs in real time on the silent driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Recordings are converted to the rate the program starts with.
    param_samplerate = DEFAULT_SAMPLERATE;
    folder.emplace();
    OpenDataSet(set);
    SD_Startup();
    ASSERT_TRUE(SD_Started);
    // The mixer may have run the hook before it was taken away: start the ticks afresh.
    Mix_HookMusic(nullptr, nullptr);
    {
        AudioLock lock;
        SD_RestartMusicTicks();
    }
    InitDigiMap();
}

void SoundTest::TearDown() {
    SD_Shutdown();
    CloseDataSet();
    folder.reset();
}

void SoundTest::Modes(int sound, int music, int digi) {
    SD_SetMusicMode(static_cast<SMMode>(music));
    SD_SetSoundMode(static_cast<SDMode>(sound));
    SD_SetDigiDevice(static_cast<SDSMode>(digi));
    CA_LoadAllSounds(SoundMode);
}

LastSoundTest::LastSoundTest() {
    for (int sound = 0; sound < SOUNDCOUNT; ++sound)
        set.audio[ADLIBFXCHUNK + sound] = Effect(1, {TONE_B});
}

void LastSoundTest::SetUp() {
    SoundTest::SetUp();
    EffectsOn();
}

void LastSoundTest::TearDown() {
    SD_SetSoundMode(SDMODE_OFF);
    SoundTest::TearDown();
}

void LastSoundTest::EffectsOn() {
    Modes(SDMODE_ADLIB, SMMODE_OFF, SDSMODE_OFF);
}

std::vector<int16_t> SoundTest::Render(int frames, int bufferFrames) {
    std::vector<int16_t> left;
    std::vector<int16_t> buffer;
    while (static_cast<int>(left.size()) < frames) {
        const int n = std::min(bufferFrames, frames - static_cast<int>(left.size()));
        buffer.assign(2 * static_cast<size_t>(n), 0);
        {
            AudioLock lock; // as the mixer holds it around the hook
            SDL_TorloMusicPlayer(nullptr, reinterpret_cast<uint8_t*>(buffer.data()), 4 * n);
        }
        for (int i = 0; i < n; ++i)
            left.push_back(buffer[2 * i]);
    }
    return left;
}

} // namespace sound_test
