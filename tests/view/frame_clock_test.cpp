/*
 * Drives the frame clock with a virtual clock and checks how many tics CalcTics counts for a
 * frame. StartClockAt must come first: it sets the time and makes the current tic the last one
 * counted, so earlier time adds nothing.
 */
#include "view/frame.h"

#include <gtest/gtest.h>

#include "base/tic_clock.h"
#include "support/virtual_clock.h"
#include "world/play_state.h"

namespace {

void StartClockAt(uint32_t ms) {
    virtual_clock::Set(ms);
    lasttimecount = static_cast<int32_t>(GetTimeCount());
}

} // namespace

TEST(FrameClock, CountsSeventyTicsASecondHoweverCheapTheFrame) {
    for (const uint32_t frameMs : {0u, 1u, 2u, 5u, 13u}) {
        StartClockAt(123457);
        uint32_t counted = 0;
        // With frames of 0 ms the loop ends only because CalcTics waits for the next tic, and that
        // wait moves the virtual clock on.
        while (virtual_clock::Now() < 123457 + 10000) {
            virtual_clock::Advance(frameMs);
            CalcTics();
            counted += tics;
        }
        EXPECT_NEAR(counted, 700u, 1u) << frameMs << " ms a frame";
    }
}

TEST(FrameClock, CountsTheTicsSinceTheLastFrameUpToTen) {
    StartClockAt(10000);
    virtual_clock::Advance(43); // three tics
    CalcTics();
    EXPECT_EQ(tics, 3u);

    virtual_clock::Advance(2000); // a stall: 140 tics, of which ten count
    CalcTics();
    EXPECT_EQ(tics, 10u);
    // The 130 tics over the limit are dropped, not carried into the next frame.
    EXPECT_EQ(lasttimecount, GetTimeCount());

    // Two frames in one tic: the second waits for the next tic to begin.
    const int32_t before = lasttimecount;
    CalcTics();
    EXPECT_EQ(tics, 1u);
    EXPECT_EQ(lasttimecount, before + 1);
    EXPECT_EQ(GetTimeCount(), before + 1);
}

TEST(FrameClock, AFrameCountsAtMostTenTicsAndLosesTheRest) {
    const struct {
        int elapsed;
        uint32_t counted;
    } frames[] = {
        {9,  9 },
        {10, 10},
        {11, 10},
    };
    for (auto f : frames) {
        StartClockAt(50000);
        const int32_t start = lasttimecount;
        virtual_clock::Set(static_cast<uint32_t>(MsWhenTic(start + f.elapsed)));
        CalcTics();
        EXPECT_EQ(tics, f.counted) << f.elapsed << " tics elapsed";
        EXPECT_EQ(lasttimecount, start + f.elapsed) << f.elapsed << " tics elapsed";
    }
}
