/*
 * Draws and runs the menus of the control panel and supplies their shared drawing, sound, fade and
 * picture-loading helpers. A caller draws its screen with DrawMenu, fades in and calls HandleMenu,
 * which moves the cursor until a row is chosen or the menu is left. HandleMenu stores the final
 * row in the menu's info, then returns -1 or runs the row's handler and returns its index. It
 * fades out before a handler, so the caller has to draw and fade in again afterwards. The last row
 * and its redraw flag are kept between calls and shared by all menus. SetupControlPanel loads the
 * pictures and font this needs, and CleanupControlPanel releases the pictures.
 */
#include "shell/menus/menu_framework.h"

#include <SDL.h>

#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/data/audio.h"
#include "engine/data/graphics.h"
#include "engine/data/lumps.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "sound/sound.h"
#include "world/play_state.h"

bool StartGame = false;
bool pickquick = false;

namespace {

// Item colours by item state, away from and under the cursor.
constexpr std::array<int, 4> color_norml = {DEACTIVE, TEXTCOLOR, 74, 107};
// Both tables are indexed by itemstate, which must be 0 to 3. State 0 has the same colour in both,
// so an unavailable item never looks highlighted.
constexpr std::array<int, 4> color_hlite = {DEACTIVE, HIGHLIGHT, 71, 103};

constexpr int CURSOR_SHORT_TICS = 8; // the first frame the first time, and the second frame
constexpr int CURSOR_LONG_TICS = 70; // the first frame afterwards
constexpr int HALF_STEP = 6;
constexpr Uint32 HALF_STEP_MS = 114;
constexpr int REPEAT_TICS = 20;
constexpr Uint32 IDLE_MS = 5;
constexpr int MENU_FADE_STEPS = 10;

// The item printed last time is left as it is when the next call starts on it.
int lastitem = -1;
bool redrawitem = true;
// -1 until StartCPMusic has run, so that FreeMusic has nothing to release before that.
song_t lastmusic = -1;
// 1 while the menu's music plays, 0 while CheckPause has it stopped.
int SoundStatus = 1;

int ItemY(const CP_iteminfo& info, int which) {
    return info.menuy + MENU_ITEM_HEIGHT * which;
}

void PrintItem(const CP_iteminfo& info, const CP_itemtype& item, int which) {
    PrintX = static_cast<uint16_t>(info.menux + info.textindent);
    PrintY = static_cast<uint16_t>(ItemY(info, which));
    US_Print(item.caption);
}

void EraseCursor(int x, int y) {
    VWB_Bar(x - 1, y, 25, 16, BKGDCOLOR);
}

bool Available(std::span<const CP_itemtype> items, int which) {
    return items[which].itemstate != 0;
}

// The item a letter jumps to, searched after the current one and then from the top; -1 for none.
int LetterTarget(std::span<const CP_itemtype> items, int current, char letter) {
    // With 5 items and the cursor on 2, the order is 3, 4, 0, 1. The current item is not tried, so
    // a letter that fits only it gives -1.
    int count = static_cast<int>(items.size());
    for (int i = current + 1; i < count; ++i)
        if (Available(items, i) && items[i].caption[0] == letter)
            return i;
    for (int i = 0; i < current; ++i)
        if (Available(items, i) && items[i].caption[0] == letter)
            return i;
    return -1;
}

// One item up or down, passing unavailable ones, wrapping at the ends.
int NextAvailable(std::span<const CP_itemtype> items, int which, int step) {
    // Adding the count keeps the remainder from going negative: from 0 with step -1 among 4 items,
    // (0 - 1 + 4) % 4 = 3. At least one item must be available, or the loop does not end; if it is
    // the current one, the search comes back to it.
    int count = static_cast<int>(items.size());
    do
        which = (which + step + count) % count;
    while (!Available(items, which));
    return which;
}

enum class Leave { no, chosen, left };

Leave LeaveRequest(const CursorInfo& ci) {
    // Leaving is tested first and wins when both are pressed. The second button does not count
    // while Alt is held, but Escape still does.
    if ((ci.pressed1 && !Keyboard[sc_Alt]) || Keyboard[sc_Escape])
        return Leave::left;
    if (ci.pressed0 || Keyboard[sc_Space] || Keyboard[sc_Return])
        return Leave::chosen;
    return Leave::no;
}

} // namespace

void SetTextColor(const CP_itemtype& item, bool highlight) {
    backcolor = BKGDCOLOR;
    fontcolor =
        static_cast<uint8_t>(highlight ? color_hlite[item.itemstate] : color_norml[item.itemstate]);
}

int HandleMenu(CP_iteminfo& info, std::span<CP_itemtype> items, MenuRoutine routine) {
    // Rounds the cursor's x down to a multiple of 8, so a menu at 85 has its cursor at 80.
    int x = info.menux & ~7;
    int basey = info.menuy - 2;
    int which = info.cursorpos;
    int y = basey + which * MENU_ITEM_HEIGHT;

    VWB_DrawPic(x, y, PIC_CURSOR1);
    SetTextColor(items[which], true);
    if (redrawitem)
        PrintItem(info, items[which], which);
    if (routine)
        routine(which);
    VH_UpdateScreen();

    int shape = PIC_CURSOR1;
    int timer = CURSOR_SHORT_TICS;
    int64_t lastBlinkTime = GetTimeCount();
    // Forgets the key that opened the menu, so that it does not also choose a row.
    IN_ClearKeysDown();

    Leave leave = Leave::no;
    while (leave == Leave::no) {
        if (GetTimeCount() - lastBlinkTime > timer) {
            // The first picture stays 8 tics, the second 8, and then the first 70 and the second 8
            // in turn.
            bool first = shape == PIC_CURSOR1;
            shape = first ? PIC_CURSOR2 : PIC_CURSOR1;
            timer = first ? CURSOR_SHORT_TICS : CURSOR_LONG_TICS;
            VWB_DrawPic(x, y, shape);
            // The routine is called at each blink, not only after a move, so it must bear being
            // repeated for the same row.
            if (routine)
                routine(which);
            lastBlinkTime = GetTimeCount();
            VH_UpdateScreen();
        } else {
            SDL_Delay(IDLE_MS);
        }

        CheckPause();

        if (LastASCII) {
            char key = LastASCII;
            LastASCII = 0;
            // Captions are matched by their capital first letter: 'n' is 110, and 110 - 32 = 78 is
            // 'N'.
            if (key >= 'a')
                key = static_cast<char>(key - 32);
            int target = LetterTarget(items, which, key);
            if (target >= 0) {
                EraseCursor(x, y);
                SetTextColor(items[which], false);
                PrintItem(info, items[which], which);
                VH_UpdateScreen();
                // Moves `y` to the target's row as well; `which` has to follow so that the two
                // stay in step.
                DrawGun(info, items, x, y, target, basey, routine);
                which = target;
                IN_ClearKeysDown();
            }
        }

        CursorInfo ci;
        ReadAnyControl(ci);
        int count = static_cast<int>(items.size());
        if (ci.ctrldir == CDIR_NORTH || ci.ctrldir == CDIR_SOUTH) {
            bool up = ci.ctrldir == CDIR_NORTH;
            EraseGun(info, items, x, y, which);
            int neighbour = up ? which - 1 : which + 1;
            // The half step is shown only on the way to a directly adjoining, available row. When
            // the cursor wraps or passes an unavailable row, it jumps.
            if (neighbour >= 0 && neighbour < count && Available(items, neighbour)) {
                y += up ? -HALF_STEP : HALF_STEP;
                DrawHalfStep(x, y);
            }
            which = NextAvailable(items, which, up ? -1 : 1);
            // `y` may stand at the half step here, and DrawGun needs that to erase the picture
            // there. It then computes `y` from the row, so half steps do not add up.
            DrawGun(info, items, x, y, which, basey, routine);
            TicDelay(REPEAT_TICS);
        }
        // The buttons are from the reading taken before the move, so a direction and a button
        // pressed together choose the new row.
        leave = LeaveRequest(ci);
    }

    IN_ClearKeysDown();
    // Ending on the same row as the previous call makes the next call skip printing its first
    // item. On any other row the cursor is erased and the text printed again.
    if (which == lastitem) {
        redrawitem = false;
    } else {
        EraseCursor(x, y);
        PrintItem(info, items[which], which);
        redrawitem = true;
    }
    if (routine)
        routine(which);
    VH_UpdateScreen();
    lastitem = which;
    // Stored before the handler runs and also when the menu is left, so the next call starts here,
    // and the quick save and load use the row last rested on.
    info.cursorpos = static_cast<int16_t>(which);

    if (leave == Leave::left) {
        SD_PlaySound(SND_BACK);
        return -1;
    }
    if (items[which].handler) {
        ShootSnd();
        MenuFadeOut();
        items[which].handler(0);
    }
    return which;
}

void EraseGun(const CP_iteminfo& info, std::span<const CP_itemtype> items, int x, int y,
              int which) {
    EraseCursor(x, y);
    SetTextColor(items[which], false);
    PrintItem(info, items[which], which);
    VH_UpdateScreen();
}

void DrawHalfStep(int x, int y) {
    VWB_DrawPic(x, y, PIC_CURSOR1);
    VH_UpdateScreen();
    SD_PlaySound(SND_MENUHALFSTEP);
    SDL_Delay(HALF_STEP_MS);
}

// On entry `y` is where the cursor is drawn now, and on return it is the new row's position. The
// caller must pass the same variable on, or the next erase misses the picture.
void DrawGun(const CP_iteminfo& info, std::span<const CP_itemtype> items, int x, int& y, int which,
             int basey, MenuRoutine routine) {
    EraseCursor(x, y);
    y = basey + which * MENU_ITEM_HEIGHT;
    VWB_DrawPic(x, y, PIC_CURSOR1);
    SetTextColor(items[which], true);
    PrintItem(info, items[which], which);
    if (routine)
        routine(which);
    VH_UpdateScreen();
    SD_PlaySound(SND_MENUMOVE);
}

void DrawMenuGun(const CP_iteminfo& info) {
    VWB_DrawPic(info.menux, info.menuy + MENU_ITEM_HEIGHT * info.cursorpos - 2, PIC_CURSOR1);
}

void DrawMenu(const CP_iteminfo& info, std::span<const CP_itemtype> items) {
    WindowX = PrintX = static_cast<uint16_t>(info.menux + info.textindent);
    WindowY = PrintY = static_cast<uint16_t>(info.menuy);
    WindowW = 320;
    WindowH = 200;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // A cursor position of -1 matches no row, so nothing is highlighted.
        SetTextColor(items[i], i == info.cursorpos);
        PrintY = static_cast<uint16_t>(ItemY(info, i));
        US_Print(items[i].caption);
        US_Print("\n");
    }
}

// Waits `count` tics, or less if the direction is let go, so single taps are answered quickly
// while a held direction repeats evenly. Buttons do not cut it short.
void TicDelay(int count) {
    int64_t start = GetTimeCount();
    CursorInfo ci;
    do {
        SDL_Delay(IDLE_MS);
        ReadAnyControl(ci);
    } while (GetTimeCount() - start < count && ci.ctrldir != CDIR_NONE);
}

void WaitKeyUp() {
    for (;;) {
        CursorInfo ci;
        ReadAnyControl(ci);
        if (!(ci.pressed0 || ci.pressed1 || ci.pressed2 || ci.pressed3 || Keyboard[sc_Space] ||
              Keyboard[sc_Return] || Keyboard[sc_Escape]))
            return;
        // Events must be processed between readings, or the release of a key would never be
        // noticed.
        IN_WaitAndProcessEvents();
    }
}

void CheckPause() {
    if (!Paused)
        return;
    if (SoundStatus == 0)
        SD_MusicOn();
    else
        SD_MusicOff();
    // Each pause request flips the state, so the next one starts the music again. Paused is
    // cleared at the end because here it is a request, not a lasting state.
    SoundStatus ^= 1;
    SDL_Delay(24);
    IN_ClearKeysDown();
    Paused = false;
}

void SetupControlPanel() {
    CA_CacheGrChunk(FONTCHUNK + 1);
    CacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    fontcolor = TEXTCOLOR;
    backcolor = BKGDCOLOR;
    fontnumber = 1;
    WindowH = 200;
    // A height of 400 is a whole multiple of the 200 lines and leaves no margin; 480 leaves 80
    // lines over, which are cleared.
    if (screenHeight % 200 != 0)
        ClearScreenMargins();
    if (!ingame) // during play the control panel offers saving instead
        CA_LoadAllSounds(SoundMode);
    if (IN_IsInputGrabbed())
        IN_CenterMouse();
}

void CleanupControlPanel() {
    UnCacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    fontnumber = 0;
}

int StartCPMusic(song_t song) {
    lastmusic = song;
    // The position at which the previous music stopped is returned, so that a caller can later
    // continue it from there.
    int position = SD_MusicOff();
    SD_StartMusic(MUSICCHUNK + song);
    return position;
}

void FreeMusic() {
    if (lastmusic >= 0)
        UNCACHEAUDIOCHUNK(MUSICCHUNK + lastmusic);
}

void ClearMScreen() {
    if constexpr (isFirstEdition)
        VWB_Bar(0, 0, 320, 200, MENU_SCREEN_COLOR);
    else
        VWB_DrawPic(0, 0, PIC_MENUBACKDROP);
}

void ClearScreenMargins() {
    VL_BarScaledCoord(0, 0, static_cast<int>(screenWidth), static_cast<int>(screenHeight), 0);
}

void DrawStripes(int y) {
    if constexpr (isFirstEdition) {
        VWB_Bar(0, y, 320, 24, 0);
        VWB_Hlin(0, 319, y + 22, 44);
    } else {
        VWB_Bar(0, y, 320, 22, 0);
        VWB_Hlin(0, 319, y + 23, 0);
    }
}

void DrawWindow(int x, int y, int w, int h, int color) {
    VWB_Bar(x, y, w, h, color);
    DrawOutline(x, y, w, h, BORDCOLOR, BORD2COLOR);
}

// Both ends are included, so the outline spans w + 1 by h + 1 pixels and lies just outside a bar
// of the same size on the right and bottom. `color2` is the top and left, `color1` the bottom and
// right; the latter is drawn last and takes the shared corners.
void DrawOutline(int x, int y, int w, int h, int color1, int color2) {
    VWB_Hlin(x, x + w, y, color2);
    VWB_Vlin(y, y + h, x, color2);
    VWB_Hlin(x, x + w, y + h, color1);
    VWB_Vlin(y, y + h, x + w, color1);
}

void ShootSnd() {
    SD_PlaySound(SND_CHOSEN);
}

// In the second edition the main menu's title makes way for the screen's pictures. Each call needs
// a ReleaseScreenPictures with the same range, which brings the title back; in other editions both
// do nothing.
void CacheScreenPictures(int first, int last) {
    if constexpr (isSecondEdition) {
        UnCacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
        CacheLump(first, last);
    }
}

void ReleaseScreenPictures(int first, int last) {
    if constexpr (isSecondEdition) {
        UnCacheLump(first, last);
        CacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
    }
}

void MenuFadeOut() {
    if constexpr (isFirstEdition)
        VL_FadeOut(0, 255, 43, 0, 0, MENU_FADE_STEPS);
    else
        VL_FadeOut(0, 255, 0, 0, 51, MENU_FADE_STEPS);
}

void MenuFadeIn() {
    // Returns to the game's palette from the colour MenuFadeOut ended on, so the new screen must
    // be drawn before this is called.
    VL_FadeIn(0, 255, gamepal, MENU_FADE_STEPS);
}
