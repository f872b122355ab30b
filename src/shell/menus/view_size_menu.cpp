/*
 * Lets the player try view sizes on a preview and rebuilds the view only when a changed size is
 * accepted. CP_ChangeView keeps the candidate in a local variable, and the arrows move it between
 * SMALLEST_VIEW and FULLSCREENVIEW. DrawChangeView redraws the band and instructions as well as
 * the frame, while ShowViewSize alone serves for the steps between.
 */
#include "shell/menus/view_size_menu.h"

#include <algorithm>

#include <SDL.h>

#include "base/settings.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "shell/menus/menu_framework.h"
#include "shell/menus/message_boxes.h"
#include "sound/sound.h"
#include "view/view_setup.h"
#include "world/hud/play_screen.h"

namespace {

constexpr int SMALLEST_VIEW = 4;
constexpr int BOTTOM_BAND = 40; // where the status bar goes, and the instructions
constexpr int REPEAT_TICS = 10;

// The screen's height in the 320-wide space of the menus: 200, or 240 on a 4:3 screen.
int ScreenHeightInMenuSpace() {
    // With 480 lines and a scaleFactor of 2 this is 240, so the band starts at 200 instead of 160.
    return static_cast<int>(screenHeight / scaleFactor);
}

// Shows one step and then waits up to 10 tics, which sets the pace while a direction is held.
void Tick() {
    VH_UpdateScreen();
    SD_PlaySound(SND_WALLBUMP);
    TicDelay(REPEAT_TICS);
}

} // namespace

void DrawChangeView(int size) {
    int height = ScreenHeightInMenuSpace();
    // A full-screen view has no band, so the instructions are printed over the preview.
    if (size != FULLSCREENVIEW)
        VWB_Bar(0, height - BOTTOM_BAND, 320, BOTTOM_BAND, bordercol);
    ShowViewSize(size);

    WindowX = 0;
    WindowW = 320;
    fontcolor = HIGHLIGHT;
    backcolor = BKGDCOLOR;
    PrintY = static_cast<uint16_t>(height - BOTTOM_BAND + 1);
    US_CPrint("Use arrows to size\n");
    US_CPrint("ENTER to accept\n");
    US_CPrint("ESC to cancel");
    VH_UpdateScreen();
}

int CP_ChangeView(int) {
    int old = viewsize;
    int size = old;
    WindowX = WindowY = 0;
    WindowW = 320;
    WindowH = 200;
    DrawChangeView(size);
    MenuFadeIn();

    CursorInfo ci;
    for (;;) {
        CheckPause();
        SDL_Delay(5);
        ReadAnyControl(ci);
        switch (ci.ctrldir) {
        case CDIR_NORTH:
        case CDIR_EAST:
            size = std::min(size + 1, FULLSCREENVIEW);
            if (size == FULLSCREENVIEW)
                DrawChangeView(size);
            else
                ShowViewSize(size);
            Tick();
            break;
        case CDIR_SOUTH:
        case CDIR_WEST:
            size = std::max(size - 1, SMALLEST_VIEW);
            // Coming back from the full screen brings the bottom band and the instructions back.
            if (size >= FULLSCREENVIEW - 2)
                DrawChangeView(size);
            else
                ShowViewSize(size);
            Tick();
            break;
        default:
            break;
        }

        if (ci.pressed0 || Keyboard[sc_Return]) {
            // Accepting the old size skips the rebuild; the message stays up while NewViewSize
            // works.
            if (size != old) {
                ShootSnd();
                Message("Thinking...");
                NewViewSize(size);
            }
            ShootSnd();
            break;
        }
        if (ci.pressed1 || Keyboard[sc_Escape]) {
            SD_PlaySound(SND_BACK);
            break;
        }
    }

    MenuFadeOut();
    // A height such as 480 leaves a margin outside the 200-line menus that their drawing does not
    // clear; 400 leaves none.
    if (screenHeight % 200 != 0)
        ClearScreenMargins();
    return 0;
}
