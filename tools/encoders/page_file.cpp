/*
 * Assembles a page file from optional pages, and packs the sound list that can serve as one of
 * them.
 */
#include "encoders/page_file.h"

#include "base/bytes.h"

std::vector<uint8_t> BuildPageFile(const PageFileSource& source) {
    const auto& pages = source.pages;
    ByteWriter writer;
    writer.U16(static_cast<uint16_t>(pages.size()));
    writer.U16(source.spritestart);
    writer.U16(source.soundstart);
    // Page data starts after 6 fixed bytes plus a 4-byte offset and a 2-byte length per page, at
    // 18 for two pages. Absent pages do not advance it.
    uint32_t offset = static_cast<uint32_t>(6 + 6 * pages.size());
    for (const auto& page : pages) {
        writer.U32(page ? offset : 0);
        if (page)
            offset += static_cast<uint32_t>(page->size());
    }
    for (const auto& page : pages)
        writer.U16(static_cast<uint16_t>(page ? page->size() : 0));
    for (const auto& page : pages)
        if (page)
            writer.Append(*page);
    return writer.Take();
}

std::vector<uint8_t> SoundInfoPageBytes(std::span<const SoundInfo> sounds) {
    ByteWriter writer;
    for (const SoundInfo& sound : sounds) {
        writer.U16(sound.firstpage);
        writer.U16(sound.lengthlow);
    }
    return writer.Take();
}
