/*
 * Makes the sound half of the sample data: effects for the AdLib and the PC speaker, and digitized
 * recordings. MakeAudioPlan comes first, since its role tables and counts steer the rest.
 * BuildAudioChunks turns each role into a Shape, packs it for both devices and appends the songs.
 * BuildRecording goes another way: it maps a recording to its sound number and has a Recorder
 * synthesize samples for that sound's role. Both paths take the sound number as well as the role,
 * so that sounds sharing a role can still differ.
 */
#include "audio.h"

#include "random.h"

#include <encoders/audio_files.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979;

// The digitized-sound maps: the sound number each recording plays, by recording.
constexpr int firstRecordings[] = {21, 41, 19, 18, 26, 24, 11, 51, 55, 50, 59, 60, 29, 22, 16, 46,
                                   10, 52, 53, 54, 56, 58, 61, 62, 63, 64, 65, 66, 67, 68, 40, 70,
                                   72, 57, 73, 74, 79, 80, 81, 75, 76, 77, 78, 82, 83, 84};
// The position is the recording and the value is the sound, so the order matters: sound 59 is
// recording 10 in the first table but recording 8 here. Each value is later used as an index into
// the plan's roles.
constexpr int secondRecordings[] = {21, 41, 19, 18, 26, 24, 11, 51, 59, 60, 29, 22, 16, 46,
                                    10, 52, 56, 58, 61, 66, 67, 68, 40, 50, 53, 57, 54, 55,
                                    63, 70, 71, 72, 73, 74, 75, 76, 65, 77, 38, 79};

using R = SoundRole;

// An instrument for channel 0: modulator then carrier for each of multiple, level,
// attack-decay, sustain-release and waveform.
struct Patch {
    uint8_t mult[2], level[2], ad[2], sr[2], wave[2];
};
// The modulator level 0x3F is the strongest attenuation, which leaves the carrier as an almost
// plain sine.
constexpr Patch pure{
    {0x21, 0x21},
    {0x3F, 0x00},
    {0xF4, 0xF4},
    {0x26, 0x26},
    {0,    0   }
};
constexpr Patch bright{
    {0x21, 0x22},
    {0x14, 0x00},
    {0xF6, 0xF5},
    {0x35, 0x35},
    {0,    1   }
};
constexpr Patch bell{
    {0x27, 0x21},
    {0x1A, 0x00},
    {0xF6, 0xF3},
    {0x55, 0x53},
    {0,    0   }
};
// A modulator at full level and fifteen times the base frequency spreads the tone into a harsh,
// noise-like spectrum.
constexpr Patch noisy{
    {0x2F, 0x21},
    {0x00, 0x00},
    {0xF8, 0xF7},
    {0x3F, 0x2F},
    {0,    0   }
};
constexpr Patch growl{
    {0x23, 0x21},
    {0x0C, 0x00},
    {0xF3, 0xF3},
    {0x26, 0x26},
    {2,    0   }
};
constexpr Patch rumble{
    {0x20, 0x21},
    {0x08, 0x00},
    {0xA4, 0xA4},
    {0x25, 0x25},
    {1,    0   }
};
constexpr Patch voice{
    {0x21, 0x21},
    {0x16, 0x02},
    {0xF2, 0xF3},
    {0x24, 0x24},
    {0,    2   }
};

// The recipe for one effect before it is packed. The patch pointer refers to one of the constants
// above, so it stays valid for as long as the program runs.
struct EffectShape {
    uint16_t priority;
    const Patch* patch;
    // The octave for the whole effect; the steps change only the low frequency byte within it.
    int block;
    std::vector<uint8_t> steps; // frequency bytes, 140 a second; 0 rests
};

// A glide from one frequency byte to another over `n` steps.
std::vector<uint8_t> Glide(int from, int to, int n) {
    // Both ends are reached: Glide(220, 60, 10) starts at 220, goes on with 220 - 160 / 9 = 203
    // and ends on 60. The divisor is kept at 1 or more so that a single step does not divide by
    // zero, and the clamp starts at 1 because 0 would be a rest.
    std::vector<uint8_t> s;
    for (int i = 0; i < n; ++i)
        s.push_back(uint8_t(std::clamp(from + (to - from) * i / std::max(1, n - 1), 1, 255)));
    return s;
}
// Each pair is a frequency byte and the number of steps it lasts. Nothing is clamped here, so a 0
// passes through as a rest: {90, 10}, {0, 4}, {80, 12} gives 26 steps, about 0.19 s with a gap in
// the middle.
std::vector<uint8_t> Notes(std::initializer_list<std::pair<int, int>> notes) {
    std::vector<uint8_t> s;
    for (auto [f, n] : notes)
        for (int i = 0; i < n; ++i)
            s.push_back(uint8_t(f));
    return s;
}
// Joins two tunes end to end, so that a shape can be written as a glide followed by notes. The
// left side is taken by value and extended, which leaves the caller's vector unchanged.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// A sine around the centre, with the period counted in steps. Wobble(120, 30, 6, 36) makes six
// swings between 94 and 145; the peaks at 90 and 150 fall between steps. As in Glide, the clamp
// keeps a deep swing from turning into a rest.
std::vector<uint8_t> Wobble(int centre, int depth, int period, int n) {
    std::vector<uint8_t> s;
    for (int i = 0; i < n; ++i)
        s.push_back(
            uint8_t(std::clamp(int(centre + depth * std::sin(2 * PI * i / period)), 1, 255)));
    return s;
}

// The role picks the whole recipe; s only varies the treasure and voice cases. Each other case
// returns the same shape for any sound number.
EffectShape Shape(R role, int s) {
    switch (role) {
    case R::gunshot:
        return {60, &noisy, 3, Glide(220, 60, 10)};
    case R::heavyGunshot:
        return {60, &noisy, 2, Glide(250, 50, 14)};
    case R::rapidGunshot:
        return {60, &noisy, 3, Glide(240, 120, 7)};
    case R::knife:
        return {50, &bright, 6, Glide(100, 240, 5) + Glide(240, 120, 4)};
    case R::enemyShot:
        return {55, &noisy, 3, Glide(200, 70, 11)};
    case R::bossShot:
        return {58, &noisy, 2, Glide(230, 60, 16)};
    case R::door:
        return {40, &rumble, 1, Wobble(120, 30, 6, 36)};
    case R::doorClose:
        return {40, &rumble, 1, Wobble(110, 30, 6, 28) + Glide(160, 40, 6)};
    case R::elevator:
        return {
            80, &bell, 4, Glide(80, 240, 40) + Notes({{240, 20}}
                   )
        };
    case R::refused:
        return {
            30, &growl, 2, Notes({{90, 10}, {0, 4}, {80, 12}}
               )
        };
    case R::bump:
        return {5, &rumble, 1, Glide(90, 40, 6)};
    case R::nothing:
        return {
            5, &growl, 2, Notes({{70, 6}}
               )
        };
    case R::pushWall:
        return {70, &rumble, 1, Wobble(70, 20, 9, 90)};
    case R::ammo:
        return {
            40, &bright, 5, Notes({{180, 4}, {0, 3}, {200, 5}}
               )
        };
    case R::health:
        return {
            40, &bell, 4, Notes({{130, 5}, {170, 5}, {210, 10}}
               )
        };
    case R::bigHealth:
        return {
            40, &bell, 4, Notes({{110, 5}, {140, 5}, {170, 5}, {220, 14}}
               )
        };
    case R::treasure:
        return {
            40, &bell, 5 + s % 2, Notes({{150 + s % 4 * 10, 5}, {200, 5}, {240, 12}}
                   )
        };
    case R::key:
        return {
            45, &bell, 6, Notes({{140, 4}, {200, 4}, {140, 4}, {230, 10}}
               )
        };
    case R::weapon:
        return {
            50, &bright, 4, Notes({{120, 6}, {160, 6}, {200, 6}, {240, 16}}
               )
        };
    case R::extraLife:
        return {
            70, &bell, 5, Notes({{130, 6}, {170, 6}, {200, 6}, {170, 6}, {200, 6}, {255, 24}}
               )
        };
    case R::scraps:
        return {30, &growl, 3, Wobble(120, 40, 4, 16)};
    case R::menuMove:
        return {
            10, &pure, 5, Notes({{190, 5}}
               )
        };
    case R::menuStep:
        return {
            10, &pure, 5, Notes({{150, 3}}
               )
        };
    case R::menuChosen:
        return {
            12, &bell, 5, Notes({{160, 4}, {220, 10}}
               )
        };
    case R::menuBack:
        return {
            12, &bell, 5, Notes({{200, 4}, {140, 10}}
               )
        };
    case R::bound:
        return {
            12, &bell, 6, Notes({{120, 4}, {180, 8}}
               )
        };
    case R::tallyTick:
        return {
            10, &pure, 6, Notes({{200, 2}}
               )
        };
    case R::tallyDone:
        return {
            20, &bell, 5, Notes({{140, 6}, {210, 14}}
               )
        };
    case R::tallyZero:
        return {20, &growl, 2, Glide(140, 60, 24)};
    case R::tallyFull:
        return {
            20, &bell, 5, Notes({{160, 6}, {200, 6}, {240, 20}}
               )
        };
    case R::alert:
        return {
            50, &voice, 3, Glide(150, 200, 6) + Notes({{200, 14}}
                   )
        };
    case R::dogAlert:
        return {
            50, &growl, 3, Glide(160, 220, 4) + Notes({{0, 5}}
                   ) + Glide(160, 220, 5)
        };
    case R::bossAlert:
        return {75, &voice, 2, Glide(120, 240, 10) + Wobble(230, 12, 5, 30)};
    case R::bite:
        return {50, &noisy, 4, Glide(200, 100, 5)};
    case R::death:
        return {55, &voice, 3, Glide(230, 70, 30)};
    case R::dogDeath:
        return {55, &growl, 4, Glide(240, 100, 14) + Glide(180, 60, 12)};
    case R::bossDeath:
        return {80, &voice, 2, Wobble(200, 20, 6, 20) + Glide(220, 30, 70)};
    case R::playerDeath:
        return {90, &voice, 2, Glide(200, 40, 60)};
    case R::launch:
        return {60, &noisy, 4, Glide(60, 220, 16)};
    case R::blast:
        return {70, &noisy, 1, Glide(255, 20, 40)};
    case R::needle:
        return {50, &pure, 7, Glide(200, 250, 6)};
    case R::flame:
        return {55, &noisy, 3, Wobble(140, 60, 3, 24)};
    case R::step:
        return {
            40, &rumble, 1, Notes({{100, 4}, {60, 4}}
               )
        };
    case R::breath:
        return {40, &rumble, 2, Wobble(80, 30, 20, 60)};
    case R::yell:
        return {60, &voice, 3, Glide(150, 240, 12) + Glide(240, 160, 16)};
    case R::portal:
        return {90, &bell, 5, Wobble(180, 60, 8, 80)};
    case R::voice:
        break;
    }
    // Voice lines have no tune of their own. The dice, seeded by the sound number, place the start
    // of the glide in 140 to 219 and its end in 80 to 159.
    Dice dice(s * 31 + 7);
    return {45, &voice, 3, Glide(140 + dice.Below(80), 80 + dice.Below(80), 20)};
}

AdLibEffectSource AdLibEffect(R role, int s) {
    EffectShape shape = Shape(role, s);
    AdLibEffectSource e;
    e.priority = shape.priority;
    const Patch& p = *shape.patch;
    // The instrument wants modulator and carrier values side by side for each register, followed
    // by zeros. The order here has to match the fields of the target, as nothing names them.
    e.instrument = {p.mult[0], p.mult[1], p.level[0], p.level[1], p.ad[0], p.ad[1],
                    p.sr[0],   p.sr[1],   p.wave[0],  p.wave[1],  0,       0,
                    0,         0,         0,          0};
    e.block = uint8_t(shape.block);
    e.steps = shape.steps;
    e.steps.push_back(0); // end on a rest, so that no note is left sounding
    return e;
}

// A recording, synthesized: noise bursts for shots, rumbles for doors, a formant voice for cries.
class Recorder {
public:
    // Samples per second. The generators multiply their seconds by it and drop the fraction, so a
    // burst of 0.28 s has 1971 samples.
    static constexpr double rate = 7042;

    explicit Recorder(int seed) : dice_(seed) {}
    // Each generator appends here, so the order of calls is the order in time. Normalise and Bytes
    // work on the whole recording and belong after the last of them.
    std::vector<double> samples;

    // Unit gives 0 up to but not including 1; this spreads it evenly around zero, so the noise has
    // no constant offset.
    double White() { return dice_.Unit() * 2 - 1; }
    void Silence(double seconds) { samples.resize(samples.size() + size_t(seconds * rate), 0); }

    // Noise through a one-pole low pass that opens (bright) and closes as it decays.
    void Burst(double seconds, double decay, double brightness, double volume) {
        // The filter starts from rest in each burst, so nothing carries over from the one before.
        double low = 0;
        for (int i = 0; i < int(seconds * rate); ++i) {
            double t = i / rate;
            // The share of each new noise sample that gets through. At 1 the noise passes
            // unfiltered; the floor of 0.05 keeps the filter from freezing on its last value. A
            // brightness below that, such as the 0.03 of the step, gives the dullest sound from
            // start to end.
            double a = std::clamp(brightness * std::exp(-t * 4), 0.05, 1.0);
            low += a * (White() - low);
            samples.push_back(volume * low * std::exp(-t * decay));
        }
    }
    // A voice: a buzz at a gliding pitch through two vowel formants.
    void Voice(double seconds, double pitchFrom, double pitchTo, double f1, double f2,
               double volume) {
        // The phase is summed sample by sample, so a changing pitch bends the wave without jumps.
        // Each formant needs a state of its own that lasts through the loop; sharing one would mix
        // the two resonances.
        double phase = 0, b1[2] = {}, b2[2] = {};
        int n = int(seconds * rate);
        for (int i = 0; i < n; ++i) {
            double t = double(i) / n;
            // The glide runs in a straight line, and the sine adds a fast tremble of 4 Hz either
            // way.
            double pitch = pitchFrom + (pitchTo - pitchFrom) * t + 4 * std::sin(i * 0.03);
            phase += pitch / rate;
            // The fraction of the phase makes a sawtooth from -1 to 1, rich in overtones for the
            // formants to pick from; the little noise adds breath.
            double buzz = (phase - std::floor(phase)) * 2 - 1 + 0.15 * White();
            double v = Resonate(buzz, f1, b1) + 0.6 * Resonate(buzz, f2, b2);
            // Fades in over the first twelfth and out over the last fifth, so the cry neither
            // starts nor ends with a click. For 0.6 s that is 0.05 s and 0.12 s.
            double env = std::min(1.0, t * 12) * std::min(1.0, (1 - t) * 5);
            samples.push_back(volume * v * env * 0.25);
        }
    }
    void Tone(double seconds, double freqFrom, double freqTo, double decay, double volume) {
        double phase = 0;
        for (int i = 0; i < int(seconds * rate); ++i) {
            double t = i / rate;
            // Here t is in seconds, unlike in Voice, so it is divided by the length to get the
            // progress of the glide.
            phase += (freqFrom + (freqTo - freqFrom) * t / seconds) / rate;
            samples.push_back(volume * std::sin(2 * PI * phase) * std::exp(-t * decay));
        }
    }
    // Raises the recording to the given peak: the voices come out of their formants far quieter
    // than the shots, and would be lost under them.
    void Normalise(double peak) {
        double most = 0;
        for (double v : samples)
            most = std::max(most, std::abs(v));
        // Only raises: a recording already at the peak or above keeps its level, and a silent one
        // is left alone instead of being divided by zero. A loudest sample of 0.15 with a peak of
        // 0.6 makes every sample four times larger.
        if (most > 0 && most < peak)
            for (double& v : samples)
                v *= peak / most;
    }
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out;
        // Unsigned bytes with silence at 128: 0.5 becomes 188 and -0.5 becomes 68. Values beyond
        // about 1.06 are clipped at 255 or 1, which avoids the wrap-around a bare cast could
        // cause.
        for (double v : samples)
            out.push_back(uint8_t(std::clamp(int(128 + v * 120), 1, 255)));
        return out;
    }

private:
    // A two-pole resonator that boosts frequencies near f. The caller keeps the last two outputs
    // in state; r below 1 makes the ringing die away, and a larger r would make the peak narrower.
    // The factor 1 - r takes back part of the gain. Formants must stay below half the sample rate,
    // 3521 Hz.
    static double Resonate(double x, double f, double state[2]) {
        double r = 0.94, w = 2 * PI * f / rate;
        double y = x + 2 * r * std::cos(w) * state[0] - r * r * state[1];
        // The older output has to be moved before the new one overwrites it.
        state[1] = state[0];
        state[0] = y;
        return y * (1 - r);
    }
    Dice dice_;
};

std::vector<uint8_t> Record(R role, int s) {
    // Seeding with the sound number gives two sounds of the same role different noise.
    Recorder r(4000 + s);
    switch (role) {
    case R::gunshot:
    case R::enemyShot:
        r.Burst(0.28, 14, 0.9, 1.0);
        break;
    case R::heavyGunshot:
        r.Burst(0.4, 9, 0.8, 1.0);
        break;
    case R::rapidGunshot:
        r.Burst(0.18, 20, 1.0, 1.0);
        break;
    case R::bossShot:
        r.Burst(0.45, 7, 0.7, 1.0);
        break;
    case R::door:
    case R::doorClose:
        // A long dull slide, then a short bright knock as the door stops; closing knocks twice as
        // hard as opening.
        r.Burst(0.5, 1.5, 0.08, 0.9);
        r.Burst(0.12, 25, 0.5, role == R::doorClose ? 1.0 : 0.5);
        break;
    case R::elevator:
        r.Tone(0.6, 300, 600, 2, 0.6);
        break;
    case R::pushWall:
        r.Burst(0.9, 0.8, 0.05, 0.9);
        break;
    case R::dogAlert:
        // Two barks with a pause after each, 0.4 s in all.
        for (int i = 0; i < 2; ++i) {
            r.Voice(0.12, 420, 300, 900, 1800, 1.2);
            r.Silence(0.08);
        }
        break;
    case R::dogDeath:
        r.Voice(0.5, 500, 200, 900, 2000, 1.0);
        break;
    case R::bite:
        r.Burst(0.1, 30, 1.0, 1.0);
        break;
    case R::alert:
        r.Voice(0.35, 180, 230, 700, 1200, 1.2);
        break;
    case R::bossAlert: // each master has a voice of his own
        // The remainders by 5, 3 and 4 share no factor, so 60 sound numbers in a row get different
        // mixes. Sound 7 glides from 128 to 180 Hz with its first formant at 680 Hz.
        r.Voice(0.7, 100 + s % 5 * 14, 160 + s % 3 * 20, 560 + s % 4 * 40, 1000, 1.3);
        break;
    case R::step: // a heavy tread: a dull thud, twice
        for (int i = 0; i < 2; ++i) {
            r.Burst(0.16, 16, 0.03, 1.0);
            r.Silence(0.05);
        }
        break;
    case R::death:
        // Falls to 90 Hz in each case, while start pitch and formant vary over fifteen mixes:
        // sound 22 starts at 250 Hz with a formant at 730 Hz.
        r.Voice(0.6, 220 + s % 5 * 15, 90, 650 + s % 3 * 80, 1100, 1.1);
        break;
    case R::bossDeath:
        r.Voice(1.2, 140 + s % 5 * 12, 45 + s % 3 * 8, 480 + s % 4 * 40, 900, 1.3);
        break;
    case R::yell:
        r.Voice(0.5, 200, 320, 750, 1300, 1.2);
        break;
    case R::scraps:
        r.Burst(0.3, 6, 0.15, 0.7);
        break;
    case R::launch:
        r.Burst(0.5, 3, 0.3, 0.8);
        break;
    case R::blast:
        r.Burst(0.9, 3, 0.6, 1.0);
        break;
    case R::flame:
        r.Burst(0.6, 2, 0.4, 0.7);
        break;
    case R::weapon:
        r.Tone(0.4, 400, 800, 4, 0.6);
        break;
    case R::portal:
        r.Tone(1.0, 200, 900, 1, 0.6);
        break;
    // Roles without a case above, voice among them, get a short falling cry, so a recording never
    // comes out empty.
    default:
        r.Voice(0.4, 200, 150, 700, 1200, 1.0);
        break;
    }
    // The level is raised while the samples are still doubles; doing it after the rounding to
    // bytes would magnify the rounding error too.
    r.Normalise(0.6);
    return r.Bytes();
}

} // namespace

AudioPlan MakeAudioPlan(bool first) {
    AudioPlan plan;
    plan.firstEdition = first;
    AudioRoles roles = first ? MakeAudioRoles<1>() : MakeAudioRoles<2>();
    plan.roles = roles.sounds;
    plan.songs = roles.songs;
    // The counts come from the tables themselves, so loops up to them stay within roles and songs.
    plan.soundCount = int(plan.roles.size());
    plan.musicCount = int(plan.songs.size());
    if (first)
        plan.recordingSounds.assign(std::begin(firstRecordings), std::end(firstRecordings));
    else
        plan.recordingSounds.assign(std::begin(secondRecordings), std::end(secondRecordings));
    return plan;
}

// Defined in songs.cpp. The signature must be the same in both places, or the program will not
// link.
std::vector<std::vector<uint8_t>> BuildSongs(const AudioPlan& plan);

// The place in the result is the chunk number, so the sets must stay in this order. With 80
// sounds, sound 5 is at 5 for the speaker, 85 for the AdLib and 165 in the third set, and the
// songs start at 240.
std::vector<std::vector<uint8_t>> BuildAudioChunks(const AudioPlan& plan) {
    std::vector<std::vector<uint8_t>> chunks;
    std::vector<AdLibEffectSource> effects;
    for (int s = 0; s < plan.soundCount; ++s)
        effects.push_back(AdLibEffect(plan.roles[s], s));
    // The speaker versions follow the same tune in the speaker's own step values.
    for (const auto& e : effects) {
        std::vector<uint8_t> speaker;
        // The speaker's values run the other way, a larger one being a lower pitch, hence the
        // subtraction: 240 becomes 35 and 60 becomes 215. A byte below 20 would pass 255 and is
        // clamped. Rests stay 0, so the closing rest of each effect also silences the speaker.
        for (uint8_t step : e.steps)
            speaker.push_back(step ? uint8_t(std::clamp(255 - step + 20, 1, 255)) : 0);
        chunks.push_back(PCSpeakerEffectBytes(e.priority, speaker));
    }
    for (const auto& e : effects)
        chunks.push_back(AdLibEffectBytes(e));
    // The third set is never read; it repeats the speaker effects so that the file stays whole.
    for (int s = 0; s < plan.soundCount; ++s)
        chunks.push_back(chunks[s]);
    for (auto& song : BuildSongs(plan))
        chunks.push_back(std::move(song));
    return chunks;
}

// Neither lookup is checked: digi must be a valid position in recordingSounds, and the plan must
// come from MakeAudioPlan so that its table and roles belong to the same edition.
std::vector<uint8_t> BuildRecording(const AudioPlan& plan, int digi) {
    int s = plan.recordingSounds[digi];
    return Record(plan.roles[s], s);
}
