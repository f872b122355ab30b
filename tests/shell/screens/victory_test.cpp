#include "shell/screens/victory.h"

#include <array>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/input/input.h"
#include "engine/video/pictures.h"
#include "shell/menus/control_panel.h"
#include "shell/screens/level_ratios.h"
#include "support/data_set.h"
#include "support/scripted_events.h"
#include "support/silent_sound.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "world/player/game_state.h"

namespace {

constexpr int PIC_FIRSTDIGIT = ByEdition(45, 38);
constexpr int PIC_CODEBOX = 37;

// What the victory screen showed, looked at on the screen while it waits for its key.
struct Seen {
    bool shown = false;
    std::array<int, 4> digits{};
    bool codeBox = false;
    int killAverageUnits = -1; // the last digit of the kill average
};
Seen seen;
virtual_clock::DelayListener scripted = nullptr;

void LookAtTheScreen(uint32_t now) {
    if (!seen.shown && BufferAt(8, 4) == PIC_VICTORY) {
        seen.shown = true;
        const int xs[] = {113, 129, 153, 169};
        for (int i = 0; i < 4; ++i)
            seen.digits[i] = BufferAt(xs[i], 64) - PIC_FIRSTDIGIT;
        seen.codeBox = isFirstEdition && BufferAt(240, 64) == PIC_CODEBOX;
        seen.killAverageUnits = BufferAt(8 * 28, 8 * 14) - PIC_FIRSTDIGIT;
    }
    if (scripted)
        scripted(now);
}

// The victory screen and the ending on a real screen with the small data set, whose pictures are
// 8 x 2 and filled with their own numbers.
class VictoryScreen : public testing::Test {
protected:
    void SetUp() override {
        DataSet set = SmallDataSet();
        // The second edition's ending shows full screens.
        for (int c = PIC_FIRSTENDING; isSecondEdition && c <= PIC_LASTENDING; ++c)
            set.graphics[c] = std::vector<uint8_t>(SCREENSIZE, static_cast<uint8_t>(c));
        WriteDataSet(set);
        CheckForEpisodes();
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        CA_Startup();
        SilenceSound();
        LoadLatchMem();
        NewGame(2, 0);
        LevelRatios = {};
        seen = {};
        scripted = virtual_clock::SetDelayListener(LookAtTheScreen);
    }
    void TearDown() override {
        virtual_clock::SetDelayListener(scripted);
        CA_Shutdown();
        IN_Shutdown();
    }

    // Escape every twenty seconds: each wait of the sequence takes one.
    static void KeysForEveryWait() {
        uint32_t now = virtual_clock::Now();
        for (uint32_t i = 1; i <= 20; ++i)
            scripted_events::Tap(SDLK_ESCAPE, now + 20000 * i, now + 20000 * i + 50);
    }

    static void RunWithFloorsOf(int32_t seconds) {
        for (auto& r : LevelRatios)
            r.floorsecs = seconds;
        RunWithTheRatiosAsTheyAre();
    }

    static void RunWithTheRatiosAsTheyAre() {
        seen = {};
        scripted_events::Reset();
        KeysForEveryWait();
        Victory();
        ASSERT_TRUE(seen.shown);
    }

    TemporaryFolder folder;
};

TEST_F(VictoryScreen, ShowsTheTotalTimeAndNinesFromAHundredMinutesOn) {
    RunWithFloorsOf(75); // 75 s on every floor
    int total = 75 * LEVELRATIOCOUNT;
    std::array<int, 4> expected = {total / 600, total / 60 % 10, total % 60 / 10, total % 10};
    EXPECT_EQ(seen.digits, expected);

    RunWithFloorsOf(123 * 60 / LEVELRATIOCOUNT + 1);
    EXPECT_EQ(seen.digits, (std::array<int, 4>{9, 9, 9, 9}));

    // The last floor takes what the others leave of 99:59, then of 100:00.
    for (int32_t sum : {99 * 60 + 59, 100 * 60}) {
        for (auto& r : LevelRatios)
            r.floorsecs = 60;
        LevelRatios.back().floorsecs = sum - 60 * (LEVELRATIOCOUNT - 1);
        RunWithTheRatiosAsTheyAre();
        EXPECT_EQ(seen.digits, (std::array<int, 4>{9, 9, sum < 6000 ? 5 : 9, 9})) << sum;
    }
}

TEST_F(VictoryScreen, AveragesTheEpisodesFloorsOrTheMissionsFourteenOrdinaryOnes) {
    for (auto& r : LevelRatios)
        r.killpct = 7; // the second edition's special floors would hold 0; any value sums
    RunWithFloorsOf(60);
    // 8 x 7 / 8 = 7; 20 x 7 / 14 = 10.
    EXPECT_EQ(seen.killAverageUnits, isFirstEdition ? 7 : 0);

    // One point short of the next whole average rounds down: 8 x 7 + 7 = 63 gives 7 of 8 floors,
    // and 140 + 13 = 153 gives 10 of 14.
    LevelRatios.back().killpct = ByEdition(14, 20);
    RunWithFloorsOf(60);
    EXPECT_EQ(seen.killAverageUnits, isFirstEdition ? 7 : 0);
    LevelRatios.back().killpct = ByEdition(15, 21); // the next whole average: 8, 11
    RunWithFloorsOf(60);
    EXPECT_EQ(seen.killAverageUnits, isFirstEdition ? 8 : 1);
}

TEST_F(VictoryScreen, ATimeCodeIsGivenAtTheHarderSkillsOnly) {
    if constexpr (isSecondEdition)
        GTEST_SKIP() << "the second edition gives no code";
    gamestate.skill = 1;
    RunWithFloorsOf(60);
    EXPECT_FALSE(seen.codeBox);
    gamestate.skill = 2;
    RunWithFloorsOf(60);
    EXPECT_TRUE(seen.codeBox);
}

TEST(TimeCode, DiffersWithTheTime) {
    char a[4], b[4], c[4];
    TimeCode(61 * 60 + 5, a);
    TimeCode(61 * 60 + 6, b);
    TimeCode(16 * 60 + 5, c);
    EXPECT_EQ(std::strlen(a), 3u);
    EXPECT_STRNE(a, b);
    EXPECT_STRNE(a, c);
}

TEST_F(VictoryScreen, AfterTheSecondEditionsEndingSavingIsNoLongerOffered) {
    if constexpr (isFirstEdition)
        GTEST_SKIP() << "the second edition's ending";
    MainMenu[MAIN_SAVEGAME].itemstate = 1;
    RunWithFloorsOf(60);
    EXPECT_EQ(MainMenu[MAIN_SAVEGAME].itemstate, 0);
}

} // namespace
