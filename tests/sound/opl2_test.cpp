#include "sound/opl2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sound/chip_listening.h"

using namespace chip_listening;

namespace {

constexpr double CHIP_RATE = CLOCK / 72.0; // 49716 Hz

double ExpectedHz(int fnumber, int block, double multiple) {
    return fnumber * CHIP_RATE * std::ldexp(1.0, block - 20) * multiple;
}

// How many times faster than at rate 1 an envelope runs at the effective rate 4 x rate + key
// offset: twice as fast for each step of four, and a quarter faster again for each step between.
double Speed(int rate, int keyOffset) {
    const int effective = 4 * rate + keyOffset;
    return (4 + effective % 4) / 4.0 * std::ldexp(1.0, effective / 4 - 1);
}

// The chip's times at rate 1 without key offset: the attack from silence to the peak, and a fall
// of 24 dB, a quarter of the decay's and the release's 96 dB.
constexpr double ATTACK_MS = 2826.0;
constexpr double FALL_24_DB_MS = 39280.0 / 4;

// The time from the start of `s` until the envelope has fallen 24 dB below `full`, in ms.
double FallMs(const std::vector<int16_t>& s, int full, int rate) {
    return 1000.0 * (LastReaching(s, static_cast<int>(full * std::pow(10.0, -24.0 / 20))) + 1) /
           rate;
}

// The level in dB relative to full of the steady tone from `from` on.
double SteadyDb(const std::vector<int16_t>& s, size_t from, int full) {
    return Db(static_cast<double>(Peak(s, from, s.size() - from)) / full);
}

} // namespace

TEST(Opl2, PitchFollowsFnumberBlockAndMultipleAtEitherRate) {
    struct Case {
        int fnumber, block, multipleField;
        double multiple;
    };
    const Case cases[] = {
        {0x244, 4, 1,  1.0 },
        {0x2AE, 3, 0,  0.5 },
        {0x181, 5, 2,  2.0 },
        {0x16B, 2, 10, 10.0},
        {0x1CA, 1, 11, 10.0},
        {0x100, 1, 12, 12.0},
        {0x0C8, 1, 15, 15.0},
 // The rest of the multiples, then the blocks not yet met.
        {0x200, 4, 3,  3.0 },
        {0x200, 4, 4,  4.0 },
        {0x180, 4, 5,  5.0 },
        {0x150, 4, 6,  6.0 },
        {0x120, 4, 7,  7.0 },
        {0x100, 4, 8,  8.0 },
        {0x0E0, 4, 9,  9.0 },
        {0x0C0, 3, 13, 12.0},
        {0x0A0, 3, 14, 15.0},
        {0x3FF, 0, 1,  1.0 },
        {0x200, 6, 1,  1.0 },
        {0x3FF, 7, 1,  1.0 },
    };
    for (int rate : {44100, 22050}) {
        for (const Case& c : cases) {
            Start(rate);
            SetCarrier({.multiple = c.multipleField});
            KeyOn(c.fnumber, c.block);
            const double expected = ExpectedHz(c.fnumber, c.block, c.multiple);
            const double measured = Frequency(Render(rate), rate);
            EXPECT_NEAR(measured / expected, 1.0, 0.003)
                << "rate " << rate << " fnumber " << c.fnumber << " block " << c.block
                << " multiple field " << c.multipleField << ": " << measured << " Hz";
        }
    }
}

TEST(Opl2, OneOperatorAtFullLevelPeaksNear4090TimesFour) {
    Start(44100);
    SetCarrier({});
    KeyOn(0x200, 4);
    const int peak = Peak(Render(4410), 0, 4410);
    EXPECT_NEAR(peak, 4 * 4090, 4 * 12);
}

TEST(Opl2, TotalLevelStepsAreThreeQuartersOfADecibel) {
    Start(44100);
    SetCarrier({});
    KeyOn(0x200, 4);
    const int full = Peak(Render(4410), 0, 4410);
    for (int level = 1; level < 64; ++level) {
        Start(44100);
        SetCarrier({.totalLevel = level});
        KeyOn(0x200, 4);
        // The operator's output is whole numbers, up to 4090: deep down a step of it shows.
        const double operatorPeak = 4090 * std::pow(10.0, -0.75 * level / 20);
        EXPECT_NEAR(SteadyDb(Render(4410), 0, full), -0.75 * level, 0.1 + Db(1 + 1 / operatorPeak))
            << "level " << level;
    }
}

TEST(Opl2, SustainLevelStepsAreThreeDecibelsAndFifteenIsNinetyThree) {
    Start(44100);
    SetCarrier({});
    KeyOn(0x200, 4);
    const int full = Peak(Render(4410), 0, 4410);
    for (int sl = 1; sl < 15; ++sl) {
        Start(44100);
        SetCarrier({.decay = 12, .sustainLevel = sl});
        KeyOn(0x200, 4);
        const auto s = Render(44100);
        EXPECT_NEAR(SteadyDb(s, 22050, full), -3.0 * sl, 0.15) << "sustain level " << sl;
    }
    Start(44100);
    SetCarrier({.decay = 12, .sustainLevel = 15});
    KeyOn(0x200, 4);
    const auto s = Render(44100);
    EXPECT_LE(Peak(s, 22050, 22050), 4) << "93 dB down is silence for 16 bits";
}

TEST(Opl2, KeyScaleLevelAttenuatesEachOctaveUp) {
    const double dbPerOctave[4] = {0.0, 3.0, 1.5, 6.0};
    for (int field = 0; field < 4; ++field) {
        double level[2];
        for (int i = 0; i < 2; ++i) {
            Start(44100);
            SetCarrier({.keyScaleLevel = field});
            KeyOn(0x200, 3 + i);
            level[i] = Db(Peak(Render(4410), 0, 4410));
        }
        EXPECT_NEAR(level[0] - level[1], dbPerOctave[field], 0.15) << "field " << field;
    }
}

TEST(Opl2, AttackTimesHalveWithEachRateAndFifteenIsImmediate) {
    constexpr int rate = 44100;
    // Block 1 keeps the key offset at 0; the multiple raises the tone to about 390 Hz.
    Start(rate);
    SetCarrier({.multiple = 8});
    KeyOn(0x1FF, 1);
    const int full = Peak(Render(4410), 0, 4410);
    const int window = 400; // longer than a period of the tone
    EXPECT_LT(FirstReaching(Render(rate / 10), full - 20), window) << "attack 15";

    for (int attack : {1, 3, 6}) {
        Start(rate);
        SetCarrier({.multiple = 8, .attack = attack});
        KeyOn(0x1FF, 1);
        const double expectedMs = 2826.0 / std::ldexp(1.0, attack - 1);
        const auto s = Render(static_cast<int>(expectedMs * 1.2 * rate / 1000) + rate / 10);
        const double ms = 1000.0 * FirstReaching(s, full - full / 80) / rate;
        EXPECT_NEAR(ms / expectedMs, 1.0, 0.06) << "attack " << attack << ": " << ms << " ms";
        EXPECT_LT(Peak(s, 0, window), full / 100) << "attack " << attack << " starts from silence";
    }
}

TEST(Opl2, EveryAttackDecayAndReleaseRateTakesItsOwnTime) {
    constexpr int rate = 44100;
    constexpr int fnumber = 0x3FF, block = 1; // no key offset; with multiple 15 about 1.46 kHz
    const double periodMs = 1000.0 / ExpectedHz(fnumber, block, 15);
    Start(rate);
    SetCarrier({.multiple = 15});
    KeyOn(fnumber, block);
    const int full = Peak(Render(4410), 0, 4410);
    auto frames = [](double ms) { return static_cast<int>(ms * 1.1 * rate / 1000) + 2000; };
    for (int r = 1; r <= 15; ++r) {
        // A measure is good to a period of the tone, which the fastest rates come down to.
        auto tolerance = [&](double ms) { return 0.05 * ms + periodMs; };

        const double attackMs = r == 15 ? 0.0 : ATTACK_MS / Speed(r, 0);
        Start(rate);
        SetCarrier({.multiple = 15, .attack = r});
        KeyOn(fnumber, block);
        const long peaked = FirstReaching(Render(frames(attackMs)), full - full / 80);
        ASSERT_GE(peaked, 0) << "attack rate " << r;
        EXPECT_NEAR(1000.0 * peaked / rate, attackMs, tolerance(attackMs)) << "attack rate " << r;

        const double fallMs = FALL_24_DB_MS / Speed(r, 0);
        Start(rate);
        SetCarrier({.multiple = 15, .decay = r, .sustainLevel = 15});
        KeyOn(fnumber, block);
        EXPECT_NEAR(FallMs(Render(frames(fallMs)), full, rate), fallMs, tolerance(fallMs))
            << "decay rate " << r;

        Start(rate);
        SetCarrier({.multiple = 15, .release = r});
        KeyOn(fnumber, block);
        Render(1000);
        KeyOff();
        EXPECT_NEAR(FallMs(Render(frames(fallMs)), full, rate), fallMs, tolerance(fallMs))
            << "release rate " << r;
    }
}

TEST(Opl2, KeyScaleRateSpeedsTheEnvelopesUpTheOctaves) {
    constexpr int rate = 44100;
    constexpr int fnumber = 0x200; // its top bit is the note bit of the key offset
    constexpr int decay = 4;
    // The multiple keeps the tone between about 360 Hz and 1.6 kHz in every block.
    constexpr int multipleField[8] = {15, 15, 12, 8, 4, 2, 1, 0};
    for (bool keyScaleRate : {false, true}) {
        for (int block = 0; block < 8; ++block) {
            // Two for each block and one for the note bit; without key scale rate, a quarter.
            const int keyOffset = keyScaleRate ? 2 * block + 1 : (2 * block + 1) / 4;
            const double expectedMs = FALL_24_DB_MS / Speed(decay, keyOffset);
            const double periodMs =
                1000.0 / ExpectedHz(fnumber, block, multipleField[block] == 0 ? 0.5 : 1.0) /
                std::max(multipleField[block], 1);
            Start(rate);
            SetCarrier({.multiple = multipleField[block]});
            KeyOn(fnumber, block);
            const int full = Peak(Render(4410), 0, 4410);
            Start(rate);
            SetCarrier({.multiple = multipleField[block],
                        .decay = decay,
                        .sustainLevel = 15,
                        .keyScaleRate = keyScaleRate});
            KeyOn(fnumber, block);
            const auto s = Render(static_cast<int>(expectedMs * 1.1 * rate / 1000) + 2000);
            EXPECT_NEAR(FallMs(s, full, rate), expectedMs, 0.05 * expectedMs + periodMs)
                << "block " << block << (keyScaleRate ? " with" : " without") << " key scale rate";
        }
    }
}

TEST(Opl2, AnAttackRateWrittenDuringTheAttackTakesOverAtOnce) {
    constexpr int rate = 44100;
    Start(rate);
    SetCarrier({.multiple = 8});
    KeyOn(0x1FF, 1); // no key offset
    const int full = Peak(Render(4410), 0, 4410);
    struct Case {
        int before, after;
        double msToFull; // from the write
    };
    const Case cases[] = {
        {1, 15, 0.0        },
        {0, 15, 0.0        },
        {0, 6,  2826.0 / 32}, // rate 0 held the silence; rate 6 then rises in its own time
    };
    for (const Case& c : cases) {
        Start(rate);
        SetCarrier({.multiple = 8, .attack = c.before});
        KeyOn(0x1FF, 1);
        EXPECT_LT(Peak(Render(rate / 20), 0, rate / 20), full / 100)
            << "attack " << c.before << " is still near silence";
        Write(0x63, c.after << 4);
        const auto s = Render(static_cast<int>(c.msToFull * 1.2 * rate / 1000) + rate / 10);
        const long reached = FirstReaching(s, full - full / 80);
        ASSERT_GE(reached, 0) << "attack " << c.before << " then " << c.after << " never peaks";
        const double ms = 1000.0 * reached / rate;
        EXPECT_NEAR(ms, c.msToFull, c.msToFull * 0.06 + 10.0)
            << "attack " << c.before << " then " << c.after;
    }
}

TEST(Opl2, DecayAndReleaseFallNinetySixDecibelsInTheRateTime) {
    constexpr int rate = 22050;
    for (int r : {1, 4, 7}) {
        const double dbPerSecond = 96.0 / (39.280 / std::ldexp(1.0, r - 1));
        const double seconds = std::min(2.0, 40.0 / dbPerSecond); // about 40 dB of the fall
        const int frames = static_cast<int>(seconds * rate);

        Start(rate);
        SetCarrier({.multiple = 8, .decay = r, .sustainLevel = 15});
        KeyOn(0x1FF, 1); // no key offset
        auto s = Render(frames + 1000);
        double fall = Db(static_cast<double>(Peak(s, 0, 500)) / Peak(s, frames, 500));
        EXPECT_NEAR(fall / (dbPerSecond * seconds), 1.0, 0.04) << "decay rate " << r;

        Start(rate);
        SetCarrier({.multiple = 8, .release = r});
        KeyOn(0x1FF, 1);
        Render(1000);
        KeyOff();
        s = Render(frames + 1000);
        fall = Db(static_cast<double>(Peak(s, 0, 500)) / Peak(s, frames, 500));
        EXPECT_NEAR(fall / (dbPerSecond * seconds), 1.0, 0.04) << "release rate " << r;
    }
}

TEST(Opl2, RateZeroHoldsAndAPercussiveSoundDecaysPastItsSustain) {
    Start(44100);
    SetCarrier({.decay = 0});
    KeyOn(0x200, 4);
    auto s = Render(44100);
    EXPECT_EQ(Peak(s, 0, 4410), Peak(s, 39690, 4410)) << "decay rate 0";

    Start(44100);
    SetCarrier({.decay = 10, .sustainLevel = 2, .release = 8, .sustained = false});
    KeyOn(0x200, 4);
    s = Render(44100);
    EXPECT_LT(Db(Peak(s, 39690, 4410) / static_cast<double>(Peak(s, 0, 100))), -20.0);
}

TEST(Opl2, TremoloAndVibratoHaveTheirTwoDepths) {
    constexpr int rate = 44100;
    for (bool deep : {false, true}) {
        Start(rate);
        Write(0xBD, deep ? 0x80 : 0x00);
        SetCarrier({.tremolo = true});
        KeyOn(0x200, 5);
        const auto s = Render(rate);
        int lo = 1 << 30, hi = 0;
        for (size_t i = 0; i + 200 <= s.size(); i += 200) {
            lo = std::min(lo, Peak(s, i, 200));
            hi = std::max(hi, Peak(s, i, 200));
        }
        EXPECT_NEAR(Db(static_cast<double>(hi) / lo), deep ? 4.8 : 1.0, 0.15)
            << (deep ? "deep" : "shallow") << " tremolo";
    }
    for (bool deep : {false, true}) {
        Start(rate);
        Write(0xBD, deep ? 0x40 : 0x00);
        SetCarrier({.vibrato = true});
        KeyOn(0x200, 6); // about 1.55 kHz
        const auto s = Render(rate);
        double lo = 1e9, hi = 0;
        const int slice = rate / 80; // short against the 6.1 Hz swing
        for (int i = 0; i + slice <= rate; i += slice) {
            const double f =
                Frequency(std::vector<int16_t>(s.begin() + i, s.begin() + i + slice), rate);
            lo = std::min(lo, f);
            hi = std::max(hi, f);
        }
        const double cents = 1200.0 * std::log2(hi / lo) / 2;
        EXPECT_NEAR(cents, deep ? 14.0 : 7.0, 1.5) << (deep ? "deep" : "shallow") << " vibrato";
    }
}

TEST(Opl2, WaveformsNeedTheirEnableBit) {
    struct Case {
        int waveform;
        bool enable;
        bool hasNegative;
        double zeroShare;   // of the samples
        double fundamental; // its amplitude, of the sine's
    };
    // The half sine's fundamental is half the sine's; the rectified and the pulsed sines repeat
    // twice a cycle and have none.
    const Case cases[] = {
        {0, true,  true,  0.0, 1.0},
        {1, true,  false, 0.5, 0.5},
        {2, true,  false, 0.0, 0.0},
        {3, true,  false, 0.5, 0.0},
        {1, false, true,  0.0, 1.0},
        {3, false, true,  0.0, 1.0},
    };
    const double f0 = ExpectedHz(0x200, 4, 1);
    auto render = [](int waveform, bool enable) {
        Start(44100);
        Write(0x01, enable ? 0x20 : 0x00);
        SetCarrier({.waveform = waveform});
        KeyOn(0x200, 4);
        return Render(44100);
    };
    const double sineDb = BandDb(render(0, true), 44100, 0.9 * f0, 1.1 * f0);
    for (const Case& c : cases) {
        const auto s = render(c.waveform, c.enable);
        int negative = 0, zero = 0;
        for (int16_t v : s) {
            negative += v < 0;
            zero += v == 0;
        }
        EXPECT_EQ(negative > 0, c.hasNegative) << "waveform " << c.waveform;
        EXPECT_NEAR(static_cast<double>(zero) / s.size(), c.zeroShare, 0.02)
            << "waveform " << c.waveform << (c.enable ? "" : " without the enable bit");
        const double fundamentalDb = BandDb(s, 44100, 0.9 * f0, 1.1 * f0) - sineDb;
        EXPECT_NEAR(std::pow(10.0, fundamentalDb / 20), c.fundamental, 0.02)
            << "waveform " << c.waveform << (c.enable ? "" : " without the enable bit");
    }
}

TEST(Opl2, EachStepOfFeedbackAddsHarmonics) {
    constexpr int rate = 44100;
    constexpr int fnumber = 0x210, block = 4; // about 400 Hz
    const double f0 = ExpectedHz(fnumber, block, 1);
    // The modulator heard alone: the additive connection with the carrier silent.
    auto render = [&](int feedback) {
        Start(rate);
        Write(0x20, 0x21);
        Write(0x40, 0x00);
        Write(0x60, 0xF0);
        Write(0x80, 0x00);
        Write(0x23, 0x21);
        Write(0x43, 0x3F);
        Write(0x63, 0xF0);
        Write(0x83, 0x00);
        Write(0xC0, (feedback << 1) | 1);
        KeyOn(fnumber, block);
        return Render(rate / 10);
    };
    double lastHarmonics = -1000;
    for (int feedback = 0; feedback < 8; ++feedback) {
        const auto s = render(feedback);
        const double fundamental = BandDb(s, rate, 0.9 * f0, 1.1 * f0);
        const double second = BandDb(s, rate, 1.9 * f0, 2.1 * f0) - fundamental;
        const double harmonics = BandDb(s, rate, 1.5 * f0, 20000) - fundamental;
        // Feedback n moves the operator's phase by its own output times pi/16 x 2^(n - 1); at a
        // small depth d, sin(t + d sin t) has a second harmonic of d/2 the fundamental.
        if (feedback == 0) {
            EXPECT_LT(harmonics, -50.0) << "no feedback: a pure tone";
        } else if (feedback <= 2) {
            const double depth = M_PI / 16 * std::ldexp(1.0, feedback - 1);
            EXPECT_NEAR(second, Db(depth / 2), 1.0) << "feedback " << feedback;
        }
        if (feedback <= 5) {
            EXPECT_GT(harmonics, lastHarmonics + 2.0) << "feedback " << feedback;
            lastHarmonics = harmonics;
        } else {
            // From a depth of 2 pi the tone is rougher than a sawtooth, whose harmonics together
            // lie 1.9 dB below its fundamental.
            EXPECT_GT(harmonics, -1.9) << "feedback " << feedback;
        }
    }
}

TEST(Opl2, TheModulatorBendsTheCarrierOrAddsToIt) {
    auto render = [](int connection, int feedback, int modulatorLevel) {
        Start(44100);
        Write(0x20, 0x01);
        Write(0x40, modulatorLevel);
        Write(0x60, 0xF0);
        Write(0x80, 0x00);
        Write(0x23, 0x21);
        Write(0x43, 0x00);
        Write(0x63, 0xF0);
        Write(0x83, 0x00);
        Write(0xC0, (feedback << 1) | connection);
        KeyOn(0x200, 4);
        return Render(44100);
    };
    const auto plain = render(0, 0, 0x3F);
    const auto fm = render(0, 0, 0x00);
    const auto additive = render(1, 0, 0x00);
    const auto feedback = render(1, 7, 0x00);
    // Modulation keeps the carrier's level but folds the wave into more crossings.
    EXPECT_NEAR(Peak(fm, 0, fm.size()), Peak(plain, 0, plain.size()), 60);
    EXPECT_GT(Frequency(fm, 44100), 1.5 * Frequency(plain, 44100));
    // Added, the two equal operators make twice the level.
    EXPECT_NEAR(Peak(additive, 0, additive.size()), 2 * Peak(plain, 0, plain.size()), 120);
    EXPECT_NE(feedback, additive);
}

TEST(Opl2, RhythmBitsKeyTheirInstrumentsOnlyInRhythmMode) {
    // Voices 6 to 8 with quick, full instruments on every operator.
    auto setUp = [] {
        Start(44100);
        for (int offset : {0x10, 0x11, 0x12, 0x13, 0x14, 0x15}) {
            Write(0x20 + offset, 0x21);
            Write(0x40 + offset, 0x00);
            Write(0x60 + offset, 0xF0);
            Write(0x80 + offset, 0x00);
        }
        for (int v = 6; v <= 8; ++v) {
            Write(0xA0 + v, 0x80);
            Write(0xB0 + v, 0x12); // block 4, not keyed
            Write(0xC0 + v, 0x00);
        }
    };
    for (int bit = 0; bit < 5; ++bit) {
        setUp();
        Write(0xBD, 1 << bit);
        EXPECT_EQ(Peak(Render(4410), 0, 4410), 0) << "rhythm bit " << bit << " without rhythm mode";
        setUp();
        Write(0xBD, 0x20 | (1 << bit));
        EXPECT_GT(Peak(Render(4410), 0, 4410), 1000) << "rhythm bit " << bit;
    }
}

TEST(Opl2, InRhythmModeTheAdditiveBassDrumSoundsOnlyItsCarrier) {
    auto bassDrum = [](int connection, int modulatorLevel, int carrierLevel) {
        Start(44100);
        for (int offset : {0x10, 0x13}) { // voice 6's modulator and carrier
            Write(0x20 + offset, 0x21);
            Write(0x60 + offset, 0xF0);
            Write(0x80 + offset, 0x00);
        }
        Write(0x50, modulatorLevel);
        Write(0x53, carrierLevel);
        Write(0xC6, connection);
        Write(0xA6, 0x00);
        Write(0xB6, 0x12); // block 4, not keyed
        Write(0xBD, 0x30); // rhythm mode, bass drum
        return Peak(Render(4410), 0, 4410);
    };
    const int carrierAlone = bassDrum(0, 0x3F, 0x00);
    ASSERT_GT(carrierAlone, 1000);
    struct Case {
        int modulatorLevel, carrierLevel;
        double share; // of the carrier alone
    };
    const Case cases[] = {
        {0x00, 0x3F, 0.0}, // the modulator is not heard
        {0x00, 0x00, 1.0}, // nor added to the carrier
        {0x3F, 0x00, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(bassDrum(1, c.modulatorLevel, c.carrierLevel), c.share * carrierAlone,
                    0.01 * carrierAlone)
            << "modulator level " << c.modulatorLevel << ", carrier level " << c.carrierLevel;
}

TEST(Opl2, TheHiHatSnareAndCymbalSoundAlikeAtEitherOutputRate) {
    struct Instrument {
        const char* name;
        int bit;       // of register 0xBD
        int operator_; // register offset of the operator that sounds it
    };
    const Instrument instruments[] = {
        {"hi-hat", 0x01, 0x11},
        {"snare",  0x08, 0x14},
        {"cymbal", 0x02, 0x15},
    };
    const double bands[][2] = {
        {300,  1500},
        {1500, 4000},
        {4000, 9000},
    };
    auto render = [](const Instrument& instrument, int rate) {
        Start(rate);
        for (int offset : {0x10, 0x11, 0x12, 0x13, 0x14, 0x15}) {
            Write(0x20 + offset, 0x21);
            Write(0x40 + offset, offset == instrument.operator_ ? 0x00 : 0x3F);
            Write(0x60 + offset, 0xF0);
            Write(0x80 + offset, 0x00);
        }
        Write(0xA7, 0x40); // the hi-hat's pitch, about 1.5 kHz
        Write(0xB7, 0x19);
        Write(0xA8, 0x80); // the cymbal's, about 2.4 kHz
        Write(0xB8, 0x19);
        Write(0xBD, 0x20 | instrument.bit);
        return Render(rate / 10);
    };
    for (const Instrument& instrument : instruments) {
        const auto low = render(instrument, 22050);
        const auto high = render(instrument, 44100);
        for (const auto& band : bands) {
            const double atLow = BandDb(low, 22050, band[0], band[1]);
            const double atHigh = BandDb(high, 44100, band[0], band[1]);
            EXPECT_GT(atHigh, -40.0) << instrument.name << " is heard";
            EXPECT_NEAR(atLow, atHigh, 1.0)
                << instrument.name << " between " << band[0] << " and " << band[1] << " Hz";
        }
    }
}

TEST(Opl2, WritesBeforeCreationAndOtherChipsAreIgnored) {
    Start(44100);
    SetCarrier({});
    YM3812Write(1, 0xA0, 0x00);
    YM3812Write(1, 0xB0, 0x31);
    EXPECT_EQ(Peak(Render(4410), 0, 4410), 0);
    EXPECT_NE(YM3812Init(2, CLOCK, 44100), 0);
}
