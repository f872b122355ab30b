/*
 * Plays one recorded demo as an ordinary game whose controls come from the demo's bytes: it sets
 * up a new game, points demoptr and lastdemoptr at the records, runs the play loop and then gives
 * control back to the live devices.
 */
#include "game/demos.h"

#include <algorithm>
#include <span>

#include "engine/data/graphics.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/text_windows.h"
#include "game/play_loop.h"
#include "sound/digitized.h"
#include "world/hud/play_screen.h"
#include "world/level/floor_music.h"
#include "world/level/level_setup.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"

void PlayDemo(int demonumber) {
    int chunk = DEMOCHUNK + demonumber;
    CA_CacheGrChunk(chunk);
    std::span<const uint8_t> demo = grsegs[chunk];

    NewGame(1, 0);
    gamestate.skill = 3; // every tier of the map is present
    gamestate.floornum = demo.empty() ? 0 : static_cast<int8_t>(demo[0]);

    // A demo with no whole record ends after its first frame, as one of a single record does.
    size_t end = std::max<size_t>(DemoEnd(demo), DEMO_HEADER_BYTES + DEMO_TIC_BYTES);
    // Used for a demo too short to hold one record, so that reading the first frame stays within
    // memory; static, because the global pointers keep its address.
    static const uint8_t noMovement[DEMO_HEADER_BYTES + DEMO_TIC_BYTES] = {};
    const uint8_t* start = demo.size() >= end ? demo.data() : noMovement;
    lastdemoptr = start + end;
    demoptr = start + DEMO_HEADER_BYTES;

    VL_FadeOut(0, 255, 0, 0, 0, 30);
    fontcolor = 0;
    backcolor = 15;
    DrawPlayScreen();

    startgame = false;
    demoplayback = true;
    SetupGameLevel();
    StartMusic();
    PlayLoop();

    // Released only now, since demoptr may point into this chunk throughout the play loop.
    UNCACHEGRCHUNK(chunk);
    demoplayback = false;
    StopMusic();
    SD_StopDigitized();
}
