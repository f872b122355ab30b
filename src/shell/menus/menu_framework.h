// The control panel's machinery: the tables that describe a menu, the loop that runs one (a
// blinking cursor, half steps between items, jumps by first letter), the panel's set-up and
// clean-up, its drawing operations and its music.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/build_settings.h"
#include "sound/music.h"

// Where a menu stands and which item its cursor is on.
struct CP_iteminfo {
    int16_t menux; // the cursor is drawn at menux rounded down to a multiple of 8
    int16_t menuy; // item i's text is at menuy + 13 * i
    int16_t itemcount;
    int16_t cursorpos;  // kept between calls; -1 until the menu's drawing picks an item
    int16_t textindent; // the texts' x offset from menux
};

using MenuHandler = int (*)(int);
using MenuRoutine = void (*)(int);

struct CP_itemtype {
    int16_t itemstate; // 0 unavailable, 1 normal, 2 and 3 the other colour pairs
    char caption[36];  // may hold newlines; its first character is the jump letter
    MenuHandler handler;
};

// The columns of the bindings screen on which its cursor may stop.
struct CustomCtrls {
    std::array<int16_t, 4> columnok;
};

inline constexpr int MENU_ITEM_HEIGHT = 13;

// Colours of the menu screens.
inline constexpr int BORDCOLOR = ByEdition(35, 147);  // bottom and right window edges
inline constexpr int BORD2COLOR = ByEdition(43, 155); // top and left window edges
inline constexpr int DEACTIVE = ByEdition(43, 155);   // unavailable items
inline constexpr int BKGDCOLOR = ByEdition(45, 157);  // behind texts and in windows
inline constexpr int TEXTCOLOR = 23;
inline constexpr int HIGHLIGHT = 19;
inline constexpr int READCOLOR = 74; // headings
inline constexpr int READHCOLOR = 71;
inline constexpr int VIEWCOLOR = 127;
inline constexpr int MENU_SCREEN_COLOR = 41; // the first edition's plain menu background

// The panel's state that its screens share. `StartGame` ends the main menu's loop: a game was
// started or loaded, or play is resumed. `pickquick`: a game was saved or loaded through the full
// screen opened by a quick key, so the quick keys now save and load the slot last used.
extern bool StartGame;
extern bool pickquick;

// Runs the menu until an item is chosen (its index, after its handler has run) or the menu is left
// (-1). `routine`, if any, is called with the item under the cursor on every change and blink.
int HandleMenu(CP_iteminfo& info, std::span<CP_itemtype> items, MenuRoutine routine);
// Prints every item's text (the screen is not updated).
void DrawMenu(const CP_iteminfo& info, std::span<const CP_itemtype> items);
// Moves the cursor to item `which`, whose cursor row is `basey` + 13 * which.
void DrawGun(const CP_iteminfo& info, std::span<const CP_itemtype> items, int x, int& y, int which,
             int basey, MenuRoutine routine);
void EraseGun(const CP_iteminfo& info, std::span<const CP_itemtype> items, int x, int y, int which);
void DrawHalfStep(int x, int y);
void DrawMenuGun(const CP_iteminfo& info);
void SetTextColor(const CP_itemtype& item, bool highlight);

// Waits up to `count` tics while a direction is held.
void TicDelay(int count);
// Waits until no button and none of Space, Return and Escape is held.
void WaitKeyUp();
// The pause key inside the menus switches the music off, and the next one on again.
void CheckPause();

void SetupControlPanel();
void CleanupControlPanel();

// Stops the music, keeping its position (returned), and starts `song`.
int StartCPMusic(song_t song);
// Frees the chunk of the song that StartCPMusic started last.
void FreeMusic();

void ClearMScreen();
// Fills the whole screen buffer with colour 0, for screens whose height leaves a margin.
void ClearScreenMargins();
void DrawStripes(int y);
void DrawWindow(int x, int y, int w, int h, int color);
void DrawOutline(int x, int y, int w, int h, int color1, int color2);
void ShootSnd();

// A second-edition screen loads its own pictures first..last and lets the main menu's title go
// meanwhile, and on leaving gives them back for the title. The first edition keeps every panel
// picture loaded, so these do nothing there.
void CacheScreenPictures(int first, int last);
void ReleaseScreenPictures(int first, int last);

// The menus' own fade out (to the panel's colour) and fade in.
void MenuFadeOut();
void MenuFadeIn();
