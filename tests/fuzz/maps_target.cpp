/*
 * Runs fuzzed bytes through the map expanders, in memory for MapPlane and through files on disk
 * for MapFiles. MapPlane takes the RLEW tag from the first two bytes, then expands the rest as a
 * whole plane and with each codec.
 */
#include <cstdio>

#include "base/bytes.h"
#include "engine/data/data_files.h"
#include "engine/data/maps.h"
#include "engine/data/quennick.h"
#include "engine/data/rlew.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/quit_escape.h"
#include "fuzz/targets.h"

namespace fuzz {

void MapPlane(std::span<const uint8_t> input) {
    ByteReader reader(input);
    const uint16_t rlewtag = reader.U16();
    const std::span<const uint8_t> stored = input.subspan(input.size() - reader.Remaining());
    ExpandMapPlane(stored, rlewtag);

    // Each codec alone, asked for as many words as the stored size says.
    ByteReader sized(stored);
    // The size is in bytes, so 7 gives 3 words.
    const size_t words = sized.U16() / 2;
    const std::span<const uint8_t> body = stored.subspan(stored.size() - sized.Remaining());
    CAL_QuennickExpand(body, words);
    // Halving drops an odd last byte of the body.
    std::vector<uint16_t> runs(body.size() / 2);
    ByteReader wordReader(body);
    for (uint16_t& word : runs)
        word = wordReader.U16();
    CA_RLEWexpand(runs, words, rlewtag);
}

void MapFiles(std::span<const uint8_t> input) {
    const auto files = SplitInput(input, 2);
    std::snprintf(extension, sizeof extension, "fz");
    WriteInputFile(DataFileName("maphead.", extension), files[0]);
    WriteInputFile(DataFileName("gamemaps.", extension), files[1]);
    // One RunUntilQuit spans setup and the map loop, so a Quit on one map skips those after it.
    RunUntilQuit([] {
        CAL_SetupMapFile();
        for (int map = 0; map < MAPCOUNT; ++map)
            if (mapheaderseg[map])
                CA_CacheMap(map);
    });
    CAL_ShutdownMapFile();
    mapon = -1;
}

} // namespace fuzz
