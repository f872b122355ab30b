/*
 * Starts a new game from the control panel: the first edition picks an episode and then a
 * difficulty, the other edition just a difficulty. CP_NewGame chooses the path at compile time,
 * and both paths end in ChooseDifficultyAndStart, which runs NewGame and sets StartGame so that
 * the main menu's loop ends. The two menu tables are global and keep their cursors between visits.
 * SelectEpisodesOnDisk has to run before the list is shown, since until then just the first
 * episode is playable.
 */
#include "shell/menus/new_game_menu.h"

#include "engine/data/data_files.h"
#include "engine/data/graphics_chunks.h"
#include "engine/input/ack.h"
#include "engine/input/input.h"
#include "engine/video/fonts.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "shell/menus/message_boxes.h"
#include "sound/sound.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

CP_iteminfo NewEitems = {10, 23, NEWEPISODE_ITEMS, 0, 88};

// State 3 gives an episode another colour but leaves it selectable, so that choosing it can bring
// up the order message; the spacers' state 0 keeps the cursor off them.
std::array<CP_itemtype, NEWEPISODE_ITEMS> NewEmenu = {
    {
     {1, "Episode 1\nOut of the Cold Cells", nullptr},
     {0, "", nullptr},
     {3, "Episode 2\nLanterns in the Vaults", nullptr},
     {0, "", nullptr},
     {3, "Episode 3\nThe Warden's Last Stand", nullptr},
     {0, "", nullptr},
     {3, "Episode 4\nA Ledger of Iron", nullptr},
     {0, "", nullptr},
     {3, "Episode 5\nSmoke over Karnhold", nullptr},
     {0, "", nullptr},
     {3, "Episode 6\nThe Final Watch", nullptr},
     }
};

CP_iteminfo NewItems = {50, 100, DIFFICULTY_COUNT, 2, 24};

std::array<CP_itemtype, DIFFICULTY_COUNT> NewMenu = {
    {
     {1, "Can I play, Daddy?", nullptr},
     {1, "Don't hurt me.", nullptr},
     {1, "Bring 'em on!", nullptr},
     {1, "I am Death incarnate!", nullptr},
     }
};

// Indexed by episode, while NewEmenu is indexed by item; the two must be changed together.
std::array<int32_t, EPISODE_COUNT> EpisodeSelect = {1, 0, 0, 0, 0, 0};

namespace {

constexpr int EPISODE_PICTURE_X = 42;
constexpr int EPISODE_PICTURE_Y = 23;
// Two menu rows of 13, so picture e stands beside item 2 * e.
constexpr int EPISODE_PICTURE_STEP = 26;
constexpr int FACE_X = 235;
constexpr int FACE_Y = 107;
constexpr int SECOND_EDITION_FIRST_PICTURE = 20; // the title and the four faces
constexpr int SECOND_EDITION_LAST_PICTURE = 24;

constexpr const char* ORDER_MESSAGE = "Please select \"Read This!\"\n"
                                      "from the Options menu to\n"
                                      "find out how to order this\n"
                                      "episode from Selvane.";
constexpr const char* ERASE_GAME_QUESTION = "You are currently in\n"
                                            "a game. Continuing will\n"
                                            "erase old game. Ok?";

// Asks before a game in progress is thrown away; true when it may be.
bool MayEraseGame() {
    return !ingame || Confirm(ERASE_GAME_QUESTION);
}

// The difficulty list; true when a game was started.
bool ChooseDifficultyAndStart(int episode) {
    int difficulty = HandleMenu(NewItems, NewMenu, DrawNewGameDiff);
    if (difficulty < 0) {
        MenuFadeOut();
        return false;
    }
    ShootSnd();
    NewGame(difficulty, episode);
    StartGame = true;
    MenuFadeOut();
    // The slot last used belongs to the game just replaced, so the quick keys must not go straight
    // to it.
    pickquick = false;
    return true;
}

// The message box covers part of the list, hence the full redraw after it is acknowledged.
void RefuseEpisode() {
    SD_PlaySound(SND_REFUSED);
    Message(ORDER_MESSAGE);
    IN_ClearKeysDown();
    IN_Ack();
    DrawNewEpisode();
}

void NewGameWithEpisode() {
    DrawNewEpisode();
    for (;;) {
        int item = HandleMenu(NewEitems, NewEmenu, nullptr);
        if (item < 0)
            break;
        // Item 4 is episode 2, captioned "Episode 3"; the odd items are spacers.
        int episode = item / 2;
        if (!EpisodeSelect[episode]) {
            RefuseEpisode();
            continue;
        }
        ShootSnd();
        // Answering no leaves the new-game screens altogether instead of going back to the list.
        if (!MayEraseGame())
            break;
        MenuFadeOut();
        DrawNewGame();
        // Both results come back with the screen faded out: a started game returns without a
        // second fade, and otherwise DrawNewEpisode fades the list in again.
        if (ChooseDifficultyAndStart(episode))
            return;
        DrawNewEpisode();
    }
    MenuFadeOut();
}

void NewGameOfTheMission() {
    CacheScreenPictures(SECOND_EDITION_FIRST_PICTURE, SECOND_EDITION_LAST_PICTURE);
    DrawNewGame();
    if (MayEraseGame()) {
        // Drawn a second time to wipe away the question box.
        DrawNewGame();
        ChooseDifficultyAndStart(0);
    } else {
        MenuFadeOut();
    }
    ReleaseScreenPictures(SECOND_EDITION_FIRST_PICTURE, SECOND_EDITION_LAST_PICTURE);
}

} // namespace

void SelectEpisodesOnDisk() {
    if constexpr (isFirstEdition) {
        // The episodes present are taken to be the first ones. With 3 missing, `present` is 3 and
        // episodes 1 and 2 (items 2 and 4) are opened; episode 0 is open from the start.
        int present = EPISODE_COUNT - numEpisodesMissing;
        for (int episode = 1; episode < present; ++episode) {
            EpisodeSelect[episode] = 1;
            NewEmenu[2 * episode].itemstate = 1;
        }
    }
}

int CP_NewGame(int) {
    if constexpr (isFirstEdition)
        NewGameWithEpisode();
    else
        NewGameOfTheMission();
    return 0;
}

void DrawNewEpisode() {
    ClearMScreen();
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    DrawWindow(6, 19, 308, 162, BKGDCOLOR);
    fontcolor = READHCOLOR;
    backcolor = BKGDCOLOR;
    PrintY = 2;
    WindowX = 0;
    WindowW = 320;
    US_CPrint("Which episode to play?");
    fontcolor = TEXTCOLOR;
    DrawMenu(NewEitems, NewEmenu);
    for (int episode = 0; episode < EPISODE_COUNT; ++episode)
        VWB_DrawPic(EPISODE_PICTURE_X, EPISODE_PICTURE_Y + EPISODE_PICTURE_STEP * episode,
                    PIC_FIRSTEPISODE + episode);
    VH_UpdateScreen();
    MenuFadeIn();
    WaitKeyUp();
}

void DrawNewGame() {
    ClearMScreen();
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    fontcolor = READHCOLOR;
    backcolor = BKGDCOLOR;
    if constexpr (isFirstEdition) {
        PrintX = 70;
        PrintY = 68;
        US_Print("How tough are you?");
    } else {
        VWB_DrawPic(70, 68, PIC_DIFFICULTYTITLE);
    }
    DrawWindow(45, 90, 225, 67, BKGDCOLOR);
    DrawMenu(NewItems, NewMenu);
    // HandleMenu has not run yet, so the face is drawn here for the cursor's kept position, at
    // first 2.
    DrawNewGameDiff(NewItems.cursorpos);
    VH_UpdateScreen();
    MenuFadeIn();
    WaitKeyUp();
}

void DrawNewGameDiff(int difficulty) {
    VWB_DrawPic(FACE_X, FACE_Y, PIC_FIRSTDIFFICULTYFACE + difficulty);
}
