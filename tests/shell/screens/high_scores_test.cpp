/*
 * Calls CheckHighScore with finished games against a table of known scores, and DrawHighScores for
 * the mark of a mission's last floor. A game that earns a place is inserted in order, pushes the
 * lower rows down and takes its name from typed keys; one that does not leaves the table as it
 * was. All waiting runs on a virtual clock, so keys are scripted at set times before the call that
 * reads them.
 */
#include "shell/screens/high_scores.h"

#include <string>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/tic_clock.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics_chunks.h"
#include "engine/input/input.h"
#include "shell/screens/score_table.h"
#include "support/data_set.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "world/player/game_state.h"

namespace {

// The table screen on a real screen with the small data set's pictures and fonts; the rows score
// 7000, 6000, ... 1000, all on floor 3.
class HighScores : public testing::Test {
protected:
    void SetUp() override {
        WriteDataSet(SmallDataSet());
        CheckForEpisodes();
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        CA_Startup();
        Scores = DefaultScores();
        for (int i = 0; i < MAXSCORES; ++i) {
            Scores[i].finalscore = 7000 - 1000 * i;
            Scores[i].floorreached = 3;
        }
        // A new row takes its episode from here, as CheckHighScore is given only the score and the
        // floor.
        gamestate.episodenum = 2;
    }
    void TearDown() override {
        CA_Shutdown();
        IN_Shutdown();
    }

    TemporaryFolder folder;
};

TEST_F(HighScores, ANewBestGameTakesTheTopRowAndIsNamedByTyping) {
    // Copied now, because the insertion moves this row down to the last place.
    std::string formerSixth = Scores[5].playername.data();
    scripted_events::Tap(SDLK_z, 500, 520);
    scripted_events::Tap(SDLK_e, 600, 620);
    scripted_events::Tap(SDLK_d, 700, 720);
    scripted_events::Tap(SDLK_RETURN, 800, 820);
    CheckHighScore(9000, 5);
    EXPECT_STREQ(Scores[0].playername.data(), "zed");
    EXPECT_EQ(Scores[0].finalscore, 9000);
    EXPECT_EQ(Scores[0].floorreached, 5);
    EXPECT_EQ(Scores[0].episodenum, 2);
    EXPECT_EQ(Scores[1].finalscore, 7000);
    EXPECT_EQ(Scores[6].finalscore, 2000); // the former last row dropped out
    EXPECT_EQ(Scores[6].playername.data(), formerSixth);
}

TEST_F(HighScores, EscapeLeavesTheNewRowNameless) {
    scripted_events::Tap(SDLK_q, 500, 520);
    scripted_events::Tap(SDLK_ESCAPE, 600, 620);
    CheckHighScore(1000, 4); // beats the last row on its floor
    EXPECT_EQ(Scores[6].finalscore, 1000);
    EXPECT_EQ(Scores[6].floorreached, 4);
    EXPECT_STREQ(Scores[6].playername.data(), "");
}

// A tie does not earn a place: 1000 points on floor 3 equal the last row in both score and floor.
TEST_F(HighScores, AGameWithoutAPlaceShowsTheTableForAboutSevenSecondsOrUntilAKey) {
    auto before = Scores;
    uint32_t start = virtual_clock::Now();
    CheckHighScore(1000, 3);
    uint32_t waited = virtual_clock::Now() - start;
    // At 70 tics a second, 500 tics are about 7143 ms. The upper bound leaves a second for
    // whatever else the call does.
    EXPECT_GE(waited, MsWhenTic(500) - 100);
    EXPECT_LT(waited, MsWhenTic(500) + 1000);
    for (int i = 0; i < MAXSCORES; ++i)
        EXPECT_EQ(Scores[i].finalscore, before[i].finalscore);

    scripted_events::Tap(SDLK_SPACE, virtual_clock::Now() + 1000, virtual_clock::Now() + 1020);
    start = virtual_clock::Now();
    CheckHighScore(500, 1);
    // The key comes after 1000 ms, so a wait that ignored it would run far past this limit.
    EXPECT_LT(virtual_clock::Now() - start, 2000u);
}

TEST_F(HighScores, TheLastFloorOfAMissionIsShownByItsMark) {
    if constexpr (isFirstEdition)
        GTEST_SKIP() << "a mark of the second edition";
    // The small data set fills each picture with its own number, so pixels of that colour in the
    // area of the top row show that the mark was drawn.
    auto markPixels = [] {
        int count = 0;
        for (int y = 70; y < 90; ++y)
            for (int x = 150; x < 200; ++x)
                count += BufferAt(x, y) == PIC_LEVEL21MARK;
        return count;
    };
    Scores[0].floorreached = 20;
    DrawHighScores();
    EXPECT_EQ(markPixels(), 0);
    Scores[0].floorreached = 21;
    DrawHighScores();
    EXPECT_GT(markPixels(), 0);
}

} // namespace
