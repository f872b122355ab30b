/*
 * Compresses map planes in two stages and assembles them with per-map headers and a table of
 * header offsets. Each map's planes are written before its header, since the header records where
 * they landed.
 */
#include "encoders/map_files.h"

#include <algorithm>

#include "base/bytes.h"
#include "encoders/quennick_encoder.h"
#include "encoders/rlew_encoder.h"

namespace {

constexpr int HEADER_PLANES = 3;
constexpr int MAP_NAME_LENGTH = 16;

} // namespace

std::vector<uint8_t> CompressMapPlane(std::span<const uint16_t> plane, uint16_t rlewtag) {
    // The size in bytes before run coding leads the words, 8192 for a plane of 4096, and is
    // compressed along with them.
    std::vector<uint16_t> words{static_cast<uint16_t>(plane.size() * 2)};
    std::vector<uint16_t> runs = RLEWCompress(plane, rlewtag);
    words.insert(words.end(), runs.begin(), runs.end());
    ByteWriter writer;
    // This size covers the leading size word too: 100 run words give 101 * 2 = 202.
    writer.U16(static_cast<uint16_t>(words.size() * 2));
    writer.Append(QuennickCompress(words));
    return writer.Take();
}

MapFiles BuildMapFiles(std::span<const std::optional<MapSource>> maps, uint16_t rlewtag) {
    ByteWriter file;
    std::array<int32_t, MAP_FILE_MAP_COUNT> offsets;
    // An entry left at -1 marks a map that does not exist.
    offsets.fill(-1);
    for (size_t n = 0; n < maps.size() && n < offsets.size(); ++n) {
        if (!maps[n])
            continue;
        std::array<int32_t, HEADER_PLANES> planeOffsets{};
        std::array<uint16_t, HEADER_PLANES> planeSizes{};
        // A map with two planes keeps offset 0 and size 0 for the third.
        for (size_t p = 0; p < maps[n]->planes.size() && p < HEADER_PLANES; ++p) {
            std::vector<uint8_t> plane = CompressMapPlane(maps[n]->planes[p], rlewtag);
            planeOffsets[p] = static_cast<int32_t>(file.Size());
            planeSizes[p] = static_cast<uint16_t>(plane.size());
            file.Append(plane);
        }
        offsets[n] = static_cast<int32_t>(file.Size());
        file(planeOffsets);
        file(planeSizes);
        file.U16(MAP_FILE_SIDE);
        file.U16(MAP_FILE_SIDE);
        // The array starts zeroed and at most 15 characters are copied, so the name always ends in
        // a zero byte.
        std::array<uint8_t, MAP_NAME_LENGTH> name{};
        std::copy_n(maps[n]->name.begin(),
                    std::min<size_t>(maps[n]->name.size(), MAP_NAME_LENGTH - 1), name.begin());
        file(name);
    }
    ByteWriter header;
    header.U16(rlewtag);
    header(offsets);
    return {header.Take(), file.Take()};
}
