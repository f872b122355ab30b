#include "sound/opl2.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Levels are attenuations counted in units of 3/32 dB: a total-level step is 8 units, a
// sustain-level step 32, and 1024 units (96 dB) is silence.
constexpr double DB_PER_UNIT = 3.0 / 32.0;
constexpr int SILENT = 1024;
constexpr float SILENT_ENVELOPE = 1024.0f;

constexpr int WAVE_BITS = 10;
constexpr int WAVE_SIZE = 1 << WAVE_BITS;
constexpr int PHASE_SHIFT = 32 - WAVE_BITS; // the top bits of a 32-bit phase index the wave
constexpr double FULL_LEVEL = 4090.0;       // one operator's peak at 0 dB

// The times of rate 1 without key scaling; each higher rate halves them.
constexpr double ATTACK_MS_AT_RATE_1 = 2826.0;
constexpr double DECAY_MS_AT_RATE_1 = 39280.0; // for the whole 96 dB
// The attack's curve: its level falls like e^-t toward a little below 0 dB, so that it starts fast
// from silence and eases into the peak, reaching it in the attack time.
constexpr double ATTACK_CURVE = 4.0;

constexpr double TREMOLO_HZ = 3.7;
constexpr double VIBRATO_HZ = 6.1;
constexpr double TREMOLO_DB[2] = {1.0, 4.8};
constexpr double VIBRATO_CENTS[2] = {7.0, 14.0};

// Frequency multiples by the register's field, in halves.
constexpr int MULTIPLE_HALVES[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};
constexpr double KEY_SCALE_DB_PER_OCTAVE[4] = {0.0, 3.0, 1.5, 6.0};

// Register offsets 0x00..0x15 of the operator registers name these (voice, operator) pairs; -1 is
// no operator.
constexpr int OPERATOR_VOICE[0x16] = {0, 1, 2, 0,  1,  2, -1, -1, 3, 4, 5,
                                      3, 4, 5, -1, -1, 6, 7,  8,  6, 7, 8};
constexpr int OPERATOR_SLOT[0x16] = {0, 0, 0, 1,  1,  1, -1, -1, 0, 0, 0,
                                     1, 1, 1, -1, -1, 0, 0,  0,  1, 1, 1};

enum class Stage : uint8_t { Attack, Decay, Sustain, Release, Off };

// Why an operator is keyed: by its voice's key-on bit, or by its rhythm instrument's bit.
constexpr uint8_t KEY_VOICE = 1;
constexpr uint8_t KEY_RHYTHM = 2;

struct Operator {
    // Register fields.
    bool tremolo = false;
    bool vibrato = false;
    bool sustained = false;
    bool keyScaleRate = false;
    uint8_t multiple = 0;
    uint8_t keyScaleLevel = 0;
    uint8_t totalLevel = 0;
    uint8_t attackRate = 0;
    uint8_t decayRate = 0;
    uint8_t sustainLevel = 0;
    uint8_t releaseRate = 0;
    uint8_t waveform = 0;

    // Derived from the fields and the voice's pitch.
    uint32_t increment = 0;     // phase step per output frame
    uint32_t chipIncrement = 0; // phase step per step of the chip, for the rhythm section
    int fixedAttenuation = 0;
    float attackFactor = 0, attackStep = 0; // attack: level -= level * factor + step
    float decayStep = 0, releaseStep = 0;
    float sustainEnvelope = 0;
    bool attackImmediate = false;

    // Running state.
    uint32_t phase = 0;
    float envelope = SILENT_ENVELOPE;
    Stage stage = Stage::Off;
    uint8_t keys = 0;
};

struct Voice {
    std::array<Operator, 2> op; // modulator, carrier
    int fnumber = 0;
    int block = 0;
    bool keyOn = false;
    int feedback = 0;
    bool additive = false;
    int history[2] = {0, 0}; // the modulator's last two outputs, for feedback
};

struct Chip {
    bool created = false;
    double rate = 0;
    double chipRate = 0;            // clock / 72
    uint64_t chipStepsPerFrame = 0; // in 1/2^32 of a step
    uint64_t chipStepFraction = 0;  // of the step under way, in 1/2^32
    // The hi-hat, snare and cymbal's last average, held through a frame in which the chip takes
    // no step (at output rates above its own).
    int twoValuedInstruments = 0;
    bool waveformSelect = false;
    bool noteSelect = false;
    bool deepTremolo = false;
    bool deepVibrato = false;
    bool rhythm = false;
    uint8_t rhythmKeys = 0;
    std::array<Voice, 9> voice;
    uint32_t tremoloPhase = 0, tremoloIncrement = 0;
    uint32_t vibratoPhase = 0, vibratoIncrement = 0;
    uint32_t noise = 1;
};

Chip chip;

struct Tables {
    std::array<std::array<int16_t, WAVE_SIZE>, 4> wave{};
    std::array<uint32_t, SILENT> gain{}; // attenuation unit -> linear gain in 1/65536
};

Tables BuildTables() {
    Tables t;
    for (int i = 0; i < WAVE_SIZE; ++i) {
        const double s = std::sin(2.0 * M_PI * (i + 0.5) / WAVE_SIZE);
        const auto full = static_cast<int16_t>(std::lround(s * FULL_LEVEL));
        const auto rectified = static_cast<int16_t>(std::abs(full));
        const bool firstHalf = i < WAVE_SIZE / 2;
        const bool oddQuarter = (i / (WAVE_SIZE / 4)) % 2 == 0;
        t.wave[0][i] = full;
        t.wave[1][i] = firstHalf ? full : int16_t{0};
        t.wave[2][i] = rectified;
        t.wave[3][i] = oddQuarter ? rectified : int16_t{0};
    }
    for (int u = 0; u < SILENT; ++u)
        t.gain[u] =
            static_cast<uint32_t>(std::lround(65536.0 * std::pow(10.0, -u * DB_PER_UNIT / 20.0)));
    return t;
}

const Tables tables = BuildTables();

// How many times faster than rate 1 an effective rate of 4 * rate + key offset runs: doubling per
// rate, with the key offset's quarters in between.
double RateSpeed(int rate, int keyOffset) {
    const int effective = std::min(4 * rate + keyOffset, 63);
    return std::ldexp((4 + (effective & 3)) / 4.0, (effective >> 2) - 1);
}

int KeyOffset(const Chip& c, const Voice& v, const Operator& op) {
    const int noteBit = c.noteSelect ? (v.fnumber >> 8) & 1 : (v.fnumber >> 9) & 1;
    const int offset = v.block * 2 + noteBit;
    return op.keyScaleRate ? offset : offset >> 2;
}

float StepPerFrame(double msAtRate1, int rate, int keyOffset) {
    if (rate == 0)
        return 0.0f;
    const double frames = msAtRate1 / RateSpeed(rate, keyOffset) * chip.rate / 1000.0;
    return static_cast<float>(SILENT / std::max(frames, 1.0));
}

void Refresh(Voice& v, Operator& op) {
    const double hz = v.fnumber * chip.chipRate * std::ldexp(1.0, v.block - 20) *
                      MULTIPLE_HALVES[op.multiple] / 2.0;
    op.increment = static_cast<uint32_t>(std::fmod(hz / chip.rate, 1.0) * 4294967296.0);
    op.chipIncrement = static_cast<uint32_t>(std::fmod(hz / chip.chipRate, 1.0) * 4294967296.0);

    double keyScaleDb = 0;
    if (op.keyScaleLevel != 0 && v.fnumber > 0) {
        const double octaves = std::max(0.0, v.block + std::log2(v.fnumber / 1024.0) + 1.0);
        keyScaleDb = octaves * KEY_SCALE_DB_PER_OCTAVE[op.keyScaleLevel];
    }
    op.fixedAttenuation = op.totalLevel * 8 + static_cast<int>(keyScaleDb / DB_PER_UNIT);

    const int keyOffset = KeyOffset(chip, v, op);
    op.attackImmediate = op.attackRate == 15;
    op.attackFactor = 0;
    op.attackStep = 0;
    if (op.attackRate != 0 && !op.attackImmediate) {
        const double frames =
            ATTACK_MS_AT_RATE_1 / RateSpeed(op.attackRate, keyOffset) * chip.rate / 1000.0;
        const double factor = ATTACK_CURVE / std::max(frames, 1.0);
        op.attackFactor = static_cast<float>(std::min(factor, 1.0));
        op.attackStep = static_cast<float>(factor * SILENT / std::expm1(ATTACK_CURVE));
    }
    op.decayStep = StepPerFrame(DECAY_MS_AT_RATE_1, op.decayRate, keyOffset);
    op.releaseStep = StepPerFrame(DECAY_MS_AT_RATE_1, op.releaseRate, keyOffset);
    op.sustainEnvelope = op.sustainLevel == 15 ? 992.0f : op.sustainLevel * 32.0f;
}

void RefreshVoice(Voice& v) {
    Refresh(v, v.op[0]);
    Refresh(v, v.op[1]);
}

void ReachPeak(Operator& op) {
    op.envelope = 0;
    op.stage = Stage::Decay;
}

void SetKey(Operator& op, uint8_t source, bool on) {
    const uint8_t before = op.keys;
    op.keys = on ? before | source : before & ~source;
    if (before == 0 && op.keys != 0) {
        op.phase = 0;
        if (op.attackImmediate)
            ReachPeak(op);
        else
            op.stage = Stage::Attack;
    } else if (before != 0 && op.keys == 0) {
        op.stage = Stage::Release;
    }
}

// The rhythm bits key these operators: bass drum both of voice 6, hi-hat and snare voice 7, tom-tom
// and cymbal voice 8.
void ApplyRhythmKeys() {
    const uint8_t k = chip.rhythm ? chip.rhythmKeys : 0;
    SetKey(chip.voice[6].op[0], KEY_RHYTHM, k & 0x10);
    SetKey(chip.voice[6].op[1], KEY_RHYTHM, k & 0x10);
    SetKey(chip.voice[7].op[0], KEY_RHYTHM, k & 0x01);
    SetKey(chip.voice[7].op[1], KEY_RHYTHM, k & 0x08);
    SetKey(chip.voice[8].op[0], KEY_RHYTHM, k & 0x04);
    SetKey(chip.voice[8].op[1], KEY_RHYTHM, k & 0x02);
}

void WriteOperator(int offset, int reg, int value) {
    if (offset >= 0x16 || OPERATOR_VOICE[offset] < 0)
        return;
    Voice& v = chip.voice[OPERATOR_VOICE[offset]];
    Operator& op = v.op[OPERATOR_SLOT[offset]];
    switch (reg & 0xE0) {
    case 0x20:
        op.tremolo = value & 0x80;
        op.vibrato = value & 0x40;
        op.sustained = value & 0x20;
        op.keyScaleRate = value & 0x10;
        op.multiple = value & 0x0F;
        break;
    case 0x40:
        op.keyScaleLevel = (value >> 6) & 3;
        op.totalLevel = value & 0x3F;
        break;
    case 0x60:
        op.attackRate = (value >> 4) & 0x0F;
        op.decayRate = value & 0x0F;
        break;
    case 0x80:
        op.sustainLevel = (value >> 4) & 0x0F;
        op.releaseRate = value & 0x0F;
        break;
    case 0xE0:
        op.waveform = value & 3;
        break;
    }
    Refresh(v, op);
    // A new attack rate takes over the attack under way: rate 15 ends it at once.
    if (op.stage == Stage::Attack && op.attackImmediate)
        ReachPeak(op);
}

void WriteVoice(int reg, int value) {
    const int n = reg & 0x0F;
    if (n >= 9)
        return;
    Voice& v = chip.voice[n];
    switch (reg & 0xF0) {
    case 0xA0:
        v.fnumber = (v.fnumber & 0x300) | value;
        RefreshVoice(v);
        break;
    case 0xB0: {
        v.fnumber = (v.fnumber & 0xFF) | ((value & 3) << 8);
        v.block = (value >> 2) & 7;
        RefreshVoice(v);
        const bool on = value & 0x20;
        v.keyOn = on;
        SetKey(v.op[0], KEY_VOICE, on);
        SetKey(v.op[1], KEY_VOICE, on);
        break;
    }
    case 0xC0:
        v.feedback = (value >> 1) & 7;
        v.additive = value & 1;
        break;
    }
}

void StepEnvelope(Operator& op) {
    switch (op.stage) {
    case Stage::Attack:
        op.envelope -= op.envelope * op.attackFactor + op.attackStep;
        if (op.envelope <= 0) {
            op.envelope = 0;
            op.stage = Stage::Decay;
        }
        break;
    case Stage::Decay:
        op.envelope += op.decayStep;
        if (op.envelope >= op.sustainEnvelope) {
            op.envelope = op.sustainEnvelope;
            op.stage = Stage::Sustain;
        }
        break;
    case Stage::Sustain:
        if (op.sustained)
            break;
        [[fallthrough]]; // a percussive sound goes on decaying at its release rate
    case Stage::Release:
        op.envelope += op.releaseStep;
        if (op.envelope >= SILENT_ENVELOPE) {
            op.envelope = SILENT_ENVELOPE;
            op.stage = Stage::Off;
        }
        break;
    case Stage::Off:
        break;
    }
}

// What changes from frame to frame for every operator alike.
struct Frame {
    int tremolo;      // attenuation units
    int32_t vibrato;  // pitch change in 1/65536 of the increment
    int waveformMask; // 3 with waveform selection on, else 0
};

uint32_t WithVibrato(const Operator& op, const Frame& f, uint32_t increment) {
    if (!op.vibrato)
        return increment;
    return increment + static_cast<uint32_t>((static_cast<int64_t>(increment) * f.vibrato) >> 16);
}

int Attenuation(const Operator& op, const Frame& f) {
    return op.fixedAttenuation + static_cast<int>(op.envelope) + (op.tremolo ? f.tremolo : 0);
}

int Sample(const Operator& op, const Frame& f, int waveIndex, int attenuation) {
    if (attenuation >= SILENT)
        return 0;
    const int16_t w = tables.wave[op.waveform & f.waveformMask][waveIndex & (WAVE_SIZE - 1)];
    return (w * static_cast<int64_t>(tables.gain[attenuation])) >> 16;
}

// One operator at its own phase, moved by `modulation` (in wave steps: 1024 a cycle).
int Output(const Operator& op, const Frame& f, int modulation) {
    const int att = Attenuation(op, f);
    if (att >= SILENT)
        return 0;
    return Sample(op, f, static_cast<int>(op.phase >> PHASE_SHIFT) + modulation, att);
}

int VoiceOutput(Voice& v, const Frame& f) {
    const int fb = v.feedback ? (v.history[0] + v.history[1]) >> (9 - v.feedback) : 0;
    const int m = Output(v.op[0], f, fb);
    v.history[1] = v.history[0];
    v.history[0] = m;
    if (v.additive)
        return m + Output(v.op[1], f, 0);
    return Output(v.op[1], f, m);
}

bool PhaseBit(uint32_t phase, int bit) {
    return (phase >> bit) & 1;
}

void StepNoise() {
    const uint32_t bit = (chip.noise ^ (chip.noise >> 14)) & 1;
    chip.noise = (chip.noise >> 1) | (bit << 22);
}

// In rhythm mode the hi-hat's operator and the cymbal's move their phases at the chip's steps.
bool SteppedByTheChip(const Operator& op) {
    return chip.rhythm && (&op == &chip.voice[7].op[0] || &op == &chip.voice[8].op[1]);
}

// An operator sounding a two-valued signal: its waveform's positive or its negative peak.
struct TwoValues {
    int high, low;
};

TwoValues Peaks(const Operator& op, const Frame& f) {
    const int att = Attenuation(op, f);
    return {Sample(op, f, WAVE_SIZE / 4, att), Sample(op, f, 3 * WAVE_SIZE / 4, att)};
}

// The hi-hat, the snare and the cymbal, averaged over the chip's steps that fall in this output
// frame. The hi-hat and the cymbal ring the square waves of the hi-hat's and the cymbal's pitches
// against each other for a metallic tone; the hi-hat and the snare are roughened by noise.
int TwoValuedInstruments(const Frame& f) {
    chip.chipStepFraction += chip.chipStepsPerFrame;
    const auto steps = static_cast<int>(chip.chipStepFraction >> 32);
    chip.chipStepFraction &= 0xFFFFFFFFu;
    if (steps == 0)
        return chip.twoValuedInstruments;
    Operator& hiHatOp = chip.voice[7].op[0];
    Operator& cymbalOp = chip.voice[8].op[1];
    const TwoValues hiHat = Peaks(hiHatOp, f);
    const TwoValues snare = Peaks(chip.voice[7].op[1], f);
    const TwoValues cymbal = Peaks(cymbalOp, f);
    const uint32_t hiHatStep = WithVibrato(hiHatOp, f, hiHatOp.chipIncrement);
    const uint32_t cymbalStep = WithVibrato(cymbalOp, f, cymbalOp.chipIncrement);
    int sum = 0;
    for (int i = 0; i < steps; ++i) {
        const bool noise = chip.noise & 1;
        const bool metallic = PhaseBit(hiHatOp.phase, 31) != PhaseBit(cymbalOp.phase, 31);
        sum += metallic != noise ? hiHat.high : hiHat.low;
        sum += PhaseBit(hiHatOp.phase, 30) != noise ? snare.high : snare.low;
        sum += metallic ? cymbal.high : cymbal.low;
        StepNoise();
        hiHatOp.phase += hiHatStep;
        cymbalOp.phase += cymbalStep;
    }
    chip.twoValuedInstruments = sum / steps;
    return chip.twoValuedInstruments;
}

// The five rhythm instruments replace voices 6 to 8.
int RhythmOutput(const Frame& f) {
    Voice& bass = chip.voice[6];
    // With the additive connection the bass drum sounds its carrier alone.
    const int bassDrum = bass.additive ? Output(bass.op[1], f, 0) : VoiceOutput(bass, f);
    const int tomTom = Output(chip.voice[8].op[0], f, 0);
    return 2 * (bassDrum + tomTom + TwoValuedInstruments(f));
}

Frame NextFrame() {
    Frame f{};
    // Triangles: 0..1 for tremolo, -1..1 for vibrato.
    const double t = chip.tremoloPhase / 4294967296.0;
    const double tri = t < 0.5 ? 2 * t : 2 - 2 * t;
    f.tremolo = static_cast<int>(tri * TREMOLO_DB[chip.deepTremolo] / DB_PER_UNIT);
    const double p = chip.vibratoPhase / 4294967296.0;
    const double wave = p < 0.25 ? 4 * p : (p < 0.75 ? 2 - 4 * p : 4 * p - 4);
    const double cents = wave * VIBRATO_CENTS[chip.deepVibrato];
    // 2^(c/1200) - 1 is c ln2 / 1200 to within a tenth of a cent at these depths.
    f.vibrato = static_cast<int32_t>(cents * (M_LN2 / 1200.0) * 65536.0);
    f.waveformMask = chip.waveformSelect ? 3 : 0;
    chip.tremoloPhase += chip.tremoloIncrement;
    chip.vibratoPhase += chip.vibratoIncrement;
    return f;
}

} // namespace

int YM3812Init(int count, int clock, int rate) {
    if (count != 1 || clock <= 0 || rate <= 0)
        return 1;
    chip = Chip{};
    chip.rate = rate;
    chip.chipRate = clock / 72.0;
    chip.chipStepsPerFrame = static_cast<uint64_t>(chip.chipRate / rate * 4294967296.0);
    chip.tremoloIncrement = static_cast<uint32_t>(TREMOLO_HZ / rate * 4294967296.0);
    chip.vibratoIncrement = static_cast<uint32_t>(VIBRATO_HZ / rate * 4294967296.0);
    for (Voice& v : chip.voice)
        RefreshVoice(v);
    chip.created = true;
    return 0;
}

int YM3812Write(int chipNumber, int reg, int value) {
    if (chipNumber != 0 || !chip.created)
        return 0;
    reg &= 0xFF;
    value &= 0xFF;
    if (reg == 0x01) {
        chip.waveformSelect = value & 0x20;
    } else if (reg == 0x08) {
        chip.noteSelect = value & 0x40;
        for (Voice& v : chip.voice)
            RefreshVoice(v);
    } else if (reg == 0xBD) {
        chip.deepTremolo = value & 0x80;
        chip.deepVibrato = value & 0x40;
        chip.rhythm = value & 0x20;
        chip.rhythmKeys = value & 0x1F;
        ApplyRhythmKeys();
    } else if (reg >= 0x20 && reg < 0xA0) {
        WriteOperator(reg & 0x1F, reg, value);
    } else if (reg >= 0xE0) {
        WriteOperator(reg - 0xE0, reg, value);
    } else if (reg >= 0xA0 && reg < 0xD0) {
        WriteVoice(reg, value);
    }
    return 0;
}

void YM3812UpdateOne(int chipNumber, int16_t* buffer, int frames) {
    if (chipNumber != 0 || !chip.created) {
        std::fill(buffer, buffer + 2 * frames, int16_t{0});
        return;
    }
    const int melodic = chip.rhythm ? 6 : 9;
    for (int i = 0; i < frames; ++i) {
        const Frame f = NextFrame();
        int sum = 0;
        for (int n = 0; n < melodic; ++n)
            sum += VoiceOutput(chip.voice[n], f);
        if (chip.rhythm)
            sum += RhythmOutput(f);
        for (Voice& v : chip.voice) {
            for (Operator& op : v.op) {
                if (!SteppedByTheChip(op))
                    op.phase += WithVibrato(op, f, op.increment);
                StepEnvelope(op);
            }
        }
        const auto out = static_cast<int16_t>(std::clamp(sum * 4, -32768, 32767));
        buffer[2 * i] = out;
        buffer[2 * i + 1] = out;
    }
}
