// One tic of a floor with the pool full of awake enemies, against SDL's 8-to-32-bit blit of a
// 1920 x 1200 frame in the same run: "x_blit" is the tic's cost as a share of the blit's.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "base/random.h"
#include "base/trig.h"
#include "engine/data/maps.h"
#include "engine/video/viewport.h"
#include "frame_blit.h"
#include "world/actors/actor.h"
#include "world/actors/sight.h"
#include "world/actors/spawning.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

constexpr uint16_t AREA1 = 108; // plane-0 code of area 1

// An open floor walled round, the player in the middle and every free record a chasing guard.
void CrowdedFloor() {
    BuildTrigTables();
    NewGame(2, 0);
    viewsize = 21; // the full-screen view during play: no status bar to redraw
    ingame = true;
    for (int y = 0; y < MAPSIZE; ++y)
        for (int x = 0; x < MAPSIZE; ++x) {
            bool wall = x == 0 || y == 0 || x == MAPSIZE - 1 || y == MAPSIZE - 1;
            mapsegs[0][y * MAPSIZE + x] = wall ? 1 : AREA1;
            mapsegs[1][y * MAPSIZE + x] = 0;
            tilemap[x][y] = wall ? 1 : 0;
            actorat[x][y] = wall ? actorcell::Code(1) : actorcell{};
        }
    InitActorList();
    player->posx = player->posy = 32 * TILEGLOBAL + TILEHALF;
    player->cellx = player->celly = 32;
    player->area = 1;
    player->flagset = OF_UNMAPPED;
    plux = static_cast<uint16_t>(player->posx >> 8);
    pluy = static_cast<uint16_t>(player->posy >> 8);
    areabyplayer.fill(0);
    areabyplayer[1] = 1;
    US_InitRndT(false);
    for (int i = 0; objfreelist; ++i) {
        int x = 2 + (i * 7) % 60;
        int y = 2 + (i * 13) % 60;
        if (x == 32 && y == 32)
            x = 33;
        SpawnStand(FOE_GUARD, x, y, i % 4);
        newobj->awake = 1;
        FirstSighting(newobj);
    }
}

void Tic() {
    tics = 1;
    gamestate.healthpct = 100;
    for (objstruct* actor = player->nextobj; actor; actor = actor->nextobj)
        DoActor(actor);
}

// The best of five blits of a 1920 x 1200 frame.
double BlitSeconds() {
    FrameBlit blitter(1920, 1200);
    double best = 1e9;
    for (int round = 0; round < 5; ++round)
        best = std::min(best, SecondsOf([&] { blitter.Blit(); }));
    return best;
}

void BM_TicOfAFullFloor(benchmark::State& state) {
    CrowdedFloor();
    double blit = BlitSeconds();
    double best = 1e9;
    for (auto _ : state)
        best = std::min(best, SecondsOf(Tic));
    state.counters["actors"] = objcount - 1;
    state.counters["x_blit"] = best / blit;
}
BENCHMARK(BM_TicOfAFullFloor);

} // namespace
