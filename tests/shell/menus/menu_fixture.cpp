/*
 * Keeps the start values of the menu tables, their cursors and the saved-game slots in constants,
 * and writes them back through RestoreMenus. MenuTest::SetUp calls that before its tests, so what
 * one test does to a menu does not reach the next.
 */
#include "shell/menus/menu_fixture.h"

#include "shell/menus/bindings_menu.h"
#include "shell/menus/control_panel.h"
#include "shell/menus/controls_menu.h"
#include "shell/menus/load_save_menus.h"
#include "shell/menus/new_game_menu.h"
#include "shell/menus/sound_menu.h"
#include "support/start_values.h"

namespace {

// Every menu keeps its cursor, and the main menu its captions, from one opening to the next.
const StartValue mainItems(MainItems);
// Needed for more than the captions: starting a game also changes an item's handler and whether
// saving is available.
const StartValue mainMenu(MainMenu);
const StartValue soundItems(SndItems);
const StartValue soundMenu(SndMenu);
const StartValue controlItems(CtlItems);
const StartValue controlMenu(CtlMenu);
const StartValue bindingItems(CusItems);
const StartValue bindingMenu(CusMenu);
const StartValue episodeItems(NewEitems);
const StartValue episodeMenu(NewEmenu);
const StartValue difficultyItems(NewItems);
const StartValue difficultyMenu(NewMenu);
const StartValue episodesOffered(EpisodeSelect);
const StartValue slotItems(LSItems);
const StartValue slotMenu(LSMenu);
const StartValue slotsTaken(SaveGamesAvail);
const StartValue slotNames(SaveGameNames);

} // namespace

// A fixture that wants its own cursor or item states must set them after MenuTest::SetUp, or this
// overwrites them. A new menu needs both a constant above and a call here.
void RestoreMenus() {
    mainItems.Restore();
    mainMenu.Restore();
    soundItems.Restore();
    soundMenu.Restore();
    controlItems.Restore();
    controlMenu.Restore();
    bindingItems.Restore();
    bindingMenu.Restore();
    episodeItems.Restore();
    episodeMenu.Restore();
    difficultyItems.Restore();
    difficultyMenu.Restore();
    episodesOffered.Restore();
    slotItems.Restore();
    slotMenu.Restore();
    slotsTaken.Restore();
    slotNames.Restore();
}
