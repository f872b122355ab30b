// The second edition played from the main menu to its last picture: every map of the mission in
// turn with god mode and the cheat, the goal item on map 17 that leads to the last map, the angel
// killed there, and the ending's pictures one key at a time.
#include <gtest/gtest.h>

#include <string>

#include "base/build_settings.h"
#include "playthrough/test_player.h"

namespace {

using test_player::LinesStartingWith;

TEST(SecondEditionRun, TakesTheGoalItemAndKillsTheAngel) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "a second-edition run";
    test_player::RunFolder folder;
    ASSERT_TRUE(folder.Written());
    test_player::Orders orders;
    orders.arguments = {"--nowait", "--res", "320", "200"};
    orders.difficulty = 0;
    orders.godMode = true;
    orders.cheatAtStart = [](int) { return true; };
    orders.highScoreName = "Second";
    EXPECT_EXIT(test_player::Play(orders), testing::ExitedWithCode(0), "");

    auto log = test_player::ReadLog();
    std::vector<std::string> floors;
    for (const auto& line : LinesStartingWith(log, "floor "))
        if (std::string floor = line.substr(0, line.find(" episode"));
            floors.empty() || floors.back() != floor)
            floors.push_back(floor);
    std::vector<std::string> expected;
    for (int map = 0; map <= 17; ++map)
        expected.push_back("floor " + std::to_string(map));
    expected.push_back("floor 20");
    EXPECT_EQ(floors, expected);
    EXPECT_EQ(LinesStartingWith(log, "god mode").size(), 1u);
    EXPECT_EQ(LinesStartingWith(log, "died").size(), 0u);
    EXPECT_EQ(LinesStartingWith(log, "tally ").size(), 17u)
        << "maps 0 to 16; the goal item skips it";
    // The victory screen, then the ending: its first picture, the captioned one, six more and
    // the last, each a picture of its own on the screen.
    EXPECT_GE(LinesStartingWith(log, "won screen").size(), 10u);
    EXPECT_EQ(LinesStartingWith(log, "main menu").size(), 1u);
    std::optional<EndState> end = test_player::EndOfRun(log);
    ASSERT_TRUE(end) << "the run logs where it left the world";
    ExpectPinnedEnd("whole game", *end);
}

} // namespace
