// The new-game screens: in the first edition the episode list, which refuses the episodes that the
// data files lack, then the difficulty list with a face that follows the cursor.
#pragma once

#include <array>
#include <cstdint>

#include "base/build_settings.h"
#include "shell/menus/menu_framework.h"

inline constexpr int EPISODE_COUNT = 6;
// The episode list: episode e is item 2 * e; the items between are empty spacers.
inline constexpr int NEWEPISODE_ITEMS = 2 * EPISODE_COUNT - 1;
inline constexpr int DIFFICULTY_COUNT = 4;

extern CP_iteminfo NewEitems;
extern std::array<CP_itemtype, NEWEPISODE_ITEMS> NewEmenu;
extern CP_iteminfo NewItems;
extern std::array<CP_itemtype, DIFFICULTY_COUNT> NewMenu;

// Episode e can be played (first edition).
extern std::array<int32_t, EPISODE_COUNT> EpisodeSelect;

// Makes the episodes that the data files hold playable, from the number they lack; start-up calls
// it once the data set is chosen.
void SelectEpisodesOnDisk();

// Runs the screens; when a game was started, `NewGame` has run and `StartGame` is set.
int CP_NewGame(int);
void DrawNewEpisode();
void DrawNewGame();
// The difficulty list's routine: the face of difficulty `difficulty`.
void DrawNewGameDiff(int difficulty);
