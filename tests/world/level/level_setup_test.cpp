#include "world/level/level_setup.h"

#include <gtest/gtest.h>

#include <span>

#include "engine/data/maps.h"
#include "support/floor.h"
#include "support/quit_message.h"
#include "world/actors/actor.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

// How many actors besides the player a single object code places at a skill.
int ActorsPlacedBy(uint16_t code, int skill) {
    LoadFloor(
        {
            "#####",
            "#>.o#",
            "#####",
        },
        {.extra = {{'o', AreaCode(1), code}}, .skill = skill});
    return objcount - 1;
}

TEST(LevelSetup, HigherTiersAppearOnlyAtTheirSkill) {
    const struct {
        uint16_t code;
        int skill;
        int placed;
    } cases[] = {
        {108, 0, 1}, // a standing guard at every skill
        {144, 1, 0},
        {144, 2, 1},
        {180, 2, 0},
        {180, 3, 1},
        {234, 1, 0},
        {234, 2, 1},
        {252, 2, 0},
        {252, 3, 1},
        {134, 3, 0}, // a standing dog places nothing
        {170, 3, 0}, // nor do its tiers
    };
    for (auto c : cases)
        EXPECT_EQ(ActorsPlacedBy(c.code, c.skill), c.placed) << c.code << " at skill " << c.skill;
}

TEST(LevelSetup, TheOtherEditionsCharactersPlaceNothing) {
    constexpr uint16_t firstOnly[] = {160, 178, 179, 196, 197, 214, 215, 224, 227};
    constexpr uint16_t secondOnly[] = {106, 107, 125, 142, 143, 161};
    std::span<const uint16_t> others = isFirstEdition ? std::span<const uint16_t>(secondOnly)
                                                      : std::span<const uint16_t>(firstOnly);
    for (uint16_t code : others)
        EXPECT_EQ(ActorsPlacedBy(code, 3), 0) << code;
    for (uint16_t code : {228, 233, 242, 251, 260})
        EXPECT_EQ(ActorsPlacedBy(code, 3), 0) << code;
}

TEST(LevelSetup, LurkSpotsTakeTheFirstNeighbouringArea) {
    // West first, then south, north, east; a spot without any keeps its code.
    LoadFloor(
        {
            "#######",
            "#>.#..#",
            "#5L#L6#",
            "##3####",
            "#L#####",
        },
        {.extra = {{'L', 106, 0}}});
    EXPECT_EQ(MapWord(0, 2, 2), AreaCode(5));
    EXPECT_EQ(MapWord(0, 4, 2), AreaCode(1)); // the area north of it, before the east one
    EXPECT_EQ(MapWord(0, 1, 4), 106);
    EXPECT_EQ(tilemap[2][2], 0);
    EXPECT_TRUE(actorat[2][2].IsEmpty());
}

TEST(LevelSetup, TheTopRightCornerHoldsTheMapsFlags) {
    DrawFloorPlanes({
        "###",
        "#>#",
        "###",
    });
    mapsegs[0][MAPSIZE - 1] = MF_STARSKY | MF_SNOW;
    mapsegs[0][2 * MAPSIZE - 1] = 7;
    BuildFloorFromPlanes();
    EXPECT_EQ(ffDataTopRight, 0x21);
    EXPECT_EQ(MapWord(0, MAPSIZE - 1, 0), 7);
    EXPECT_EQ(tilemap[MAPSIZE - 1][0], 7);
}

TEST(LevelSetup, DoorCodesGiveTheirDirectionAndLock) {
    LoadFloor(
        {
            "#######",
            "#>a.b.#",
            "#######",
    },
        {.extra = {{'a', 95, 0}, {'b', 100, 0}}});
    EXPECT_EQ(doornum, 2);
    EXPECT_EQ(doorobjlist[0].isvertical, 0);
    EXPECT_EQ(doorobjlist[0].lockkind, LOCK_KEY2);
    EXPECT_EQ(doorobjlist[1].isvertical, 1);
    EXPECT_EQ(doorobjlist[1].lockkind, LOCK_ELEVATOR);
    EXPECT_EQ(tilemap[4][1], TM_DOORBIT | 1);
}

TEST(LevelSetup, PushWallMarkersCountAsSecretsExceptWhenAGameIsRestored) {
    LoadFloor({
        "######",
        "#>P.P#",
        "######",
    });
    EXPECT_EQ(gamestate.secretsmax, 2);

    gamestate.secretsmax = 5;
    loadedgame = true;
    DrawFloorPlanes({
        "######",
        "#>P.P#",
        "######",
    });
    BuildFloorFromPlanes();
    loadedgame = false;
    EXPECT_EQ(gamestate.secretsmax, 5);
}

TEST(LevelSetup, AFloorWithoutAPlayerStartEndsTheProgram) {
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            LoadFloor({
                "####",
                "#..#",
                "####",
            });
        },
        testing::ExitedWithCode(1), "has no player start");
}

TEST(LevelSetup, AFloorTheEditionLacksEndsTheProgram) {
    NewGame(1, ByEdition(5, 0));
    gamestate.floornum = static_cast<int16_t>(ByEdition(10, 21)); // map 60, map 21
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            SetupGameLevel();
        },
        testing::ExitedWithCode(1), "There is no floor");
}

} // namespace
