/*
 * Composes the songs as OPL2 register writes with waits between them, one music chunk per song.
 * BuildSongs calls Song for each number in the plan; Song takes scale, speed and drums from
 * StyleOf, draws a melody from seeded dice, then walks eight bars of sixteen steps and sends notes
 * through a Score. The Score gathers the commands and remembers the last key-on byte of each
 * channel. Instruments are loaded before the first note, and one wait at the end of each step is
 * what moves time on.
 */
#include "audio.h"

#include "random.h"

#include <encoders/audio_files.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// OPL2 operator offsets of channels 0 to 8; a channel's carrier is its modulator + 3.
constexpr int operatorOf[9] = {0, 1, 2, 8, 9, 10, 16, 17, 18};

// Index 0 goes to the modulator and index 1 to the carrier; feedback belongs to the whole channel.
// A level is an attenuation, so a smaller number is louder.
struct Voice {
    uint8_t mult[2], level[2], ad[2], sr[2], wave[2], feedback;
};

// The song's band: lead, bass, two harmony voices, a bell.
constexpr Voice lead{
    {0x01, 0x01},
    {0x1C, 0x04},
    {0xF2, 0xF4},
    {0x54, 0x45},
    {0,    1   },
    0x0A
};
constexpr Voice bass{
    {0x00, 0x01},
    {0x18, 0x02},
    {0xF4, 0xF6},
    {0x34, 0x35},
    {0,    0   },
    0x08
};
constexpr Voice pad{
    {0x02, 0x01},
    {0x24, 0x0A},
    {0x82, 0x84},
    {0x24, 0x25},
    {0,    0   },
    0x06
};
constexpr Voice bell{
    {0x07, 0x01},
    {0x20, 0x06},
    {0xF5, 0xF3},
    {0x55, 0x53},
    {0,    0   },
    0x04
};

class Score {
public:
    std::vector<MusicCommand> commands;

    void Write(int reg, int value) { commands.push_back({uint8_t(reg), uint8_t(value), 0}); }
    void Wait(int ticks) {
        // The wait is stored on a command, so an empty score needs one to carry it.
        if (commands.empty())
            Write(0xBD, 0);
        // Ticks count as the delay after the last write, and repeated waits add up. The bass
        // writes on every fourth step, so a sum stays within 4 * 130 = 520 ticks.
        commands.back().waitticks = uint16_t(commands.back().waitticks + ticks);
    }
    void Instrument(int channel, const Voice& v) {
        int op = operatorOf[channel];
        for (int k = 0; k < 2; ++k) {
            int o = op + 3 * k;
            Write(0x20 + o, v.mult[k]);
            Write(0x40 + o, v.level[k]);
            Write(0x60 + o, v.ad[k]);
            Write(0x80 + o, v.sr[k]);
            Write(0xE0 + o, v.wave[k]);
        }
        Write(0xC0 + channel, v.feedback);
    }
    // Clears key-on (0x20) but repeats the block and high frequency bits, so that the release
    // fades at the note's own pitch.
    void NoteOff(int channel) { Write(0xB0 + channel, held_[channel] & 0x1F); }
    void NoteOn(int channel, int midi) {
        double freq = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        int block = 0;
        double fnum = freq * (1 << 20) / 49716.0;
        // Each halving moves an octave into the block until the number fits ten bits. MIDI 69 is
        // 440 Hz, which gives 9280.2; four halvings leave 580, so f is 0x244 in block 4 and the
        // bytes written are 0x44 and 0x32.
        while (fnum > 1023 && block < 7) {
            fnum /= 2;
            ++block;
        }
        int f = int(fnum + 0.5);
        Write(0xA0 + channel, f & 0xFF);
        held_[channel] = uint8_t(0x20 | (block << 2) | ((f >> 8) & 3));
        Write(0xB0 + channel, held_[channel]);
    }

private:
    std::array<uint8_t, 9> held_{};
};

// Scales and progressions: the moods of the songs.
constexpr int minorScale[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int majorScale[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int dorianScale[7] = {0, 2, 3, 5, 7, 9, 10};
// Scale degrees counted from 0, one per bar, so the same row gives other chords in another scale.
constexpr int progressions[4][4] = {
    {0, 5, 2, 6},
    {0, 3, 4, 0},
    {0, 6, 5, 4},
    {0, 2, 3, 4}
};

// The character of a song by its role: scale, speed and whether the drums play.
struct Style {
    const int* scale;
    int stepTicks; // a sixteenth note, in 1/700 s
    bool rhythm;
};

Style StyleOf(SongRole role, int n) {
    switch (role) {
    case SongRole::title:
        return {minorScale, 105, true};
    case SongRole::menu:
        return {dorianScale, 95, false};
    case SongRole::tally:
        return {majorScale, 62, true};
    case SongRole::scores:
        return {majorScale, 80, false};
    case SongRole::victory:
        return {majorScale, 72, true};
    case SongRole::collapse:
        return {minorScale, 130, false};
    case SongRole::secret:
        return {majorScale, 66, false};
    case SongRole::floor:
        break;
    }
    // Floor songs take their character from n: song 5 gets majorScale, 70 + 65 % 45 = 90 ticks,
    // and drums because 5 % 4 is 1.
    const int* scales[3] = {minorScale, dorianScale, majorScale};
    return {scales[n % 3], 70 + (n * 13) % 45, n % 4 == 1};
}

std::vector<uint8_t> Song(int n, SongRole role, int soundSeed) {
    Dice dice(777 + n * 131 + soundSeed);
    Style style = StyleOf(role, n);
    const int* scale = style.scale;
    bool rhythm = style.rhythm;
    const int* chords = progressions[n % 4];
    int root = 45 + (n * 5) % 12; // the key, around A2
    int stepTicks = style.stepTicks;
    Score score;
    score.Instrument(1, lead);
    score.Instrument(2, bass);
    score.Instrument(3, pad);
    score.Instrument(4, pad);
    score.Instrument(5, bell);
    if (rhythm) {
        // The rhythm section: drums on channels 6 to 8.
        score.Instrument(6,
                         {
                             {0x00, 0x00},
                             {0x0A, 0x00},
                             {0xF8, 0xF8},
                             {0x48, 0x48},
                             {0,    0   },
                             0x00
        });
        score.Write(0x20 + 17, 0x01);
        score.Write(0x40 + 17, 0x02);
        score.Write(0x60 + 17, 0xF8);
        score.Write(0x80 + 17, 0x56);
        score.Write(0x20 + 21, 0x01);
        score.Write(0x40 + 21, 0x04);
        score.Write(0x60 + 21, 0xF8);
        score.Write(0x80 + 21, 0x66);
        score.Write(0xA6, 0x57);
        score.Write(0xB6, 0x09);
        score.Write(0xA7, 0x03);
        score.Write(0xB7, 0x0A);
        score.Write(0xA8, 0x57);
        score.Write(0xB8, 0x09);
        score.Write(0xBD, 0x20);
    }
    auto degree = [&](int d, int octave) {
        // Rounds the octave down for negative degrees too: -1 becomes degree 6 of the octave
        // below, where plain division would leave it in octave 0.
        int o = d / 7 + (d < 0 && d % 7 ? -1 : 0);
        int i = ((d % 7) + 7) % 7;
        return root + 12 * (octave + o) + scale[i];
    };
    // Two phrases, A and B, played A A B A.
    std::array<std::array<int, 16>, 8> melody{};
    for (auto& bar : melody) {
        int d = dice.Range(2, 6);
        // The order of the dice draws is part of the result: one more draw here changes the notes
        // that follow.
        for (int s = 0; s < 16; ++s) {
            if (s % 2 == 1 && dice.Chance(0.55)) {
                bar[s] = -1; // held
                continue;
            }
            d = std::clamp(d + dice.Range(-2, 2), -1, 9);
            bar[s] = dice.Chance(0.12) ? -2 : d; // -2: rest
        }
    }
    const int order[] = {0, 1, 0, 1, 2, 3, 0, 1};
    for (int bar = 0; bar < 8; ++bar) {
        int phrase = order[bar];
        int chord = chords[bar % 4];
        for (int s = 0; s < 16; ++s) {
            int note = melody[phrase * 2 + (bar % 2)][s];
            // The old note is released first because the chip starts a new attack only when key-on
            // goes from 0 to 1. A rest stops after the release.
            if (note != -1) {
                score.NoteOff(1);
                if (note >= -1)
                    score.NoteOn(1, degree(note, 2));
            }
            // The bass plays the chord's root on each beat, but its fifth on the third beat (step
            // 8).
            if (s % 4 == 0) {
                score.NoteOff(2);
                score.NoteOn(2, degree(chord + (s == 8 ? 4 : 0), 0));
            }
            if (s == 0) {
                score.NoteOff(3);
                score.NoteOff(4);
                score.NoteOn(3, degree(chord + 2, 1));
                score.NoteOn(4, degree(chord + 4, 1));
            }
            if (s == 12 && bar % 2 == 1) {
                score.NoteOff(5);
                score.NoteOn(5, degree(chord + 7, 2));
            }
            if (rhythm) {
                int drums = 0x20;
                if (s % 8 == 0)
                    drums |= 0x10; // bass drum
                if (s % 8 == 4)
                    drums |= 0x08; // snare
                if (s % 2 == 0)
                    drums |= 0x01; // hi-hat
                // Dropping the drum bits before setting them makes each drum strike again; 0x20
                // stays set to keep rhythm mode on.
                score.Write(0xBD, 0x20);
                score.Write(0xBD, drums);
            }
            score.Wait(stepTicks);
        }
    }
    for (int ch = 1; ch <= 5; ++ch)
        score.NoteOff(ch);
    return MusicChunkBytes(score.commands);
}

} // namespace

// The edition changes only the dice seed, so a song with the same number and role keeps its key,
// chords and speed while its melody differs.
std::vector<std::vector<uint8_t>> BuildSongs(const AudioPlan& plan) {
    std::vector<std::vector<uint8_t>> songs;
    for (int n = 0; n < plan.musicCount; ++n)
        songs.push_back(Song(n, plan.songs[n], plan.firstEdition ? 0 : 5000));
    return songs;
}
