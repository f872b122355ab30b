// The control panel's front door: the main menu, its three small screens (scores, end game, quit),
// the function keys that open one screen directly, and the four quick keys of play.
#pragma once

#include <array>

#include "shell/menus/menu_framework.h"

enum mainmenuitem {
    MAIN_NEWGAME,
    MAIN_SOUND,
    MAIN_CONTROL,
    MAIN_LOADGAME,
    MAIN_SAVEGAME,
    MAIN_CHANGEVIEW,
    MAIN_VIEWSCORES, // "End Game" while a game can be ended
    MAIN_BACKTODEMO, // "Back to Game" during play
    MAIN_QUIT,
    MAIN_ITEMS
};

extern CP_iteminfo MainItems;
extern std::array<CP_itemtype, MAIN_ITEMS> MainMenu;

// Runs the panel: on the main menu for key 0, else the screen of a function key, or (during play) a
// quick key. Returns when a game was started or loaded, play is resumed, or the panel was left.
void US_ControlPanel(int key);
// The quick keys of play (F7 to F10); true when `key` was one.
bool CP_CheckQuick(int key);

void DrawMainMenu();
int CP_ViewScores(int);
int CP_EndGame(int);
int CP_Quit(int);
void EnableEndGameMenuItem();
// Item 6 of the main menu shows the high scores again, once no game can be ended.
void EnableViewScoresMenuItem();
void BossKey();
// Back to play from a screen of the panel that was shown in its place: the play screen drawn again,
// the game's music continued from `musicoffset` unless a game was started or loaded (a loaded one
// ends the play loop), and the clock restarted so that the time spent away is not counted as play.
void ReturnToGame(int musicoffset);
