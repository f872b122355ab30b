/*
 * Opens the control panel with scripted keys and checks the menu items, the game state and the
 * slot files it leaves behind. A panel call runs until its menu is left, so a test queues its keys
 * first and looks at the globals afterwards. Times in the script are virtual milliseconds; a
 * second call in the same test takes its keys from KeysNow, because the first has already moved
 * the clock on. One test bypasses the panel and runs the single screens itself, to watch which
 * pictures stay loaded.
 */
#include "shell/menus/control_panel.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/data/graphics.h"
#include "engine/data/lumps.h"
#include "engine/input/chords.h"
#include "engine/video/pictures.h"
#include "engine/video/viewport.h"
#include "menu_fixture.h"
#include "shell/menus/controls_menu.h"
#include "shell/menus/load_save_menus.h"
#include "shell/menus/new_game_menu.h"
#include "shell/menus/sound_menu.h"
#include "view/view_setup.h"
#include "world/player/game_state.h"

namespace {

class ControlPanel : public MenuTest {
protected:
    // The base set-up comes first because it opens the screen and the data set and restores the
    // menus; the values below are then laid over that state.
    void SetUp() override {
        MenuTest::SetUp();
        LoadLatchMem(); // the status bar's pictures, for the way back to play
        MainItems.cursorpos = 0;
        MainMenu[MAIN_SAVEGAME].itemstate = 0;
        std::snprintf(MainMenu[MAIN_VIEWSCORES].caption, 36, "View Scores");
        // Starting a game clears this handler and changes the caption, so both are put back
        // together.
        MainMenu[MAIN_VIEWSCORES].handler = CP_ViewScores;
        SaveGamesAvail.fill(0);
        LSItems.cursorpos = 0;
        NewViewSize(15);
        gamestate = {};
        // Set after the whole state is zeroed, and not zero, so that a later count of 0 shows that
        // ending the game took the lives.
        gamestate.livesleft = 3;
        playstate = PS_PLAYING;
    }
};

TEST_F(ControlPanel, EscapeAsksToQuitAndNoStaysOnTheMainMenu) {
    // Escape, no; then "Back to Demo" by its letter.
    Keys({sc_Escape, sc_N, sc_B, sc_Return}, 1000);
    US_ControlPanel(0);
    EXPECT_TRUE(StartGame);
    // StartGame and startgame are two variables that differ only in case: going back to the demo
    // sets the first and must leave the second alone.
    EXPECT_FALSE(startgame || loadedgame);
    EXPECT_EQ(MainItems.cursorpos, MAIN_BACKTODEMO);
    EXPECT_STREQ(MainMenu[MAIN_BACKTODEMO].caption, "Back to Demo");
    EXPECT_EQ(fontnumber, 0);
    EXPECT_STREQ(MainMenu[MAIN_VIEWSCORES].caption, "View Scores");
}

TEST_F(ControlPanel, AGameStartedFromThePanelCanBeEndedThere) {
    // The cursor starts on item 0 and no arrow is pressed, so the Returns accept whatever each
    // menu offers first.
    Keys({sc_Return, sc_Return, sc_Return, sc_Return}, 1000);
    US_ControlPanel(0);
    EXPECT_TRUE(startgame || StartGame);
    EXPECT_STREQ(MainMenu[MAIN_VIEWSCORES].caption, "End Game");
    EXPECT_EQ(MainMenu[MAIN_VIEWSCORES].handler, nullptr);

    // During play (the game loop has taken the new game): "End Game" ends it.
    startgame = false;
    // The test stands in for the game loop here: it clears the request for a new game and marks
    // play as running, which makes the panel offer "Back to Game".
    ingame = true;
    KeysNow({sc_E, sc_Return, sc_Y}, 600);
    US_ControlPanel(0);
    EXPECT_STREQ(MainMenu[MAIN_BACKTODEMO].caption, "Back to Game");
    EXPECT_EQ(playstate, PS_DIED);
    EXPECT_EQ(gamestate.livesleft, 0);
    // The game was ended from the menu, so no actor may be left recorded as the killer.
    EXPECT_EQ(killerobj, nullptr);
    EXPECT_EQ(MainMenu[MAIN_SAVEGAME].itemstate, 0);
    EXPECT_STREQ(MainMenu[MAIN_VIEWSCORES].caption, "View Scores");
}

TEST_F(ControlPanel, DuringPlayTheSaveItemIsAvailable) {
    ingame = true;
    // Down to "Save Game" (four steps), then back out to the game.
    Keys({sc_DownArrow, sc_DownArrow, sc_DownArrow, sc_DownArrow, sc_B, sc_Return}, 1000);
    US_ControlPanel(0);
    EXPECT_EQ(MainMenu[MAIN_SAVEGAME].itemstate, 1);
    EXPECT_EQ(MainItems.cursorpos, MAIN_BACKTODEMO);
    EXPECT_EQ(playstate, PS_PLAYING);
}

TEST_F(ControlPanel, TheFirstFunctionKeyOpensNothing) {
    // No key is scripted: a panel that waited for input here would run into the time limit. The
    // base set-up leaves the font at 1, so the 0 below was written by this call.
    US_ControlPanel(sc_F1);
    EXPECT_EQ(fontnumber, 0);
    EXPECT_FALSE(StartGame);
}

TEST_F(ControlPanel, TheEndGameKeyAsksFirst) {
    ingame = true;
    // Set beforehand to tell the two answers apart: No must keep the quick-save slot valid, Yes
    // must clear it with the game.
    pickquick = true;
    Keys({sc_N}, 1000);
    US_ControlPanel(sc_F7);
    EXPECT_EQ(playstate, PS_PLAYING);
    EXPECT_TRUE(pickquick);

    KeysNow({sc_Y}, 1000);
    US_ControlPanel(sc_F7);
    EXPECT_EQ(playstate, PS_DIED);
    EXPECT_EQ(gamestate.livesleft, 0);
    EXPECT_FALSE(pickquick);
    EXPECT_EQ(WindowH, 200);
}

TEST_F(ControlPanel, TheQuickSaveKeyUsesTheFullScreenUntilASlotWasChosenThere) {
    PlayAFloor();
    ingame = true;
    SaveGamesAvail[0] = 1;
    std::snprintf(SaveGameNames[0].data(), SAVE_NAME_BYTES, "Kept");
    // The 40 equal bytes are a marker: finding them unchanged at the end shows that the save went
    // to slot 1 and did not touch slot 0.
    OverwriteFile(SaveGameFileName(0), std::vector<uint8_t>(40, 1));
    // A slot in use, but no save through the full screen yet: the slot list opens.
    Keys({sc_DownArrow, sc_Return, sc_Q, sc_Return}, 1000);
    US_ControlPanel(sc_F8);
    EXPECT_TRUE(pickquick);
    EXPECT_EQ(LSItems.cursorpos, 1);
    EXPECT_STREQ(SaveGameNames[1].data(), "q");
    EXPECT_EQ(ReadFile(SaveGameFileName(0)), std::vector<uint8_t>(40, 1));

    // Now F8 saves into that slot at once.
    std::remove(SaveGameFileName(1).c_str());
    US_ControlPanel(sc_F8);
    std::vector<uint8_t> bytes = ReadFile(SaveGameFileName(1));
    ASSERT_GT(bytes.size(), size_t{SAVE_NAME_BYTES});
    EXPECT_EQ(bytes[0], 'q');
    EXPECT_EQ(playstate, PS_PLAYING);
}

TEST_F(ControlPanel, TheQuitKeyRefusedGoesBackToPlay) {
    ingame = true;
    Keys({sc_Escape}, 1000);
    US_ControlPanel(sc_F10);
    EXPECT_EQ(WindowH, 200);
    EXPECT_EQ(fontnumber, 0);
}

TEST_F(ControlPanel, QuittingEndsTheProgram) {
    // The exit code tells the outcomes apart: quitting gives 1, while a menu still waiting at the
    // time limit exits with 2.
    Keys({sc_Escape, sc_Y}, 1000);
    EXPECT_EXIT(US_ControlPanel(0), testing::ExitedWithCode(1), "");
}

TEST_F(ControlPanel, TheQuickLoadKeyAsksAndLoadsTheSlotLastUsed) {
    PlayAFloor();
    ingame = true;
    pickquick = true;
    SaveGamesAvail[0] = 1;
    std::snprintf(SaveGameNames[0].data(), SAVE_NAME_BYTES, "Here");
    gamestate.curscore = 1234;
    // Saves at once into the slot under the list's cursor, slot 0, with the score 1234. The score
    // is then changed to 99, so 99 means nothing was loaded and 1234 means the slot was.
    ASSERT_EQ(CP_SaveGame(1), 1);

    gamestate.curscore = 99;
    Keys({sc_N}, 1000);
    US_ControlPanel(sc_F9);
    EXPECT_EQ(gamestate.curscore, 99);

    KeysNow({sc_Y});
    US_ControlPanel(sc_F9);
    EXPECT_EQ(gamestate.curscore, 1234);
    // The load was completed inside the call, so no request may remain for the game loop to act
    // on.
    EXPECT_FALSE(loadedgame);
    EXPECT_EQ(playstate, PS_PLAYING);
    EXPECT_EQ(fontnumber, 0);
}

TEST_F(ControlPanel, TheScoresAreShownUntilAKey) {
    // "View Scores" by its letter, a key to leave the table, then back to the demos.
    Keys({sc_V, sc_Return, sc_Space, sc_B, sc_Return}, 1000);
    US_ControlPanel(0);
    EXPECT_TRUE(StartGame);
    // Nothing left in the script means that the table took the Space and the panel did not return
    // early.
    EXPECT_EQ(scripted_events::Pending(), 0);
}

TEST_F(ControlPanel, TheHiddenChordAfterAScreenShowsTheHiddenScreenUntilItsKeysAreUp) {
    if constexpr (isFirstEdition)
        GTEST_SKIP() << "the first edition has no hidden screen";
    // Both keys pressed as the sound menu fades out: the screen stays until both are up and a key
    // is pressed, and then the main menu goes on.
    Keys({sc_S, sc_Return, sc_Escape}, 1000);
    // Escape goes down at 1800 ms, so the chord at 1820 arrives just after it, while the sound
    // menu is closing.
    scripted_events::KeyDown(1820, HIDDEN_SCREEN_CHORD[0]);
    scripted_events::KeyDown(1820, HIDDEN_SCREEN_CHORD[1]);
    scripted_events::KeyUp(3000, HIDDEN_SCREEN_CHORD[0]);
    scripted_events::KeyUp(3500, HIDDEN_SCREEN_CHORD[1]);
    scripted_events::Tap(sc_Space, 4000, 4040);
    Keys({sc_B, sc_Return}, 5000);
    US_ControlPanel(0);
    EXPECT_TRUE(StartGame);
    EXPECT_EQ(scripted_events::Pending(), 0);
    // The last Return is tapped at 5400 ms (5000 plus one gap of 400), so the panel cannot have
    // been left by an earlier key.
    EXPECT_GE(virtual_clock::Now(), 5400u);
}

// A second-edition screen lends the main title's room to its own pictures and gives it back.
TEST_F(ControlPanel, EachSecondEditionScreenTakesTheMainTitleBackWhenLeft) {
    if constexpr (isFirstEdition)
        GTEST_SKIP() << "the first edition keeps every panel picture loaded";
    struct Screen {
        const char* name;
        int (*run)(int);
        // Both ends are included in the range.
        int first, last; // its own pictures
    };
    const Screen screens[] = {
        {"new game",  CP_NewGame,  PIC_DIFFICULTYTITLE,   PIC_FIRSTDIFFICULTYFACE + 3},
        {"sound",     CP_Sound,    PIC_FIRSTSOUNDHEADING, PIC_FIRSTSOUNDHEADING + 2  },
        {"controls",  CP_Control,  PIC_CUSTOMIZETITLE,    PIC_CONTROLSTITLE          },
        {"load game", CP_LoadGame, PIC_DISK1,             PIC_SAVETITLE              },
        {"save game", CP_SaveGame, PIC_DISK1,             PIC_SAVETITLE              },
    };
    // The screens are called directly here, without US_ControlPanel around them, so the test does
    // the panel's set-up and clean-up itself.
    SetupControlPanel();
    for (const Screen& screen : screens) {
        // Loaded anew on each pass, so a screen starts with the title present whatever the one
        // before it did.
        CacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
        Keys({sc_Escape}, virtual_clock::Now() + 1500);
        screen.run(0);
        EXPECT_FALSE(grsegs[PIC_MAINMENUTITLE].empty()) << screen.name;
        for (int picture = screen.first; picture <= screen.last; ++picture) {
            // Pictures in the panel's own range may stay loaded; one outside it must have been
            // freed when the screen was left.
            bool panelSet = picture >= PIC_FIRSTPANEL && picture <= PIC_LASTPANEL;
            EXPECT_TRUE(panelSet || grsegs[picture].empty()) << screen.name << ": " << picture;
        }
    }
    CleanupControlPanel();
}

} // namespace
