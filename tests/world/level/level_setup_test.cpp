/*
 * Builds small drawn floors and checks what level set-up makes of their map words: actors,
 * statics, doors, area codes, corner flags and secrets. Most tests hand a drawing and a legend to
 * LoadFloor, which maps a character to its wall-plane and object-plane words, then read the global
 * lists and grids that set-up filled. Tests that need words at the edge of the full grid, or a
 * restored game, use DrawFloorPlanes, change the state by hand and then call BuildFloorFromPlanes.
 * The order matters there, since the build reads both the planes and the globals. Tests of fatal
 * set-up errors run the failing call as a gtest death test.
 */
#include "world/level/level_setup.h"

#include <gtest/gtest.h>

#include <span>

#include "engine/data/maps.h"
#include "support/floor.h"
#include "support/quit_message.h"
#include "world/actors/actor.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/statics.h"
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
    // The player is in objcount too, so a floor where the code placed nothing has a count of 1 and
    // gives 0 here.
    return objcount - 1;
}

TEST(LevelSetup, HigherTiersAppearOnlyAtTheirSkill) {
    // A tier repeats its base range at a fixed offset. For guards the step is 36: 108 is placed at
    // skill 0, 144 needs skill 2 and 180 needs skill 3. For mutants, which start at 216, the step
    // is 18, giving 234 and 252. The rows with 0 placed try a tier one skill too low.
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

// The one actor besides the player that a code places in the middle of an open room.
struct Placed {
    objkind_t kind; // KIND_NONE: nothing
    bool patrols;
    heading_t heading;
};
Placed PlacedBy(uint16_t code, int skill) {
    // The object stands at (3, 2) with open floor on all four sides, so a patroller does not start
    // against a wall whichever way it heads.
    LoadFloor(
        {
            "######",
            "#>...#",
            "#..o.#",
            "#....#",
            "######",
        },
        {.extra = {{'o', AreaCode(1), code}}, .skill = skill});
    // Anything but exactly one actor besides the player is reported as KIND_NONE. The check must
    // come before the list is followed, because the player's successor is the placed actor only
    // when there is one.
    if (objcount != 2)
        return {KIND_NONE, false, HD_NONE};
    const objstruct* placed = player->nextobj;
    // A patroller is told from a stander by its nonzero awake right after set-up; no game tics
    // have run by then.
    return {placed->kind, placed->awake != 0, placed->heading};
}

TEST(LevelSetup, EachSoldierRangeRunsFromItsEastwardStanderToItsSouthwardPatrol) {
    // The first and last code of every range and tier, and each tier just below its skill.
    const struct {
        // A range has eight codes, four standers and then four patrollers, each four running from
        // east to south. For guards, 108 to 111 stand and 112 to 115 patrol. Adding 36 or 72 gives
        // the higher tiers, so 123, the last officer, becomes 159 and then 195.
        uint16_t code;
        int skill;
        Placed placed;
    } cases[] = {
        {108, 0, {KIND_GUARD, false, HD_EAST}  },
        {111, 0, {KIND_GUARD, false, HD_SOUTH} },
        {112, 0, {KIND_GUARD, true, HD_EAST}   },
        {115, 0, {KIND_GUARD, true, HD_SOUTH}  },
        {116, 0, {KIND_OFFICER, false, HD_EAST}},
        {123, 0, {KIND_OFFICER, true, HD_SOUTH}},
        {126, 0, {KIND_SS, false, HD_EAST}     },
        {133, 0, {KIND_SS, true, HD_SOUTH}     },
        {137, 0, {KIND_NONE, false, HD_NONE}   }, // standing dogs are not placed
        {138, 0, {KIND_DOG, true, HD_EAST}     },
        {141, 0, {KIND_DOG, true, HD_SOUTH}    },
        {144, 2, {KIND_GUARD, false, HD_EAST}  },
        {159, 1, {KIND_NONE, false, HD_NONE}   },
        {159, 2, {KIND_OFFICER, true, HD_SOUTH}},
        {162, 1, {KIND_NONE, false, HD_NONE}   },
        {162, 2, {KIND_SS, false, HD_EAST}     },
        {177, 2, {KIND_DOG, true, HD_SOUTH}    },
        {180, 3, {KIND_GUARD, false, HD_EAST}  },
        {195, 2, {KIND_NONE, false, HD_NONE}   },
        {195, 3, {KIND_OFFICER, true, HD_SOUTH}},
        {198, 2, {KIND_NONE, false, HD_NONE}   },
        {198, 3, {KIND_SS, false, HD_EAST}     },
        {213, 3, {KIND_DOG, true, HD_SOUTH}    },
        {216, 0, {KIND_MUTANT, false, HD_EAST} },
        {223, 0, {KIND_MUTANT, true, HD_SOUTH} },
        {234, 2, {KIND_MUTANT, false, HD_EAST} },
        {241, 1, {KIND_NONE, false, HD_NONE}   },
        {241, 2, {KIND_MUTANT, true, HD_SOUTH} },
        {252, 3, {KIND_MUTANT, false, HD_EAST} },
        {259, 2, {KIND_NONE, false, HD_NONE}   },
        {259, 3, {KIND_MUTANT, true, HD_SOUTH} },
    };
    for (auto c : cases) {
        Placed placed = PlacedBy(c.code, c.skill);
        EXPECT_EQ(placed.kind, c.placed.kind) << c.code << " at skill " << c.skill;
        // For a code that places nothing, the remaining fields are just filler on both sides, so
        // there is no point in comparing them.
        if (c.placed.kind == KIND_NONE)
            continue;
        EXPECT_EQ(placed.patrols, c.placed.patrols) << c.code;
        EXPECT_EQ(placed.heading, c.placed.heading) << c.code;
    }
}

TEST(LevelSetup, StaticCodesRunFromTheFirstRowToTheEditionsLast) {
    // The table row is the code less 23. Code 23 is row 0 with sprite 2, and 74 is row 51 with
    // sprite 53. In the first edition 72 is row 49, the end mark, whose sprite is -1, yet it still
    // takes up a slot in the list.
    constexpr uint16_t lastStatic = ByEdition(72, 74);
    const struct {
        uint16_t code;
        int statics;
        int16_t sprite;
    } cases[] = {
        {18,         0,    0           },
        {23,         1,    2           },
        {lastStatic, 1,    ByEdition(-1, 53)}, // the first edition's last code is the end mark
        {lastStatic + 1,          0, 0  },
    };
    for (auto c : cases) {
        LoadFloor(
            {
                "#####",
                "#>.o#",
                "#####",
            },
            {.extra = {{'o', AreaCode(1), c.code}}});
        // laststatobj points one past the last slot in use, so its distance from the start of the
        // list is the number of statics placed.
        EXPECT_EQ(laststatobj - statobjlist.data(), c.statics) << c.code;
        EXPECT_EQ(objcount, 1) << c.code;
        // Without a static, slot 0 holds nothing this floor put there, and the sprite in the table
        // is a filler 0.
        if (c.statics) {
            EXPECT_EQ(statobjlist[0].sprite, c.sprite) << c.code;
        }
    }
}

TEST(LevelSetup, OnlyCodesNinetyToOneHundredAndOneAreDoorsAndAreasAreOpenFloor) {
    // Both sides of each limit are tried: 89 and 102 stay plain tiles that keep their code in
    // tilemap, while 90 and 101 become doors. An area code leaves 0, which is open floor.
    const struct {
        uint16_t code;
        int doors;
        uint8_t tile; // tilemap of the cell; for a door, its number with the door bit
    } cases[] = {
        {89,          0, 89            },
        {90,          1, TM_DOORBIT | 0},
        {101,         1, TM_DOORBIT | 0},
        {102,         0, 102           },
        {105,         0, 105           },
        {AreaCode(0), 0, 0             },
    };
    for (auto c : cases) {
        LoadFloor(
            {
                "#####",
                "#>c.#",
                "#####",
            },
            {.extra = {{'c', c.code, 0}}});
        EXPECT_EQ(doornum, c.doors) << c.code;
        // tilemap is indexed by column first, so [2][1] is the 'c' in the second row of the
        // drawing.
        EXPECT_EQ(tilemap[2][1], c.tile) << c.code;
    }
}

TEST(LevelSetup, ALurkSpotTakesOnlyNeighboursAboveItsOwnCodeWestSouthNorthEast) {
    const struct {
        // Each row of cases blocks one more neighbour with wall code 1, so the next in the order
        // west, south, north, east has to be taken. The comparison with the spot's own code is
        // strict: a neighbouring 106 is passed over, and with four walls the spot stays 106.
        uint16_t west, south, north, east, taken;
    } cases[] = {
        {AreaCode(2), AreaCode(3), AreaCode(4), AreaCode(5), AreaCode(2)},
        {1,           AreaCode(3), AreaCode(4), AreaCode(5), AreaCode(3)},
        {1,           1,           AreaCode(4), AreaCode(5), AreaCode(4)},
        {1,           1,           1,           AreaCode(5), AreaCode(5)},
        {1,           106,         AreaCode(0), 106,         AreaCode(0)}, // a lurk spot has no area
        {1,           1,           1,           1,           106        },
    };
    for (auto c : cases) {
        // The spot is at (5, 2), with w at (4, 2), s at (5, 3), n at (5, 1) and e at (6, 2).
        LoadFloor(
            {
                "#######",
                "#>.##n#",
                "#...wLe",
                "#####s#",
        },
            {.extra = {{'L', 106, 0},
                       {'w', c.west, 0},
                       {'s', c.south, 0},
                       {'n', c.north, 0},
                       {'e', c.east, 0}}});
        EXPECT_EQ(MapWord(0, 5, 2), c.taken)
            << c.west << " " << c.south << " " << c.north << " " << c.east;
    }
}

TEST(LevelSetup, TheOtherEditionsCharactersPlaceNothing) {
    constexpr uint16_t firstOnly[] = {160, 178, 179, 196, 197, 214, 215, 224, 227};
    constexpr uint16_t secondOnly[] = {106, 107, 125, 142, 143, 161};
    // The codes tried are those belonging to the edition that is not being built, hence the
    // crossed choice.
    std::span<const uint16_t> others = isFirstEdition ? std::span<const uint16_t>(secondOnly)
                                                      : std::span<const uint16_t>(firstOnly);
    // Skill 3 is high enough for the third tier, so a count of 0 cannot come from the skill being
    // too low.
    for (uint16_t code : others)
        EXPECT_EQ(ActorsPlacedBy(code, 3), 0) << code;
    // These lie in the gaps around the mutant ranges 216 to 223, 234 to 241 and 252 to 259, and
    // place nothing in either edition.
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
    // The area 3 to the south is also a candidate, but the west is looked at first.
    EXPECT_EQ(MapWord(0, 2, 2), AreaCode(5));
    EXPECT_EQ(MapWord(0, 4, 2), AreaCode(1)); // the area north of it, before the east one
    EXPECT_EQ(MapWord(0, 1, 4), 106);
    // Once resolved, the spot is ordinary floor: neither its old code nor an actor is left to
    // block the cell.
    EXPECT_EQ(tilemap[2][2], 0);
    EXPECT_TRUE(actorat[2][2].IsEmpty());
}

TEST(LevelSetup, TheTopRightCornerHoldsTheMapsFlags) {
    DrawFloorPlanes({
        "###",
        "#>#",
        "###",
    });
    // The drawing covers just the top left of the grid, so the corner words are written straight
    // into the plane, between drawing and building. Index MAPSIZE - 1 is the end of row 0 and 2 *
    // MAPSIZE - 1 the cell right below it.
    mapsegs[0][MAPSIZE - 1] = MF_STARSKY | MF_SNOW;
    mapsegs[0][2 * MAPSIZE - 1] = 7;
    BuildFloorFromPlanes();
    EXPECT_EQ(ffDataTopRight, 0x21);
    // The flags were moved out to ffDataTopRight and the corner took over the 7 from the cell
    // below, so the flag word is never used as a wall code.
    EXPECT_EQ(MapWord(0, MAPSIZE - 1, 0), 7);
    EXPECT_EQ(tilemap[MAPSIZE - 1][0], 7);
}

TEST(LevelSetup, EachCornerKeepsItsWordAsAFlagAndShowsItsInnerNeighbour) {
    constexpr int last = MAPSIZE - 1;
    // The neighbour is the next cell clockwise along the border: right of the top left corner,
    // below the top right, left of the bottom right and above the bottom left.
    struct Corner {
        int x, y;
        int neighbourx, neighboury;
        const int32_t* flags;
    };
    const Corner corners[] = {
        {0,    0,    1,        0,        &ffDataTopLeft    },
        {last, 0,    last,     1,        &ffDataTopRight   },
        {last, last, last - 1, last,     &ffDataBottomRight},
        {0,    last, 0,        last - 1, &ffDataBottomLeft },
    };
    DrawFloorPlanes({
        "###",
        "#>#",
        "###",
    });
    for (int i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        // Each corner gets its own flag word and its own neighbour code, so a value taken from the
        // wrong corner shows up. Corner 2, for example, must give 0x102 as its flags and 5 as its
        // tile.
        mapsegs[0][c.y * MAPSIZE + c.x] = static_cast<uint16_t>(0x100 + i);
        mapsegs[0][c.neighboury * MAPSIZE + c.neighbourx] = static_cast<uint16_t>(3 + i);
    }
    BuildFloorFromPlanes();
    for (int i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        EXPECT_EQ(*c.flags, 0x100 + i) << i;
        EXPECT_EQ(MapWord(0, c.x, c.y), 3 + i) << i;
        EXPECT_EQ(tilemap[c.x][c.y], 3 + i) << i;
    }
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
    // Doors are numbered in the order they are met along the row, so 95 at column 2 is door 0 and
    // 100 at column 4 is door 1. The odd code gives a door with isvertical 0, the even one a door
    // with isvertical 1.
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

    // 5 differs both from a fresh count of 2 and from 5 + 2, so recounting or adding on would both
    // be noticed.
    gamestate.secretsmax = 5;
    loadedgame = true;
    DrawFloorPlanes({
        "######",
        "#>P.P#",
        "######",
    });
    BuildFloorFromPlanes();
    // The flag is global and must be cleared again, or later floors would be built as restored
    // ones.
    loadedgame = false;
    EXPECT_EQ(gamestate.secretsmax, 5);
}

TEST(LevelSetup, AFloorWithoutAPlayerStartEndsTheProgram) {
    // The statement runs in a child process, so the exit does not end the test run. gtest matches
    // the text against the child's stderr, which is why ShowQuitMessage is called inside the
    // statement, before the failure.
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
    // Episode 5 at ten floors each plus floor 10 gives map 60; episode 0 plus floor 21 gives map
    // 21.
    gamestate.floornum = static_cast<int16_t>(ByEdition(10, 21)); // map 60, map 21
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            SetupGameLevel();
        },
        testing::ExitedWithCode(1), "There is no floor");
}

} // namespace
