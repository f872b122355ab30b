/*
 * Runs the tally after a finished floor, the par time lookups and the screen shown before a floor.
 * LevelCompleted reads the counts in gamestate, adds the bonuses to the score and, on ordinary
 * floors, records the ratios and the time in LevelRatios at the floor's index. The fixture sets up
 * a floor with known counts and each test changes just what it is about. The virtual clock lets
 * key presses ten minutes away arrive without a real wait.
 */
#include "shell/screens/intermission.h"

#include <gtest/gtest.h>

#include <span>

#include "base/build_settings.h"
#include "base/tic_clock.h"
#include "engine/data/data_files.h"
#include "engine/data/maps.h"
#include "engine/input/input.h"
#include "engine/video/pictures.h"
#include "engine/video/viewport.h"
#include "shell/screens/level_ratios.h"
#include "support/data_set.h"
#include "support/scripted_events.h"
#include "support/silent_sound.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "world/player/game_state.h"

namespace {

constexpr uint32_t LATER_MS = 600000; // a key long after any count has ended

// The tally of floor 1 of the first episode (par 1:30) on a real screen with the small data set.
class Tally : public testing::Test {
protected:
    void SetUp() override {
        WriteDataSet(SmallDataSet());
        CheckForEpisodes();
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        CA_Startup();
        SilenceSound(); // the counts play no sounds
        LoadLatchMem();
        viewsize = 15;
        // Comes before the values below, so that starting the game cannot overwrite them.
        NewGame(2, 0);
        mapon = 0;
        gamestate.curscore = 0;
        gamestate.floortics = 70 * 70; // 1:10
        // These counts give 50, 0 and 25 percent, so no ratio earns a bonus unless a test raises
        // it.
        gamestate.killsgot = 1, gamestate.killsmax = 2;
        gamestate.secretsgot = 0, gamestate.secretsmax = 0;
        gamestate.treasuregot = 1, gamestate.treasuremax = 4;
        // Cleared so that a value found here later was recorded by the test itself.
        LevelRatios = {};
    }
    void TearDown() override {
        CA_Shutdown();
        IN_Shutdown();
    }

    // Runs the tally with a key pressed `keyMs` after its start, and another long after any count.
    static void RunTally(uint32_t keyMs = LATER_MS) {
        uint32_t now = virtual_clock::Now();
        scripted_events::Tap(SDLK_SPACE, now + keyMs, now + keyMs + 50);
        // An early key is used up by cutting the count short, so the finished tally needs another
        // one to be left. With the default time the count ends by itself and the first key is
        // enough.
        if (keyMs < LATER_MS)
            scripted_events::Tap(SDLK_SPACE, now + LATER_MS, now + LATER_MS + 50);
        LevelCompleted();
    }

    TemporaryFolder folder;
};

TEST_F(Tally, AwardsFiveHundredForEachSecondUnderParAndRecordsTheFloor) {
    RunTally();
    // 4900 tics are 70 seconds, 20 under the par of 90.
    EXPECT_EQ(gamestate.curscore, 20 * 500);
    const levelratiostruct& r = LevelRatios[0];
    EXPECT_EQ(r.killpct, 50);
    EXPECT_EQ(r.secretpct, 0); // no secrets: 0 %, and no bonus for it
    EXPECT_EQ(r.treasurepct, 25);
    EXPECT_EQ(r.floorsecs, 70);
}

TEST_F(Tally, EachPerfectRatioAddsTenThousand) {
    gamestate.killsgot = 2;
    gamestate.secretsgot = gamestate.secretsmax = 3;
    gamestate.treasuregot = gamestate.treasuremax = 5;
    RunTally();
    // The first 10000 is the time bonus for 20 seconds; the rest comes from the three ratios.
    EXPECT_EQ(gamestate.curscore, 10000 + 3 * 10000);
}

TEST_F(Tally, AKeyCutsTheCountShortButStillAwardsAndRecordsEverything) {
    gamestate.killsgot = 2;
    // After 10 ms the count has barely begun, so the results below cannot depend on its reaching
    // the end.
    RunTally(10);
    EXPECT_EQ(gamestate.curscore, 10000 + 10000);
    EXPECT_EQ(LevelRatios[0].killpct, 100);
    EXPECT_EQ(LevelRatios[0].treasurepct, 25);
}

TEST_F(Tally, TimeAtOrOverParEarnsNothingAndStopsAtNinetyNineMinutes) {
    // 6300 / 70 is 90 seconds, which equals par and so is not under it.
    gamestate.floortics = 6300; // exactly 1:30
    RunTally();
    EXPECT_EQ(gamestate.curscore, 0);
    EXPECT_EQ(LevelRatios[0].floorsecs, 90);

    // Two hours are 7200 seconds, recorded as the limit of 5940.
    gamestate.floortics = 70 * 60 * 120;
    RunTally();
    EXPECT_EQ(LevelRatios[0].floorsecs, 99 * 60);
}

TEST_F(Tally, TheTimeBonusCountsWholeSecondsUnderParAndTheClockStopsAtNinetyNineMinutes) {
    // Par 1:30 is 6300 tics.
    const struct {
        int32_t floortics;
        // Seconds are rounded down before they are compared with par: 6229 tics are 88 seconds and
        // 69 tics, so 88 and two seconds' bonus, while 6230 are exactly 89 and earn one. At the
        // top, 415800 / 70 is 5940, the 99 minute limit.
        int32_t bonus, seconds;
    } cases[] = {
        {6229,   1000, 88  },
        {6230,   500,  89  },
        {6299,   500,  89  },
        {6300,   0,    90  },
        {415799, 0,    5939},
        {415800, 0,    5940},
    };
    for (auto c : cases) {
        // The tally adds to the score, so each case has to start from zero.
        gamestate.curscore = 0;
        gamestate.floortics = c.floortics;
        RunTally();
        EXPECT_EQ(gamestate.curscore, c.bonus) << c.floortics;
        EXPECT_EQ(LevelRatios[0].floorsecs, c.seconds) << c.floortics;
    }
}

TEST_F(Tally, RatiosRoundDownAndEarnTheirBonusFromAHundredUp) {
    const struct {
        int16_t got, max;
        // The bonus follows the rounded percentage: 199 of 200 is 99.5, becomes 99 and earns
        // nothing. A ratio above 100 is neither cut back nor paid twice, and a floor with nothing
        // to count gives 0 instead of dividing by zero.
        int32_t percent, bonus;
    } cases[] = {
        {1,   3,   33,  0    },
        {2,   3,   66,  0    },
        {199, 200, 99,  0    },
        {200, 200, 100, 10000},
        {3,   2,   150, 10000}, // more kills than were placed
        {0,   0,   0,   0    },
    };
    for (auto c : cases) {
        gamestate.curscore = 0;
        gamestate.floortics = 6300; // no time bonus
        gamestate.killsgot = c.got, gamestate.killsmax = c.max;
        // The secrets are already 0 of 0 from the fixture, so the kills alone can earn a bonus.
        gamestate.treasuregot = gamestate.treasuremax = 0;
        RunTally();
        EXPECT_EQ(LevelRatios[0].killpct, c.percent) << c.got << "/" << c.max;
        EXPECT_EQ(gamestate.curscore, c.bonus) << c.got << "/" << c.max;
    }
}

TEST_F(Tally, TheFlatBonusBelongsToTheBossAndSecretFloorsAlone) {
    struct Case {
        // Counted from 0, as mapon is.
        int floor;
        bool special;
    };
    constexpr Case firstEdition[] = {
        {7, false},
        {8, true },
        {9, true },
    };
    constexpr Case secondEdition[] = {
        {3,  false},
        {4,  true },
        {5,  false},
        {8,  false},
        {9,  true },
        {10, false},
        {14, false},
        {15, true },
        {16, false},
        {17, true },
        {20, true },
    };
    // The two tables differ in length, so both become spans to give the conditional a single type.
    std::span<const Case> cases =
        isFirstEdition ? std::span<const Case>(firstEdition) : std::span<const Case>(secondEdition);
    for (const Case& c : cases) {
        mapon = c.floor;
        gamestate.curscore = 0;
        gamestate.floortics = 70 * 60 * 20; // over every par: an ordinary floor earns nothing
        gamestate.killsgot = 1, gamestate.killsmax = 2;
        LevelRatios = {};
        RunTally();
        EXPECT_EQ(gamestate.curscore, c.special ? 15000 : 0) << c.floor;
        // The ratio table can be shorter than the list of floors, so only floors inside it are
        // looked up. A special floor keeps the cleared 0, an ordinary one gets 1 of 2 as 50.
        if (c.floor < LEVELRATIOCOUNT) {
            EXPECT_EQ(LevelRatios[c.floor].killpct, c.special ? 0 : 50) << c.floor;
        }
    }
}

TEST_F(Tally, BossAndSecretFloorsGiveAFlatBonusAndRecordNothing) {
    mapon = isFirstEdition ? 9 : 4;
    // All kills would earn 10000 on an ordinary floor; the score below shows that the flat bonus
    // replaces it.
    gamestate.killsgot = 2;
    RunTally();
    EXPECT_EQ(gamestate.curscore, 15000);
    EXPECT_EQ(LevelRatios[0].killpct, 0);
    EXPECT_EQ(LevelRatios[isFirstEdition ? 7 : 4].killpct, 0);
}

TEST(ParTimes, EveryFloorHasItsParWrittenInMinutesAndSeconds) {
    // In minutes by episode and floor; 0 for the boss and secret floors, which have none.
    constexpr float firstEditionPars[6][10] = {
        {1.5f, 2,    2,    3.5f, 3,    3,    2.5f, 2.5f, 0, 0},
        {1.5f, 3.5f, 3,    2,    4,    6,    1,    3,    0, 0},
        {1.5f, 1.5f, 2.5f, 2.5f, 3.5f, 2.5f, 2,    6,    0, 0},
        {2,    2,    1.5f, 1,    4.5f, 3.5f, 2,    4.5f, 0, 0},
        {2.5f, 1.5f, 2.5f, 2.5f, 4,    3,    4.5f, 3.5f, 0, 0},
        {6.5f, 4,    4.5f, 6,    5,    5.5f, 5.5f, 8.5f, 0, 0},
    };
    // Fractions are parts of a minute: 2.75 is 2:45 and 3.25 is 3:15.
    constexpr float secondEditionPars[21] = {1.5f,  3.5f,  2.75f, 3.5f, 0,    4.5f,  3.25f,
                                             2.75f, 4.75f, 0,     6.5f, 4.5f, 2.75f, 4.5f,
                                             6,     0,     6,     0,    0,    0,     0};
    if constexpr (isFirstEdition) {
        // Exact comparison works for these floats, since halves and quarters of a minute have
        // exact binary values.
        for (int episode = 0; episode < 6; ++episode)
            for (int floor = 0; floor < 10; ++floor)
                EXPECT_EQ(ParTime(episode, floor), firstEditionPars[episode][floor])
                    << "episode " << episode << " floor " << floor;
    } else {
        for (int floor = 0; floor < 21; ++floor)
            EXPECT_EQ(ParTime(0, floor), secondEditionPars[floor]) << "floor " << floor;
    }
    if constexpr (isFirstEdition) {
        EXPECT_STREQ(ParText(0, 0), "01:30");
        EXPECT_STREQ(ParText(5, 7), "08:30");
        // A floor without a par has question marks for its text, where ParTime gives 0.
        EXPECT_STREQ(ParText(0, 8), "??:??");
    } else {
        EXPECT_STREQ(ParText(0, 2), "02:45");
        EXPECT_STREQ(ParText(0, 6), "03:15");
        EXPECT_STREQ(ParText(0, 4), "??:??");
        EXPECT_STREQ(ParText(0, 20), "??:??");
    }
}

TEST_F(Tally, TheLevelStartScreenWaitsASecondUnlessAKeyIsPressed) {
    uint32_t start = virtual_clock::Now();
    PreloadGraphics();
    uint32_t waited = virtual_clock::Now() - start;
    EXPECT_GE(waited, 1000u);
    EXPECT_LT(waited, 3000u); // the fades take their own time

    scripted_events::Tap(SDLK_SPACE, virtual_clock::Now() + 400, virtual_clock::Now() + 450);
    start = virtual_clock::Now();
    PreloadGraphics();
    // Compared with the first run and not with a fixed time, because both runs include the fades.
    EXPECT_LT(virtual_clock::Now() - start, waited);
}

} // namespace
