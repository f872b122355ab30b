#include "shell/menus/message_boxes.h"

#include <algorithm>

#include <SDL.h>

#include "base/tic_clock.h"
#include "engine/data/graphics.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "shell/menus/menu_framework.h"
#include "sound/sound.h"

namespace {

constexpr int BOX_COLOR = 23;
constexpr int BOX_LIGHT_EDGE = 19;
constexpr int BOX_DARK_EDGE = 0;
constexpr int BLINK_TICS = 10;
constexpr int BOX_MARGIN = 5; // between the box and the text
constexpr int CURSOR_WIDTH = 8;
constexpr int CURSOR_HEIGHT = 13;
constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 200;

struct TextSize {
    int widest; // of the finished lines
    int last;   // the line after the last newline
    int height;
};

TextSize Measure(const char* text, FontView font) {
    TextSize size{0, 0, font.lineheight()};
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') {
            size.widest = std::max(size.widest, size.last);
            size.last = 0;
            size.height += font.lineheight();
        } else {
            size.last += static_cast<int8_t>(font.glyphwidth(static_cast<uint8_t>(*c)));
        }
    }
    return size;
}

// The cursor after a text as wide or as tall as the screen lies partly or wholly beyond it; the
// bar that erases it is clipped as the box is (the font clips the cursor itself).
void EraseCursor(int x, int y) {
    int width = std::min(CURSOR_WIDTH, SCREEN_WIDTH - x);
    int height = std::min(CURSOR_HEIGHT, SCREEN_HEIGHT - y);
    if (width > 0 && height > 0)
        VWB_Bar(x, y, width, height, BOX_COLOR);
}

} // namespace

void Message(const char* text) {
    CA_CacheGrChunk(FONTCHUNK + 1);
    fontnumber = 1;
    TextSize size = Measure(text, LoadedFont(1));

    // The last line gets room for the blinking cursor of a question.
    int width, x;
    if (size.widest > size.last + 9) {
        width = size.widest + 10;
        x = 160 - size.widest / 2;
    } else {
        width = size.last + 20;
        x = 160 - (size.last + 10) / 2;
    }
    int y = WindowH / 2 - size.height / 2;
    int height = size.height + 10;

    // A text too wide or too tall for the screen (a long saved-game name) starts at its edge, and
    // its box is clipped to the screen; the drawing primitives would refuse anything outside it.
    x = std::max(x, BOX_MARGIN);
    y = std::max(y, BOX_MARGIN);
    int boxx = x - BOX_MARGIN;
    int boxy = y - BOX_MARGIN;
    width = std::min(width, SCREEN_WIDTH - 1 - boxx);
    height = std::min(height, SCREEN_HEIGHT - 1 - boxy);

    PrintY = static_cast<uint16_t>(y);
    WindowX = PrintX = static_cast<uint16_t>(x);
    DrawWindow(boxx, boxy, width, height, BOX_COLOR);
    DrawOutline(boxx, boxy, width, height, BOX_DARK_EDGE, BOX_LIGHT_EDGE);
    fontcolor = 0;
    backcolor = BOX_COLOR;
    US_Print(text);
    VH_UpdateScreen();
}

int Confirm(const char* text) {
    Message(text);
    IN_ClearKeysDown();
    WaitKeyUp();

    int x = PrintX, y = PrintY;
    bool shown = true; // so that the first toggle erases
    int64_t lastBlink = GetTimeCount();
    CursorInfo ci;
    for (;;) {
        ReadAnyControl(ci);
        if (GetTimeCount() - lastBlink >= BLINK_TICS) {
            if (shown) {
                EraseCursor(x, y);
            } else {
                PrintX = static_cast<uint16_t>(x);
                PrintY = static_cast<uint16_t>(y);
                US_Print("_");
            }
            shown = !shown;
            VH_UpdateScreen();
            lastBlink = GetTimeCount();
        } else {
            SDL_Delay(5);
        }
        if (Keyboard[sc_Y] || Keyboard[sc_N] || Keyboard[sc_Escape] || ci.pressed0 || ci.pressed1)
            break;
    }

    bool yes = Keyboard[sc_Y] || ci.pressed0;
    if (yes)
        ShootSnd();
    IN_ClearKeysDown();
    WaitKeyUp();
    SD_PlaySound(yes ? SND_CHOSEN : SND_BACK);
    return yes ? 1 : 0;
}
