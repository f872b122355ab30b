// A game saved and loaded again after a restart: the player dies once on the first floor (no
// cheat, no god mode), plays on, saves from the quick key under a name it types, and quits. A
// second start of the program, with nothing of the first left in it, loads the game from the main
// menu and finds the player where it was saved; it finishes the floor and goes on to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/build_settings.h"
#include "playthrough/test_player.h"

namespace {

using test_player::Aim;
using test_player::LinesStartingWith;

// The words of a log line after its first, the place and state the player was in.
std::string StateIn(const std::string& line) {
    return line.substr(line.find(' ') + 1);
}

TEST(SavedGameRun, DiesSavesAndLoadsAfterARestart) {
    test_player::RunFolder folder;
    ASSERT_TRUE(folder.Written());
    test_player::Orders first;
    first.arguments = {"--nowait", "--res", "320", "200"};
    first.difficulty = 1;
    first.mayCheat = [](int) { return false; };
    first.aim = [](int, int deaths) { return deaths == 0 ? Aim::Death : Aim::Exit; };
    first.saveWhen = [](int floor, int deaths, int frame) {
        return floor == 0 && deaths == 1 && frame == 100;
    };
    first.saveName = "Kept";
    first.logName = "first.log";
    EXPECT_EXIT(test_player::Play(first), testing::ExitedWithCode(0), "");

    test_player::Orders second;
    second.arguments = first.arguments;
    second.loadGame = true;
    second.quitWhen = [](int floor, int, int frame) { return floor == 1 && frame == 100; };
    second.logName = "second.log";
    EXPECT_EXIT(test_player::Play(second), testing::ExitedWithCode(0), "");

    // Checked only now: the process that runs the second game runs this test up to it again.
    auto played = test_player::ReadLog("first.log");
    auto died = LinesStartingWith(played, "died");
    EXPECT_EQ(died, std::vector<std::string>{"died lives=2"});
    auto saved = LinesStartingWith(played, "saved");
    ASSERT_EQ(saved.size(), 1u);
    auto file = test_player::ReadFileStart("savegam0.", 5);
    EXPECT_EQ(file, std::string("Kept\0", 5)) << "the slot's name leads the file";

    auto resumed = test_player::ReadLog("second.log");
    auto loaded = LinesStartingWith(resumed, "loaded");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(StateIn(loaded[0]), StateIn(saved[0]));
    EXPECT_EQ(LinesStartingWith(resumed, "tally floor=0 completed").size(), 1u);
    EXPECT_EQ(LinesStartingWith(resumed, "quit floor=1").size(), 1u);

    std::optional<EndState> firstEnd = test_player::EndOfRun(played);
    std::optional<EndState> secondEnd = test_player::EndOfRun(resumed);
    ASSERT_TRUE(firstEnd && secondEnd) << "each run logs where it left the world";
    ExpectPinnedEnd("saved, first", *firstEnd);
    ExpectPinnedEnd("saved, second", *secondEnd);
}

} // namespace
