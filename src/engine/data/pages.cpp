#include "engine/data/pages.h"

#include <algorithm>
#include <string>
#include <utility>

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

void CheckPagesInFile(const std::string& name, const PageTable& table, uint32_t filesize) {
    for (int p = 0; p < table.pagecount; ++p)
        if (table.offsets[p] != 0 && PageSize(table, p) > filesize - table.offsets[p])
            CA_DamagedFile(name, "page %i reaches past the end of the file", p);
}

// Pages lie apart in the file, normally back to back. One that reaches into another (a length
// larger than the space before the next present page) marks a damaged file.
void CheckPagesApart(const std::string& name, const PageTable& table) {
    std::vector<std::pair<uint32_t, uint32_t>> spans; // offset, end
    for (int p = 0; p < table.pagecount; ++p)
        if (table.offsets[p] != 0 && PageSize(table, p) != 0)
            spans.emplace_back(table.offsets[p], table.offsets[p] + PageSize(table, p));
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second)
            CA_DamagedFile(name, "its pages overlap");
}

// Where each page goes in the block: the pages in order, each padded page moved to an even place.
// The pad byte goes in before the page's absence is looked at, so an absent sprite page can take
// one too. The last entry is the block's size.
struct BlockLayout {
    std::vector<size_t> starts;
    bool soundInfoPadded = false;
};

BlockLayout LayOutBlock(const PageTable& table) {
    BlockLayout layout;
    layout.starts.resize(table.pagecount + 1);
    size_t position = 0;
    for (int p = 0; p < table.pagecount; ++p) {
        if (IsPadded(table, p) && position % 2 == 1) {
            ++position;
            if (p == table.pagecount - 1)
                layout.soundInfoPadded = true;
        }
        layout.starts[p] = position;
        if (table.offsets[p] != 0)
            position += PageSize(table, p);
    }
    layout.starts[table.pagecount] = position;
    return layout;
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

    CheckPagesInFile(name, table, filesize);
    CheckPagesApart(name, table);
    const BlockLayout layout = LayOutBlock(table);
    PMPageData.assign(layout.starts.back(), 0);
    PMPages.assign(table.pagecount + 1, nullptr);
    for (int p = 0; p <= table.pagecount; ++p)
        PMPages[p] = PMPageData.data() + layout.starts[p];
    for (int p = 0; p < table.pagecount; ++p)
        if (table.offsets[p] != 0)
            std::copy_n(bytes.begin() + table.offsets[p], PageSize(table, p),
                        PMPageData.begin() + layout.starts[p]);
    PMSoundInfoPagePadded = layout.soundInfoPadded;

    ChunksInFile = table.pagecount;
    PMSpriteStart = table.spritestart;
    PMSoundStart = table.soundstart;
}

void PM_Shutdown() {
    ChunksInFile = 0;
    PMPages = {};
    PMPageData = {};
}
