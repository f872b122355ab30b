/*
 * Plays scripted keys into CP_NewGame and then reads the game state and menu cursors it leaves
 * behind. The fixture puts the shared menus and gamestate back to a known start before each test,
 * since CP_NewGame changes them. Keys have to be scripted before the call, which returns only when
 * the menu is done. The first edition asks for an episode before the difficulty, so its scripts
 * are often longer.
 */
#include "shell/menus/new_game_menu.h"

#include "engine/data/data_files.h"
#include "menu_fixture.h"
#include "world/player/game_state.h"

namespace {

class NewGameMenu : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        numEpisodesMissing = isFirstEdition ? 5 : 0;
        EpisodeSelect = {1, 0, 0, 0, 0, 0};
        // Episodes stand at the even entries with a spacer after each, so episode 1 is entry 2.
        // State 3 marks an episode whose data is missing.
        for (int episode = 1; episode < EPISODE_COUNT; ++episode)
            NewEmenu[2 * episode].itemstate = 3;
        NewEitems.cursorpos = 0;
        NewItems.cursorpos = 2;
        gamestate = {};
        // No real difficulty is negative, so Started can tell that one was chosen.
        gamestate.skill = -1;
        pickquick = true;
    }

    bool Started() const { return StartGame && gamestate.skill >= 0; }
};

TEST_F(NewGameMenu, StartsAGameOnTheChosenDifficulty) {
    Keys({sc_Return, sc_UpArrow, sc_Return});
    CP_NewGame(0);
    EXPECT_TRUE(Started());
    EXPECT_EQ(gamestate.skill, 1);
    EXPECT_EQ(gamestate.episodenum, 0);
    EXPECT_FALSE(pickquick);
    EXPECT_EQ(NewItems.cursorpos, 1);
}

TEST_F(NewGameMenu, EscapeOnTheDifficultiesStartsNothing) {
    // In the first edition one Escape goes back to the episodes and another leaves them.
    if constexpr (isFirstEdition)
        Keys({sc_Return, sc_UpArrow, sc_Escape, sc_Escape});
    else
        Keys({sc_UpArrow, sc_Escape}, 1000);
    CP_NewGame(0);
    EXPECT_FALSE(Started());
    EXPECT_TRUE(pickquick);
    EXPECT_EQ(NewItems.cursorpos, 1);
}

TEST_F(NewGameMenu, DuringPlayAsksBeforeTheGameIsLost) {
    ingame = true;
    if constexpr (isFirstEdition)
        Keys({sc_Return, sc_N});
    else
        Keys({sc_N});
    CP_NewGame(0);
    EXPECT_FALSE(Started());

    if constexpr (isFirstEdition)
        KeysNow({sc_Return, sc_Y, sc_Return});
    else
        KeysNow({sc_Y, sc_Return});
    CP_NewGame(0);
    EXPECT_TRUE(Started());
    // No arrow was pressed, so the difficulty is the fixture's cursor position, 2.
    EXPECT_EQ(gamestate.skill, 2);
}

TEST_F(NewGameMenu, RefusesAnEpisodeThatTheDataFilesLack) {
    if constexpr (isSecondEdition)
        GTEST_SKIP() << "the second edition has no episodes";
    // Down to episode 2 (past the spacer), chosen; the message waits for a key.
    Keys({sc_DownArrow, sc_Return, sc_Space, sc_Escape});
    CP_NewGame(0);
    EXPECT_FALSE(Started());
    EXPECT_EQ(NewEitems.cursorpos, 2);
    EXPECT_EQ(NewEmenu[2].itemstate, 3);
}

TEST_F(NewGameMenu, PlaysEveryEpisodeOfTheSixEpisodeSet) {
    if constexpr (isSecondEdition)
        GTEST_SKIP() << "the second edition has no episodes";
    // The states follow from this count, so it has to change before SelectEpisodesOnDisk turns the
    // fixture's 3s into 1s.
    numEpisodesMissing = 0;
    SelectEpisodesOnDisk();
    // The last episode, reached by going up from the first.
    Keys({sc_UpArrow, sc_Return, sc_Return});
    CP_NewGame(0);
    EXPECT_TRUE(Started());
    EXPECT_EQ(gamestate.episodenum, 5);
    for (int episode = 0; episode < EPISODE_COUNT; ++episode)
        EXPECT_EQ(NewEmenu[2 * episode].itemstate, 1);
}

} // namespace
