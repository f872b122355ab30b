/*
 * Runs the control panel, both as the main menu and as the shortcuts reached by function keys
 * during play. US_ControlPanel first offers the key to the quick actions, then to the single
 * screens, and opens the main menu only if neither took it. The menus don't start, load or end a
 * game by themselves: they set shared flags such as playstate, startgame, loadedgame and
 * StartGame, which the loops around them act on. Pictures and the font are cached before a screen
 * draws with them, and play's font, colours and window height are put back on the way out.
 */
#include "shell/menus/control_panel.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>

#include "base/build_settings.h"
#include "base/quit.h"
#include "base/random.h"
#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/data/graphics.h"
#include "engine/data/lumps.h"
#include "engine/input/ack.h"
#include "engine/input/chords.h"
#include "engine/input/input.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "shell/menus/controls_menu.h"
#include "shell/menus/load_save_menus.h"
#include "shell/menus/message_boxes.h"
#include "shell/menus/new_game_menu.h"
#include "shell/menus/sound_menu.h"
#include "shell/menus/view_size_menu.h"
#include "shell/screens/high_scores.h"
#include "shell/screens/palette_pictures.h"
#include "sound/digitized.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "world/hud/play_screen.h"
#include "world/level/floor_music.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

CP_iteminfo MainItems = {76, 55, MAIN_ITEMS, 0, 24};

// The last two items have no handler because RunMainMenu acts on their numbers. Saving starts
// unavailable and is switched on when the panel opens during play.
std::array<CP_itemtype, MAIN_ITEMS> MainMenu = {
    {
     {1, "New Game", CP_NewGame},
     {1, "Sound", CP_Sound},
     {1, "Control", CP_Control},
     {1, "Load Game", CP_LoadGame},
     {0, "Save Game", CP_SaveGame},
     {1, "Change View", CP_ChangeView},
     {1, "View Scores", CP_ViewScores},
     {1, "Back to Demo", nullptr},
     {1, "Quit", nullptr},
     }
};

namespace {

constexpr int PANEL_FONT = FONTCHUNK + 1;
constexpr int PLAY_WINDOW_HEIGHT = 160; // the boxes of play sit above the status bar

constexpr const char* END_GAME_QUESTION =
    "Are you sure you want\nto end the game you\nare playing? (Y or N):";

// The quit questions; one is drawn at random.
constexpr const char* endStrings[9] = {
    "Leave the fortress now?\nThe garrison will wait.\n(Y or N)",
    "The night watch is not\nover yet. Quit anyway?",
    "Somewhere a door is still\nlocked. Really quit?",
    "Your rations will keep.\nPress Y to leave.",
    "The tower bell rings\nfor you. Go? (Y or N)",
    "A quiet desk and a warm\ncup, or one more floor?\nQuit? (Y or N)",
    "The stones of Varnapor\nwill remember. Quit?",
    "Lay down your arms\nfor today? (Y or N)",
    "Leave the maze to the\nrats and the ghosts?",
};

// The main menu's two items whose captions change: item 6 and item 7.
void SetCaption(CP_itemtype& item, const char* caption) {
    // A caption too long for the item is cut short and still terminated.
    std::snprintf(item.caption, sizeof item.caption, "%s", caption);
}

void DrawMainMenuAndFadeIn() {
    DrawMainMenu();
    MenuFadeIn();
}

const char* QuitQuestion() {
    int first = US_RndT();
    int second = US_RndT();
    // An even second number gives the mask 7 and so an index from 0 to 7; an odd one gives the
    // mask 8 and so 0 or 8. With first = 13, the result is 5 or 8. No index can pass the ninth
    // string.
    return endStrings[first & (7 + (second & 1))];
}

void QuitTheProgram() {
    VH_UpdateScreen();
    SD_MusicOff();
    SD_StopSound();
    MenuFadeOut();
    Quit();
}

// The pictures of the full load or save screen opened by a quick key: the first edition's screen
// lists its own, the second edition's are the panel set.
std::array<int, 6> QuickScreenPictures(int title) {
    return {PIC_CURSOR1, PIC_CURSOR2, PIC_DISK1, PIC_DISK2, title, PIC_MENUHELPLINE};
}

void CacheQuickScreenPictures(int title) {
    if constexpr (isFirstEdition) {
        CA_CacheGrChunk(PANEL_FONT);
        for (int picture : QuickScreenPictures(title))
            CA_CacheGrChunk(picture);
    } else {
        CacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    }
}

void ReleaseQuickScreenPictures(int title) {
    if constexpr (isFirstEdition) {
        for (int picture : QuickScreenPictures(title))
            UNCACHEGRCHUNK(picture);
    } else {
        UnCacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    }
}

// The full save or load screen opened by F8 or F9.
void FullLoadSaveScreen(int (*screen)(int), int title) {
    CacheQuickScreenPictures(title);
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    // Heights that are not a multiple of 200 leave margins around the scaled picture: 400 has
    // none, while 480 leaves 80 rows to clear.
    if (screenHeight % 200 != 0)
        ClearScreenMargins();
    lastgamemusicoffset = StartCPMusic(MUS_CONTROLPANEL);
    // A non-zero result from the screen arms the quick slot, so the next F8 or F9 can use it
    // without the full screen.
    pickquick = screen(0) != 0;
    ReturnToGame(lastgamemusicoffset);
    ReleaseQuickScreenPictures(title);
}

// The quick slot is the one the load and save cursor rests on, and it must also hold a saved game.
bool QuickSlotReady() {
    return pickquick && SaveGamesAvail[LSItems.cursorpos];
}

// Ends the game as a death with no lives left and no killer to turn to; PlayLoop stops when it
// sees the changed play state. The key counts as handled even when the player answers no.
bool QuickEndGame() {
    CA_CacheGrChunk(PANEL_FONT);
    WindowH = PLAY_WINDOW_HEIGHT;
    if (Confirm(END_GAME_QUESTION)) {
        playstate = PS_DIED;
        killerobj = nullptr;
        gamestate.livesleft = 0;
        pickquick = false;
    }
    WindowH = 200;
    fontnumber = 0;
    MainMenu[MAIN_SAVEGAME].itemstate = 0;
    return true;
}

bool QuickSave() {
    if (QuickSlotReady()) {
        CA_CacheGrChunk(PANEL_FONT);
        fontnumber = 1;
        Message("Saving...");
        // An argument of 1 asks for the quick save; the full screen calls the same routine with 0.
        CP_SaveGame(1);
        fontnumber = 0;
    } else {
        FullLoadSaveScreen(CP_SaveGame, PIC_SAVETITLE);
    }
    return true;
}

bool QuickLoad() {
    if (QuickSlotReady()) {
        char question[100];
        // A long game name is cut to fit the buffer.
        std::snprintf(question, sizeof question, "Load Game called\n\"%s\"?",
                      SaveGameNames[LSItems.cursorpos].data());
        CA_CacheGrChunk(PANEL_FONT);
        fontnumber = 1;
        if (Confirm(question))
            CP_LoadGame(1);
        fontnumber = 0;
    } else {
        FullLoadSaveScreen(CP_LoadGame, PIC_LOADTITLE);
    }
    return true;
}

bool QuickQuit() {
    CA_CacheGrChunk(PANEL_FONT);
    WindowX = WindowY = 0;
    WindowW = 320;
    WindowH = PLAY_WINDOW_HEIGHT;
    if (Confirm(QuitQuestion()))
        QuitTheProgram();
    // Reached when the player stays; the border is repainted after the question box.
    DrawPlayBorder();
    WindowH = 200;
    fontnumber = 0;
    return true;
}

// Keys F1 to F6 open one screen of the panel and leave it again.
bool FunctionKeyScreen(int key) {
    switch (key) {
    case sc_F1:
        BossKey();
        break;
    case sc_F2:
        CP_SaveGame(0);
        break;
    case sc_F3:
        CP_LoadGame(0);
        break;
    case sc_F4:
        CP_Sound(0);
        break;
    case sc_F5:
        CP_ChangeView(0);
        break;
    case sc_F6:
        CP_Control(0);
        break;
    default:
        return false;
    }
    return true;
}

void HiddenScreen() {
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    StartCPMusic(MUS_SECRETSCREEN);
    // The menu's pictures are released while the hidden screen is up and must be cached again
    // before DrawMainMenu uses them.
    UnCacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
    UnCacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    SD_StopDigitized();
    ShowPictureHalves(PIC_HIDDENSCREEN, PIC_HIDDENSCREENLOWER, SECRETPALCHUNK);
    // Until both keys are up, so that neither reaches the menu.
    while (Keyboard[HIDDEN_SCREEN_CHORD[0]] || Keyboard[HIDDEN_SCREEN_CHORD[1]])
        IN_WaitAndProcessEvents();
    IN_ClearKeysDown();
    IN_Ack();
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    CacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    CacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
    DrawMainMenu();
    StartCPMusic(MUS_CONTROLPANEL);
    MenuFadeIn();
}

void RunMainMenu() {
    if constexpr (isSecondEdition)
        CacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
    DrawMainMenuAndFadeIn();
    // This flag only ends the menu loop. The separate startgame is the one that US_ControlPanel
    // and the play loop test.
    StartGame = false;
    while (!StartGame) {
        int which = HandleMenu(MainItems, MainMenu, nullptr);
        if constexpr (isSecondEdition) {
            IN_ProcessEvents();
            if (ChordHeld(HIDDEN_SCREEN_CHORD))
                HiddenScreen();
        }
        switch (which) {
        case MAIN_VIEWSCORES:
            // The item has two roles, told apart by its handler. With a handler it is View Scores,
            // and the menu only needs drawing again; with none it is End Game, which closes the
            // menu if the player confirms.
            if (MainMenu[MAIN_VIEWSCORES].handler) {
                DrawMainMenuAndFadeIn();
            } else if (CP_EndGame(0)) {
                StartGame = true;
            }
            break;
        case MAIN_BACKTODEMO:
            StartGame = true;
            // During play the floor's own music is resumed by ReturnToGame, so only the demo needs
            // its tune started here.
            if (!ingame)
                StartCPMusic(MUS_TITLELOOP);
            VL_FadeOut(0, 255, 0, 0, 0, 10);
            break;
        case -1:
        case MAIN_QUIT:
            CP_Quit(0);
            break;
        default:
            // A handler that set StartGame has chosen to leave, so the menu is not faded in again.
            if (!StartGame)
                DrawMainMenuAndFadeIn();
        }
    }
}

} // namespace

void US_ControlPanel(int key) {
    if (ingame) {
        // Comes before any music or picture changes, so that a quick key leaves the panel
        // untouched.
        if (CP_CheckQuick(key))
            return;
        lastgamemusicoffset = StartCPMusic(MUS_CONTROLPANEL);
    } else {
        StartCPMusic(MUS_CONTROLPANEL);
    }
    SetupControlPanel();
    // Saving is offered whenever the panel opens during play.
    if (ingame)
        MainMenu[MAIN_SAVEGAME].itemstate = 1;

    if (FunctionKeyScreen(key)) {
        CleanupControlPanel();
        if constexpr (isSecondEdition)
            UnCacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
        return;
    }

    RunMainMenu();

    CleanupControlPanel();
    // With a game new or loaded, the scores item turns into End Game for the next time the panel
    // opens.
    if (startgame || loadedgame)
        EnableEndGameMenuItem();
    if constexpr (isSecondEdition)
        UnCacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
}

// True means that the key was dealt with, whatever the player answered, and the panel must not
// open.
bool CP_CheckQuick(int key) {
    switch (key) {
    case sc_F7:
        return QuickEndGame();
    case sc_F8:
        return QuickSave();
    case sc_F9:
        return QuickLoad();
    case sc_F10:
        return QuickQuit();
    default:
        return false;
    }
}

void DrawMainMenu() {
    ClearMScreen();
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    DrawStripes(10);
    VWB_DrawPic(84, 0, PIC_MAINMENUTITLE);
    DrawWindow(68, 52, 178, 123, BKGDCOLOR);
    // The caption and state depend on whether a game is running, so they are set before DrawMenu
    // reads them.
    CP_itemtype& back = MainMenu[MAIN_BACKTODEMO];
    if (ingame) {
        SetCaption(back, "Back to Game");
        back.itemstate = 2;
    } else {
        SetCaption(back, "Back to Demo");
        back.itemstate = 1;
    }
    DrawMenu(MainItems, MainMenu);
    VH_UpdateScreen();
}

int CP_ViewScores(int) {
    fontnumber = 0;
    if constexpr (isSecondEdition)
        UnCacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
    StartCPMusic(MUS_SCORES);
    DrawHighScores();
    VH_UpdateScreen();
    MenuFadeIn();
    fontnumber = 1;
    IN_Ack();
    StartCPMusic(MUS_CONTROLPANEL);
    MenuFadeOut();
    if constexpr (isSecondEdition) {
        // The panel set is cached again as well, ready for the menu that is drawn next.
        CacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
        CacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
    }
    return 0;
}

int CP_EndGame(int) {
    int answer = Confirm(END_GAME_QUESTION);
    // Drawn before the answer is examined, so the question box disappears either way.
    DrawMainMenu();
    if (!answer)
        return 0;
    gamestate.livesleft = 0;
    pickquick = false;
    playstate = PS_DIED;
    killerobj = nullptr;
    MainMenu[MAIN_SAVEGAME].itemstate = 0;
    EnableViewScoresMenuItem();
    return 1;
}

int CP_Quit(int) {
    if (Confirm(QuitQuestion()))
        QuitTheProgram();
    DrawMainMenu();
    return 0;
}

// The null handler is the mark by which RunMainMenu recognises End Game; caption and handler must
// change together.
void EnableEndGameMenuItem() {
    SetCaption(MainMenu[MAIN_VIEWSCORES], "End Game");
    MainMenu[MAIN_VIEWSCORES].handler = nullptr;
}

void EnableViewScoresMenuItem() {
    SetCaption(MainMenu[MAIN_VIEWSCORES], "View Scores");
    MainMenu[MAIN_VIEWSCORES].handler = CP_ViewScores;
}

void BossKey() {}

// The way back from a full screen. The play screen is rebuilt after the fade-out, and PlayLoop
// fades in after its next frame. The old tune resumes only if the same game goes on.
void ReturnToGame(int musicoffset) {
    fontcolor = 0;
    backcolor = 15;
    IN_ClearKeysDown();
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    if (viewsize != FULLSCREENVIEW)
        DrawPlayScreen();
    if (!startgame && !loadedgame)
        ContinueMusic(musicoffset);
    // A loaded game replaces the floor being played, so the play loop is made to end rather than
    // carry on with it.
    if (loadedgame)
        playstate = PS_ABORTED;
    // Keeps the time spent in the menus from being counted as play.
    lasttimecount = static_cast<int32_t>(GetTimeCount());
    if (MousePresent && IN_IsInputGrabbed())
        IN_CenterMouse();
}
