// A control panel on the small data set and a 320 x 200 screen, driven by scripted input on the
// virtual clock; a menu that waits longer than the script reaches ends the test program.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "base/trig.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/maps.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/fonts.h"
#include "engine/video/text_windows.h"
#include "shell/menus/menu_framework.h"
#include "sound/sound.h"
#include "support/data_set.h"
#include "support/floor.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "world/level/doors.h"
#include "world/level/level_setup.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

// Puts every menu's items, cursor and saved-game slots back as the program starts.
void RestoreMenus();

class MenuTest : public testing::Test {
protected:
    // Virtual time after which a menu is taken to be stuck.
    static constexpr uint32_t TIME_LIMIT_MS = 10 * 60 * 1000;

    void SetUp() override {
        folder.emplace();
        OpenTestScreen(320, 200, 8);
        OpenDataSet(SmallDataSet());
        IN_Shutdown();
        fullscreen = false;
        param_joystickindex = 0;
        param_joystickhat = -1;
        IN_Startup();
        mouseenabled = joystickenabled = false;
        SoundMode = SDMODE_OFF;
        MusicMode = SMMODE_OFF;
        DigiMode = SDSMODE_OFF;
        ingame = startgame = loadedgame = false;
        StartGame = pickquick = false;
        RestoreMenus();
        virtual_clock::Set(0);
        previousListener = virtual_clock::SetDelayListener(WatchTime);
        listenerChain = previousListener;
        fontnumber = 1;
        WindowX = WindowY = 0;
        WindowW = 320;
        WindowH = 200;
    }

    void TearDown() override {
        virtual_clock::SetDelayListener(previousListener);
        IN_Shutdown();
        GrabInput = false;
        CloseDataSet();
        folder.reset();
    }

    // A small floor in play, also written as map 0 of the data files so that a saved game of it
    // loads again.
    static void PlayAFloor() {
        CloseDataSet();
        DataSet set = SmallDataSet();
        DrawFloorPlanes({"#####", "#>..#", "#####"});
        set.maps[0] = MapSource{"Floor", {}};
        for (const auto& plane : mapsegs)
            set.maps[0]->planes.emplace_back(plane.begin(), plane.end());
        if (PLANECOUNT < 3) // the first edition reads no third plane; the file still has one
            set.maps[0]->planes.emplace_back(MAPSIZE * MAPSIZE, 0);
        OpenDataSet(set);
        BuildTrigTables();
        NewGame(2, 0);
        loadedgame = false;
        SetupGameLevel();
        ConnectAreas();
    }

    // Taps each key in turn, `gap` ms apart, from `start` ms on.
    static uint32_t Keys(std::initializer_list<int> keys, uint32_t start = 100,
                         uint32_t gap = 400) {
        uint32_t t = start;
        for (int key : keys) {
            scripted_events::Tap(key, t, t + 40);
            t += gap;
        }
        return t;
    }

    // Keys from now on.
    static uint32_t KeysNow(std::initializer_list<int> keys, uint32_t gap = 400) {
        return Keys(keys, virtual_clock::Now() + 100, gap);
    }

    static inline virtual_clock::DelayListener listenerChain = nullptr;

private:
    static void WatchTime(uint32_t now) {
        if (listenerChain)
            listenerChain(now);
        if (now > TIME_LIMIT_MS) {
            std::fprintf(stderr, "the menu is still waiting after the script ended\n");
            std::exit(2);
        }
    }

    std::optional<TemporaryFolder> folder;
    virtual_clock::DelayListener previousListener = nullptr;
};
