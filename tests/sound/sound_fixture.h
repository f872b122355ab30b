// The sound service started on a small data set, with the mixer's music hook taken away so that a
// test renders the hook's output itself, buffer by buffer, while the mixer's own thread goes on
// playing the digitized sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "encoders/audio_files.h"
#include "support/data_set.h"

namespace sound_test {

// Effects without a digitized recording in either edition.
inline constexpr int FX_A = 2;          // priority 10, 20 steps of 0xC8
inline constexpr int FX_B = 3;          // priority 10, 20 steps of 0x90
inline constexpr int FX_LOW = 4;        // priority 5
inline constexpr int FX_RESTS = 7;      // priority 10, three rests
inline constexpr int FX_ZERO = 8;       // no steps
inline constexpr int FX_BADINST = 9;    // no sustain or release bytes
inline constexpr int FX_STEPS = 12;     // 0xC8, a rest, 0x90
inline constexpr int FX_BLOCK = 6;      // the octave block of every test effect
inline constexpr uint8_t TONE_A = 0xC8; // about 607 Hz in block 6
inline constexpr uint8_t TONE_B = 0x90;

// Sounds with recordings in both editions: a short one, and long ones on the fixed channels and
// on group 1.
inline constexpr int DIGI_SHORT = 21;                              // recording 0: 0.05 s
inline constexpr int DIGI_CHANNEL0 = 26;                           // 2 s, always on channel 0
inline constexpr int DIGI_CHANNEL1 = 59;                           // 2 s, always on channel 1
inline constexpr int DIGI_GROUP[7] = {19, 18, 51, 60, 29, 22, 16}; // 2 s each, on channels 2 to 7

inline constexpr int SONG = 3; // music number used by the tests

std::vector<uint8_t> Effect(uint16_t priority, std::vector<uint8_t> steps,
                            bool goodInstrument = true);
// A song on voice 1 (instrument, pitch, then the commands given).
std::vector<uint8_t> Song(const std::vector<MusicCommand>& commands);
// The pitch of a voice's fnumber in block `block`, in Hz.
double Hz(int fnumber, int block);

class SoundTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The data set before it is opened; a test may change it in its constructor.
    DataSet set = SoundDataSet();
    static DataSet SoundDataSet();

    // Modes as the configuration would set them, and the effects of the mode loaded.
    void Modes(int sound, int music, int digi);
    // Renders through the music hook in buffers of `bufferFrames`; returns the left channel.
    std::vector<int16_t> Render(int frames, int bufferFrames = 512);

private:
    std::optional<TemporaryFolder> folder;
};

// The sound service on a data set whose effects all share one priority, so that each sound
// replaces the one before and the sound reported is the last one played: for the rules that tell
// what they did by the sound they start.
class LastSoundTest : public SoundTest {
protected:
    LastSoundTest();
    void SetUp() override;
    // Later tests of the same process play their sounds into silence again.
    void TearDown() override;

    // The effects on the AdLib card, the music and the recordings off, as set-up leaves them. A
    // floor drawn afterwards sets the sound off: call this again after it.
    void EffectsOn();
};

} // namespace sound_test
