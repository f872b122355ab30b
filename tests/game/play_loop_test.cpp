#include "game/play_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/build_settings.h"
#include "base/random.h"
#include "base/tic_clock.h"
#include "engine/input/chords.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/palette.h"
#include "shell/menus/load_save_menus.h"
#include "shell/menus/menu_framework.h"
#include "support/data_set.h"
#include "support/floor.h"
#include "support/play_screen_set.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "view/view_setup.h"
#include "world/actors/actor.h"
#include "world/hud/palette_flashes.h"
#include "world/hud/status_bar.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

// The player faces the elevator switch: pressing the use key ends the floor.
class PlayLoopTest : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        IN_ClearKeysDown(); // the use key of the last test may still be down
        Paused = false;     // and its Pause key not yet seen by a pause check
        virtual_clock::Set(1000);
        OpenPlayScreenSet({"####", "#>E#", "####"});
        LoadFloor({"####", "#>E#", "####"});
        ingame = true;
        demoplayback = false;
        startgame = false;
        screenfaded = false; // a menu may have faded out; a fade-in would hold the first frame
        fizzlein = false;    // and a finale may have asked for a dissolve, which would too
    }
    void TearDown() override {
        godmode = 0; // the god-mode chord would outlast the test
        CloseDataSet();
    }

    static void UseAt(uint32_t ms) { scripted_events::Tap(SDLK_SPACE, ms, ms + 50); }
    TemporaryFolder folder;
};

TEST_F(PlayLoopTest, TheElevatorSwitchEndsTheFloorAndItsTimeIsCounted) {
    UseAt(2000);
    PlayLoop();
    EXPECT_EQ(playstate, PS_COMPLETED);
    // A second of play at 70 tics a second, give or take the frame the press lands in.
    EXPECT_GE(gamestate.floortics, 69);
    EXPECT_LE(gamestate.floortics, 80);
}

TEST_F(PlayLoopTest, TheCheatChordGivesEverythingButTheScore) {
    gamestate.curscore = 5000;
    gamestate.healthpct = 20;
    for (int key : {SDLK_v, SDLK_r, SDLK_n})
        scripted_events::KeyDown(1100, key);
    for (int key : {SDLK_v, SDLK_r, SDLK_n})
        scripted_events::KeyUp(1200, key);
    scripted_events::Tap(SDLK_RETURN, 1500, 1550); // dismisses the message
    UseAt(2000);
    PlayLoop();
    EXPECT_EQ(gamestate.curscore, 0);
    EXPECT_EQ(gamestate.healthpct, 100);
    EXPECT_EQ(gamestate.ammocount, 99);
    EXPECT_EQ(gamestate.keybits, 3);
    EXPECT_EQ(gamestate.topweapon, WPN_RAPIDGUN);
    EXPECT_GE(gamestate.floortics, 42000);
}

TEST_F(PlayLoopTest, TimeSpentPausedIsNotCountedAsPlay) {
    scripted_events::Tap(SDLK_PAUSE, 1100, 1150);
    scripted_events::Tap(SDLK_RETURN, 61000, 61050); // a minute later
    UseAt(61500);
    PlayLoop();
    EXPECT_EQ(playstate, PS_COMPLETED);
    // About 0.1 s before the pause and 0.5 s after it; a frame that counted the pause would add
    // the most one frame can, 10 tics.
    EXPECT_GE(gamestate.floortics, 35);
    EXPECT_LE(gamestate.floortics, 48);
}

// Whatever stops play for a while (a message, the pause, a menu, a question) restarts the frame
// clock as it ends: the first frame after it counts one tic, not the most a frame may.
struct Interruption {
    const char* label;          // the test's name
    std::vector<ScanCode> keys; // held together to bring it up
    ScanCode dismissal;         // pressed a minute later to end it
    bool quickSlot = false;     // a slot saved through the full screen, for the quick keys
};

void PrintTo(const Interruption& row, std::ostream* out) {
    *out << row.label;
}

std::vector<Interruption> Interruptions() {
    auto chord = [](const auto& keys) { return std::vector<ScanCode>(keys.begin(), keys.end()); };
    std::vector<Interruption> rows = {
        {"CheatChord",       chord(CHEAT_CHORD),   sc_Return, false},
        {"MessageChord",     chord(MESSAGE_CHORD), sc_Return, false},
        {"Pause",            {sc_Pause},           sc_Return, false},
        {"SoundMenuKey",     {sc_F4},              sc_Escape, false},
        {"EndGameRefused",   {sc_F7},              sc_N,      false},
        {"FullSaveScreen",   {sc_F8},              sc_Escape, false},
        {"QuickLoadRefused", {sc_F9},              sc_N,      true },
        {"QuitRefused",      {sc_F10},             sc_N,      false},
    };
    if constexpr (isSecondEdition)
        rows.push_back({"GodModeChord", chord(GOD_MODE_CHORD), sc_Return, false});
    return rows;
}

// The floor's time half a minute into the interruption and as it is about to end, and the tics the
// next frame added to it.
int32_t floorticsMidway = -1;
int32_t floorticsBefore = -1;
int32_t firstFrameTics = -1;
virtual_clock::DelayListener passOn = nullptr;

void WatchTheFirstFrame(uint32_t now) {
    if (passOn)
        passOn(now);
    if (floorticsBefore >= 0 && firstFrameTics < 0 && gamestate.floortics != floorticsBefore)
        firstFrameTics = gamestate.floortics - floorticsBefore;
}

class PlayResumes : public PlayLoopTest, public testing::WithParamInterface<Interruption> {
protected:
    void SetUp() override {
        PlayLoopTest::SetUp();
        floorticsMidway = floorticsBefore = firstFrameTics = -1;
        passOn = virtual_clock::SetDelayListener(WatchTheFirstFrame);
    }
    void TearDown() override {
        virtual_clock::SetDelayListener(passOn);
        pickquick = false;
        SaveGamesAvail.fill(0);
        PlayLoopTest::TearDown();
    }
};

TEST_P(PlayResumes, TheFirstFrameAfterAnInterruptionCountsOneTic) {
    const Interruption& row = GetParam();
    pickquick = row.quickSlot;
    SaveGamesAvail[0] = row.quickSlot;
    LSItems.cursorpos = 0;
    for (ScanCode key : row.keys)
        scripted_events::KeyDown(1100, key);
    for (ScanCode key : row.keys)
        scripted_events::KeyUp(1200, key);
    scripted_events::At(30000, [] { floorticsMidway = gamestate.floortics; });
    scripted_events::At(60000, [] { floorticsBefore = gamestate.floortics; });
    scripted_events::Tap(row.dismissal, 61000, 61050);
    UseAt(62000);
    PlayLoop();
    EXPECT_EQ(playstate, PS_COMPLETED);
    EXPECT_EQ(floorticsMidway, floorticsBefore) << "play stands still until the key";
    EXPECT_EQ(firstFrameTics, 1);
}

INSTANTIATE_TEST_SUITE_P(EachInterruption, PlayResumes, testing::ValuesIn(Interruptions()),
                         [](const testing::TestParamInfo<Interruption>& row) {
                             return std::string(row.param.label);
                         });

// A player who stands still for a floor of `floorTics` tics; each frame takes one tic of the
// virtual clock, and the floor ends on the frame that reaches the last.
void StandStill(int32_t floorTics) {
    const int64_t start = GetTimeCount();
    scripted_events::At(static_cast<uint32_t>(MsWhenTic(start + floorTics)),
                        [] { playstate = PS_COMPLETED; });
    PlayLoop();
}

TEST_F(PlayLoopTest, TheSecondEditionShowsAnIdleFaceOnlyAfterMoreThan2100StillTics) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "a second-edition face";
    const struct {
        int view;
        int32_t floorTics;
        bool shown;
        int32_t counted;
    } cases[] = {
        {19, 2100, false, 2100},
        {19, 2101, true,  0   },
        {21, 2101, false, 0   }, // not drawn, but counted afresh
    };
    for (auto c : cases) {
        NewViewSize(c.view);
        VL_BarScaledCoord(0, 320, 640, 80, 3);
        gamestate.floortics = 0;
        StandStill(c.floorTics);
        ASSERT_EQ(gamestate.floortics, c.floorTics);
        EXPECT_EQ(funnyticount, c.counted) << c.floorTics;
        if (c.view == 21)
            continue;
        int face = BufferAt(16 * 17 + 4, 320 + 2 * 4);
        EXPECT_EQ(face == IDLEFACE1PIC || face == IDLEFACE2PIC, c.shown) << c.floorTics;
        if (c.shown) {
            EXPECT_EQ(facecount, 0);
        }
    }
}

// The value the table gave at `index`, drawn afresh from the table's beginning.
int RandomAt(int index) {
    US_InitRndT(false);
    int value = US_RndT();
    while (US_RndIndex() != index)
        value = US_RndT();
    return value;
}

TEST_F(PlayLoopTest, TheIdleFaceIsChosenByTheLowestBitOfItsDraw) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "a second-edition face";
    NewViewSize(19);
    // The face is drawn in the floor's last frame, by the last draw of the run.
    for (int run = 0; run < 2; ++run) {
        VL_BarScaledCoord(0, 320, 640, 80, 3);
        gamestate.floortics = 0;
        StandStill(2101);
        int drawn = RandomAt(US_RndIndex());
        EXPECT_EQ(BufferAt(16 * 17 + 4, 320 + 2 * 4), drawn & 1 ? 146 : 145) << drawn;
    }
}

// A flash left over from before is cleared as play starts; one showing when the player dies is
// left for the death sequence, and any other ending puts the game palette back.
TEST_F(PlayLoopTest, TheFlashesStartClearAndOnlyADeathKeepsOneShowing) {
    const struct {
        int32_t before;
        int damage;
        int32_t ending;
        bool shifted;
    } cases[] = {
        {100, 0,  PS_DIED,      false},
        {0,   20, PS_DIED,      true },
        {0,   20, PS_COMPLETED, false},
    };
    for (auto c : cases) {
        damagecount = c.before;
        palshifted = false;
        gamestate.healthpct = 100;
        const uint32_t at = static_cast<uint32_t>(MsWhenTic(GetTimeCount() + 5));
        scripted_events::At(at, [c] {
            if (c.damage)
                TakeDamage(c.damage, nullptr);
            playstate = c.ending;
        });
        PlayLoop();
        ASSERT_EQ(playstate, c.ending);
        EXPECT_EQ(palshifted, c.shifted) << c.before << " " << c.damage << " " << c.ending;
        if (!c.damage) {
            EXPECT_EQ(damagecount, 0) << c.before;
        }
    }
}

} // namespace
