#include "audio.h"

#include "random.h"

#include <encoders/audio_files.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979;

// The digitized-sound maps: the sound played by each recording.
constexpr int firstRecordings[] = {21, 41, 19, 18, 26, 24, 11, 51, 55, 50, 59, 60, 29, 22, 16, 46,
                                   10, 52, 53, 54, 56, 58, 61, 62, 63, 64, 65, 66, 67, 68, 40, 70,
                                   72, 57, 73, 74, 79, 80, 81, 75, 76, 77, 78, 82, 83, 84};
constexpr int secondRecordings[] = {21, 41, 19, 18, 26, 24, 11, 51, 59, 60, 29, 22, 16, 46,
                                    10, 52, 56, 58, 61, 66, 67, 68, 40, 50, 53, 57, 54, 55,
                                    63, 70, 71, 72, 73, 74, 75, 76, 65, 77, 38, 79};

// What a sound is for decides how it sounds.
enum class Role {
    shot,
    heavyShot,
    knife,
    door,
    pickup,
    alarm,
    death,
    pain,
    bump,
    menu,
    tally,
    secret,
    bark,
    boss,
    whoosh,
    yell
};

Role RoleOf(int s, bool first) {
    switch (s) {
    case 11:
    case 24:
    case 26:
        return s == 11 ? Role::heavyShot : Role::shot;
    case 23:
        return Role::knife;
    case 18:
    case 19:
        return Role::door;
    case 0:
    case 20:
        return Role::bump;
    case 4:
    case 5:
    case 6:
    case 28:
    case 32:
    case 39:
        return Role::menu;
    case 42:
    case 43:
    case 47:
    case 48:
        return Role::tally;
    case 46:
        return Role::secret;
    case 40:
        return Role::door;
    case 9:
        return Role::death;
    case 41:
        return Role::bark;
    default:
        break;
    }
    if ((s >= 30 && s <= 38) || (s >= 12 && s <= 17))
        return Role::pickup;
    if (s == 1 || s == 2 || s == 3 || s == 7 || s == 8)
        return Role::alarm;
    if (s >= 25 && s <= 29)
        return Role::death;
    if (s == 21 || s == 22 || s == 10 || s == 44 || s == 45)
        return Role::pain;
    if (s >= 49 && s <= 61)
        return first ? Role::death : Role::boss;
    if (s >= 62 && s <= 72)
        return Role::boss;
    return s % 2 ? Role::whoosh : Role::yell;
}

AdLibEffectSource AdLibEffect(int s, bool first) {
    AdLibEffectSource e;
    Role role = RoleOf(s, first);
    Dice dice(s * 97 + 3);
    e.priority = uint16_t(role == Role::menu || role == Role::bump ? 10 : 30 + s % 40);
    // modulator/carrier: multiple, level, attack-decay, sustain-release, waveform.
    std::array<uint8_t, 16> inst{};
    auto setInst = [&](uint8_t mm, uint8_t cm, uint8_t ml, uint8_t cl, uint8_t mad, uint8_t cad,
                       uint8_t msr, uint8_t csr, uint8_t mw, uint8_t cw) {
        inst = {mm, cm, ml, cl, mad, cad, msr, csr, mw, cw, 0, 0, 0, 0, 0, 0};
    };
    std::vector<uint8_t> steps;
    int block = 4;
    switch (role) {
    case Role::shot:
    case Role::heavyShot:
        setInst(0x0F, 0x01, 0x00, 0x00, 0xF8, 0xF6, 0x0F, 0x0F, 0, 0);
        for (int i = 0; i < (role == Role::heavyShot ? 8 : 5); ++i)
            steps.push_back(uint8_t(250 - i * 28));
        block = 2;
        break;
    case Role::knife:
        setInst(0x0F, 0x02, 0x10, 0x00, 0xF8, 0xF8, 0x0F, 0x0F, 0, 0);
        steps = {200, 160, 120};
        block = 5;
        break;
    case Role::door:
        setInst(0x01, 0x01, 0x20, 0x00, 0xA6, 0xA6, 0x44, 0x44, 0, 0);
        for (int i = 0; i < 14; ++i)
            steps.push_back(uint8_t(60 + i * 6 + (i % 2) * 10));
        block = 2;
        break;
    case Role::pickup:
        setInst(0x01, 0x02, 0x18, 0x00, 0xF4, 0xF4, 0x34, 0x34, 0, 1);
        steps = {130, 0, 160, 0, 200, 200, 0};
        block = 5;
        break;
    case Role::alarm:
        setInst(0x02, 0x01, 0x12, 0x00, 0xF2, 0xF2, 0x24, 0x24, 0, 0);
        for (int i = 0; i < 12; ++i)
            steps.push_back(uint8_t(i % 4 < 2 ? 220 : 170));
        block = 4;
        break;
    case Role::death:
        setInst(0x01, 0x01, 0x14, 0x00, 0xF3, 0xF3, 0x26, 0x26, 0, 0);
        for (int i = 0; i < 20; ++i)
            steps.push_back(uint8_t(240 - i * 10));
        block = 3;
        break;
    case Role::pain:
        setInst(0x03, 0x01, 0x14, 0x00, 0xF5, 0xF5, 0x26, 0x26, 0, 0);
        steps = {220, 240, 200, 160};
        block = 3;
        break;
    case Role::bump:
        setInst(0x01, 0x01, 0x20, 0x00, 0xF8, 0xF8, 0x4F, 0x4F, 0, 0);
        steps = {80, 60};
        block = 1;
        break;
    case Role::menu:
        setInst(0x01, 0x01, 0x1A, 0x00, 0xF6, 0xF6, 0x45, 0x45, 0, 0);
        steps = {uint8_t(120 + (s * 23) % 120), uint8_t(130 + (s * 23) % 120)};
        block = 5;
        break;
    case Role::tally:
        setInst(0x01, 0x04, 0x1A, 0x00, 0xF6, 0xF6, 0x45, 0x45, 0, 0);
        steps = s == 42 ? std::vector<uint8_t>{200} : std::vector<uint8_t>{150, 180, 220, 240, 0};
        block = 5;
        break;
    case Role::secret:
        setInst(0x01, 0x01, 0x16, 0x00, 0x82, 0x82, 0x24, 0x24, 0, 0);
        for (int i = 0; i < 30; ++i)
            steps.push_back(uint8_t(40 + (i % 5) * 4));
        block = 2;
        break;
    case Role::bark:
        setInst(0x02, 0x01, 0x10, 0x00, 0xF7, 0xF7, 0x3F, 0x3F, 0, 0);
        steps = {150, 180, 0, 150, 180};
        block = 3;
        break;
    default:
        setInst(uint8_t(1 + dice.Below(3)), 1, 0x14, 0x00, 0xF4, 0xF4, 0x35, 0x35, 0, 0);
        for (int i = 0; i < 10; ++i)
            steps.push_back(uint8_t(100 + dice.Below(140)));
        block = 3;
        break;
    }
    e.instrument = inst;
    e.block = uint8_t(block);
    e.steps = steps;
    return e;
}

} // namespace

AudioPlan MakeAudioPlan(bool first) {
    AudioPlan plan;
    plan.firstEdition = first;
    plan.soundCount = first ? 87 : 81;
    plan.musicCount = first ? 27 : 24;
    if (first)
        plan.recordingSounds.assign(std::begin(firstRecordings), std::end(firstRecordings));
    else
        plan.recordingSounds.assign(std::begin(secondRecordings), std::end(secondRecordings));
    return plan;
}

std::vector<std::vector<uint8_t>> BuildSongs(const AudioPlan& plan);

std::vector<std::vector<uint8_t>> BuildAudioChunks(const AudioPlan& plan) {
    std::vector<std::vector<uint8_t>> chunks;
    for (int s = 0; s < plan.soundCount; ++s) {
        AdLibEffectSource e = AdLibEffect(s, plan.firstEdition);
        std::vector<uint8_t> speaker;
        for (uint8_t step : e.steps)
            speaker.push_back(step ? uint8_t(step / 2 + 20) : 0);
        chunks.push_back(PCSpeakerEffectBytes(e.priority, speaker));
    }
    for (int s = 0; s < plan.soundCount; ++s)
        chunks.push_back(AdLibEffectBytes(AdLibEffect(s, plan.firstEdition)));
    // The third set is never read; it repeats the speaker effects so that the file stays whole.
    for (int s = 0; s < plan.soundCount; ++s)
        chunks.push_back(chunks[s]);
    for (auto& song : BuildSongs(plan))
        chunks.push_back(std::move(song));
    return chunks;
}

std::vector<uint8_t> BuildRecording(const AudioPlan& plan, int digi) {
    int s = plan.recordingSounds[digi];
    Role role = RoleOf(s, plan.firstEdition);
    Dice dice(1234 + digi);
    constexpr double rate = 7042;
    double seconds = role == Role::shot || role == Role::heavyShot ? 0.35
                     : role == Role::door                          ? 0.6
                     : role == Role::death                         ? 0.9
                                                                   : 0.5;
    int n = int(seconds * rate);
    std::vector<uint8_t> out(n);
    double phase = 0, noise = 0;
    for (int i = 0; i < n; ++i) {
        double t = i / rate, env = std::exp(-t * 6), v = 0;
        double white = dice.Unit() * 2 - 1;
        switch (role) {
        case Role::shot:
        case Role::heavyShot:
            noise = noise * 0.6 + white * 0.4;
            v = noise * std::exp(-t * 18) + 0.5 * std::sin(2 * PI * 90 * t) * std::exp(-t * 25);
            break;
        case Role::door:
            phase += 2 * PI * (70 + 30 * std::sin(t * 9)) / rate;
            v = 0.5 * std::sin(phase) * std::min(1.0, t * 10) * std::exp(-t * 2) +
                0.15 * white * std::exp(-t * 3);
            break;
        case Role::death:
        case Role::pain:
        case Role::yell:
        case Role::boss:
            // A voice: a falling pitch through a buzzy wave.
            phase += 2 * PI * (220 - 120 * t + 10 * std::sin(t * 40)) / rate;
            v = (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase)) * 0.45 *
                std::min(1.0, t * 20) * std::exp(-t * 2.5);
            break;
        case Role::bark:
            phase += 2 * PI * (420 - 300 * std::fmod(t, 0.25)) / rate;
            v = std::sin(phase) * (std::fmod(t, 0.25) < 0.12 ? 0.7 : 0) + 0.1 * white;
            break;
        case Role::pickup:
            phase += 2 * PI * (t < 0.1 ? 880 : 1320) / rate;
            v = 0.5 * std::sin(phase) * env;
            break;
        default:
            phase += 2 * PI * (300 + 200 * std::sin(t * 5)) / rate;
            v = 0.5 * std::sin(phase) * env + 0.2 * white * env;
            break;
        }
        out[i] = uint8_t(std::clamp(int(128 + v * 110), 1, 255));
    }
    return out;
}
