/*
 * Checks that map planes expand into mapsegs, that the map headers are read at start-up, and that
 * missing or damaged maps end the program. The maphead file holds a 2-byte marker and then a
 * 4-byte offset for each map, which points to that map's header in gamemaps. HeaderOffset and
 * StoredHeader follow this path by themselves, so a test can find the bytes to damage or compare
 * without the loader. Edits to the files come before StartDataFiles, and CA_CacheMap after it.
 */
#include "engine/data/maps.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "engine/data/pages.h"
#include "support/data_set.h"
#include "support/quit_message.h"

namespace {

const std::string mapheadName = std::string("maphead.") + ByEdition("jx6", "drv");
const std::string gamemapsName = std::string("gamemaps.") + ByEdition("jx6", "drv");

class MapFileCache : public testing::Test {
protected:
    void TearDown() override { CloseDataSet(); }
    TemporaryFolder folder;
};

// Where the map file holds map n's header.
int32_t HeaderOffset(int n) {
    auto head = ReadFile(mapheadName);
    ByteReader reader(head);
    // Skips the marker and the offsets of the maps before n: the offset of map 2 starts at byte
    // 10.
    reader.Skip(2 + 4 * n);
    return reader.I32();
}

// Reads the two arrays in the order the file stores them. Map n has to exist, because a negative
// offset cannot serve as the start of the subspan.
MapHeader StoredHeader(int n) {
    int32_t offset = HeaderOffset(n);
    auto maps = ReadFile(gamemapsName);
    ByteReader at(std::span<const uint8_t>(maps).subspan(offset));
    MapHeader header;
    at(header.planeoffset);
    at(header.planesize);
    return header;
}

} // namespace

TEST_F(MapFileCache, CacheEveryPlaneOfTheEdition) {
    OpenDataSet(SmallDataSet());
    EXPECT_EQ(mapon, -1);
    // Map 1 goes first so that map 0 must replace planes already filled by another map.
    for (int map : {1, 0}) {
        CA_CacheMap(map);
        EXPECT_EQ(mapon, map);
        for (int p = 0; p < PLANECOUNT; ++p) {
            auto expected = SmallMapPlane(map, p);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), mapsegs[p].begin()))
                << "map " << map << " plane " << p;
        }
    }
    EXPECT_EQ(PLANECOUNT, withFloorCeilingTextures ? 3 : 2);
}

TEST_F(MapFileCache, KeepOnlyTheHeadersOfMapsThatExist) {
    DataSet set = SmallDataSet();
    // Growing the list leaves 2 and 3 without a map, so map 4 lies behind a gap.
    set.maps.resize(5);
    set.maps[4] = set.maps[0];
    OpenDataSet(set);
    for (int n = 0; n < MAPCOUNT; ++n)
        EXPECT_EQ(mapheaderseg[n].has_value(), n == 0 || n == 1 || n == 4) << n;
    EXPECT_GT(StoredHeader(1).planesize[0], 4096) << "map 1 exercises the large-plane path";
}

TEST_F(MapFileCache, AHeaderFileCutShortLeavesTheMapsBeyondItAbsent) {
    WriteDataSet(SmallDataSet());
    auto head = ReadFile(mapheadName);
    // That makes 9 bytes. Map 1's offset would need bytes 6 to 9, and an offset with a byte
    // missing counts as none.
    head.resize(2 + 4 * 1 + 3); // the marker, map 0's offset and part of map 1's
    OverwriteFile(mapheadName, head);
    StartDataFiles();
    EXPECT_TRUE(mapheaderseg[0]);
    EXPECT_FALSE(mapheaderseg[1]);
}

using MapFilesDeathTest = MapFileCache;

TEST_F(MapFilesDeathTest, EndTheProgramForAMapTheyLack) {
    OpenDataSet(SmallDataSet());
    EXPECT_EXIT((ShowQuitMessage(), CA_CacheMap(2)), testing::ExitedWithCode(1),
                gamemapsName + " holds no map 2");
    EXPECT_EXIT((ShowQuitMessage(), CA_CacheMap(60)), testing::ExitedWithCode(1),
                gamemapsName + " holds no map 60");
}

TEST_F(MapFilesDeathTest, EndTheProgramForDamagedPlanes) {
    struct Damage {
        const char* name;
        // Changes the file's bytes in place. The header is the one read before the damage, so its
        // plane offsets still hold.
        void (*apply)(std::vector<uint8_t>& maps, const MapHeader& header);
        const char* message;
    };
    const Damage damages[] = {
        {"plane cut short by the file's end",
         [](std::vector<uint8_t>& maps, const MapHeader&) {
             // Plane 0 is said to begin 10 bytes before the end.
             ByteWriter offset;
             offset.I32(static_cast<int32_t>(maps.size() - 10));
             // The header begins with planeoffset[0], so these four bytes replace the offset of
             // plane 0 and nothing else.
             std::copy_n(offset.Bytes().begin(), 4, maps.begin() + HeaderOffset(0));
         }, "plane 0 of map 0 lies outside the file"},
        {"copy from before the first word",
         [](std::vector<uint8_t>& maps, const MapHeader& h) {
             // Steps over the plane's leading length word to the first coded word. The bytes there
             // ask for 1 word, by the near-copy tag 0xA7, from 9 words back, when nothing has been
             // expanded yet.
             size_t at = h.planeoffset[1] + 2;
             maps[at] = 0x01;
             maps[at + 1] = 0xA7;
             maps[at + 2] = 0x09;
         }, "plane 1 of map 0 does not expand"      },
        {"runs that overflow the plane",
         [](std::vector<uint8_t>& maps, const MapHeader& h) {
             // Only the run-length data changes: a literal marker, a huge count and a value.
             size_t at = h.planeoffset[0] + 4;
             // As little-endian words: 0xABCD, 65535 and 1, a run of 65535 words of value 1. The
             // four bytes before it stay as they were.
             const uint8_t run[] = {0xCD, 0xAB, 0xFF, 0xFF, 0x01, 0x00};
             std::copy(std::begin(run), std::end(run), maps.begin() + at);
         }, "plane 0 of map 0 does not expand"      },
    };
    for (const Damage& damage : damages) {
        // A fresh folder and set for each damage, so that none builds on the one before.
        TemporaryFolder inner;
        WriteDataSet(SmallDataSet());
        MapHeader header = StoredHeader(0);
        auto maps = ReadFile(gamemapsName);
        damage.apply(maps, header);
        EXPECT_EXIT(
            {
                ShowQuitMessage();
                OverwriteFile(gamemapsName, maps);
                StartDataFiles();
                CA_CacheMap(0);
            },
            testing::ExitedWithCode(1), gamemapsName + " is damaged: " + damage.message)
            << damage.name;
    }
}

TEST_F(MapFilesDeathTest, EndTheProgramWhenAFileIsMissing) {
    WriteDataSet(SmallDataSet());
    // The missing file is noticed at start-up, before any map is asked for.
    std::remove(gamemapsName.c_str());
    EXPECT_EXIT((ShowQuitMessage(), StartDataFiles()), testing::ExitedWithCode(1),
                "Can't open " + gamemapsName + "!");
}

TEST_F(MapFileCache, OnlyANegativeOffsetMarksAMapAbsent) {
    WriteDataSet(SmallDataSet());
    auto head = ReadFile(mapheadName);
    // Map 2 said to lie at offset 0, map 3 at -1.
    ByteWriter offsets;
    offsets.I32(0);
    offsets.I32(-1);
    // Bytes 10 to 17 of the file hold the offsets of maps 2 and 3.
    std::copy_n(offsets.Bytes().begin(), 8, head.begin() + 2 + 4 * 2);
    OverwriteFile(mapheadName, head);
    StartDataFiles();
    // Offset 0 counts as a real position, so map 2 gets a header even though no map was stored
    // there.
    ASSERT_TRUE(mapheaderseg[2]);
    EXPECT_FALSE(mapheaderseg[3]);
    // Its header is the map file's first 38 bytes.
    auto maps = ReadFile(gamemapsName);
    ByteReader at(maps);
    MapHeader expected;
    at(expected.planeoffset);
    at(expected.planesize);
    EXPECT_EQ(mapheaderseg[2]->planeoffset, expected.planeoffset);
    EXPECT_EQ(mapheaderseg[2]->planesize, expected.planesize);
}
