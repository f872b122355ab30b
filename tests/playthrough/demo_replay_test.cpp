// A recorded run through a small floor, replayed twice from the same start, must end in the same
// world: the rules draw every random number from the table that set-up resets, and demo frames
// are always four tics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "base/random.h"
#include "base/tic_clock.h"
#include "engine/video/viewport.h"
#include "game/controls_polling.h"
#include "playthrough/end_states.h"
#include "support/floor.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"
#include "world/actors/actor.h"
#include "world/hud/status_bar.h"
#include "world/level/doors.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

// Counts the allocations made while `counting` is set, so that a test can show that frames of
// play allocate nothing. What it takes from malloc goes back to free; the compiler takes the pair
// inside the replaced operators for a mismatch, which it is not.
namespace {
bool counting = false;
int allocations = 0;
} // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The library's own sort buffers come from the nothrow form; they go back through the delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting)
        ++allocations;
    return std::malloc(size ? size : 1);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// Forward to the door, open it, wait, then walk through firing at the guards behind it.
std::vector<uint8_t> RecordedRun() {
    std::vector<uint8_t> demo = {0, 0, 0, 0};
    auto frames = [&](int count, uint8_t buttons, int8_t dx, int8_t dy) {
        for (int i = 0; i < count; ++i) {
            demo.push_back(buttons);
            demo.push_back(static_cast<uint8_t>(dx));
            demo.push_back(static_cast<uint8_t>(dy));
        }
    };
    constexpr uint8_t FIRE = 1 << CB_FIRE, OPEN = 1 << CB_OPEN;
    frames(20, 0, 0, -70);    // walk east
    frames(2, OPEN, 0, 0);    // open the door
    frames(20, 0, 3, 0);      // turn a little while it opens
    frames(40, FIRE, 0, -40); // through it, firing
    frames(60, FIRE, -5, 0);
    demo[1] = static_cast<uint8_t>(demo.size());
    demo[2] = static_cast<uint8_t>(demo.size() >> 8);
    return demo;
}

struct Outcome {
    std::vector<int32_t> values;
    EndState end;
    bool operator==(const Outcome&) const = default;
};

Outcome Replay(const std::vector<uint8_t>& demo) {
    scripted_events::Reset();
    virtual_clock::Set(5000);
    viewsize = 21; // no status bar to draw
    ingame = true;
    demoplayback = true;
    US_InitRndT(false); // as set-up seeds it for a demo, before anything is placed
    LoadFloor(
        {
            "##################",
            "#>.......|....g..#",
            "#........#..o....#",
            "#........#....s..#",
            "##################",
    },
        {.extra = {{'g', AreaCode(2), 108}, {'o', AreaCode(2), 120}, {'s', AreaCode(2), 127}},
         .skill = 3});
    for (int x = 10; x < 17; ++x)
        for (int y = 1; y < 4; ++y)
            if (MapWord(0, x, y) == AreaCode(1))
                SetMapWord(0, x, y, AreaCode(2));
    // What the play loop clears as it starts.
    anglefrac = 0;
    facecount = 0;
    buttonstate.fill(0);
    demoptr = demo.data() + DEMO_HEADER_BYTES;
    lastdemoptr = demo.data() + DemoEnd(demo);
    lasttimecount = static_cast<int32_t>(GetTimeCount());
    playstate = PS_PLAYING;

    allocations = 0;
    counting = true;
    while (playstate == PS_PLAYING) {
        PollControls();
        madenoise = false;
        MoveDoors();
        MovePWalls();
        for (objstruct* ob = player; ob; ob = ob->nextobj)
            DoActor(ob);
    }
    counting = false;
    demoplayback = false;

    Outcome outcome;
    auto keep = [&](int32_t v) { outcome.values.push_back(v); };
    for (const objstruct* ob = player; ob; ob = ob->nextobj) {
        keep(ob->posx), keep(ob->posy), keep(ob->angledeg), keep(ob->lifepoints);
        keep(static_cast<int32_t>(ob->flagset)), keep(ob->ticsleft), keep(ob->heading);
    }
    keep(gamestate.healthpct), keep(gamestate.ammocount), keep(gamestate.killsgot);
    outcome.end = CurrentEndState();
    keep(doorposition[0]), keep(US_RndT());
    return outcome;
}

TEST(DemoReplay, TheSameRunEndsInTheSameWorld) {
    std::vector<uint8_t> demo = RecordedRun();
    Outcome first = Replay(demo);
    int16_t ammoLeft = gamestate.ammocount;
    fixed reached = player->posx;
    Outcome second = Replay(demo);
    EXPECT_EQ(first, second);
    // The run did what it was recorded to do.
    EXPECT_LT(ammoLeft, 8);
    EXPECT_GT(reached, 9 << 16);
    EXPECT_EQ(allocations, 0); // no frame of the world allocates
    ExpectPinnedEnd("recorded run", first.end);
}

} // namespace
