// Recorded demos replay only if every routine draws as many random numbers as it always did: one
// draw too many or too few and every later decision of the demo differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "base/build_settings.h"
#include "base/random.h"
#include "world/actors/actor_floor.h"
#include "world/actors/behaviours.h"
#include "world/actors/damage.h"
#include "world/actors/movement.h"
#include "world/actors/sight.h"
#include "world/actors/spawning.h"
#include "world/player/game_state.h"

namespace {

// How many numbers were drawn since the table was restarted, found from where the next few lie.
int NumbersDrawn() {
    std::array<int, 8> next;
    for (int& value : next)
        value = US_RndT();
    US_InitRndT(false);
    std::array<int, 256 + next.size()> table;
    for (int& value : table)
        value = US_RndT();
    for (int place = 0; place < 256; ++place)
        if (std::equal(next.begin(), next.end(), table.begin() + place))
            return place;
    return -1;
}

struct Case {
    const char* what;
    enemy_t which;
    int x, y;     // in row 1 the wall at x = 4 hides the player from everything east of it
    bool patrol;  // placed walking rather than standing, facing west either way
    bool hostile; // has noticed the player
    void (*act)(objstruct* actor);
    int draws;
};

void SecretFloorCry(objstruct* actor) {
    gamestate.floornum = ByEdition(9, 18);
    A_DeathScream(actor);
}

void LurkerHearsAShot(objstruct* actor) {
    actor->flagset |= OF_LURKING;
    madenoise = true;
    SightPlayer(actor);
}

void PendingReaction(objstruct* actor) {
    actor->aux2 = 5;
    SightPlayer(actor);
}

void PlaceAWalker(objstruct*) {
    SpawnPatrol(FOE_GUARD, 7, 2, 2);
}

void PlaceAStander(objstruct*) {
    SpawnStand(FOE_GUARD, 7, 2, 2);
}

// clang-format off
constexpr Case cases[] = {
    // what                                         which        x  y  patrol hostile act               draws
    {"a guard noticing the player: its reaction",   FOE_GUARD,   3, 1, false, false,  T_Stand,          1},
    {"an officer noticing the player",              FOE_OFFICER, 3, 1, false, false,  T_Stand,          0},
    {"an SS noticing the player: its reaction",     FOE_SS,      3, 1, false, false,  T_Stand,          1},
    {"a dog noticing the player: its reaction",     FOE_DOG,     3, 1, true,  false,  T_Stand,          1},
    {"a reaction already counting down",            FOE_GUARD,   3, 1, false, false,  PendingReaction,  0},
    {"a lurker behind a wall ignoring a shot",      FOE_GUARD,   6, 1, false, false,  LurkerHearsAShot, 0},
    {"a dodge, every time",                         FOE_GUARD,   3, 1, false, true,   SelectDodgeDir,   1},
    {"a chase along an open way",                   FOE_GUARD,   3, 1, false, true,   SelectChaseDir,   0},
    {"a chase in sight: the fire roll, the dodge",  FOE_GUARD,   3, 1, false, true,   T_Chase,          2},
    {"a chase out of sight",                        FOE_GUARD,   6, 1, false, true,   T_Chase,          0},
    {"a shot in sight: the hit and its damage",     FOE_GUARD,   3, 1, false, true,   T_Shoot,          2},
    {"a shot through a wall",                       FOE_GUARD,   6, 1, false, true,   T_Shoot,          0},
    {"a bite within reach: the hit and its damage", FOE_DOG,     2, 1, true,  true,   T_Bite,           2},
    {"a bite out of reach",                         FOE_DOG,     7, 2, true,  true,   T_Bite,           0},
    {"a guard's death cry: its pick",               FOE_GUARD,   3, 1, false, true,   A_DeathScream,    1},
    {"an officer's death cry",                      FOE_OFFICER, 3, 1, false, true,   A_DeathScream,    0},
    {"a guard's cry on a secret floor",             FOE_GUARD,   3, 1, false, true,   SecretFloorCry,   2},
    {"a spawn into a timed state: its start",       FOE_GUARD,   3, 1, false, false,  PlaceAWalker,     1},
    {"a spawn into a standing state",               FOE_GUARD,   3, 1, false, false,  PlaceAStander,    0},
};
// clang-format on

} // namespace

TEST(RandomDraws, EachRoutineDrawsAsManyNumbersAsTheDemosExpect) {
    for (const Case& c : cases) {
        LoadActorFloor({"##########", "#>..#....#", "#........#", "##########"});
        if (c.patrol)
            SpawnPatrol(c.which, c.x, c.y, 2);
        else
            SpawnStand(c.which, c.x, c.y, 2);
        objstruct* actor = newobj;
        if (c.hostile)
            FirstSighting(actor);
        tics = 1;
        US_InitRndT(false);
        c.act(actor);
        EXPECT_EQ(NumbersDrawn(), c.draws) << c.what;
        madenoise = false;
    }
}
