/*
 * Lays out audio chunks back to back with a running offset table, and serialises sound effects and
 * music into the chunks that fill it. The effect and music builders run first, and their results
 * are passed in chunk order to the file builder.
 */
#include "encoders/audio_files.h"

#include "base/bytes.h"

AudioFiles BuildAudioFiles(std::span<const std::vector<uint8_t>> chunks) {
    ByteWriter header;
    ByteWriter audio;
    for (const auto& chunk : chunks) {
        // The offset is taken before the append, so chunks of 5, 0 and 3 bytes give 0, 5, 5 and,
        // after the loop, 8.
        header.I32(static_cast<int32_t>(audio.Size()));
        audio.Append(chunk);
    }
    header.I32(static_cast<int32_t>(audio.Size()));
    return {header.Take(), audio.Take()};
}

std::vector<uint8_t> PCSpeakerEffectBytes(uint16_t priority, std::span<const uint8_t> steps) {
    ByteWriter writer;
    writer.U32(static_cast<uint32_t>(steps.size()));
    writer.U16(priority);
    writer.Append(steps);
    return writer.Take();
}

std::vector<uint8_t> AdLibEffectBytes(const AdLibEffectSource& effect) {
    ByteWriter writer;
    writer.U32(static_cast<uint32_t>(effect.steps.size()));
    writer.U16(effect.priority);
    writer(effect.instrument);
    writer.U8(effect.block);
    writer.Append(effect.steps);
    return writer.Take();
}

std::vector<uint8_t> MusicChunkBytes(std::span<const MusicCommand> commands) {
    ByteWriter writer;
    // Each command takes 4 bytes, so the 16-bit length holds at most 16383 commands.
    writer.U16(static_cast<uint16_t>(commands.size() * 4));
    for (const MusicCommand& command : commands) {
        writer.U8(command.reg);
        writer.U8(command.value);
        writer.U16(command.waitticks);
    }
    return writer.Take();
}
