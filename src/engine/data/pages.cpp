#include "engine/data/pages.h"

#include <algorithm>
#include <string>

#include "base/bytes.h"
#include "base/file_replace.h"
#include "engine/data/data_files.h"

int ChunksInFile = 0;
int PMSpriteStart = 0;
int PMSoundStart = 0;
bool PMSoundInfoPagePadded = false;
std::vector<uint8_t> PMPageData;
std::vector<uint8_t*> PMPages;

namespace {

struct PageTable {
    int pagecount = 0;
    int spritestart = 0;
    int soundstart = 0;
    std::vector<uint32_t> offsets; // one more: the file size
    std::vector<uint16_t> lengths;
};

// Sprite pages and the sound-info page start at even offsets in the block.
bool IsPadded(const PageTable& table, int page) {
    return (page >= table.spritestart && page < table.soundstart) || page == table.pagecount - 1;
}

uint32_t PageSize(const PageTable& table, int page) {
    uint32_t next = table.offsets[page + 1];
    return next != 0 ? next - table.offsets[page] : table.lengths[page];
}

} // namespace

void PM_Startup() {
    std::string name = DataFileName("vswap.", extension);
    auto file = ReadWholeFile(name.c_str());
    if (!file)
        CA_CannotOpen(name.c_str());
    const std::vector<uint8_t>& bytes = *file;
    uint32_t filesize = static_cast<uint32_t>(bytes.size());

    ByteReader reader(bytes);
    PageTable table;
    table.pagecount = reader.U16();
    table.spritestart = reader.U16();
    table.soundstart = reader.U16();
    table.offsets.resize(table.pagecount + 1);
    table.lengths.resize(table.pagecount);
    for (int p = 0; p < table.pagecount; ++p)
        table.offsets[p] = reader.U32();
    for (int p = 0; p < table.pagecount; ++p)
        table.lengths[p] = reader.U16();
    if (reader.Failed())
        CA_DamagedFile(name, "its page table is cut short");
    if (table.pagecount == 0 || table.spritestart > table.soundstart ||
        table.soundstart > table.pagecount)
        CA_DamagedFile(name, "its pages are not walls, then sprites, then sounds");
    table.offsets[table.pagecount] = filesize;

    uint32_t datastart = table.offsets[0];
    for (int p = 0; p < table.pagecount; ++p) {
        uint32_t offset = table.offsets[p];
        if (offset != 0 && (offset < datastart || offset >= filesize))
            Quit("Illegal page offset for page %i: %u (filesize: %u)", p, offset, filesize);
    }

    // The block holds the data from the first page on, with the pad bytes. Pages that overlap, or
    // lengths that reach past the next page, could need more: such a file is refused below.
    size_t pads = 0;
    for (int p = table.spritestart; p < table.soundstart; ++p)
        if (table.offsets[p] != 0 && (table.offsets[p] - datastart + pads) % 2 == 1)
            ++pads;
    if ((table.offsets[table.pagecount - 1] - datastart + pads) % 2 == 1)
        ++pads;
    PMPageData.assign(filesize - datastart + pads, 0);
    PMPages.assign(table.pagecount + 1, nullptr);
    PMSoundInfoPagePadded = false;

    size_t position = 0;
    for (int p = 0; p < table.pagecount; ++p) {
        if (IsPadded(table, p) && position % 2 == 1) {
            if (position >= PMPageData.size())
                CA_DamagedFile(name, "its pages overlap");
            PMPageData[position++] = 0;
            if (p == table.pagecount - 1)
                PMSoundInfoPagePadded = true;
        }
        PMPages[p] = PMPageData.data() + position;
        if (table.offsets[p] == 0)
            continue;
        uint32_t size = PageSize(table, p);
        uint32_t offset = table.offsets[p];
        if (size > filesize - offset)
            CA_DamagedFile(name, "page %i reaches past the end of the file", p);
        if (size > PMPageData.size() - position)
            CA_DamagedFile(name, "its pages overlap");
        std::copy_n(bytes.begin() + offset, size, PMPageData.begin() + position);
        position += size;
    }
    PMPages[table.pagecount] = PMPageData.data() + position;

    ChunksInFile = table.pagecount;
    PMSpriteStart = table.spritestart;
    PMSoundStart = table.soundstart;
}

void PM_Shutdown() {
    ChunksInFile = 0;
    PMPages = {};
    PMPageData = {};
}
