/*
 * Runs the controls menu and its sensitivity slider on top of HandleMenu. The two device rows have
 * no handler, so CP_Control acts on the row index it gets back. The other two rows run screens of
 * their own from inside HandleMenu, and CP_Control only brings the menu back afterwards. The
 * settings are shared globals that change at once, and DrawCtlScreen works out from them which
 * rows are available, so it has to run after each switch.
 */
#include "shell/menus/controls_menu.h"

#include <SDL.h>

#include "engine/data/graphics_chunks.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "shell/menus/bindings_menu.h"
#include "sound/sound.h"
#include "world/player/controls.h"

// The cursor starts at -1, on no row, so DrawCtlScreen must run before HandleMenu, which uses the
// cursor as an index.
CP_iteminfo CtlItems = {24, 86, CTL_ITEMS, -1, 56};

// The device rows start unavailable and are opened by DrawCtlScreen once the device is found. The
// last row is always available, so a search for a usable row cannot fail.
std::array<CP_itemtype, CTL_ITEMS> CtlMenu = {
    {
     {0, "Mouse Enabled", nullptr},
     {0, "Mouse Sensitivity", MouseSensitivity},
     {0, "Joystick Enabled", nullptr},
     {1, "Customize controls", CustomControls},
     }
};

namespace {

constexpr int RADIO_X = 56;
constexpr int MOUSE_RADIO_Y = 89;
constexpr int JOYSTICK_RADIO_Y = 115;
constexpr int SECOND_EDITION_FIRST_PICTURE = 9; // the bindings screen's and this menu's
constexpr int SECOND_EDITION_LAST_PICTURE = PIC_CONTROLSTITLE;

constexpr int MAX_SENSITIVITY = 9;
constexpr int SLIDER_X = 60;
constexpr int SLIDER_Y = 97;
constexpr int SLIDER_W = 200;
constexpr int SLIDER_H = 10;
// Ten positions of 20 pixels fill the slider's 200: at sensitivity 9 the thumb starts at 60 + 180
// = 240 and ends at 260, the slider's right edge.
constexpr int THUMB_W = 20; // one step of the sensitivity
constexpr int REPEAT_TICS = 20;

void DrawRadio(int y, bool on) {
    VWB_DrawPic(RADIO_X, y, on ? PIC_RADIOON : PIC_RADIOOFF);
}

void DrawSlider() {
    VWB_Bar(SLIDER_X, SLIDER_Y, SLIDER_W, SLIDER_H, TEXTCOLOR);
    DrawOutline(SLIDER_X, SLIDER_Y, SLIDER_W, SLIDER_H, 0, HIGHLIGHT);
    int thumb = SLIDER_X + THUMB_W * mouseadjustment;
    DrawOutline(thumb, SLIDER_Y, THUMB_W, SLIDER_H, 0, READCOLOR);
    VWB_Bar(thumb + 1, SLIDER_Y + 1, THUMB_W - 1, SLIDER_H - 1, READHCOLOR);
}

// A step past either end is dropped without sound or delay. The closing TicDelay sets the repeat
// rate of a held direction and ends early when it is released.
void StepSensitivity(int step) {
    int value = mouseadjustment + step;
    if (value < 0 || value > MAX_SENSITIVITY)
        return;
    mouseadjustment = value;
    DrawSlider();
    VH_UpdateScreen();
    SD_PlaySound(SND_MENUHALFSTEP);
    TicDelay(REPEAT_TICS);
}

// A device switch changes which rows of the bindings screen its cursor may rest on.
void SwitchDevice(bool& enabled) {
    enabled = !enabled;
    // The switch is told apart by its address, since both devices come through the same reference.
    // The pointer is centred whether the mouse was turned on or off.
    if (&enabled == &mouseenabled && IN_IsInputGrabbed())
        IN_CenterMouse();
    DrawCtlScreen();
    CusItems.cursorpos = -1;
    ShootSnd();
}

} // namespace

void DrawCtlScreen() {
    ClearMScreen();
    DrawStripes(10);
    VWB_DrawPic(80, 0, PIC_CONTROLSTITLE);
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    DrawWindow(16, 81, 284, 60, BKGDCOLOR);
    WindowX = 0;
    WindowW = 320;
    fontcolor = TEXTCOLOR;

    if (IN_JoyPresent())
        CtlMenu[CTL_JOYENABLE].itemstate = 1;
    if (MousePresent)
        CtlMenu[CTL_MOUSEENABLE].itemstate = 1;
    // Set afresh on each draw, so the sensitivity row closes as soon as the mouse is switched off.
    CtlMenu[CTL_MOUSESENS].itemstate = mouseenabled ? 1 : 0;

    DrawMenu(CtlItems, CtlMenu);
    DrawRadio(MOUSE_RADIO_Y, mouseenabled);
    DrawRadio(JOYSTICK_RADIO_Y, joystickenabled);

    // Without mouse and joystick, and with the mouse switched off, rows 0 to 2 are unavailable and
    // the cursor goes to 3.
    if (CtlItems.cursorpos < 0 || CtlMenu[CtlItems.cursorpos].itemstate == 0)
        for (int item = 0; item < CTL_ITEMS; ++item)
            if (CtlMenu[item].itemstate) {
                CtlItems.cursorpos = static_cast<int16_t>(item);
                break;
            }

    DrawMenuGun(CtlItems);
    VH_UpdateScreen();
}

int CP_Control(int) {
    CacheScreenPictures(SECOND_EDITION_FIRST_PICTURE, SECOND_EDITION_LAST_PICTURE);
    DrawCtlScreen();
    MenuFadeIn();
    WaitKeyUp();

    for (int which; (which = HandleMenu(CtlItems, CtlMenu, nullptr)) >= 0;) {
        switch (which) {
        case CTL_MOUSEENABLE:
            SwitchDevice(mouseenabled);
            break;
        case CTL_JOYENABLE:
            SwitchDevice(joystickenabled);
            break;
        case CTL_MOUSESENS:
        case CTL_CUSTOMIZE:
            // The row's handler has already run inside HandleMenu, which faded the screen out
            // before it, so the menu must be drawn and faded in again.
            DrawCtlScreen();
            MenuFadeIn();
            WaitKeyUp();
            break;
        default:
            break;
        }
    }

    MenuFadeOut();
    ReleaseScreenPictures(SECOND_EDITION_FIRST_PICTURE, SECOND_EDITION_LAST_PICTURE);
    return 0;
}

void DrawMouseSens() {
    ClearMScreen();
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    DrawWindow(10, 80, 300, 30, BKGDCOLOR);
    WindowX = 0;
    WindowW = 320;
    PrintY = 82;
    fontcolor = READCOLOR;
    backcolor = BKGDCOLOR;
    US_CPrint("Adjust Mouse Sensitivity");
    fontcolor = TEXTCOLOR;
    PrintX = 14;
    PrintY = 95;
    US_Print("Slow");
    PrintX = 269;
    PrintY = 95;
    US_Print("Fast");
    DrawSlider();
    VH_UpdateScreen();
    MenuFadeIn();
}

int MouseSensitivity(int) {
    // The slider changes mouseadjustment directly, so the old value is kept for a cancel.
    int old = mouseadjustment;
    DrawMouseSens();
    CursorInfo ci;
    for (;;) {
        SDL_Delay(5);
        ReadAnyControl(ci);
        if (ci.ctrldir == CDIR_EAST || ci.ctrldir == CDIR_SOUTH)
            StepSensitivity(1);
        else if (ci.ctrldir == CDIR_WEST || ci.ctrldir == CDIR_NORTH)
            StepSensitivity(-1);

        // Tested before the cancel keys: if both are down, the new value stays.
        if (ci.pressed0 || Keyboard[sc_Space] || Keyboard[sc_Return]) {
            ShootSnd();
            break;
        }
        if (ci.pressed1 || Keyboard[sc_Escape]) {
            mouseadjustment = old;
            SD_PlaySound(SND_BACK);
            break;
        }
    }
    WaitKeyUp();
    MenuFadeOut();
    return 0;
}
