/*
 * Pins the sequence that US_RndT draws from its table of 256 entries, from a fixed start and from
 * a clock seed, as well as how often values occur in it.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include "support/virtual_clock.h"

TEST(Random, StartsAtTheSecondEntryOfTheTable) {
    US_InitRndT(false);
    EXPECT_EQ(US_RndT(), 8);
    EXPECT_EQ(US_RndT(), 109);
    EXPECT_EQ(US_RndT(), 220);
}

TEST(Random, WrapsFromTheLastEntryToTheFirst) {
    US_InitRndT(false);
    // These 254 draws use entries 1 to 254.
    for (int i = 1; i < 255; ++i)
        US_RndT();
    EXPECT_EQ(US_RndT(), 249); // entry 255
    EXPECT_EQ(US_RndT(), 0);
    EXPECT_EQ(US_RndT(), 8);
}

TEST(Random, SeedsFromTheClockInSixteenthsOfASecond) {
    virtual_clock::Set(4095); // 4095 >> 4 = 255, so the next draw is entry 0
    US_InitRndT(true);
    EXPECT_EQ(US_RndT(), 0);
    // 4128 >> 4 is 258, and 258 - 256 leaves 2.
    virtual_clock::Set(16 * 256 + 16 * 2); // wraps to index 2, next is entry 3
    US_InitRndT(true);
    EXPECT_EQ(US_RndT(), 220);
}

TEST(Random, TableHoldsTheDocumentedValueCounts) {
    US_InitRndT(false);
    int counts[256] = {};
    // Starting at entry 1 and wrapping to entry 0, 256 draws count each entry exactly once.
    for (int i = 0; i < 256; ++i)
        ++counts[US_RndT()];
    int distinct = 0;
    for (int c : counts)
        distinct += c > 0;
    EXPECT_EQ(distinct, 166);
    EXPECT_EQ(counts[145], 5);
    EXPECT_EQ(counts[0], 2);
}
