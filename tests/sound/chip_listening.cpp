/*
 * Drives one emulated OPL2 chip and measures the samples it renders. Start must come first;
 * SetCarrier then programs voice 0, KeyOn sets the pitch and starts the note, and Render advances
 * the chip and hands back one channel for the measuring functions. Those work on plain sample
 * vectors, so the chip's state changes only through Start, the register writes and Render.
 */
#include "sound/chip_listening.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sound/opl2.h"

namespace chip_listening {

void Start(int rate) {
    // The sound service's music hook renders the same chip on the mixer's thread; a test before
    // may have started the service and left the hook in place.
    Mix_HookMusic(nullptr, nullptr);
    ASSERT_EQ(YM3812Init(1, CLOCK, rate), 0);
    // Lets register 0xE3 select a waveform; with this bit clear the chip plays a sine whatever
    // SetCarrier asks for.
    Write(0x01, 0x20);
}

void Write(int reg, int value) {
    YM3812Write(0, reg, value);
}

std::vector<int16_t> Render(int frames) {
    std::vector<int16_t> stereo(2 * static_cast<size_t>(frames));
    YM3812UpdateOne(0, stereo.data(), frames);
    std::vector<int16_t> left(frames);
    bool equal = true;
    for (int i = 0; i < frames; ++i) {
        left[i] = stereo[2 * i];
        equal = equal && stereo[2 * i] == stereo[2 * i + 1];
    }
    EXPECT_TRUE(equal) << "left and right differ";
    return left;
}

void SetCarrier(const Carrier& c) {
    Write(0x20, 0x00);
    Write(0x40, 0x3F);
    Write(0x60, 0x00); // attack rate 0: the modulator stays silent
    Write(0x80, 0x00);
    // The fields are joined without masks, so each must fit its bits: a multiple of 16 would set
    // the key scale rate bit.
    Write(0x23, (c.tremolo ? 0x80 : 0) | (c.vibrato ? 0x40 : 0) | (c.sustained ? 0x20 : 0) |
                    (c.keyScaleRate ? 0x10 : 0) | c.multiple);
    Write(0x43, (c.keyScaleLevel << 6) | c.totalLevel);
    Write(0x63, (c.attack << 4) | c.decay);
    Write(0x83, (c.sustainLevel << 4) | c.release);
    Write(0xE3, c.waveform);
    Write(0xC0, 0x00);
}

// The F-number has ten bits: 580 (0x244) in block 4 writes 0x44, then 0x20 | 0x10 | 0x02 = 0x32. A
// value above 1023 would spill into the block.
void KeyOn(int fnumber, int block) {
    Write(0xA0, fnumber & 0xFF);
    Write(0xB0, 0x20 | (block << 2) | (fnumber >> 8));
}

void KeyOff() {
    Write(0xB0, 0x00);
}

double Frequency(const std::vector<int16_t>& s, int rate, size_t from) {
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = std::max<size_t>(from, 1); i < s.size(); ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) {
            // Interpolates between the two samples: -100 at frame 9 and 300 at frame 10 cross at 9
            // + 100 / 400 = 9.25.
            const double t = i - 1 + static_cast<double>(-s[i - 1]) / (s[i] - s[i - 1]);
            if (first < 0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0;
    // N crossings enclose N - 1 periods.
    return (crossings - 1) * rate / (last - first);
}

int Peak(const std::vector<int16_t>& s, size_t from, size_t count) {
    int peak = 0;
    for (size_t i = from; i < std::min(s.size(), from + count); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

double Db(double ratio) {
    return 20.0 * std::log10(ratio);
}

long FirstReaching(const std::vector<int16_t>& s, int level) {
    for (size_t i = 0; i < s.size(); ++i)
        if (std::abs(static_cast<int>(s[i])) >= level)
            return static_cast<long>(i);
    return -1;
}

long LastReaching(const std::vector<int16_t>& s, int level) {
    // Testing before decrementing visits frame 0 and ends without wrapping the unsigned index.
    for (size_t i = s.size(); i-- > 0;)
        if (std::abs(static_cast<int>(s[i])) >= level)
            return static_cast<long>(i);
    return -1;
}

double BandDb(const std::vector<int16_t>& s, int rate, double lowHz, double highHz) {
    const double n = static_cast<double>(s.size());
    // A Hann window keeps a strong tone from leaking into the bands beside it; its mean square,
    // 3/8, is divided out so that a band's power stays that of the signal.
    std::vector<double> windowed(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        windowed[i] = s[i] / 32768.0 * (0.5 - 0.5 * std::cos(2 * M_PI * i / n));
    const auto first = static_cast<long>(std::ceil(lowHz * n / rate));
    // Stops below the Nyquist bin, which has no mirror image and so must not be doubled in the
    // sum.
    const auto last = std::min(static_cast<long>(std::floor(highHz * n / rate)),
                               static_cast<long>(s.size() / 2) - 1);
    double power = 0;
    for (long k = first; k <= last; ++k) {
        // Goertzel's recurrence for bin k.
        const double c = 2 * std::cos(2 * M_PI * k / n);
        double s1 = 0, s2 = 0;
        for (double x : windowed) {
            const double s0 = x + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        power += 2 * (s1 * s1 + s2 * s2 - c * s1 * s2) / (n * n);
    }
    return 10.0 * std::log10(power / 0.375);
}

} // namespace chip_listening
