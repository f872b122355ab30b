#include "sound/music.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/data/audio.h"
#include "sound/chip_access.h"
#include "sound/chip_listening.h"
#include "sound/opl2.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "support/quit_message.h"

using namespace sound_test;

namespace {

constexpr int CHUNK = MUSICCHUNK + SONG;
constexpr int FNUMBER = 0x200;
constexpr int KEY_ON = 0x36;  // block 5, the fnumber's high bits, key on
constexpr int KEY_OFF = 0x16; // the same, keyed off

// On voice 1: a note at tick 0 for 10 ticks, silence for 30, a note at tick 40 for 10; the last
// command comes at tick 50, so the song starts again at tick 51.
const std::vector<MusicCommand> notes = {
    {0xA1, FNUMBER & 0xFF, 0 },
    {0xB1, KEY_ON,         10},
    {0xB1, KEY_OFF,        30},
    {0xB1, KEY_ON,         10},
    {0xB1, KEY_OFF,        10}
};
constexpr int SETUP_COMMANDS = 9; // the instrument Song puts first
constexpr int FIRST_OFF = SETUP_COMMANDS + 2;
constexpr int SECOND_ON = SETUP_COMMANDS + 3;

class Music : public SoundTest {
protected:
    Music() { set.audio[CHUNK] = Song(notes); }
    void SetUp() override {
        SoundTest::SetUp();
        Modes(SDMODE_ADLIB, SMMODE_ADLIB, SDSMODE_OFF);
    }
};

// The first frame from `from` on that is clearly sounding, or -1.
long Onset(const std::vector<int16_t>& s, size_t from) {
    for (size_t i = from; i < s.size(); ++i)
        if (std::abs(s[i]) > 2000)
            return static_cast<long>(i);
    return -1;
}

// Sounding in the tick before `frame` and faded out in the second half of the tick after it.
bool KeyedOffAt(const std::vector<int16_t>& s, size_t frame, int tick = 63) {
    return chip_listening::Peak(s, frame - tick / 2, tick / 2) > 2000 &&
           chip_listening::Peak(s, frame + tick / 2, tick / 2) < 2000;
}

} // namespace

TEST_F(Music, CommandsFallOnTickBoundariesWhateverTheBufferSize) {
    struct Rate {
        int rate;
        int tick;
    };
    for (const Rate r : {
             Rate{44100, 63},
             Rate{22050, 31}
    }) {
        std::vector<std::vector<int16_t>> renders;
        for (int buffer : {512, 100, 4096, 1}) {
            {
                AudioLock lock;
                YM3812Init(1, chip_listening::CLOCK, r.rate);
                OplOut(0x01, 0x20);
                samplesPerMusicTick = r.rate / 700;
            }
            SD_StartMusic(CHUNK);
            renders.push_back(Render(60 * r.tick, buffer));
        }
        for (size_t i = 1; i < renders.size(); ++i)
            EXPECT_EQ(renders[i], renders[0]) << "buffer " << i << " at " << r.rate;
        const auto& s = renders[0];
        // The note keyed at tick 0 sounds within a fraction of a period; the next ones likewise.
        EXPECT_LE(Onset(s, 0), 3) << r.rate;
        EXPECT_TRUE(KeyedOffAt(s, 10 * r.tick, r.tick)) << r.rate;
        EXPECT_NEAR(Onset(s, 11 * r.tick), 40 * r.tick, 3) << r.rate;
        EXPECT_TRUE(KeyedOffAt(s, 50 * r.tick, r.tick)) << r.rate;
        EXPECT_NEAR(Onset(s, 50 * r.tick + 2 * r.tick / 3), 51 * r.tick, 3)
            << "the song again at tick 51, " << r.rate;
    }
    samplesPerMusicTick = 63;
}

TEST_F(Music, OffReturnsThePositionInWords) {
    const MusicCommand waits[] = {
        {0xA1, 0x10, 5},
        {0xA1, 0x20, 5}
    };
    audiosegs[CHUNK] = MusicChunkBytes(waits);
    SD_StartMusic(CHUNK);
    EXPECT_EQ(SD_MusicOff(), 0);
    SD_StartMusic(CHUNK);
    Render(1);
    EXPECT_EQ(SD_MusicOff(), 2);
    EXPECT_FALSE(SD_MusicPlaying());
    SD_MusicOn();
    EXPECT_TRUE(SD_MusicPlaying());
}

TEST_F(Music, ContinuingRestoresTheVoicesWithoutStrikingTheirNotes) {
    SD_StartMusic(CHUNK);
    Render(31 * 63); // ticks 0 to 30: into the silence
    const int position = SD_MusicOff();
    EXPECT_EQ(position, 2 * (FIRST_OFF + 1));
    {
        AudioLock lock; // another song's pitch and level left on the voice
        OplOut(0xA1, 0x55);
        OplOut(0x44, 0x3F);
    }

    // From the key-off: the replayed key-on stays silent until the song's next note.
    SD_ContinueMusic(CHUNK, 2 * FIRST_OFF);
    auto s = Render(40 * 63);
    EXPECT_NEAR(Onset(s, 0), 30 * 63, 3);

    // From the second note: it sounds at once, at the song's own pitch, and keeps its timing.
    SD_ContinueMusic(CHUNK, 2 * SECOND_ON);
    s = Render(30 * 63);
    EXPECT_LE(Onset(s, 0), 3);
    const std::vector<int16_t> note(s.begin(), s.begin() + 10 * 63);
    EXPECT_NEAR(chip_listening::Frequency(note, 44100) / Hz(FNUMBER, 5), 1.0, 0.01);
    EXPECT_TRUE(KeyedOffAt(s, 10 * 63));
    EXPECT_NEAR(Onset(s, 10 * 63 + 40), 11 * 63, 3) << "the last command at tick 10, then the top";
}

TEST_F(Music, AStartOffsetPastTheSongEndsTheProgram) {
    const int words = 2 * (SETUP_COMMANDS + static_cast<int>(notes.size()));
    EXPECT_EXIT((ShowQuitMessage(), SD_ContinueMusic(CHUNK, words)), testing::ExitedWithCode(1),
                "SD_StartMusic: Illegal startoffs provided!");
    SD_ContinueMusic(CHUNK, words - 1); // odd: the replay stops at the song's end
    EXPECT_TRUE(SD_MusicPlaying());
    Render(5 * 63);
}

TEST_F(Music, WithMusicOffNothingStarts) {
    SD_SetMusicMode(SMMODE_OFF);
    SD_StartMusic(CHUNK);
    EXPECT_FALSE(SD_MusicPlaying());
    SD_MusicOn();
    EXPECT_FALSE(SD_MusicPlaying()) << "nothing to resume with music off";
    EXPECT_EQ(chip_listening::Peak(Render(20 * 63), 0, 20 * 63), 0);
}

TEST_F(Music, ASongPlaysOnAfterItsChunkIsFreed) {
    SD_StartMusic(CHUNK);
    const auto reference = Render(60 * 63);
    SD_StartMusic(CHUNK);
    UNCACHEAUDIOCHUNK(CHUNK);
    EXPECT_EQ(Render(60 * 63), reference);
    SD_MusicOff();
    SD_MusicOn(); // resumes the copy, not the freed chunk
    EXPECT_TRUE(SD_MusicPlaying());
}

TEST_F(Music, SongLengthsAreCutToTheWholeCommandsTheirChunkHolds) {
    // Claims 400 bytes, holds two commands and two stray bytes.
    std::vector<uint8_t> claims = {0x90, 0x01, 0xA1, 0x10, 1, 0, 0xA1, 0x20, 1, 0, 0xAA, 0xBB};
    audiosegs[CHUNK] = claims;
    SD_StartMusic(CHUNK);
    for (int tick = 0; tick < 6; ++tick) {
        Render(63);
        EXPECT_LE(SD_MusicOff(), 4) << "tick " << tick;
        SD_MusicOn();
    }
    // A first word of 0: the whole chunk is commands, this one included.
    audiosegs[CHUNK] = {0x00, 0x00, 3, 0, 0xA1, 0x20, 3, 0};
    SD_StartMusic(CHUNK);
    Render(1);
    EXPECT_EQ(SD_MusicOff(), 2);
    // Nothing at all: nothing plays, and nothing is left to resume.
    audiosegs[CHUNK] = {0x00, 0x00};
    SD_StartMusic(CHUNK);
    EXPECT_FALSE(SD_MusicPlaying());
    SD_MusicOn();
    EXPECT_FALSE(SD_MusicPlaying());
    Render(5 * 63);
}

namespace {

// On any voice: its instrument, a note keyed on at tick 0, then a harmless command (command 11)
// that waits 30 ticks before the key-off.
std::vector<MusicCommand> NoteOnVoice(int v) {
    constexpr int modulatorSlot[] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
    const int m = modulatorSlot[v];
    auto command = [](int reg, int value, int wait) {
        return MusicCommand{static_cast<uint8_t>(reg), static_cast<uint8_t>(value),
                            static_cast<uint16_t>(wait)};
    };
    return {
        command(0x20 + m, 0x21, 0),     command(0x40 + m, 0x3F, 0),
        command(0x60 + m, 0x00, 0),     command(0x80 + m, 0x0F, 0),
        command(0x23 + m, 0x21, 0),     command(0x43 + m, 0x00, 0),
        command(0x63 + m, 0xF0, 0),     command(0x83 + m, 0x0F, 0),
        command(0xC0 + v, 0x00, 0),     command(0xA0 + v, FNUMBER & 0xFF, 0),
        command(0xB0 + v, KEY_ON, 0),   command(0xA0 + v, FNUMBER & 0xFF, 30),
        command(0xB0 + v, KEY_OFF, 10),
    };
}

} // namespace

TEST_F(Music, ContinuingHoldsBackTheKeyOnOfTheMusicVoicesOnly) {
    // Continuing from command 11 replays the key-on: struck on voice 0 (the effects' voice), held
    // back on the music's voices 1 to 8.
    struct Case {
        int voice;
        bool sounds;
    };
    for (const Case c : {
             Case{1, false},
             Case{8, false},
             Case{0, true },
    }) {
        audiosegs[CHUNK] = MusicChunkBytes(NoteOnVoice(c.voice));
        SD_ContinueMusic(CHUNK, 2 * 11);
        const auto s = Render(20 * 63);
        const long onset = Onset(s, 0);
        if (c.sounds)
            EXPECT_TRUE(onset >= 0 && onset <= 3) << "voice " << c.voice << ": " << onset;
        else
            EXPECT_EQ(onset, -1) << "voice " << c.voice;
        SD_MusicOff();
        AudioLock lock;
        OplOut(0xB0, 0); // the effects' voice is the music's to silence here
    }
}

TEST_F(Music, StoppingKeysOffEveryMusicVoice) {
    for (int voice : {1, 8}) {
        audiosegs[CHUNK] = MusicChunkBytes(NoteOnVoice(voice));
        SD_StartMusic(CHUNK);
        auto s = Render(5 * 63);
        EXPECT_GE(Onset(s, 0), 0) << "voice " << voice;
        SD_MusicOff();
        s = Render(5 * 63);
        EXPECT_LT(chip_listening::Peak(s, 63, 4 * 63), 2000) << "voice " << voice;
    }
}
