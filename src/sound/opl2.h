// Our own OPL2 FM synthesizer: nine two-operator voices with FM and additive connection,
// feedback, four waveforms, envelopes with key scaling, tremolo, vibrato and the five rhythm
// instruments. Registers are written by number; the chip renders straight at the output rate, so
// pitch and envelope times do not depend on it. The rhythm section's noise and its two-valued
// instruments step at the chip's own rate and are averaged into each output frame, so that the
// drums sound alike at every output rate. Timers and status reads are not modelled.
#pragma once

#include <cstdint>

// Creates the chips (only one is supported): `clock` in Hz (3579545 for the usual card), `rate`
// the output rate in Hz. Returns 0 on success, non-zero when the chip cannot be made.
int YM3812Init(int count, int clock, int rate);

// Writes `value` to register `reg` (0x00..0xFF) of chip `chip`; heard from the next rendered frame.
// Writes before a successful YM3812Init, or to another chip, are ignored. Returns 0.
int YM3812Write(int chip, int reg, int value);

// Renders `frames` frames of interleaved signed 16-bit stereo into `buffer`; both channels carry
// the chip's output times 4, clamped. Allocates nothing.
void YM3812UpdateOne(int chip, int16_t* buffer, int frames);
