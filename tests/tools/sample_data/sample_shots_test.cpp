// Pictures of the sample set as the game draws it, for looking at, written into sample-shots/ of
// the folder the test program was started in: every enemy and boss of this edition standing in
// its eight facings, walking, shooting, hurt, dying and dead; and the endings, a picture a second
// while a key is pressed every two seconds:
//   varnapor-tests-first --gtest_also_run_disabled_tests --gtest_filter='SampleShots.*'
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/build_settings.h"
#include "engine/data/data_files.h"
#include "engine/input/input.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/viewport.h"
#include "shell/screens/victory.h"
#include "support/data_set.h"
#include "support/floor.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "tools/sample_data/sample_set.h"
#include "view/frame.h"
#include "view/view_setup.h"
#include "world/actors/actor.h"
#include "world/actors/state_tables.h"
#include "world/player/game_state.h"

namespace {

// One enemy to photograph: the code that puts it on the floor and the first state of each chain to
// picture.
struct Enemy {
    const char* name;
    uint16_t code; // the plane-1 code that places it, facing west toward the player
    const statestruct* walk;
    const statestruct* shoot;
    const statestruct* pain; // null: it shows no pain
    const statestruct* die;
};

std::vector<Enemy> Garrison() {
    std::vector<Enemy> enemies = {
        {"guard",   110, &s_grdchase1, &s_grdshoot1, &s_grdpain, &s_grddie1},
        {"officer", 118, &s_ofcchase1, &s_ofcshoot1, &s_ofcpain, &s_ofcdie1},
        {"ss",      128, &s_sschase1,  &s_ssshoot1,  &s_sspain,  &s_ssdie1 },
        {"dog",     138, &s_dogchase1, &s_dogjump1,  nullptr,    &s_dogdie1},
        {"mutant",  218, &s_mutchase1, &s_mutshoot1, &s_mutpain, &s_mutdie1},
    };
    // The state tables named here differ by edition, so each branch lists its own bosses. Two rows
    // may share a code, as mecha and varkul do with 178, because the pictures after the facings
    // set their states directly.
    if constexpr (isFirstEdition) {
        enemies.insert(
            enemies.end(),
            {
                {"boss",     214, &s_bosschase1,     &s_bossshoot1,     nullptr, &s_bossdie1    },
                {"morvix",   196, &s_morvixchase1,   &s_morvixshoot1,   nullptr, &s_morvixdie1  },
                {"mecha",    178, &s_mechachase1,    &s_mechashoot1,    nullptr, &s_mechadie1   },
                {"varkul",   178, &s_varkulchase1,   &s_varkulshoot1,   nullptr, &s_varkuldie1  },
                {"brenwyth", 197, &s_brenwythchase1, &s_brenwythshoot1, nullptr, &s_brenwythdie1},
                {"tazmer",   215, &s_tazmerchase1,   &s_tazmershoot1,   nullptr, &s_tazmerdie1  },
                {"fat",      179, &s_fatchase1,      &s_fatshoot1,      nullptr, &s_fatdie1     },
                {"fake",     160, &s_fakechase1,     &s_fakeshoot1,     nullptr, &s_fakedie1    },
                {"ghosts",   224, &s_vorrelchase1,   &s_zeffinchase1,   nullptr, &s_quodlechase1},
        });
    } else {
        enemies.insert(
            enemies.end(),
            {
                {"korrig",  125, &s_korrigchase1,  &s_korrigshoot1, nullptr, &s_korrigdie1 },
                {"dravo",   143, &s_dravochase1,   &s_dravoshoot1,  nullptr, &s_dravodie1  },
                {"uber",    142, &s_uberchase1,    &s_ubershoot1,   nullptr, &s_uberdie1   },
                {"death",   161, &s_deathchase1,   &s_deathshoot1,  nullptr, &s_deathdie1  },
                {"angel",   107, &s_angelchase1,   &s_angelshoot1,  nullptr, &s_angeldie1  },
                {"spectre", 106, &s_spectrechase1, &s_spectrewait1, nullptr, &s_spectredie1},
        });
    }
    return enemies;
}

// The states that follow `first`, up to `most` of them, until the chain stops or repeats.
std::vector<const statestruct*> Chain(const statestruct* first, int most) {
    std::vector<const statestruct*> chain;
    // Many chains loop, and without this set a short loop would be listed again and again until
    // `most` was reached. A state whose next state is itself is listed once.
    std::set<const statestruct*> seen;
    for (const statestruct* s = first; s && !seen.count(s) && int(chain.size()) < most;
         s = s->nextstate) {
        seen.insert(s);
        chain.push_back(s);
    }
    return chain;
}

TEST(SampleShots, DISABLED_Garrison) {
    // Worked out before TemporaryFolder changes the current folder; taken later, the pictures
    // would go into the temporary folder and be removed with it.
    std::filesystem::path out = std::filesystem::current_path() / "sample-shots";
    std::filesystem::create_directories(out);
    TemporaryFolder folder;
    ASSERT_TRUE(WriteSampleSet("."));
    StartDataFiles();
    OpenTestScreen(320, 200, 8);
    VL_SetPalette(gamepal, true);
    LoadLatchMem();
    BuildTables();
    SetupWalls();
    NewViewSize(21);
    for (const Enemy& enemy : Garrison()) {
        // Each enemy gets a fresh floor and stands alone on it, three tiles east of the player and
        // in the same row, in plain view.
        LoadFloor({"#########", "#.......#", "#.......#", "#.>..e..#", "#.......#", "#.......#",
                   "#########"},
                  {.extra = {{'e', AreaCode(1), enemy.code}}, .skill = 3});
        gamestate.curweapon = -1; // nothing in hand to hide the view
        // The player heads the actor list, so the next object is the enemy just placed.
        objstruct* ob = player->nextobj;
        ASSERT_NE(ob, nullptr) << enemy.name;
        int shot = 0;
        // Poses the actor by hand and draws one frame. The test runs no game tics between
        // pictures, so the actor stays where it is. The shot number runs on through all the poses,
        // from guard-00.bmp for the first facing to guard-08.bmp for the first walking state.
        auto take = [&](const statestruct* state, int heading) {
            ob->curstate = state;
            ob->heading = heading_t(heading);
            ThreeDRefresh();
            char name[64];
            std::snprintf(name, sizeof name, "%s-%02d.bmp", enemy.name, shot++);
            SaveScreenBmp((out / name).string());
        };
        // Kept before the first picture, because `take` overwrites curstate.
        const statestruct* stand = ob->curstate;
        for (int heading = 0; heading < 8; ++heading)
            take(stand, heading);
        for (const statestruct* s : Chain(enemy.walk, 4))
            take(s, HD_WEST);
        for (const statestruct* s : Chain(enemy.shoot, 4))
            take(s, HD_WEST);
        if (enemy.pain)
            take(enemy.pain, HD_WEST);
        // Death chains get a higher limit than walking and shooting, so that the pictures can
        // reach the body on the floor.
        for (const statestruct* s : Chain(enemy.die, 10))
            take(s, HD_WEST);
    }
    CloseDataSet();
}

// These are globals because a DelayListener is a plain function pointer and cannot capture
// anything.
std::filesystem::path endingShots;
virtual_clock::DelayListener scripted = nullptr;

void PictureEachSecond(uint32_t now) {
    static uint32_t next = 0, count = 0;
    // The next time is counted from now, not from the last due time, so one long sleep gives one
    // picture: a jump from 0 to 3500 ms saves one, and the next is due at 4500. The statics live
    // on between episodes, so the file numbers run on and no ending overwrites another.
    if (now >= next) {
        next = now + 1000;
        char name[32];
        std::snprintf(name, sizeof name, "ending-%03u.bmp", count++);
        SaveScreenBmp((endingShots / name).string());
    }
    // This listener took the place of the one before it, so it must pass the time on or the
    // scripted keys would never arrive.
    if (scripted)
        scripted(now);
}

TEST(SampleShots, DISABLED_Endings) {
    endingShots = std::filesystem::current_path() / "sample-shots";
    std::filesystem::create_directories(endingShots);
    TemporaryFolder folder;
    ASSERT_TRUE(WriteSampleSet("."));
    scripted_events::Reset();
    virtual_clock::Set(0);
    StartDataFiles();
    CheckForEpisodes();
    OpenTestScreen(320, 200, 8);
    IN_Startup();
    LoadLatchMem();
    BuildTables();
    VL_SetPalette(gamepal, true);
    scripted = virtual_clock::SetDelayListener(PictureEachSecond);
    for (int episode = 0; episode < (isFirstEdition ? 6 : 1); ++episode) {
        NewGame(2, episode);
        uint32_t now = virtual_clock::Now();
        // The keys are laid down in advance because Victory holds the thread until the ending is
        // over, and its sleeps move the clock on to them. They come 2 to 80 seconds after the
        // start, each held for 50 ms; every eighth, at 16, 32 and so on, is Escape.
        for (uint32_t i = 1; i <= 40; ++i) {
            uint32_t at = now + 2000 * i;
            scripted_events::Tap(i % 8 == 0 ? SDLK_ESCAPE : SDLK_RETURN, at, at + 50);
        }
        Victory();
        scripted_events::Reset();
        // Advance does not call the delay listener, so no picture is taken for this gap between
        // episodes.
        virtual_clock::Advance(5000);
    }
    virtual_clock::SetDelayListener(scripted);
    CloseDataSet();
}

} // namespace
