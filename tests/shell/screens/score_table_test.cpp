#include "shell/screens/score_table.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class ScoreTable : public testing::Test {
protected:
    void SetUp() override {
        Scores = DefaultScores();
        for (int i = 0; i < MAXSCORES; ++i) { // 7000, 6000, ... 1000, all on floor 3
            Scores[i].finalscore = 7000 - 1000 * i;
            Scores[i].floorreached = 3;
        }
    }
};

TEST_F(ScoreTable, PlacesAGameBelowEveryRowThatItDoesNotBeat) {
    struct Case {
        int32_t score;
        uint16_t floor;
        int place;
    };
    const Case cases[] = {
        {9000, 1, 0        }, // above every row
        {7000, 4, 0        }, // equal score, higher floor
        {7000, 3, 1        }, // a full tie leaves the older row above
        {7000, 2, 1        }, // equal score, lower floor
        {7001, 1, 0        },
        {6999, 9, 1        }, // a lower score on any floor
        {1000, 4, 6        }, // equals the last row, higher floor
        {1000, 3, MAXSCORES}, // equals the last row on both: not entered
        {500,  9, MAXSCORES},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScorePlace(c.score, c.floor), c.place) << c.score << "/" << c.floor;
}

TEST_F(ScoreTable, InsertingShiftsTheRowsBelowAndDropsTheLast) {
    std::string second = Scores[1].playername.data();
    InsertScore(1, 6500, 2, 4);
    EXPECT_EQ(Scores[0].finalscore, 7000);
    EXPECT_EQ(Scores[1].finalscore, 6500);
    EXPECT_STREQ(Scores[1].playername.data(), "");
    EXPECT_EQ(Scores[1].floorreached, 2);
    EXPECT_EQ(Scores[1].episodenum, 4);
    EXPECT_EQ(Scores[2].playername.data(), second);
    EXPECT_EQ(Scores[6].finalscore, 2000); // 1000 dropped out
}

TEST(DefaultScoreTable, HoldsSevenNamedGamesOfTenThousandOnTheFirstFloor) {
    for (const auto& row : DefaultScores()) {
        EXPECT_GT(std::string(row.playername.data()).size(), 0u);
        EXPECT_EQ(row.finalscore, 10000);
        EXPECT_EQ(row.floorreached, 1);
        EXPECT_EQ(row.episodenum, 0);
    }
}

} // namespace
