// The first edition played from the main menu to the end of its first episode: the hidden exit of
// the first floor, the secret floor and back, every floor after it with its tally, the boss floor
// and the run from its exit, the victory screen, the closing article and a name typed into the
// high-score table.
#include <gtest/gtest.h>

#include <string>

#include "base/build_settings.h"
#include "playthrough/test_player.h"

namespace {

using test_player::LinesStartingWith;

TEST(FirstEditionRun, WinsTheFirstEpisodeAndEntersTheHighScores) {
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "a first-edition run";
    test_player::RunFolder folder;
    ASSERT_TRUE(folder.Written());
    test_player::Orders orders;
    orders.arguments = {"--nowait", "--res", "320", "200"};
    orders.difficulty = 0;
    orders.aim = [](int floor, int) {
        return floor == 0 ? test_player::Aim::SecretExit : test_player::Aim::Exit;
    };
    orders.highScoreName = "Tester";
    // The cheat takes the score away: on the boss floor the player uses it to face the boss, and
    // then picks up the floor's treasure for the score that is to enter the table.
    orders.cheatAtStart = [](int floor) { return floor == 8; };
    orders.collects = [](int floor) { return floor == 8; };
    EXPECT_EXIT(test_player::Play(orders), testing::ExitedWithCode(0), "");

    auto log = test_player::ReadLog();
    std::vector<std::string> floors, tallies;
    for (const auto& line : LinesStartingWith(log, "floor "))
        floors.push_back(line.substr(0, line.find(" episode")));
    for (const auto& line : LinesStartingWith(log, "tally "))
        tallies.push_back(line.substr(0, line.find(" score")));
    // Floors replayed after a death appear twice; the order of first entries is the episode's.
    std::vector<std::string> firstEntries;
    for (const auto& f : floors)
        if (firstEntries.empty() || firstEntries.back() != f)
            firstEntries.push_back(f);
    EXPECT_EQ(firstEntries,
              (std::vector<std::string>{"floor 0", "floor 9", "floor 1", "floor 2", "floor 3",
                                        "floor 4", "floor 5", "floor 6", "floor 7", "floor 8"}));
    EXPECT_EQ(tallies,
              (std::vector<std::string>{"tally floor=0 secret", "tally floor=9 completed",
                                        "tally floor=1 completed", "tally floor=2 completed",
                                        "tally floor=3 completed", "tally floor=4 completed",
                                        "tally floor=5 completed", "tally floor=6 completed",
                                        "tally floor=7 completed"}));
    // What the player saw: each tally on the border colour's ground, then the victory screen and
    // a page of the closing article.
    for (const auto& line : LinesStartingWith(log, "tally "))
        EXPECT_NE(line.find(" screen=127"), std::string::npos) << line;
    auto won = LinesStartingWith(log, "won screen");
    ASSERT_GE(won.size(), 2u);
    EXPECT_NE(won.back().find(" article"), std::string::npos);
    ASSERT_EQ(LinesStartingWith(log, "highscore entry").size(), 1u);
    EXPECT_EQ(LinesStartingWith(log, "main menu").size(), 1u);
    std::optional<EndState> end = test_player::EndOfRun(log);
    ASSERT_TRUE(end) << "the run logs where it left the world";
    ExpectPinnedEnd("whole game", *end);
    bool named = false;
    for (const auto& line : LinesStartingWith(log, "score "))
        named = named || line.find(" Tester ") != std::string::npos;
    EXPECT_TRUE(named);
}

} // namespace
