#include "engine/data/graphics.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "base/bytes.h"
#include "base/quit.h"
#include "base/settings.h"
#include "engine/data/data_file_handle.h"
#include "engine/data/data_files.h"
#include "engine/data/huffman.h"
#include "engine/data/picture_places.h"

std::vector<PicSize> pictable;
std::array<std::vector<uint8_t>, NUMCHUNKS> grsegs;

namespace {

constexpr int HEADERENTRIES = NUMCHUNKS + 1;
constexpr int32_t ABSENT = 0xFFFFFF;
constexpr size_t TILE8SIZE = 4608;
constexpr int FONTCHARACTERS = 256;
constexpr size_t FONTTABLESSIZE = 2 + 2 * FONTCHARACTERS + FONTCHARACTERS;

HuffmanDict grhuffman;
std::array<int32_t, HEADERENTRIES> grstarts;
DataFileHandle grfile;

void ReadDictionary() {
    std::string name = DataFileName("vgadict.", graphext);
    DataFileHandle file;
    file.Open(name);
    std::array<uint8_t, DICTSIZE> bytes;
    file.ReadAt(0, bytes, "the code tree");
    grhuffman = *ParseHuffmanDict(bytes);
}

// A header entry: three bytes, low first. Read one at a time, since the order in which the operands
// of an expression are evaluated is not fixed.
int32_t ReadOffset(ByteReader& reader) {
    int32_t low = reader.U8();
    int32_t middle = reader.U8();
    int32_t high = reader.U8();
    return low | middle << 8 | high << 16;
}

// The header's entries; those past a short header are absent chunks.
void ReadHeader() {
    std::string name = DataFileName("vgahead.", graphext);
    auto bytes = CA_LoadFile(name.c_str());
    if (!bytes) {
        DataFileHandle probe; // ends the program if the file cannot be opened
        probe.Open(name);
        bytes.emplace();
    }
    int entries = static_cast<int>(bytes->size() / 3);
    int expected = HEADERENTRIES - numEpisodesMissing;
    if (!param_ignorenumchunks && entries != expected)
        Quit("Varnapor was not compiled for these data files:\n%s contains a wrong number of "
             "offsets (%i instead of %i)!\n\nPlease check whether you are using the right "
             "executable!\n(For mod developers: perhaps you forgot to update NUMCHUNKS?)",
             name.c_str(), entries, expected);
    ByteReader reader(*bytes);
    for (int i = 0; i < HEADERENTRIES; ++i) {
        int32_t offset = ABSENT;
        if (i < entries)
            offset = ReadOffset(reader);
        grstarts[i] = offset == ABSENT ? -1 : offset;
    }
}

// The compressed size: up to the next present chunk (or the end entry).
int32_t CompressedSize(int chunk) {
    int32_t start = GRFILEPOS(chunk);
    for (int next = chunk + 1; next < HEADERENTRIES; ++next) {
        int32_t end = GRFILEPOS(next);
        if (end == -1)
            continue;
        if (end < start)
            break;
        return end - start;
    }
    CA_DamagedFile(grfile.Name(), "chunk %i has no end", chunk);
}

// Reads a chunk's stored bytes into the scratch buffer, or `large` when they do not fit there.
std::span<const uint8_t> ReadChunk(int chunk, std::vector<uint8_t>& large) {
    size_t size = static_cast<size_t>(CompressedSize(chunk));
    char what[24];
    std::snprintf(what, sizeof what, "chunk %i", chunk);
    // Checked before the bytes are allocated: a damaged header can give any size up to 16 MiB.
    if (static_cast<int64_t>(size) > grfile.Size() - GRFILEPOS(chunk))
        CA_DamagedFile(grfile.Name(), "%s lies outside the file", what);
    std::span<uint8_t> source = std::span(bufferseg).first(std::min(size, BUFFERSIZE));
    if (size > BUFFERSIZE) {
        large.resize(size);
        source = large;
    }
    grfile.ReadAt(GRFILEPOS(chunk), source, what);
    return source;
}

// The stored length field and the Huffman data behind it.
struct StoredChunk {
    uint32_t length;
    std::span<const uint8_t> data;
};

StoredChunk SplitLength(int chunk, std::span<const uint8_t> source) {
    if (chunk == TILE8CHUNK)
        return {TILE8SIZE, source};
    ByteReader reader(source);
    uint32_t length = reader.U32();
    if (reader.Failed())
        CA_DamagedFile(grfile.Name(), "chunk %i has no length", chunk);
    if (length == 0)
        Quit("length or dest is null!");
    return {length, source.subspan(4)};
}

void ExpandInto(int chunk, std::span<const uint8_t> data, std::span<uint8_t> dest) {
    if (!HuffExpand(grhuffman, data, dest))
        CA_DamagedFile(grfile.Name(), "chunk %i does not expand", chunk);
}

void CAL_ExpandGrChunk(int chunk, std::span<const uint8_t> source) {
    StoredChunk stored = SplitLength(chunk, source);
    // Every expanded byte takes at least one bit, so a damaged length cannot ask for gigabytes.
    if (stored.length / 8 > stored.data.size())
        CA_DamagedFile(grfile.Name(), "chunk %i does not expand", chunk);
    std::vector<uint8_t> expanded(stored.length);
    ExpandInto(chunk, stored.data, expanded);
    grsegs[chunk] = std::move(expanded);
}

void LoadPictureSizes() {
    std::vector<uint8_t> large;
    std::span<const uint8_t> source = ReadChunk(PICSIZECHUNK, large);
    // Exactly the table is decoded, whatever the length field says, even 0.
    if (source.size() < 4)
        CA_DamagedFile(grfile.Name(), "chunk %i has no length", PICSIZECHUNK);
    std::array<uint8_t, PICCOUNT * 4> bytes;
    ExpandInto(PICSIZECHUNK, source.subspan(4), bytes);
    ByteReader reader(bytes);
    for (PicSize& size : pictable) {
        size.picwidth = reader.I16();
        size.picheight = reader.I16();
    }
}

// Every picture drawn at a fixed place fits there, so that drawing it later stays on the screen.
// A picture absent from the file is never drawn, whatever size the table gives it.
void CheckPicturePlaces() {
    std::vector<PicSize> present = pictable;
    for (int picture = FIRSTPICCHUNK; picture <= LASTPICCHUNK; ++picture)
        if (GRFILEPOS(picture) < 0)
            present[picture - FIRSTPICCHUNK] = {};
    if (auto fault = FindMisplacedPicture(present)) {
        const PicSize& size = pictable[fault->picture - FIRSTPICCHUNK];
        CA_DamagedFile(grfile.Name(), "picture %i (%s) is %i x %i, too large for its place",
                       fault->picture, fault->role, size.picwidth, size.picheight);
    }
}

void CheckChunkNumber(int chunk, const char* use) {
    if (chunk < 0 || chunk >= NUMCHUNKS)
        Quit("Graphics chunk %i (%s) does not exist", chunk, use);
}

} // namespace

bool CA_GraphicsLoaded() {
    return !pictable.empty();
}

void CAL_SetupGrFile() {
    ReadDictionary();
    ReadHeader();
    grfile.Open(DataFileName("vgagraph.", graphext));
    // From here on Quit takes the graphics for loaded, also when the sizes turn out damaged.
    pictable.assign(PICCOUNT, {});
    if (GRFILEPOS(PICSIZECHUNK) < 0)
        CA_DamagedFile(grfile.Name(), "it holds no picture sizes");
    LoadPictureSizes();
    CheckPicturePlaces();
}

void CAL_ShutdownGrFile() {
    grfile.Close();
    for (auto& chunk : grsegs)
        chunk = {};
    pictable = {};
}

int32_t GRFILEPOS(unsigned chunk) {
    assert(chunk < static_cast<unsigned>(HEADERENTRIES));
    return grstarts[chunk];
}

void CA_CacheGrChunk(int chunk) {
    assert(chunk >= 0 && chunk < NUMCHUNKS);
    if (!grsegs[chunk].empty() || GRFILEPOS(chunk) < 0)
        return;
    std::vector<uint8_t> large;
    CAL_ExpandGrChunk(chunk, ReadChunk(chunk, large));
}

void UNCACHEGRCHUNK(int chunk) {
    assert(chunk >= 0 && chunk < NUMCHUNKS);
    grsegs[chunk] = {};
}

std::span<const uint8_t> CA_CacheGrChunkChecked(int chunk, size_t size, const char* use) {
    CheckChunkNumber(chunk, use);
    CA_CacheGrChunk(chunk);
    if (grsegs[chunk].empty())
        Quit("Graphics chunk %i (%s) is missing from %s", chunk, use,
             DataFileName("vgagraph.", graphext).c_str());
    if (grsegs[chunk].size() < size)
        Quit("Graphics chunk %i (%s) holds %zu bytes instead of %zu", chunk, use,
             grsegs[chunk].size(), size);
    return grsegs[chunk];
}

PicSize CA_PictureSize(int chunk) {
    if (chunk < FIRSTPICCHUNK || chunk > LASTPICCHUNK || pictable.empty())
        Quit("Graphics chunk %i is not a picture", chunk);
    PicSize size = pictable[chunk - FIRSTPICCHUNK];
    if (size.picwidth < 0 || size.picheight < 0 || size.picwidth % 4 != 0)
        Quit("Picture %i has the impossible size %i x %i", chunk, size.picwidth, size.picheight);
    return size;
}

std::span<const uint8_t> CA_CachePictureChecked(int chunk) {
    PicSize size = CA_PictureSize(chunk);
    size_t bytes = static_cast<size_t>(size.picwidth) * static_cast<size_t>(size.picheight);
    return CA_CacheGrChunkChecked(chunk, bytes, "a picture").first(bytes);
}

std::span<const uint8_t> CA_CachePaletteChecked(int chunk) {
    return CA_CacheGrChunkChecked(chunk, PALETTESIZE, "a palette").first(PALETTESIZE);
}

bool FontFitsChunk(std::span<const uint8_t> font) {
    ByteReader reader(font);
    int16_t lineheight = reader.I16();
    std::array<int16_t, FONTCHARACTERS> offsets;
    for (int16_t& offset : offsets)
        offset = reader.I16();
    std::array<int8_t, FONTCHARACTERS> widths;
    for (int8_t& width : widths)
        width = reader.I8();
    if (reader.Failed() || lineheight < 0)
        return false;
    for (int c = 0; c < FONTCHARACTERS; ++c) {
        if (widths[c] == 0)
            continue;
        size_t glyph = static_cast<size_t>(widths[c]) * static_cast<size_t>(lineheight);
        if (widths[c] < 0 || offsets[c] < 0 || static_cast<size_t>(offsets[c]) > font.size() ||
            glyph > font.size() - static_cast<size_t>(offsets[c]))
            return false;
    }
    return true;
}

std::span<const uint8_t> CA_CacheFontChecked(int font) {
    if (font < 0 || font >= FONTCOUNT)
        Quit("There is no font %i", font);
    auto bytes = CA_CacheGrChunkChecked(FONTCHUNK + font, FONTTABLESSIZE, "a font");
    if (!FontFitsChunk(bytes))
        Quit("Font %i has glyphs outside its chunk", font);
    return bytes;
}

std::vector<uint8_t> CA_ExpandScreen(int chunk) {
    CheckChunkNumber(chunk, "a screen");
    if (GRFILEPOS(chunk) < 0)
        Quit("Graphics chunk %i (a screen) is missing from %s", chunk, grfile.Name().c_str());
    std::vector<uint8_t> large;
    StoredChunk stored = SplitLength(chunk, ReadChunk(chunk, large));
    if (stored.length < SCREENSIZE)
        Quit("Graphics chunk %i (a screen) holds %u bytes instead of %zu", chunk,
             static_cast<unsigned>(stored.length), SCREENSIZE);
    // A longer chunk is cut to the screen.
    std::vector<uint8_t> pixels(SCREENSIZE);
    ExpandInto(chunk, stored.data, pixels);
    return pixels;
}
