/*
 * Reads the map directory at start-up and expands one map's planes on request. CAL_SetupMapFile
 * must run before CA_CacheMap, which relies on the headers, the marker word and the open file it
 * leaves behind. Each plane is then read, expanded twice, first by copies and then by runs, and
 * stored in the shared plane array.
 */
#include "engine/data/maps.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "base/bytes.h"
#include "base/quit.h"
#include "engine/data/data_file_handle.h"
#include "engine/data/data_files.h"
#include "engine/data/quennick.h"
#include "engine/data/rlew.h"

std::array<MapPlane, PLANECOUNT> mapsegs;
std::array<std::optional<MapHeader>, MAPCOUNT> mapheaderseg;
uint16_t RLEWtag = 0;
int32_t mapon = -1;

namespace {

constexpr size_t MAPHEADFILESIZE = 2 + 4 * MAPCOUNT;

DataFileHandle mapfile;

// The order of the calls is the stored layout: 12 + 6 + 2 + 2 + 16 bytes make the 38 of
// MAPHEADERSIZE.
template <class IO, class Header> void HeaderFields(IO& io, Header& h) {
    io(h.planeoffset);
    io(h.planesize);
    io(h.mapwidth);
    io(h.mapheight);
    io(h.mapname);
}

// The map header file: the marker word and each map's header offset. A file cut short leaves the
// maps it does not reach absent.
void ReadMapHeadFile(std::vector<int32_t>& offsets) {
    std::string name = DataFileName("maphead.", extension);
    auto bytes = CA_LoadFile(name.c_str());
    // A file that can be read but yielded no bytes is reported as damaged, not as failing to open.
    if (!bytes && access(name.c_str(), R_OK) != 0)
        CA_CannotOpen(name.c_str());
    if (!bytes)
        CA_DamagedFile(name, "it holds no marker word");
    ByteReader reader(
        std::span<const uint8_t>(*bytes).first(std::min(bytes->size(), MAPHEADFILESIZE)));
    RLEWtag = reader.U16();
    if (reader.Failed())
        CA_DamagedFile(name, "it holds no marker word");
    // One to three bytes left at the end make no offset and are ignored.
    while (reader.Remaining() >= 4 && offsets.size() < MAPCOUNT)
        offsets.push_back(reader.I32());
}

} // namespace

void CAL_SetupMapFile() {
    std::vector<int32_t> offsets;
    ReadMapHeadFile(offsets);
    mapfile.Open(DataFileName("gamemaps.", extension));
    for (int n = 0; n < MAPCOUNT; ++n) {
        // Cleared first, so a repeated setup keeps no header from an earlier one.
        mapheaderseg[n].reset();
        if (n >= static_cast<int>(offsets.size()) || offsets[n] < 0)
            continue;
        std::array<uint8_t, MAPHEADERSIZE> stored;
        char what[32];
        std::snprintf(what, sizeof what, "the header of map %i", n);
        mapfile.ReadAt(offsets[n], stored, what);
        ByteReader reader(stored);
        MapHeader header;
        HeaderFields(reader, header);
        mapheaderseg[n] = header;
    }
}

void CAL_ShutdownMapFile() {
    mapfile.Close();
}

std::optional<MapPlane> ExpandMapPlane(std::span<const uint8_t> stored, uint16_t rlewtag) {
    ByteReader reader(stored);
    uint16_t quennicksize = reader.U16();
    if (reader.Failed())
        return std::nullopt;
    // The stored size is in bytes and the expansion counts words: 8194 gives 4097, the size word
    // and 4096 more.
    size_t words = quennicksize / 2;
    std::vector<uint16_t> expanded(words, 0);
    if (words > 0) {
        // Skipping two bytes is valid because the size word was read successfully above.
        auto copied = CAL_QuennickExpand(stored.subspan(2), words);
        if (!copied)
            return std::nullopt;
        expanded = std::move(*copied);
    }
    // The first word is the size after run-length expansion, always a whole plane.
    std::span<const uint16_t> runs(expanded);
    // An empty span has no first word to drop, and subspan(1) on it would be undefined.
    auto plane = CA_RLEWexpand(runs.empty() ? runs : runs.subspan(1), MAPAREA, rlewtag);
    if (!plane)
        return std::nullopt;
    std::optional<MapPlane> out(std::in_place);
    std::copy(plane->begin(), plane->end(), out->begin());
    return out;
}

void CA_CacheMap(int mapnum) {
    // The range test comes first, so the header lookup never indexes outside the array.
    if (mapnum < 0 || mapnum >= MAPCOUNT || !mapheaderseg[mapnum])
        Quit("%s holds no map %i", mapfile.Name().c_str(), mapnum);
    mapon = mapnum;
    const MapHeader& header = *mapheaderseg[mapnum];
    for (int p = 0; p < PLANECOUNT; ++p) {
        char what[40];
        std::snprintf(what, sizeof what, "plane %i of map %i", p, mapnum);
        size_t size = header.planesize[p];
        std::vector<uint8_t> large;
        // Planes that fit share bufferseg, each overwriting the one before; a larger one gets its
        // own vector, which must outlive the span pointing into it.
        std::span<uint8_t> source = std::span(bufferseg).first(std::min(size, BUFFERSIZE));
        if (size > BUFFERSIZE) {
            large.resize(size);
            source = large;
        }
        mapfile.ReadAt(header.planeoffset[p], source, what);
        auto plane = ExpandMapPlane(source, RLEWtag);
        if (!plane)
            CA_DamagedFile(mapfile.Name(), "%s does not expand", what);
        mapsegs[p] = *plane;
    }
}
