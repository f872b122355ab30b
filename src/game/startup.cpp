/*
 * Brings the program up in one fixed sequence and hands over to the attract loop. The quit steps
 * are registered before anything else, so that a quit during a later step already knows how to
 * shut down. The command line and the data files are checked before SDL opens, and the sign-on
 * picture is on the screen before the services start. The configuration is read after the services
 * are up and before the view is built from the view size.
 */
#include "game/startup.h"

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "base/build_settings.h"
#include "base/quit.h"
#include "base/settings.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics.h"
#include "engine/data/pages.h"
#include "engine/input/ack.h"
#include "engine/input/chords.h"
#include "engine/input/dissolve.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/signon.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "game/attract_loop.h"
#include "game/command_line.h"
#include "shell/menus/load_save_menus.h"
#include "shell/menus/new_game_menu.h"
#include "shell/screens/hardware_screen.h"
#include "shell/screens/jukebox.h"
#include "shell/storage/config_file.h"
#include "sound/digitized.h"
#include "sound/sound.h"
#include "view/view_setup.h"
#include "world/hud/palette_flashes.h"

namespace {

constexpr Uint32 SECOND_EDITION_SIGNON_MS = 1680;

void StartSdl() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK) < 0) {
        std::printf("Unable to init SDL: %s\n", SDL_GetError());
        std::exit(1);
    }
    // Registered only once SDL_Init has succeeded; the failure path above leaves without it.
    std::atexit(SDL_Quit);
}

// Index 0 is the default and is taken even with no joystick; -1 turns the joystick off.
void CheckJoystickIndex() {
    // SDL must already be running for this count. With two joysticks the accepted values are -1, 0
    // and 1, and a value of 2 ends the program with the range in the message.
    int count = SDL_NumJoysticks();
    if (param_joystickindex == 0 || (param_joystickindex >= -1 && param_joystickindex < count))
        return;
    if (count == 0)
        std::printf("No joysticks are available to SDL!\n");
    else
        std::printf("The joystick index must be between -1 and %i!\n", count - 1);
    std::exit(1);
}

void SignonScreen() {
    VL_SetVGAPlaneMode();
    VL_MungePic(signon.data(), SIGNONWIDTH, SIGNONHEIGHT);
    VL_MemToScreenScaledCoord(signon.data(), SIGNONWIDTH, SIGNONHEIGHT, 0, 0);
}

void StartServices() {
    VH_Startup();
    IN_Startup();
    PM_Startup();
    SD_Startup();
    CA_Startup();
    US_Startup();
}

// The hardware screen, or, while the jukebox key is held, the jukebox; true for the jukebox.
bool StartupScreen() {
    // Pending events are taken in first, so that Keyboard shows a key already being held.
    IN_ProcessEvents();
    if (Keyboard[JUKEBOX_KEY]) {
        DoJukebox();
        return true;
    }
    IntroScreen();
    return false;
}

void LoadPlayGraphics() {
    CA_CacheGrChunk(FONTCHUNK);
    CA_CacheGrChunk(PIC_STATUSBAR);
    LoadLatchMem();
}

void BuildView() {
    BuildTables();
    SetupWalls();
    NewViewSize(viewsize);
}

// Paints the bottom strip in the colour of the screen's top left pixel, which wipes the previous
// text, and prints over it. The bar takes real pixels and the text 320 by 200 coordinates: at a
// scale factor of 2 the bar starts at row 378 and is 22 rows high, while PrintY stays 190.
void SignonBar(const char* text, int color) {
    int background = VL_GetPixel(0, 0);
    VL_BarScaledCoord(0, 189 * scaleFactor, 300 * scaleFactor, 11 * scaleFactor, background);
    WindowX = 0;
    WindowW = 320;
    PrintY = 190;
    fontcolor = color;
    backcolor = 4;
    US_CPrint(text);
    VH_UpdateScreen();
}

// The first edition waits for a key and the second for a fixed time; param_nowait skips either
// wait.
void FinishSignon() {
    if constexpr (isFirstEdition) {
        SignonBar("Press a key", 14);
        if (!param_nowait)
            IN_Ack();
        SignonBar("Working...", 10);
        fontcolor = 0;
        backcolor = 15;
    } else {
        VH_UpdateScreen();
        if (!param_nowait)
            SDL_Delay(SECOND_EDITION_SIGNON_MS);
    }
}

} // namespace

void ShutdownVex() {
    US_Shutdown();
    SD_Shutdown();
    PM_Shutdown();
    IN_Shutdown();
    VL_Shutdown();
    CA_Shutdown();
}

void VarnaporMain(int argc, char** argv) {
    SetQuitSteps(
        {.graphicsLoaded = CA_GraphicsLoaded, .writeConfig = WriteConfig, .shutdown = ShutdownVex});
    CheckParameters(argc, argv);
    CheckForEpisodes();
    SelectEpisodesOnDisk();
    StartSdl();
    CheckJoystickIndex();
    SignonScreen();
    StartServices();
    InitDigiMap();
    ReadConfig();
    SetupSaveGames();
    bool jukebox = StartupScreen();
    LoadPlayGraphics();
    BuildView();
    InitRedShifts();
    // After the jukebox there is no sign-on left to finish, so its prompt and delay are left out.
    if (!jukebox)
        FinishSignon();
    DemoLoop();
}
