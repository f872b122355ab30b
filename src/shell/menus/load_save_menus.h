// The ten saved-game slots: their names, read at start-up; the slot list on which the player picks
// a game to load, or a slot and a name to save under; and the quick save and load of the slot last
// used.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/menus/menu_framework.h"

inline constexpr int SAVE_SLOTS = 10;
inline constexpr int SAVE_NAME_BYTES = 32; // the name field at the start of a slot's file

extern std::array<int32_t, SAVE_SLOTS> SaveGamesAvail;
extern std::array<std::array<char, SAVE_NAME_BYTES>, SAVE_SLOTS> SaveGameNames;

// The slot list; its cursor is the slot of the quick keys.
extern CP_iteminfo LSItems;
extern std::array<CP_itemtype, SAVE_SLOTS> LSMenu;

// "savegam?." with the slot's digit and the data files' extension.
std::string SaveGameFileName(int slot);

// Reads which slots are in use and their names.
void SetupSaveGames();
// With `quick`, loads or saves the slot under the list's cursor at once; else runs the list. 1
// when a game was loaded or saved.
int CP_LoadGame(int quick);
int CP_SaveGame(int quick);

void DrawLoadSaveScreen(int saving);
void PrintLSEntry(int slot, int color);
// The slot list's routine: the slot under the cursor highlighted, the one before back to normal.
void TrackWhichGame(int slot);
void DrawLSAction(int saving);
