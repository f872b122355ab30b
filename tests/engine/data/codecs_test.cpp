/*
 * Tests the decoders for Quennick, RLEW, map plane and Huffman data, each against hand-made input
 * and against the encoders from the test support. Small cases fix the token formats and which
 * damage is refused; generated planes and byte runs go through encoder and decoder and must come
 * back unchanged. The last test feeds all decoders pseudo-random bytes, where a refusal is fine
 * but a result of the wrong size is not.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "encoders/huffman_encoder.h"
#include "encoders/map_files.h"
#include "encoders/quennick_encoder.h"
#include "encoders/rlew_encoder.h"
#include "engine/data/huffman.h"
#include "engine/data/maps.h"
#include "engine/data/quennick.h"
#include "engine/data/rlew.h"

namespace {

constexpr uint16_t TAG = 0xABCD;

// A refusal is reported here and becomes an empty vector, so the caller's comparison fails instead
// of reading a missing value.
std::vector<uint16_t> Expand(std::vector<uint8_t> bytes, size_t words) {
    auto expanded = CAL_QuennickExpand(bytes, words);
    EXPECT_TRUE(expanded);
    return expanded.value_or(std::vector<uint16_t>{});
}

// Planes shaped like floors: walls around, rooms, runs and scattered objects, and words that
// carry the copy tags as their high byte.
std::vector<uint16_t> FloorLikePlane(int seed) {
    std::vector<uint16_t> plane(MAPAREA);
    // A fixed generator makes the plane depend on the seed alone, so a failure can be repeated.
    uint32_t state = 12345u + seed;
    for (int y = 0; y < MAPSIZE; ++y)
        for (int x = 0; x < MAPSIZE; ++x) {
            state = state * 1103515245u + 12345u;
            // Walls run along the border and every 16th column, with a gap wherever y % 5 is 2.
            bool wall = x == 0 || y == 0 || x == 63 || y == 63 || (x % 16 == 0 && y % 5 != 2);
            uint16_t word = wall ? 1 + (x / 16) : 108 + (y / 8);
            if ((state >> 16) % 37 == 0)
                word = static_cast<uint16_t>((state >> 8) & 0xFFFF);
            // A literal with 0xA7 as its high byte looks like a copy token, so the compressor has
            // to escape it.
            if ((state >> 16) % 53 == 0)
                word = static_cast<uint16_t>(0xA700 | (state >> 24));
            // Likewise a plain word equal to the RLEW marker, which can only be stored as a run.
            if ((state >> 16) % 59 == 0)
                word = TAG;
            plane[y * MAPSIZE + x] = word;
        }
    return plane;
}

} // namespace

// Words are stored low byte first. A high byte of 0xA7 or 0xA8 makes the low byte a count,
// followed by a one-byte distance back or a two-byte index from the start; a count of 0 means a
// literal whose low byte comes next. In the near copy at distance 1, each copied word is the one
// written just before, so a single 1 fills all six places. A copy too long for the output writes
// nothing and leaves the rest zero.
TEST(Quennick, ExpandsTheWorkedTokens) {
    struct Case {
        const char* name;
        std::vector<uint8_t> source;
        size_t words;
        std::vector<uint16_t> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"escaped near tag", {0x00, 0xA7, 0x12}, 1, {0xA712}},
        {"escaped far tag", {0x00, 0xA8, 0x34}, 1, {0xA834}},
        {"near copy at distance 1 repeats", {0x01, 0x00, 0x05, 0xA7, 0x01}, 6, {1, 1, 1, 1, 1, 1}},
        {"far copy from index 0",
         {0x0A, 0x00, 0x0B, 0x00, 0x0C, 0x00, 0x03, 0xA8, 0x00, 0x00},
         6,
         {10, 11, 12, 10, 11, 12}},
        {"near copy past the end stops quietly", {0x05, 0xA7, 0x01}, 4, {0, 0, 0, 0}},
        {"far copy past the end stops quietly", {0x05, 0xA8, 0x00, 0x00}, 4, {0, 0, 0, 0}},
        {"a stop keeps what came before",
         {0x07, 0x00, 0x09, 0xA7, 0x01},
         4,
         {7, 0, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.source, c.words), c.expected) << c.name;
}

// Unlike a copy past the end, which stops quietly, these must return no result at all. The far
// copy asks for index 1 when only word 0 has been written.
TEST(Quennick, RefusesSourcesCutShortAndCopiesFromOutsideTheOutput) {
    // clang-format off
    const std::vector<std::vector<uint8_t>> damaged = {
        {0x01},                   // half a word
        {0x00, 0xA7},             // escaped literal without its byte
        {0x01, 0x00, 0x01, 0xA7}, // near copy without its distance
        {0x01, 0x00, 0x01, 0xA7, 0x02}, // near copy from before the first word
        {0x01, 0x00, 0x01, 0xA7, 0x00}, // near copy at distance 0
        {0x01, 0x00, 0x02, 0xA8, 0x01, 0x00}, // far copy from a word not yet written
        {0x01, 0x00, 0x02, 0xA8, 0x00},       // far copy without its index
    };
    // clang-format on
    for (const auto& source : damaged)
        EXPECT_FALSE(CAL_QuennickExpand(source, 3)) << testing::PrintToString(source);
}

TEST(Quennick, CompressesAndRoundTrips) {
    for (int seed = 0; seed < 4; ++seed) {
        std::vector<uint16_t> plane = FloorLikePlane(seed);
        std::vector<uint8_t> coded = QuennickCompress(plane);
        // Bytes are compared with words here, so the bound is 4096 bytes, half the size of the
        // plane.
        EXPECT_LT(coded.size(), plane.size()) << "far below the 8192 bytes of the plane";
        EXPECT_EQ(Expand(coded, plane.size()), plane);
    }
}

TEST(Quennick, CompressionUsesNearAndFarCopies) {
    // The first 300 words are all different and none has a tag as its high byte, so they stay
    // plain literals of 2 bytes. The next 40 repeat words 300 back, too far for a one-byte
    // distance, and the last 40 repeat the 40 before them. That makes 600 + 4 + 3 = 607 bytes.
    std::vector<uint16_t> words;
    for (uint16_t i = 0; i < 300; ++i)
        words.push_back(i);
    for (uint16_t i = 0; i < 40; ++i) // far back: only an index reaches it
        words.push_back(i);
    for (uint16_t i = 0; i < 40; ++i) // near: 40 words back
        words.push_back(i);
    std::vector<uint8_t> coded = QuennickCompress(words);
    // 300 literals, then one far and one near copy.
    EXPECT_EQ(coded.size(), 300u * 2 + 4 + 3);
    EXPECT_EQ(Expand(coded, words.size()), words);
}

// A run is marker, count, value. A count of 0 writes nothing, so only the 5 remains of the second
// case, and the marker itself may be the repeated value.
TEST(Rlew, ExpandsRunsAndLiterals) {
    struct Case {
        std::vector<uint16_t> source;
        size_t words;
        std::vector<uint16_t> expected;
    };
    // clang-format off
    const Case cases[] = {
        {{TAG, 3, 7}, 3, {7, 7, 7}},
        {{TAG, 0, 7, 5}, 1, {5}},
        {{1, 2, TAG, 2, TAG}, 4, {1, 2, TAG, TAG}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CA_RLEWexpand(c.source, c.words, TAG), c.expected);
}

TEST(Rlew, RefusesRunsPastTheEndAndSourcesThatRunOut) {
    // In turn: a run of 5 for 4 words, a source one word short, and a run that lacks its value.
    EXPECT_FALSE(CA_RLEWexpand(std::vector<uint16_t>{TAG, 5, 7}, 4, TAG));
    EXPECT_FALSE(CA_RLEWexpand(std::vector<uint16_t>{1, 2}, 3, TAG));
    EXPECT_FALSE(CA_RLEWexpand(std::vector<uint16_t>{1, TAG, 2}, 3, TAG));
}

TEST(Rlew, CompressionCodesMarkersAndLongRunsAsRuns) {
    using Words = std::vector<uint16_t>;
    // A lone marker has to become a run of 1, or it would be read as the start of a run. Three
    // equal words cost three words either way and stay as they are; from four on, a run is
    // shorter.
    EXPECT_EQ(RLEWCompress(Words{TAG}, TAG), (Words{TAG, 1, TAG}));
    EXPECT_EQ(RLEWCompress(Words{4, 4, 4, 4}, TAG), (Words{TAG, 4, 4}));
    EXPECT_EQ(RLEWCompress(Words{4, 4, 4}, TAG), (Words{4, 4, 4}));
    std::vector<uint16_t> plane = FloorLikePlane(7);
    EXPECT_EQ(CA_RLEWexpand(RLEWCompress(plane, TAG), plane.size(), TAG), plane);
}

TEST(MapPlanes, ExpandFromTheStoredForm) {
    std::vector<uint16_t> plane = FloorLikePlane(3);
    auto expanded = ExpandMapPlane(CompressMapPlane(plane, TAG), TAG);
    ASSERT_TRUE(expanded);
    EXPECT_TRUE(std::equal(plane.begin(), plane.end(), expanded->begin()));
}

TEST(Huffman, DecodesBitsLowestFirst) {
    HuffmanDict dict{};
    dict[DICTROOT] = {65, 66};
    // 0x05 read from the lowest bit is 1, 0, 1 and then five zeros. A 0 takes the root's first
    // branch, 'A', and a 1 its second, 'B'.
    const std::vector<uint8_t> source = {0x05};
    EXPECT_EQ(HuffExpand(dict, source, 8),
              (std::vector<uint8_t>{'B', 'A', 'B', 'A', 'A', 'A', 'A', 'A'}));
}

TEST(Huffman, RefusesDataThatEndsEarlyAndBranchesToNoNode) {
    HuffmanDict dict{};
    dict[DICTROOT] = {65, 256 + 255};
    // One byte holds eight one-bit codes, so the ninth value has no data left.
    EXPECT_FALSE(HuffExpand(dict, std::vector<uint8_t>{0x00}, 9));
    // Branch values from 256 up name a node; this one names node 255, which the dictionary does
    // not have.
    EXPECT_FALSE(HuffExpand(dict, std::vector<uint8_t>{0x01}, 1));
}

TEST(Huffman, BuiltCodesRoundTrip) {
    // clang-format off
    const std::vector<std::vector<uint8_t>> samples = {
        {},
        {7, 7, 7, 7},
        {0, 1, 2, 3, 255, 254, 0, 0, 0, 0, 0, 9},
    };
    // clang-format on
    std::vector<uint8_t> all;
    // Squares modulo 251 give 126 different byte values, most of them missing from the samples
    // that the codes are built from.
    for (int i = 0; i < 5000; ++i)
        all.push_back(static_cast<uint8_t>((i * i) % 251));
    for (auto data : samples) {
        // The empty sample too must yield a dictionary that can code every byte.
        HuffmanCode code = BuildHuffmanCode(data);
        auto dict = ParseHuffmanDict(HuffmanDictionaryBytes(code));
        ASSERT_TRUE(dict);
        // Any data can be coded, also bytes the code was not built from.
        EXPECT_EQ(HuffExpand(*dict, HuffmanCompress(code, all), all.size()), all);
        EXPECT_EQ(HuffExpand(*dict, HuffmanCompress(code, data), data.size()), data);
    }
}

// Damaged data of every kind: the decoders refuse or clip it without reading or writing outside
// their buffers (the sanitizers watch), and what they hand back always has the size asked for.
TEST(Decoders, StayInsideTheirBuffersOnRandomBytes) {
    // The fixed start value makes all 3000 rounds repeatable.
    uint32_t state = 99;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return static_cast<uint8_t>(state >> 16);
    };
    for (int round = 0; round < 3000; ++round) {
        // Sizes run from 0 to 63 bytes, plus up to 1800 more depending on the round.
        std::vector<uint8_t> bytes(next() % 64 + (round % 7) * 300);
        for (uint8_t& byte : bytes) {
            byte = next();
            if (round % 3 == 0 && byte % 4 == 0) // many copy tokens
                byte = static_cast<uint8_t>(0xA7 + byte % 8 / 4);
        }
        size_t words = next() % 200;
        if (auto out = CAL_QuennickExpand(bytes, words)) {
            EXPECT_EQ(out->size(), words);
        }
        std::vector<uint16_t> asWords(bytes.size() / 2);
        // Words are either the marker or 0 to 8, so that many runs have counts small enough to fit
        // and decoding gets past the first one.
        for (size_t i = 0; i < asWords.size(); ++i)
            asWords[i] = static_cast<uint16_t>(bytes[2 * i] % 4 == 0 ? TAG : bytes[2 * i] % 9);
        if (auto out = CA_RLEWexpand(asWords, words, TAG)) {
            EXPECT_EQ(out->size(), words);
        }
        // The result is ignored; the call is there for the sanitizers.
        ExpandMapPlane(bytes, TAG);
        HuffmanDict dict;
        // Branches take values from 0 to 511, which covers bytes, nodes, loops between nodes and
        // the node that does not exist.
        for (DictNode& node : dict)
            node = {static_cast<uint16_t>(next() * 2 + next() % 2),
                    static_cast<uint16_t>(next() * 2 + next() % 2)};
        if (auto out = HuffExpand(dict, bytes, words)) {
            EXPECT_EQ(out->size(), words);
        }
    }
}
