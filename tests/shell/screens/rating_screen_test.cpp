/*
 * Runs the rating screen twice on the virtual clock, first with no input to measure its full wait,
 * then with a key that must end it sooner.
 */
#include "shell/screens/rating_screen.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/data_set.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace {

class RatingScreen : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        OpenDataSet(SmallDataSet());
        IN_Startup();
    }
    void TearDown() override {
        IN_Shutdown();
        CloseDataSet();
    }

    TemporaryFolder folder;
};

TEST_F(RatingScreen, WaitsSevenSecondsOrForAKey) {
    uint32_t start = virtual_clock::Now();
    PG13();
    uint32_t waited = virtual_clock::Now() - start;
    EXPECT_GE(waited, 7000u);
    // The tap is placed by the clock as the first run left it, so it falls one second into the
    // second run.
    scripted_events::Tap(SDLK_SPACE, virtual_clock::Now() + 1000, virtual_clock::Now() + 1050);
    start = virtual_clock::Now();
    PG13();
    EXPECT_LT(virtual_clock::Now() - start, waited);
}

} // namespace
