#include "game/attract_loop.h"

#include "base/build_settings.h"
#include "base/quit.h"
#include "base/settings.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics.h"
#include "engine/input/ack.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"
#include "game/demos.h"
#include "game/game_loop.h"
#include "shell/menus/control_panel.h"
#include "shell/menus/menu_framework.h"
#include "shell/menus/new_game_menu.h"
#include "shell/screens/high_scores.h"
#include "shell/screens/palette_pictures.h"
#include "shell/screens/rating_screen.h"
#include "sound/music.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

constexpr int TITLE_TICS = 1050;  // 15 s
constexpr int CREDITS_TICS = 700; // 10 s
constexpr int SCORES_TICS = 700;  // 10 s
constexpr int FADE_STEPS = 30;
constexpr int NUM_DEMOS = 4;

// The demos go round in turn over the whole run, whatever the panel and the games do between them.
int demoCounter = 0;

void FadeToBlack() {
    VL_FadeOut(0, 255, 0, 0, 0, FADE_STEPS);
}

void ShowTitle() {
    if constexpr (isFirstEdition) {
        CA_CacheScreen(PIC_TITLE);
        VH_UpdateScreen();
        VL_FadeIn(0, 255, gamepal, FADE_STEPS);
    } else {
        ShowPictureHalves(PIC_TITLE, PIC_TITLELOWER, TITLEPALCHUNK);
    }
}

void ShowCredits() {
    CA_CacheScreen(PIC_CREDITS);
    VH_UpdateScreen();
    VL_FadeIn(0, 255, gamepal, FADE_STEPS);
}

void ShowScores() {
    DrawHighScores();
    VH_UpdateScreen();
    VL_FadeIn(0, 255, gamepal, FADE_STEPS);
}

// Title, credits, scores and a demo; false when a key or an aborted demo asks for the panel.
bool AttractRound() {
    ShowTitle();
    if (IN_UserInput(TITLE_TICS))
        return false;
    FadeToBlack();
    ShowCredits();
    if (IN_UserInput(CREDITS_TICS))
        return false;
    FadeToBlack();
    ShowScores();
    if (IN_UserInput(SCORES_TICS))
        return false;
    PlayDemo(demoCounter++ % NUM_DEMOS);
    if (playstate == PS_ABORTED)
        return false;
    FadeToBlack();
    if (screenHeight % 200 != 0)
        ClearScreenMargins();
    StartCPMusic(MUS_TITLELOOP);
    return true;
}

// The floors that a level number can name: ten for each episode of the first edition's data set,
// the 21 maps of a second-edition mission.
int LevelsInDataSet() {
    return ByEdition((EPISODE_COUNT - numEpisodesMissing) * MAPSPEREPISODE, 21);
}

[[noreturn]] void PlayTheLevelAskedFor() {
    if (param_tedlevel < 0 || param_tedlevel >= LevelsInDataSet())
        Quit("There is no level %i in this data set.", param_tedlevel);
    EnableEndGameMenuItem();
    NewGame(param_difficulty, 0);
    if constexpr (isFirstEdition) {
        gamestate.episodenum = static_cast<int16_t>(param_tedlevel / MAPSPEREPISODE);
        gamestate.floornum = static_cast<int16_t>(param_tedlevel % MAPSPEREPISODE);
    } else {
        gamestate.episodenum = 0;
        gamestate.floornum = static_cast<int16_t>(param_tedlevel);
    }
    GameLoop();
    Quit();
}

} // namespace

void DemoLoop() {
    if (param_tedlevel != -1)
        PlayTheLevelAskedFor();

    StartCPMusic(MUS_TITLELOOP);
    if (!param_nowait)
        PG13();
    for (;;) {
        while (!param_nowait && AttractRound()) {
        }
        FadeToBlack();
        US_ControlPanel(0);
        if (!startgame && !loadedgame)
            continue;
        GameLoop();
        if (!param_nowait) {
            FadeToBlack();
            StartCPMusic(MUS_TITLELOOP);
        }
    }
}
