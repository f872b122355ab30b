/*
 * Draws the control panel's screens one after another and saves each as a bitmap, asserting
 * nothing. The engine services are started by hand, because no fixture does it here, and the
 * drawing functions are called directly, so no menu loop waits for input. Each shot takes whatever
 * the calls so far have left on the screen, so every save has to follow its own drawing and come
 * before the next.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/data_files.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/lumps.h"
#include "engine/data/pages.h"
#include "engine/input/input.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/viewport.h"
#include "shell/menus/bindings_menu.h"
#include "shell/menus/control_panel.h"
#include "shell/menus/controls_menu.h"
#include "shell/menus/load_save_menus.h"
#include "shell/menus/message_boxes.h"
#include "shell/menus/new_game_menu.h"
#include "shell/menus/sound_menu.h"
#include "shell/menus/view_size_menu.h"
#include "support/test_screen.h"
#include "view/view_setup.h"
#include "world/hud/play_screen.h"

namespace {

// Writes every screen of the control panel as a picture into menu-shots/, drawn from the data set
// in the current folder (the sample data set, say):
//   cd DIR && varnapor-tests-first --gtest_also_run_disabled_tests --gtest_filter='*MenuScreens*'
TEST(MenuScreens, DISABLED_Screenshots) {
    std::filesystem::create_directories("menu-shots");
    auto shoot = [](const std::string& name) { SaveScreenBmp("menu-shots/" + name + ".bmp"); };
    CheckForEpisodes();
    OpenTestScreen(640, 400, 8);
    PM_Startup();
    CA_Startup();
    IN_Startup();
    LoadLatchMem();
    BuildTables();
    VL_SetPalette(gamepal, true);
    SetupControlPanel();
    SetupSaveGames();
    // Slot 2 gets a saved game, so that the load and save screens have a named row to show and
    // TrackWhichGame has one to point at.
    SaveGamesAvail[2] = 1;
    std::snprintf(SaveGameNames[2].data(), SAVE_NAME_BYTES, "Before the tower");

    CacheLump(PIC_MAINMENUTITLE, PIC_MAINMENUTITLE);
    DrawMainMenu();
    shoot("main-menu");
    Message("Leave the fortress now?\nThe garrison will wait.\n(Y or N)");
    shoot("message");
    if constexpr (isFirstEdition) {
        SelectEpisodesOnDisk();
        DrawNewEpisode();
        shoot("episodes");
    }
    DrawNewGame();
    shoot("difficulty");
    DrawSoundMenu();
    shoot("sound");
    // The controls are drawn as for a player with a working mouse, whatever the machine has.
    MousePresent = true;
    mouseenabled = true;
    DrawCtlScreen();
    shoot("controls");
    DrawMouseSens();
    shoot("sensitivity");
    DrawCustomScreen();
    FixupCustom(CusItems.cursorpos);
    shoot("bindings");
    DrawLoadSaveScreen(0);
    TrackWhichGame(2);
    shoot("load");
    DrawLoadSaveScreen(1);
    DrawLSAction(1);
    shoot("saving");
    // The same size goes to the view and to the menu, so the picture shows them agreeing.
    NewViewSize(15);
    DrawPlayScreen();
    DrawChangeView(15);
    shoot("view-size");
    CleanupControlPanel();
}

} // namespace
