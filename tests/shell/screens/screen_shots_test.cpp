/*
 * Runs the shell's screens one after another on a virtual clock and saves a bitmap of each. A
 * listener on the clock's delays takes the pictures while a screen is still running, and scripted
 * key taps then bring that screen to its end. Game state set for one picture stays in force for
 * those after it, so the order of the steps matters. Nothing is compared: the result is the
 * pictures themselves.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/maps.h"
#include "engine/data/pages.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/signon.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "shell/screens/articles.h"
#include "shell/screens/hardware_screen.h"
#include "shell/screens/high_scores.h"
#include "shell/screens/intermission.h"
#include "shell/screens/jukebox.h"
#include "shell/screens/level_ratios.h"
#include "shell/screens/rating_screen.h"
#include "shell/screens/score_table.h"
#include "shell/screens/victory.h"
#include "sound/sound.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "view/view_setup.h"
#include "world/hud/play_screen.h"
#include "world/player/game_state.h"

namespace {

// A picture of the screen is taken once the virtual clock passes each of these times.
struct Shot {
    // An absolute time on the virtual clock, not an offset from the start of the screen.
    uint32_t atMs;
    std::string name;
    // The list is never emptied and the clock stays past atMs, so without this mark every later
    // call would save the picture again.
    bool taken = false;
};
std::vector<Shot> shots;
// The listener that was installed before TakeDueShots, which passes each call on to it.
virtual_clock::DelayListener scripted = nullptr;

void TakeDueShots(uint32_t now) {
    for (Shot& shot : shots) {
        if (!shot.taken && now >= shot.atMs) {
            shot.taken = true;
            SaveScreenBmp("screen-shots/" + shot.name + ".bmp");
        }
    }
    // Comes after the shots, so a picture shows the screen as it was before the earlier listener
    // acts on this time.
    if (scripted)
        scripted(now);
}

// Pictures the screen at `shotMs` after now while `screen` runs, and presses Space every few
// seconds afterwards so that it ends.
void Picture(const std::string& name, uint32_t shotMs, const std::function<void()>& screen) {
    uint32_t now = virtual_clock::Now();
    shots.push_back({now + shotMs, name});
    // With a shot at 1500 ms the first tap comes at 4500 ms, so no key disturbs the picture. Every
    // tenth tap is Escape, here first at 31500 ms, for a screen that Space does not end.
    for (uint32_t i = 1; i <= 30; ++i) {
        uint32_t at = now + shotMs + 3000 * i;
        scripted_events::Tap(i % 10 == 0 ? SDLK_ESCAPE : SDLK_SPACE, at, at + 50);
    }
    screen();
    scripted_events::Reset();
    virtual_clock::Advance(100000);
}

// Writes the shell's screens as pictures into screen-shots/, drawn from the data set in the
// current folder (the sample data set, say):
//   cd DIR && varnapor-tests-first --gtest_also_run_disabled_tests --gtest_filter='*ShellScreens*'
TEST(ShellScreens, DISABLED_Screenshots) {
    std::filesystem::create_directories("screen-shots");
    scripted_events::Reset();
    virtual_clock::Set(0);
    scripted = virtual_clock::SetDelayListener(TakeDueShots);
    CheckForEpisodes();
    OpenTestScreen(640, 400, 8);
    PM_Startup();
    CA_Startup();
    IN_Startup();
    LoadLatchMem();
    BuildTables();
    VL_SetPalette(gamepal, true);
    NewGame(2, 0);

    auto picture = signon;
    VL_MungePic(picture.data(), SIGNONWIDTH, SIGNONHEIGHT);
    VL_MemToScreenScaledCoord(picture.data(), SIGNONWIDTH, SIGNONHEIGHT, 0, 0);
    MousePresent = true;
    // The jukebox below needs this too: it returns at once when neither device is present.
    AdLibPresent = SoundBlasterPresent = true;
    IntroScreen();
    VH_UpdateScreen();
    SaveScreenBmp("screen-shots/hardware.bmp");

    Picture("jukebox", 1500, DoJukebox);
    Picture("rating", 1500, PG13);

    Scores[2].floorreached = 21;
    Picture("high-scores", 1500, [] {
        DrawHighScores();
        VL_FadeIn(0, 255, gamepal, 30);
    });
    Picture("high-score-entry", 1500, [] { CheckHighScore(60000, 4); });

    gamestate.floortics = 70 * 75;
    // Gives 90 percent of the kills, 100 of the secrets and 25 of the treasure, so a full ratio
    // stands beside partial ones.
    gamestate.killsgot = 9, gamestate.killsmax = 10;
    gamestate.secretsgot = 2, gamestate.secretsmax = 2;
    gamestate.treasuregot = 3, gamestate.treasuremax = 12;
    viewsize = 15;
    NewViewSize(viewsize);
    DrawPlayScreen();
    mapon = 0;
    Picture("tally", 8000, LevelCompleted);
    mapon = isFirstEdition ? 9 : 4;
    Picture("tally-special", 1500, LevelCompleted);
    Picture("level-start", 600, PreloadGraphics);

    // The rows differ, beginning {80, 50, 30, 100} and {81, 50, 35, 107}, so an average or a sum
    // cannot be mistaken for the value of a single floor.
    for (int i = 0; i < LEVELRATIOCOUNT; ++i)
        LevelRatios[i] = {80 + i, 50, 30 + 5 * i, 100 + 7 * i};
    Picture("victory", isFirstEdition ? 1500 : 8000, Victory);

    // Outside a template the branch not taken is still compiled, so ShowArticle must be declared
    // in both editions.
    if constexpr (isFirstEdition) {
        const std::string article = "^P\n^C0f^>The Fortress Falls\n^C00\n"
                                    "^G40,232,85\n"
                                    "The gate is open and the tower is silent. What was "
                                    "built to hold a province in fear now holds only dust, "
                                    "and the garrison scatters into the hills.\n\n"
                                    "\tA tab starts this line, and ^Qquietly an unknown "
                                    "command is read as text.\n"
                                    "^L150,40\nA line placed low on the page.\n"
                                    "^P\nThe second page.\n^E\n";
        // Capturing the text by reference is enough, since Picture runs the screen before it
        // returns.
        Picture("article", 1500, [&] {
            ShowArticle(
                std::span(reinterpret_cast<const uint8_t*>(article.data()), article.size()));
        });
    }
    // Puts the earlier listener back, so that tests run later in the same process take no
    // pictures.
    virtual_clock::SetDelayListener(scripted);
}

} // namespace
