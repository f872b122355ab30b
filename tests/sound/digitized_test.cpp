/*
 * Tests the path of a recording: converting its 8-bit samples to a 16-bit wave image, finding the
 * recording and channel for a sound number, and playing it through SDL_mixer with a position. The
 * Digitized fixture sets the sound modes after the shared set-up; the other fixtures edit the page
 * data in their constructors, which GoogleTest runs before SetUp. The mixer runs on its own
 * thread, so tests that depend on a sound's progress poll with WaitFor. Where the program is
 * expected to quit, it does so in a death test's child process, leaving the parent's sound state
 * as it was.
 */
#include "sound/digitized.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "base/build_settings.h"
#include "base/settings.h"
#include "engine/data/audio.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "support/quit_message.h"
#include "support/virtual_clock.h"

using namespace sound_test;

namespace {

class Digitized : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        Modes(SDMODE_ADLIB, SMMODE_OFF, SDSMODE_SOUNDBLASTER);
    }
};

// Little-endian, as wave headers are. The top byte is widened to unsigned first, since shifting an
// int by 24 could reach its sign bit.
uint32_t U32At(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Skips the 44-byte header. The cast restores the sign: bytes 00 C0 make 0xC000, which is -16384.
int16_t SampleAt(std::span<const uint8_t> image, size_t i) {
    return static_cast<int16_t>(image[44 + 2 * i] | (image[45 + 2 * i] << 8));
}

// Waits in real time, for the mixer's own thread, until `done` holds or a second has passed.
template <class Condition> bool WaitFor(Condition done) {
    for (int i = 0; i < 200 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked once more, so that a condition met during the last sleep still counts.
    return done();
}

} // namespace

TEST(DigitizedConversion, FollowsTheCurveThroughTheThreeNearestSamples) {
    const uint8_t one[] = {0xC0};
    const uint8_t loud[] = {0xFF, 0xFF, 0xFF};
    const uint8_t quiet[] = {0x80, 0x80, 0x80};
    const uint8_t ramp[] = {0x80, 0x90, 0xA0, 0xB0};
    struct Case {
        std::span<const uint8_t> samples;
        long double x;
        int expected;
    };
    const Case cases[] = {
        {one,   0.0L,  64 * 256                         },
        {one,   0.5L,  static_cast<int>(64 * 256 * 0.75)},
        {quiet, 1.25L, 0                                },
        {loud,  1.5L,  127 * 256                        }, // both neighbours: the weights add up to 1
        {loud,  0.5L,  32767                            }, // one neighbour missing: clipped
        {ramp,  1.5L,  24 * 256                         }, // a straight line stays straight
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSample(c.x, c.samples), c.expected) << "x " << static_cast<double>(c.x);
}

TEST_F(Digitized, RecordingsBecomeWaveImagesAtTheOutputRate) {
    struct Case {
        int rate, digi;
        uint32_t samples;
    };
    // Recordings run at 7042 bytes a second and the count is rounded down: 352 * 44100 / 7042 =
    // 2204.4 gives 2204 samples.
    const Case cases[] = {
        {44100, 1,  88200}, // 2 s
        {22050, 1,  44100},
        {44100, 0,  2204 }, // 352 bytes
        {44100, 45, 6    }, // one byte
    };
    const int rate = param_samplerate;
    for (const Case& c : cases) {
        param_samplerate = c.rate;
        SD_PrepareSound(c.digi);
        const auto image = SD_WaveImage(c.digi);
        ASSERT_EQ(image.size(), 44 + 2 * c.samples) << "recording " << c.digi << " at " << c.rate;
        EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "RIFF");
        // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36. At offset 28 stand
        // the bytes per second, two per frame for 16-bit mono.
        EXPECT_EQ(U32At(image, 4), 36 + 2 * c.samples);
        EXPECT_EQ(std::string(image.begin() + 8, image.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(U32At(image, 24), static_cast<uint32_t>(c.rate));
        EXPECT_EQ(U32At(image, 28), static_cast<uint32_t>(2 * c.rate));
        EXPECT_EQ(U32At(image, 40), 2 * c.samples);
    }
    // Restores the global rate for later tests; the image made last, at 44100 Hz, is still the one
    // read below.
    param_samplerate = rate;
    // The one-byte recording: 256 x (0xC0 - 128) x (1 - f^2) at f = i / 6.
    const auto image = SD_WaveImage(45);
    for (int i = 0; i < 6; ++i) {
        const double f = i / 6.0;
        EXPECT_NEAR(SampleAt(image, i), 16384 * (1 - f * f), 1.0) << "sample " << i;
    }
}

TEST_F(Digitized, EachMappedSoundPlaysItsRecordingOnItsChannel) {
    constexpr int ANY = -1; // a channel of group 1
    struct Row {
        int sound, digi, channel;
    };
    // clang-format off
    constexpr Row firstEdition[] = {
        {21, 0, ANY}, {41, 1, ANY}, {19, 2, ANY}, {18, 3, ANY}, {26, 4, 0}, {24, 5, 0}, {11, 6, 0},
        {51, 7, ANY}, {55, 8, ANY}, {50, 9, ANY}, {59, 10, 1}, {60, 11, ANY}, {29, 12, ANY},
        {22, 13, ANY}, {25, 13, ANY}, {16, 14, ANY}, {46, 15, ANY}, {56, 20, ANY}, {58, 21, ANY},
        {61, 22, ANY}, {72, 32, ANY}, {10, 16, ANY}, {52, 17, ANY}, {53, 18, ANY}, {54, 19, ANY},
        {62, 23, ANY}, {63, 24, ANY}, {64, 25, ANY}, {65, 26, ANY}, {66, 27, ANY}, {67, 28, ANY},
        {68, 29, ANY}, {40, 30, ANY}, {70, 31, ANY}, {57, 33, ANY}, {73, 34, ANY}, {74, 35, ANY},
        {79, 36, ANY}, {80, 37, ANY}, {81, 38, ANY}, {75, 39, ANY}, {76, 40, ANY}, {77, 41, ANY},
        {78, 42, ANY}, {82, 43, ANY}, {83, 44, ANY}, {84, 45, ANY},
    };
    constexpr Row secondEdition[] = {
        {21, 0, ANY}, {19, 2, ANY}, {18, 3, ANY}, {26, 4, 0}, {24, 5, 0}, {11, 6, 0}, {51, 7, ANY},
        {59, 8, 1}, {60, 9, ANY}, {29, 10, ANY}, {22, 11, ANY}, {16, 12, ANY}, {46, 13, ANY},
        {52, 15, ANY}, {56, 16, ANY}, {58, 17, ANY}, {61, 18, ANY}, {40, 22, ANY}, {50, 23, ANY},
        {25, 23, ANY}, {53, 24, ANY}, {57, 25, ANY}, {54, 26, ANY}, {55, 27, ANY}, {63, 28, ANY},
        {38, 38, ANY}, {41, 1, ANY}, {10, 14, ANY}, {66, 19, ANY}, {67, 20, ANY}, {68, 21, ANY},
        {70, 29, ANY}, {71, 30, ANY}, {72, 31, ANY}, {73, 32, ANY}, {74, 33, ANY}, {75, 34, ANY},
        {76, 35, ANY}, {65, 36, ANY}, {77, 37, ANY}, {79, 39, ANY},
    };
    // clang-format on
    const std::span<const Row> rows = ByEdition<std::span<const Row>>(firstEdition, secondEdition);
    // Sounds without a row must answer -1, so the loop at the end catches an extra mapping as well
    // as a missing one. Two sounds may share a recording, as 22 and 25 do.
    std::vector<int> digiOf(SOUNDCOUNT, -1);
    for (const Row& row : rows) {
        digiOf[row.sound] = row.digi;
        // Nothing plays: a sound of group 1 gets its first channel.
        EXPECT_EQ(SD_GetChannelForDigi(row.digi), row.channel == ANY ? 2 : row.channel)
            << "sound " << row.sound;
    }
    for (int sound = 0; sound < SOUNDCOUNT; ++sound)
        EXPECT_EQ(SD_DigiForSound(sound), digiOf[sound]) << "sound " << sound;
}

// SD_PlaySound returns the mixer channel plus one, leaving 0 for a sound that did not start on a
// channel. Channels 0 and 1 are fixed; group 1 is channels 2 to 7, seen here as 3 to 8.
TEST_F(Digitized, FixedChannelsAreReusedAndTheGroupGivesUpItsOldest) {
    EXPECT_EQ(SD_PlaySound(DIGI_CHANNEL0), 1);
    EXPECT_EQ(SD_PlaySound(DIGI_CHANNEL0), 1);
    EXPECT_EQ(SD_PlaySound(DIGI_CHANNEL1), 2);
    for (int i = 0; i < 6; ++i) {
        // Without the step the six starts would share one date and no channel would be the oldest.
        virtual_clock::Advance(10); // the mixer dates each start by the clock
        EXPECT_EQ(SD_PlaySound(DIGI_GROUP[i]), 3 + i) << "group sound " << i;
    }
    EXPECT_EQ(SD_PlaySound(DIGI_GROUP[6]), 3) << "all six busy: the oldest is taken";
    // Two fixed channels and six of the group: the seventh group sound replaced one instead of
    // adding to them.
    EXPECT_EQ(Mix_Playing(-1), 8);
    EXPECT_EQ(SD_SoundPlaying(), 0) << "digitized sounds are not reported";
}

TEST_F(Digitized, PositionSlotsAreFreedWhenTheirChannelStops) {
    const int channel = SD_PlaySound(DIGI_GROUP[0]) - 1;
    ASSERT_GE(channel, 2);
    SetChannelSoundPos(channel, 0x28000, 0x38000);
    EXPECT_EQ(ChannelSoundPos(channel).inuse, 1);
    EXPECT_EQ(ChannelSoundPos(channel).srcx, 0x28000);
    SD_StopSound(); // halts every channel
    EXPECT_EQ(ChannelSoundPos(channel).inuse, 0);

    const int shortChannel = SD_PlaySound(DIGI_SHORT) - 1;
    // The wait below holds even if the sound ends before this call, since a finished channel takes
    // no slot.
    SetChannelSoundPos(shortChannel, 0x10000, 0x10000);
    EXPECT_TRUE(WaitFor([&] { return ChannelSoundPos(shortChannel).inuse == 0; }))
        << "cleared by the mixer's thread when the sound ran out";
    SetChannelSoundPos(shortChannel, 0x10000, 0x10000);
    EXPECT_EQ(ChannelSoundPos(shortChannel).inuse, 0) << "a finished channel keeps no slot";
}

TEST_F(Digitized, PanningFollowsTheAttenuations) {
    // Static, because a lambda passed as a C callback cannot capture, and atomic, because the
    // mixer's thread adds to them. They outlive the test body, hence the reset for a repeated run.
    static std::atomic<int64_t> left{0}, right{0};
    left = right = 0;
    Mix_SetPostMix(
        [](void*, Uint8* stream, int len) {
            const auto* s = reinterpret_cast<const int16_t*>(stream);
            // The length is in bytes, so len / 2 is the number of samples, left and right
            // alternating.
            for (int i = 0; i + 1 < len / 2; i += 2) {
                left += std::abs(s[i]);
                right += std::abs(s[i + 1]);
            }
        },
        nullptr);
    SD_PositionSound(0, 8);
    ASSERT_EQ(SD_PlaySound(DIGI_CHANNEL0), 1);
    EXPECT_TRUE(WaitFor([] { return left > 2000000; }));
    // The hook is removed before the division so that both sums cover the same buffers.
    // Attenuation 8 takes 128 from the right side's 255, so the ratio is 127 / 255, about 0.498.
    Mix_SetPostMix(nullptr, nullptr);
    EXPECT_NEAR(static_cast<double>(right) / left, (255.0 - 128) / 255, 0.03);
}

TEST_F(Digitized, EachModePairPlaysMappedSoundsItsOwnWay) {
    Modes(SDMODE_OFF, SMMODE_OFF, SDSMODE_SOUNDBLASTER);
    for (auto& chunk : audiosegs)
        chunk.clear(); // with effects off the effect chunks are not needed
    EXPECT_GT(SD_PlaySound(DIGI_SHORT), 0);
    EXPECT_EQ(SD_PlaySound(FX_A), 0);
    SD_StopSound();

    // The speaker's effects leave the recordings to the card.
    Modes(SDMODE_PCSPEAKER, SMMODE_OFF, SDSMODE_SOUNDBLASTER);
    EXPECT_GT(SD_PlaySound(DIGI_SHORT), 0);
    // Stopped so that the count of playing channels at the end covers only what the last mode pair
    // starts.
    SD_StopSound();

    Modes(SDMODE_PCSPEAKER, SMMODE_OFF, SDSMODE_PCSPEAKER);
    EXPECT_EQ(SD_PlaySound(DIGI_CHANNEL0), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Digitized, APositionServesOnlyTheNextSoundEvenWhenThatIsNone) {
    // Storing an illegal position is accepted; it is checked when a digitized sound uses it.
    // SND_NONE discards it unchecked, so the next sound plays.
    SD_PositionSound(15, 15);
    EXPECT_EQ(SD_PlaySound(SND_NONE), 0);
    EXPECT_GT(SD_PlaySound(DIGI_SHORT), 0) << "the illegal position was used up";
    SD_PositionSound(15, 14);
    EXPECT_GT(SD_PlaySound(DIGI_SHORT), 0);
    SD_PositionSound(15, 15);
    EXPECT_EXIT((ShowQuitMessage(), SD_PlaySound(DIGI_SHORT)), testing::ExitedWithCode(1),
                "SD_SetPosition: Illegal position");
    SD_PlaySound(SND_NONE); // only the death test's child used it up
}

TEST_F(Digitized, IllegalPositionsEndTheProgram) {
    // Both sides at 15, then each side one step outside 0 to 15 in either direction.
    const int positions[][2] = {
        {15, 15},
        {-1, 0 },
        {16, 0 },
        {0,  16},
        {0,  -1}
    };
    for (const auto& p : positions)
        EXPECT_EXIT((ShowQuitMessage(), SD_SetPosition(2, p[0], p[1])), testing::ExitedWithCode(1),
                    "SD_SetPosition: Illegal position")
            << p[0] << ", " << p[1];
}

TEST_F(Digitized, EitherSideAloneMayBeFullyAttenuated) {
    for (const auto& p : {
             std::pair{0,  15},
             std::pair{15, 0 },
             std::pair{15, 14}
    })
        SD_SetPosition(2, p.first, p.second); // returns: only both sides at 15 are refused
}

TEST_F(Digitized, ASoundThatGetsNoChannelIsNotReportedAsPlaying) {
    Mix_AllocateChannels(2); // no channel is left for group 1
    EXPECT_EQ(SD_PlaySound(DIGI_GROUP[0]), 0);
    Mix_AllocateChannels(MIXER_CHANNELS);
    // Channels allocated anew belong to no group, so 2 to 7 must be tagged again before group
    // sounds can find them.
    Mix_GroupChannels(2, 7, 1);
}

// The last page lists the recordings as pairs of start page and length. Entry 3 is itself in range
// and is dropped only because it follows the bad entry.
class DigitizedShortList : public SoundTest {
protected:
    DigitizedShortList() {
        // The third entry points past the last page: it and all after it are not listed.
        std::vector<SoundInfo> info = {
            {0,    352  },
            {1,    14084},
            {9999, 100  },
            {3,    14084}
        };
        set.pages.pages.back() = SoundInfoPageBytes(info);
    }
};

TEST_F(DigitizedShortList, ARecordingThePageFileLacksIsNotPreparedAndCannotPlay) {
    Modes(SDMODE_ADLIB, SMMODE_OFF, SDSMODE_SOUNDBLASTER);
    EXPECT_FALSE(SD_WaveImage(1).empty());
    EXPECT_TRUE(SD_WaveImage(3).empty());
    // The map from sounds to recordings does not depend on the list, so the missing recording is
    // noticed only on playing.
    EXPECT_EQ(SD_DigiForSound(18), 3); // in both editions
    EXPECT_EXIT((ShowQuitMessage(), SD_PlaySound(18)), testing::ExitedWithCode(1),
                "SD_PlayDigitized: bad sound number 3");
}

class DigitizedManyEntries : public SoundTest {
protected:
    DigitizedManyEntries() {
        // Two entries more than there are sound numbers, so that index SOUNDCOUNT is in the list
        // yet one past the last valid index.
        std::vector<SoundInfo> info(SOUNDCOUNT + 2, SoundInfo{0, 10});
        set.pages.pages.back() = SoundInfoPageBytes(info);
    }
};

TEST_F(DigitizedManyEntries, ARecordingBeyondTheTablesCannotPlay) {
    Modes(SDMODE_ADLIB, SMMODE_OFF, SDSMODE_SOUNDBLASTER);
    EXPECT_EXIT((ShowQuitMessage(), SD_PlayDigitized(SOUNDCOUNT, 0, 0)), testing::ExitedWithCode(1),
                "SD_PlayDigitized: bad sound number");
}

class DigitizedLong : public SoundTest {
protected:
    // The list stores only the low 16 bits, 0xFFF0. The pages hold 32 * 4096 + 10 = 0x2000A bytes;
    // their high part 2 would make 0x2FFF0, more than there is, so the length must come out with
    // high part 1.
    static constexpr uint32_t BYTES = 0x1FFF0; // the pages hold 10 bytes more
    DigitizedLong() {
        auto& pages = set.pages.pages;
        // Drops the fixture's own sound pages and keeps those before soundstart; the list must
        // again be the last page.
        pages.resize(set.pages.soundstart);
        for (int p = 0; p < 32; ++p)
            pages.push_back(std::vector<uint8_t>(4096, 0x90));
        pages.push_back(std::vector<uint8_t>(10, 0x90));
        const SoundInfo info[] = {
            {0, static_cast<uint16_t>(BYTES & 0xFFFF)}
        };
        pages.push_back(SoundInfoPageBytes(info));
    }
};

TEST_F(DigitizedLong, ALengthPastSixteenBitsTakesItsHighPartFromThePages) {
    SD_PrepareSound(0);
    // About 820728 samples. A length cut to its low 16 bits would give only half as many.
    const double expected = 44100.0 * BYTES / 7042;
    EXPECT_NEAR((SD_WaveImage(0).size() - 44) / 2.0, expected, 1.0);
}

// Pages that hold exactly the recording: the low 16 bits of their size equal the length's.
class DigitizedLongExact : public DigitizedLong {
protected:
    // The base constructor has already built the pages. Shortening the 32nd by 16 leaves 32 * 4096
    // - 16 = 0x1FFF0 bytes, exactly BYTES. The list moves down one place and stays last.
    DigitizedLongExact() {
        auto& pages = set.pages.pages;
        const auto first = pages.begin() + set.pages.soundstart;
        first[31]->resize(4096 - 16);
        pages.erase(first + 32); // the 10-byte page
    }
};

// The boundary of the rule above: with both low parts 0xFFF0 the high part 1 must stay. Lowering
// it on equality would leave 0xFFF0 bytes, half the recording.
TEST_F(DigitizedLongExact, ALengthThatFillsItsPagesKeepsTheirHighPart) {
    SD_PrepareSound(0);
    const double expected = 44100.0 * BYTES / 7042;
    EXPECT_NEAR((SD_WaveImage(0).size() - 44) / 2.0, expected, 1.0);
}
