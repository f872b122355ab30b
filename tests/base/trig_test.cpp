#include "base/trig.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Trig, SinesHoldTheirExactEntries) {
    BuildTrigTables();
    EXPECT_EQ(sintable[0], 0);
    EXPECT_EQ(sintable[90], 65536);
    EXPECT_EQ(sintable[270], -65536);
    EXPECT_EQ(sintable[30], 32767); // truncated, one below the nearest value
    EXPECT_EQ(sintable[180], 0);
    EXPECT_EQ(sintable[360], 0);
    EXPECT_EQ(sintable[449], sintable[89]);
    EXPECT_EQ(costable[0], 65536);
    EXPECT_EQ(costable[180], -65536);
    for (int a = 0; a < 360; ++a) {
        EXPECT_EQ(costable[a], sintable[a + 90]);
        EXPECT_NEAR(sintable[a], std::sin(a * M_PI / 180) * 65536, 2.0) << a;
    }
}

TEST(Trig, SineAccumulatorIsSinglePrecision) {
    // Summed in single precision the accumulator lands a little past 47 degrees; summed in double
    // precision it would give 47929.
    BuildTrigTables();
    float angle = 0.0f;
    for (int j = 0; j < 47; ++j)
        angle += 0.017453292f;
    EXPECT_EQ(sintable[47], static_cast<int32_t>(std::sin(double{angle}) * 65536.0));
    EXPECT_EQ(sintable[47], 47930);
}

TEST(Trig, FineTangentsAreTakenMidAngleAndMirrored) {
    BuildTrigTables();
    EXPECT_EQ(finetangent[0], 57);
    EXPECT_EQ(finetangent[449], 65421);
    EXPECT_EQ(finetangent[450], 65650);
    EXPECT_EQ(finetangent[899], 75098708);
}
