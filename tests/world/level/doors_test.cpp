#include "world/level/doors.h"

#include <gtest/gtest.h>

#include "support/floor.h"
#include "support/quit_message.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

// Door 0 joins area 1 (west, where the player starts) and area 2 (east).
void LoadTwoRooms() {
    LoadFloor({
        "#######",
        "#>1|2.#",
        "#######",
    });
}

int FramesUntil(int door, doormotion_t motion, uint32_t frameTics) {
    tics = frameTics;
    int frames = 0;
    while (doorobjlist[door].motion != motion && frames < 1000) {
        MoveDoors();
        ++frames;
    }
    return frames;
}

TEST(Doors, OpenInSixtyFourTicsAndJoinTheAreasAsTheyLeaveTheShutPosition) {
    for (uint32_t frameTics : {1u, 10u}) {
        LoadTwoRooms();
        EXPECT_TRUE(actorat[3][1].Is(AT_DOORBIT | 0));
        EXPECT_EQ(areabyplayer[2], 0);

        OperateDoor(0);
        tics = frameTics;
        MoveDoors();
        EXPECT_EQ(areaconnect[1][2], 1);
        EXPECT_EQ(areaconnect[2][1], 1);
        EXPECT_EQ(areabyplayer[2], 1);
        EXPECT_EQ(1 + FramesUntil(0, DM_OPEN, frameTics), frameTics == 1 ? 64 : 7);
        EXPECT_EQ(doorposition[0], 0xFFFF);
        EXPECT_TRUE(actorat[3][1].IsEmpty());
    }
}

TEST(Doors, CloseAfterThreeHundredTicsAndPartTheAreasWhenShut) {
    LoadTwoRooms();
    OperateDoor(0);
    FramesUntil(0, DM_OPEN, 1);
    EXPECT_EQ(FramesUntil(0, DM_SHUTTING, 1), 300);
    EXPECT_TRUE(actorat[3][1].Is(AT_DOORBIT | 0));
    EXPECT_EQ(areabyplayer[2], 1); // still joined while it closes
    EXPECT_EQ(FramesUntil(0, DM_SHUT, 1), 64);
    EXPECT_EQ(areaconnect[1][2], 0);
    EXPECT_EQ(areabyplayer[2], 0);
}

TEST(Doors, StayOpenWhileThePlayerReachesIntoTheDoorway) {
    LoadTwoRooms();
    OperateDoor(0);
    FramesUntil(0, DM_OPEN, 1);
    // Just west of the doorway, the player's half-width reaches into it.
    player->posx = (2 << 16) + 0xB000;
    player->cellx = 2;
    tics = 10;
    for (int i = 0; i < 40; ++i)
        MoveDoors();
    EXPECT_EQ(doorobjlist[0].motion, DM_OPEN);

    player->posx = (2 << 16) + 0x8000 - 0x100; // body clear of the door tile
    MoveDoors();
    EXPECT_EQ(doorobjlist[0].motion, DM_SHUTTING);
}

// Opens door 0 fully, lets `place` put bodies around it, and lets its open time run out.
template <class Place> int MotionAfterTheOpenTime(Place place) {
    OperateDoor(0);
    FramesUntil(0, DM_OPEN, 1);
    place();
    tics = 300;
    MoveDoors();
    return doorobjlist[0].motion;
}

TEST(Doors, ABodyKeepsTheDoorOpenWhileItsHalfWidthReachesTheDoorTile) {
    // Door 0 stands at (3, 1) between two rooms of two rows; the frame walls are (3, 0), (3, 2).
    // Each case puts the player, or a guard, at a position along the axis across the door.
    const struct {
        bool guard;
        int cellx, celly;
        fixed posx;
        bool refused;
    } cases[] = {
        {false, 2, 1, (3 << 16) - PLAYERSIZE,     true }, // west, touching
        {false, 2, 1, (3 << 16) - PLAYERSIZE - 1, false},
        {false, 4, 1, (4 << 16) + PLAYERSIZE - 1, true }, // east, touching
        {false, 4, 1, (4 << 16) + PLAYERSIZE,     false},
        {false, 2, 2, (3 << 16) - PLAYERSIZE,     false}, // a row below the doorway
        {true,  2, 1, (3 << 16) - PLAYERSIZE,     true },
        {true,  2, 1, (3 << 16) - PLAYERSIZE - 1, false},
        {true,  4, 1, (4 << 16) + PLAYERSIZE - 1, true },
        {true,  4, 1, (4 << 16) + PLAYERSIZE,     false},
    };
    for (auto c : cases) {
        LoadFloor({
            "#######",
            "#.1|2.#",
            "#>.#..#",
            "#######",
        });
        int motion = MotionAfterTheOpenTime([&] {
            objstruct* body = player;
            if (c.guard) {
                body = GetNewActor();
                body->flagset = OF_TARGETABLE;
                actorat[c.cellx][c.celly] = actorcell::Actor(body);
            }
            body->cellx = static_cast<uint16_t>(c.cellx);
            body->celly = static_cast<uint16_t>(c.celly);
            body->posx = c.posx;
            body->posy = (c.celly << 16) + 0x8000;
        });
        EXPECT_EQ(motion, c.refused ? DM_OPEN : DM_SHUTTING)
            << (c.guard ? "guard" : "player") << " at " << std::hex << c.posx << " row " << c.celly;
    }
}

TEST(Doors, AHorizontalDoorMeasuresTheReachNorthAndSouth) {
    // Door 0 stands at (2, 2) between a room north and one south of it.
    const struct {
        int celly;
        fixed posy;
        bool refused;
    } cases[] = {
        {1, (2 << 16) - PLAYERSIZE,     true },
        {1, (2 << 16) - PLAYERSIZE - 1, false},
        {3, (3 << 16) + PLAYERSIZE - 1, true },
        {3, (3 << 16) + PLAYERSIZE,     false},
    };
    for (auto c : cases) {
        LoadFloor({
            "#####",
            "#>1.#",
            "##-##",
            "#.2.#",
            "#####",
        });
        int motion = MotionAfterTheOpenTime([&] {
            player->cellx = 2;
            player->celly = static_cast<uint16_t>(c.celly);
            player->posx = (2 << 16) + 0x8000;
            player->posy = c.posy;
        });
        EXPECT_EQ(motion, c.refused ? DM_OPEN : DM_SHUTTING) << std::hex << c.posy;
    }
}

TEST(Doors, OnlyTheThirtySevenAreasAreJoined) {
    const struct {
        uint16_t west, east;
        bool counts;
    } cases[] = {
        {AreaCode(0),  AreaCode(36), true },
        {AreaCode(0),  AreaCode(37), false},
        {AreaCode(37), AreaCode(0),  false},
    };
    for (auto c : cases) {
        LoadFloor(
            {
                "#######",
                "#>w|e.#",
                "#######",
        },
            {.extra = {{'w', c.west, 0}, {'e', c.east, 0}}});
        OperateDoor(0);
        tics = 1;
        MoveDoors();
        int joined = 0;
        for (const auto& row : areaconnect)
            for (uint8_t count : row)
                joined += count;
        EXPECT_EQ(joined, c.counts ? 2 : 0) << c.west << " " << c.east;
        if (c.counts) {
            EXPECT_EQ(areaconnect[0][36], 1);
        }
    }
}

TEST(Doors, EachOfTheFourLocksNeedsItsOwnKeyAndTheElevatorNone) {
    const struct {
        uint16_t code;
        int keybits;
        bool opens;
    } cases[] = {
        {90,  0,   true },
        {92,  0,   false},
        {92,  1,   true },
        {96,  0xB, false}, // key 3 is bit 2
        {96,  0x4, true },
        {98,  0x7, false},
        {98,  0x8, true },
        {100, 0,   true },
    };
    for (auto c : cases) {
        LoadFloor(
            {
                "#######",
                "#>1d2.#",
                "#######",
            },
            {.extra = {{'d', c.code, 0}}});
        gamestate.keybits = static_cast<int16_t>(c.keybits);
        OperateDoor(0);
        EXPECT_EQ(doorobjlist[0].motion == DM_OPENING, c.opens) << c.code << " with " << c.keybits;
    }
}

TEST(Doors, AClosingDoorReopensWhenThePlayerStepsIn) {
    LoadTwoRooms();
    OperateDoor(0);
    FramesUntil(0, DM_OPEN, 1);
    OperateDoor(0); // using an open door closes it
    EXPECT_EQ(doorobjlist[0].motion, DM_SHUTTING);
    tics = 10;
    MoveDoors();
    uint16_t partly = doorposition[0];
    EXPECT_EQ(partly, 0xFFFF - 10240);

    player->cellx = 3;
    MoveDoors();
    EXPECT_EQ(doorobjlist[0].motion, DM_OPENING);
    EXPECT_EQ(doorposition[0], partly);
    EXPECT_EQ(areaconnect[1][2], 1); // joined once only
}

TEST(Doors, ALockedDoorNeedsItsKey) {
    LoadFloor(
        {
            "#######",
            "#>1k2.#",
            "#######",
        },
        {.extra = {{'k', 95 - 1, 0}}}); // 94: vertical, key 2
    EXPECT_EQ(doorobjlist[0].lockkind, LOCK_KEY2);
    EXPECT_EQ(doorobjlist[0].isvertical, 1);
    OperateDoor(0);
    EXPECT_EQ(doorobjlist[0].motion, DM_SHUT);
    gamestate.keybits = 1; // the wrong key
    OperateDoor(0);
    EXPECT_EQ(doorobjlist[0].motion, DM_SHUT);
    gamestate.keybits = 2;
    OperateDoor(0);
    EXPECT_EQ(doorobjlist[0].motion, DM_OPENING);
}

TEST(Doors, ADoorWithoutAnAreaOnBothSidesJoinsNothing) {
    // The east door of the room lies on the map's border: its east side is outside the grid.
    // A door between two cells of one area counts twice on the diagonal.
    LoadFloor({
        "###.#",
        "#>1.|",
        "###-#",
        "###.#",
    });
    int border = tilemap[4][1] & ~TM_DOORBIT;
    int same = tilemap[3][2] & ~TM_DOORBIT;
    OperateDoor(border);
    OperateDoor(same);
    tics = 1;
    MoveDoors();
    EXPECT_EQ(areaconnect[1][1], 2); // only the door inside the map counts, twice
    int others = 0;
    for (int a = 0; a < NUMAREAS; ++a)
        for (int b = 0; b < NUMAREAS; ++b)
            others += (a != 1 || b != 1) ? areaconnect[a][b] : 0;
    EXPECT_EQ(others, 0);
}

TEST(Doors, MarkOnlyWallsAsTheirFrame) {
    // A vertical door with open floor north of it and another door south of it.
    LoadFloor({
        "#####",
        "#>.##",
        "#1|2#",
        "#.-.#",
        "#####",
    });
    EXPECT_EQ(tilemap[2][1], 0);
    EXPECT_EQ(tilemap[2][3], TM_DOORBIT | 1);
    EXPECT_EQ(tilemap[1][3], 0);
}

TEST(Doors, MarkTheirFrameWallsAndFreezeDuringTheEpisodeEnd) {
    LoadTwoRooms();
    EXPECT_EQ(tilemap[3][0], 1 | TM_JAMBBIT);
    EXPECT_EQ(tilemap[3][2], 1 | TM_JAMBBIT);
    EXPECT_EQ(MapWord(0, 3, 1), AreaCode(1)); // the doorway belongs to its west room

    OperateDoor(0);
    gamestate.inending = true;
    tics = 10;
    MoveDoors();
    EXPECT_EQ(doorposition[0], 0);
}

} // namespace

TEST(Doors, AFloorHoldsAtMostSixtyFourDoors) {
    LoadTwoRooms();
    while (doornum < 64)
        SpawnDoor(2 + doornum % 60, 10 + 2 * (doornum / 60), 1, 0);
    EXPECT_EXIT((ShowQuitMessage(), SpawnDoor(2, 20, 1, 0)), testing::ExitedWithCode(1),
                "64\\+ doors on level!");
}
