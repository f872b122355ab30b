// Writes the two audio files: the header (a 32-bit offset per chunk and one for the end) and the
// audio file (the chunks back to back), and builds the chunks of each kind.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct AudioFiles {
    std::vector<uint8_t> header;
    std::vector<uint8_t> audio;
};

// Chunk c is entry c; an empty entry has size 0.
AudioFiles BuildAudioFiles(std::span<const std::vector<uint8_t>> chunks);

// A PC-speaker effect: step count, priority, one byte per step.
std::vector<uint8_t> PCSpeakerEffectBytes(uint16_t priority, std::span<const uint8_t> steps);

// An AdLib effect: step count, priority, the 16 instrument bytes, the octave block, then one
// frequency byte per step (0 keys off).
struct AdLibEffectSource {
    uint16_t priority = 0;
    std::array<uint8_t, 16> instrument{};
    uint8_t block = 0;
    std::vector<uint8_t> steps;
};
std::vector<uint8_t> AdLibEffectBytes(const AdLibEffectSource& effect);

// A music chunk: the byte length of the commands, then the commands (register, value, wait).
struct MusicCommand {
    uint8_t reg = 0;
    uint8_t value = 0;
    uint16_t waitticks = 0;
};
std::vector<uint8_t> MusicChunkBytes(std::span<const MusicCommand> commands);
