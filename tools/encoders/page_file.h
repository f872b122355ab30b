// Writes the page file: page count, first sprite page, first sound page, then an offset and a
// length per page, then the pages back to back. An absent page has offset 0 and no data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct PageFileSource {
    uint16_t spritestart = 0;
    uint16_t soundstart = 0;
    // Walls, then sprites, then sound pages; the last page is the sound-info list.
    std::vector<std::optional<std::vector<uint8_t>>> pages;
};

std::vector<uint8_t> BuildPageFile(const PageFileSource& source);

// The sound-info page: for each digitized sound its first page (counted from the first sound
// page) and the low 16 bits of its length; the list ends at its end.
struct SoundInfo {
    uint16_t firstpage = 0;
    uint16_t lengthlow = 0;
};
std::vector<uint8_t> SoundInfoPageBytes(std::span<const SoundInfo> sounds);
