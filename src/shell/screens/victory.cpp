/*
 * Runs the end of a won game, from the totals screen to the edition's ending. Victory loads the
 * graphics, DrawVictoryScreen sums LevelRatios and draws the page, and ShowVictoryScreen fades it
 * in, waits for a key and fades it out. The second edition plays an animation before this and a
 * run of captioned pictures after it. Text goes through shared globals (fontnumber, fontcolor,
 * PrintX, PrintY and the window fields), so each step sets those it depends on.
 */
#include "shell/screens/victory.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "base/build_settings.h"
#include "base/settings.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/lumps.h"
#include "engine/input/ack.h"
#include "engine/input/input.h"
#include "engine/video/big_letters.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "shell/menus/control_panel.h"
#include "shell/menus/menu_framework.h"
#include "shell/screens/articles.h"
#include "shell/screens/intermission.h"
#include "shell/screens/level_ratios.h"
#include "shell/screens/palette_pictures.h"
#include "world/hud/play_screen.h"
#include "world/player/game_state.h"

namespace {

// The floors whose ratios make the averages: the episode's eight, or the mission's fourteen
// ordinary floors among its twenty (the others hold 0).
constexpr int AVERAGED_FLOORS = ByEdition(8, 14);

constexpr int TIMECODE_SKILL = 2; // the harder skills earn a time code
constexpr int TIMECODE_COLOR = 71;

// The second edition's opening animation: picture, and how long it stays (ms).
struct AnimationFrame {
    int picture;
    uint32_t ms;
};
constexpr std::array<AnimationFrame, 4> collapse = {
    {
     {PIC_FIRSTCOLLAPSE, 1120},
     {PIC_FIRSTCOLLAPSE + 1, 840},
     {PIC_FIRSTCOLLAPSE + 2, 840},
     {PIC_FIRSTCOLLAPSE + 3, 1680},
     }
};

constexpr int CAPTION_COLOR = 208;
constexpr int CAPTION_Y = 180;

struct Totals {
    int32_t seconds = 0;
    int32_t kill = 0;
    int32_t secret = 0;
    int32_t treasure = 0;
};

// Sums every entry, not just the averaged floors. A loaded game's ratios are at most 32767 x 100
// each, so even twenty floors reach only 65,534,000 and fit an int32_t.
Totals SumRatios() {
    Totals totals;
    for (const levelratiostruct& r : LevelRatios) {
        totals.seconds += r.floorsecs;
        totals.kill += r.killpct;
        totals.secret += r.secretpct;
        totals.treasure += r.treasurepct;
    }
    return totals;
}

// The digit pictures are consecutive chunks, so digit must be 0 to 9.
void DrawDigit(int x, int digit) {
    VWB_DrawPic(x, 64, PIC_FIRSTBIGDIGIT + digit);
}

void DrawTotalTime(int32_t seconds) {
    int minutes = seconds / 60;
    int rest = seconds % 60;
    // From 100 minutes on the clock reads 99:99, as there are only two minute digits. 3725 s is 62
    // minutes and 5 seconds, drawn as 6, 2, 0, 5.
    std::array<int, 4> digits = {9, 9, 9, 9};
    if (minutes < 100)
        digits = {minutes / 10, minutes % 10, rest / 10, rest % 10};
    DrawDigit(113, digits[0]);
    DrawDigit(129, digits[1]);
    Write(18, 8, ":");
    DrawDigit(153, digits[2]);
    DrawDigit(169, digits[3]);
}

// Right-aligns the number against the percent sign in column 30, at two columns a character: "87"
// starts at 26 and "100" at 24.
void WriteAverage(int row, int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    Write(30 - 2 * static_cast<int>(std::strlen(text)), row, text);
}

void DrawVictoryScreen() {
    ClearTallyScreen();
    Write(18, 2, "you win!");
    Write(14, 6, "total time");
    Write(12, 12, "averages");
    Write(14, 14, "kill    %");
    Write(10, 16, "secret    %");
    Write(6, 18, "treasure    %");
    VWB_DrawPic(8, 4, PIC_VICTORY);

    Totals totals = SumRatios();
    DrawTotalTime(totals.seconds);
    VH_UpdateScreen();
    // Whole-number division drops the fraction: a kill sum of 700 over 8 floors shows 87.
    WriteAverage(14, totals.kill / AVERAGED_FLOORS);
    WriteAverage(16, totals.secret / AVERAGED_FLOORS);
    WriteAverage(18, totals.treasure / AVERAGED_FLOORS);

    if (isFirstEdition && gamestate.skill >= TIMECODE_SKILL) {
        char code[4];
        TimeCode(totals.seconds, code);
        VWB_DrawPic(240, 64, PIC_TIMECODEBOX);
        fontnumber = 0;
        fontcolor = TIMECODE_COLOR;
        PrintX = 241;
        PrintY = 72;
        US_Print(code);
    }
}

void ShowVictoryScreen() {
    // The time code may have left fontnumber at 0.
    fontnumber = 1;
    VH_UpdateScreen();
    VL_FadeIn(0, 255, gamepal, 30);
    IN_Ack();
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    // A height that is no multiple of 200 leaves rows over: 480 leaves 80, 400 none.
    if (screenHeight % 200 != 0)
        ClearScreenMargins();
}

void PlayCollapse() {
    StartCPMusic(MUS_COLLAPSE);
    CacheLump(PIC_FIRSTCOLLAPSE, PIC_LASTCOLLAPSE);
    VWB_Bar(0, 0, 320, 200, bordercol);
    bool first = true;
    for (const AnimationFrame& frame : collapse) {
        VWB_DrawPic(124, 44, frame.picture);
        VH_UpdateScreen();
        // The fade waits until the first picture is drawn; later pictures replace it at full
        // brightness.
        if (first)
            VL_FadeIn(0, 255, gamepal, 30);
        first = false;
        // No input is read between frames, so the animation runs its full 4480 ms plus the fades.
        SDL_Delay(frame.ms);
    }
    UnCacheLump(PIC_FIRSTCOLLAPSE, PIC_LASTCOLLAPSE);
    VL_FadeOut(0, 255, 0, 17, 17, 5);
}

// Each caption starts again at CAPTION_Y, so the caller must wipe the strip before the next one.
// The newline ending `first` puts `second` on the line below. The wait is 700 tics (10 s) or a
// key.
void Caption(const char* first, const char* second) {
    PrintY = CAPTION_Y;
    US_CPrint(first);
    US_CPrint(second);
    VH_UpdateScreen();
    IN_UserInput(700);
}

} // namespace

void TimeCode(int32_t seconds, char code[4]) {
    int minutes = std::min(seconds / 60, 99);
    // From 99:00 on all four digits are 9, so every longer time gets the same code.
    int rest = minutes < 99 ? seconds % 60 : 99;
    int digits[4] = {minutes / 10, minutes % 10, rest / 10, rest % 10};
    // Each letter mixes the digits differently, so that no two times share a code by chance of one
    // digit alone.
    code[0] = static_cast<char>('A' + (digits[0] * 7 + digits[3] * 3 + 5) % 26);
    code[1] = static_cast<char>('A' + (digits[1] * 11 + digits[2] * 5 + 2) % 26);
    code[2] = static_cast<char>('A' + (digits[0] + digits[1] + digits[2] + digits[3]) * 9 % 26);
    code[3] = '\0';
}

void Victory() {
    // This is no template, so the branch not taken must still compile: both editions need every
    // name used in either.
    if constexpr (isFirstEdition) {
        StartCPMusic(MUS_VICTORY);
        CacheLump(PIC_FIRSTINTERMISSION, PIC_LASTINTERMISSION);
        CA_CacheGrChunk(FONTCHUNK);
        // DrawVictoryScreen draws this box in the first edition alone, so the other branch does
        // not load it.
        CA_CacheGrChunk(PIC_TIMECODEBOX);
        DrawVictoryScreen();
        ShowVictoryScreen();
        UNCACHEGRCHUNK(PIC_TIMECODEBOX);
        UnCacheLump(PIC_FIRSTINTERMISSION, PIC_LASTINTERMISSION);
        EndText();
    } else {
        PlayCollapse();
        StartCPMusic(MUS_VICTORY);
        CacheLump(PIC_FIRSTINTERMISSION, PIC_LASTINTERMISSION);
        CA_CacheGrChunk(FONTCHUNK);
        DrawVictoryScreen();
        ShowVictoryScreen();
        UnCacheLump(PIC_FIRSTINTERMISSION, PIC_LASTINTERMISSION);
        EndDrunvald();
    }
}

void EndScreen(int palette, int picture) {
    CA_CacheScreen(picture);
    VH_UpdateScreen();
    FadeInToPaletteChunk(palette);
    // Drops keys pressed during the fade-in, so that they do not dismiss the picture at once.
    IN_ClearKeysDown();
    IN_Ack();
    VL_FadeOut(0, 255, 0, 0, 0, 30);
}

void EndDrunvald() {
    if constexpr (isSecondEdition) {
        // Palette and picture share the same offset from their first chunk. The order shown is 0,
        // 2, 3 to 8, and 1 last.
        EndScreen(ENDPALCHUNK, PIC_FIRSTENDING);
        // Offset 2 does not go through EndScreen, because its captions must be drawn before the
        // fade-out.
        CA_CacheScreen(PIC_FIRSTENDING + 2);
        VH_UpdateScreen();
        FadeInToPaletteChunk(ENDPALCHUNK + 2);

        fontnumber = 0;
        fontcolor = CAPTION_COLOR;
        // Captions are centred in the window, here the full screen width.
        WindowX = 0;
        WindowW = 320;
        PrintX = 0;
        Caption("We owe you a great debt, Mr. Haldemar.\n", "You have served your country well.");
        // Clears rows 180 to 199, or the second caption would be printed over the first.
        VWB_Bar(0, CAPTION_Y, 320, 20, 0);
        Caption("With the drunvald gone, the Allies will finally\n",
                "by able to destroy Varkul...");
        VL_FadeOut(0, 255, 0, 0, 0, 30);

        for (int i = 0; i < 6; ++i)
            EndScreen(ENDPALCHUNK + 3 + i, PIC_FIRSTENDING + 3 + i);
        EndScreen(ENDPALCHUNK + 1, PIC_FIRSTENDING + 1);
        MainMenu[MAIN_SAVEGAME].itemstate = 0;
    }
}
