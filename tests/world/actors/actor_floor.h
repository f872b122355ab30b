// Floors drawn as text with enemies on them, and a way to run the actors frame by frame without
// the player's own routines.
#pragma once

#include "support/floor.h"
#include "support/random_draws.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "base/trig.h"
#include "engine/video/viewport.h"
#include "world/actors/actor.h"
#include "world/level/doors.h"
#include "world/play_state.h"
#include "world/player/player_movement.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Plane-1 codes of what a map places, by facing 0 east, 1 north, 2 west, 3 south.
namespace mapcode {
inline constexpr uint16_t GUARD_STAND = 108;
inline constexpr uint16_t GUARD_PATROL = 112;
inline constexpr uint16_t OFFICER_STAND = 116;
inline constexpr uint16_t SS_STAND = 126;
inline constexpr uint16_t DOG_PATROL = 138;
inline constexpr uint16_t MUTANT_STAND = 216;
inline constexpr uint16_t DEAD_GUARD = 124;
inline constexpr uint16_t ARROW_EAST = 90;
} // namespace mapcode

// A drawing character for something placed on plane 1 over floor of area 1 (or `area`).
inline FloorCell Placed(char symbol, uint16_t code, int area = 1) {
    return {symbol, AreaCode(area), code};
}

// Loads the floor at skill 2, joins the areas the player reaches and starts the random numbers at
// the beginning of their table.
inline void LoadActorFloor(std::initializer_list<std::string> rows,
                           std::vector<FloorCell> placed = {}, int skill = 2) {
    // The full-screen view during play hides the status bar that damage and points redraw.
    viewsize = 21;
    ingame = true;
    BuildTrigTables();
    demoplayback = false;
    madenoise = false;
    LoadFloor(rows, {.extra = std::move(placed), .skill = skill});
    plux = static_cast<uint16_t>(player->posx >> 8);
    pluy = static_cast<uint16_t>(player->posy >> 8);
    thrustspeed = 0;
    ConnectAreas();
    US_InitRndT(false);
}

// A hall of two rows twelve tiles long, the player at its west end.
inline void LoadHall() {
    LoadActorFloor({"##############", "#>...........#", "#............#", "##############"});
}

// Takes every free record of the pool, so that nothing more can be made.
inline void FillThePool() {
    while (objfreelist)
        GetNewActor()->flagset = OF_UNMAPPED;
}

// The first live actor other than the player whose cell is (x, y).
inline objstruct* ActorOn(int x, int y) {
    for (objstruct* actor = player->nextobj; actor; actor = actor->nextobj)
        if (actor->cellx == x && actor->celly == y)
            return actor;
    return nullptr;
}

// Runs `frames` frames of `ticsPerFrame` tics for every actor but the player.
inline void RunActors(int frames, uint32_t ticsPerFrame = 1) {
    tics = ticsPerFrame;
    for (int i = 0; i < frames; ++i)
        for (objstruct* actor = player->nextobj; actor; actor = actor->nextobj)
            DoActor(actor);
}

// Moves the player to the centre of a tile, keeping the fine position in step.
inline void PutPlayer(int x, int y) {
    player->cellx = static_cast<uint16_t>(x);
    player->celly = static_cast<uint16_t>(y);
    player->posx = (x << 16) + 0x8000;
    player->posy = (y << 16) + 0x8000;
    plux = static_cast<uint16_t>(player->posx >> 8);
    pluy = static_cast<uint16_t>(player->posy >> 8);
}
