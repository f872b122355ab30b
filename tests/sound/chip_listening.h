// A chip under test and the measurements made on what it renders: the frequency from zero
// crossings, levels in dB from peaks, when a level is first reached, and the power in a band of
// frequencies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace chip_listening {

inline constexpr int CLOCK = 3579545;

// Creates the chip afresh at `rate` Hz.
void Start(int rate);
void Write(int reg, int value);
// Renders `frames` frames and returns the left channel; fails the test if the channels differ.
std::vector<int16_t> Render(int frames);

// Voice 0 as a plain tone: the modulator silent (attack rate 0 never rises), the carrier with the
// given fields. `sustained` holds the sustain level until key-off.
struct Carrier {
    int multiple = 1;
    int totalLevel = 0;
    int keyScaleLevel = 0;
    int attack = 15, decay = 0, sustainLevel = 0, release = 0;
    bool sustained = true;
    bool tremolo = false, vibrato = false;
    bool keyScaleRate = false;
    int waveform = 0;
};
void SetCarrier(const Carrier& c);
void KeyOn(int fnumber, int block);
void KeyOff();

// The frequency in Hz from the first to the last rising zero crossing.
double Frequency(const std::vector<int16_t>& s, int rate, size_t from = 0);
// The largest magnitude in [from, from + count).
int Peak(const std::vector<int16_t>& s, size_t from, size_t count);
double Db(double ratio);
// The first frame whose magnitude reaches `level`; -1 if none.
long FirstReaching(const std::vector<int16_t>& s, int level);
// The last frame whose magnitude reaches `level`; -1 if none.
long LastReaching(const std::vector<int16_t>& s, int level);
// The power of the components between `lowHz` and `highHz`, in dB of full scale squared: the
// sum over those bins of a discrete Fourier transform of the whole of `s`, windowed. Bins are
// rate / size apart, so the same duration at two rates gives the same bands.
double BandDb(const std::vector<int16_t>& s, int rate, double lowHz, double highHz);

} // namespace chip_listening
