/*
 * Checks when an actor sees, hears and reacts to the player. The tests work on three levels:
 * CheckLine follows the line between actor and player through walls and doors, CheckSight adds
 * nearness, facing and area, and SightPlayer adds noise and the reaction delay kept in aux2 before
 * the actor starts to chase. FirstSighting, the change into the chase, is also tested alone.
 * Inputs travel through globals such as tilemap, doorposition, plux, pluy, madenoise, tics and
 * demoplayback, so the tests load a floor first and overwrite these afterwards.
 */
#include "world/actors/sight.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/build_settings.h"
#include "support/quit_message.h"
#include "world/actors/actor_floor.h"
#include "world/actors/spawning.h"
#include "world/actors/state_tables.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"

namespace {

objstruct* Standing(enemy_t which, int x, int y, int facing) {
    SpawnStand(which, x, y, facing);
    return newobj;
}

// Facings count quarter turns, with north as 1 between these two. They are not heading_t values,
// which also number the diagonals.
constexpr int EAST = 0, WEST = 2;

// An open room eleven tiles square with the player in its middle, at (5, 5), and a guard standing
// `dx`, `dy` from him (in 1/65536 tile), facing `heading`.
objstruct* GuardNearThePlayer(fixed dx, fixed dy, heading_t heading) {
    LoadActorFloor({"#############", "#>..........#", "#...........#", "#...........#",
                    "#...........#", "#...........#", "#...........#", "#...........#",
                    "#...........#", "#...........#", "#...........#", "#...........#",
                    "#############"});
    PutPlayer(5, 5);
    objstruct* guard = Standing(FOE_GUARD, 5, 5, EAST);
    // Only the fine position and the heading change. The guard's cell and area remain those of (5,
    // 5), so the offsets can be exact to one unit without placing it anew.
    guard->posx = player->posx + dx;
    guard->posy = player->posy + dy;
    guard->heading = heading;
    return guard;
}

} // namespace

TEST(Sight, WithinATileAndAHalfThePlayerIsSeenThroughWallsAndBehind) {
    LoadActorFloor({"#####", "#>#.#", "#.#.#", "#####"});
    PutPlayer(1, 2);
    objstruct* guard = Standing(FOE_GUARD, 3, 1, EAST);
    // The player is to the west, behind the east-facing guard, with the wall of column 2 between
    // them, so nearness alone can make him seen. One unit further, at 0x18000, the near rule ends,
    // and facing and wall count again.
    guard->posx = player->posx + 0x17FFF; // one tile north, just within 1.5 tiles east
    EXPECT_TRUE(CheckSight(guard));
    guard->posx += 1;
    EXPECT_FALSE(CheckSight(guard));
}

TEST(Sight, AGuardLooksOnlyAheadButHearsAShotUnlessItLurks) {
    LoadActorFloor({"#########", "#>......#", "#########"});
    objstruct* guard = Standing(FOE_GUARD, 6, 1, EAST);
    EXPECT_FALSE(CheckSight(guard));
    guard->heading = HD_WEST;
    EXPECT_TRUE(CheckSight(guard));
    guard->heading = HD_EAST;
    madenoise = true;
    EXPECT_FALSE(SightPlayer(guard));
    // The number drawn is 8, which gives a delay of 3. SightPlayer still returns false, because
    // noticing only starts the delay.
    EXPECT_EQ(guard->aux2, 8 / 4 + 1); // noticed: reacts after 1..64 tics
    objstruct* lurker = Standing(FOE_GUARD, 5, 1, EAST);
    lurker->flagset |= OF_LURKING;
    SightPlayer(lurker);
    // The noise is still on, so a zero here shows that the lurker ignored it. Only seeing the
    // player, once turned west, starts its delay and ends the lurking.
    EXPECT_EQ(lurker->aux2, 0);
    lurker->heading = HD_WEST;
    SightPlayer(lurker);
    EXPECT_NE(lurker->aux2, 0);
    EXPECT_FALSE(lurker->flagset & OF_LURKING);
}

TEST(Sight, DoorsBlockTheLineUntilOpenPastTheCrossingCoordinate) {
    struct Case {
        int row;
        uint16_t position;
        bool clear;
    };
    // A level line crosses the door at the row's full coordinate in 1/256 tile.
    for (Case c : {
             Case{32, 0,              false},
             Case{32, 32 * 256 + 127, false},
             Case{32, 32 * 256 + 128, true },
             Case{63, 63 * 256 + 127, false},
             Case{63, 0xFFFF,         true }
    }) {
        LoadActorFloor({"#>#"});
        // Clearing the map leaves the door as the only thing the line can meet. The low bits of
        // its tile hold the door number, 0, which selects doorposition[0].
        tilemap.Fill(0);
        tilemap[5][c.row] = TM_DOORBIT | 0;
        doorposition[0] = c.position;
        PutPlayer(2, c.row);
        SpawnNewObj(8, c.row, &s_grdstand);
        EXPECT_EQ(CheckLine(newobj), c.clear) << c.row << " " << c.position;
    }
}

TEST(Sight, AFullyOpenDoorNeverBlocksTheLineWhereverItIsCrossed) {
    // The player stands at the west edge of the doorway beside the map's top row; the line from the
    // guard meets the door's middle beyond that row, at a negative coordinate.
    for (uint16_t position : {0, 0xFFFF}) {
        LoadActorFloor({"#########", "#....|..#", "#....#..#", "#....#..#", "#....#..#",
                        "#....#..#", "#>...#..#", "#########"});
        doorposition[0] = position;
        PutPlayer(5, 1);
        // In 1/256 tile the line runs from the guard at (896, 1664) to the player at (1288, 352).
        // Carried on at that slope to the door's middle at x = 1408, it reaches about y = -50,
        // which must count as below any open position.
        plux = 5 * 256 + 8;
        pluy = 256 + 96;
        SpawnNewObj(3, 6, &s_grdstand);
        EXPECT_EQ(CheckLine(newobj), position == 0xFFFF) << position;
    }
}

TEST(Sight, TheLineIsBlockedByWalls) {
    LoadActorFloor({"#########", "#>......#", "#...#...#", "#########"});
    SpawnNewObj(7, 1, &s_grdstand);
    EXPECT_TRUE(CheckLine(newobj));
    // This line climbs from y = 2.5 at the guard to 1.5 at the player. It enters column 4 at about
    // y = 2.08, still in row 2, and so runs into the wall at (4, 2).
    SpawnNewObj(7, 2, &s_grdstand);
    EXPECT_FALSE(CheckLine(newobj));
}

TEST(Sight, AFinePositionLaggingBehindThePlayersCellDoesNotBreakTheLine) {
    LoadActorFloor({"#########", "#>......#", "#########"});
    PutPlayer(5, 1);
    // The cells are one column apart, yet both fine x positions are 4 * 256 + 128, so the slope
    // has a horizontal distance of zero to divide by. On a level line that must do no harm.
    plux = 4 * 256 + 128; // still in the tile west of his cell, as on the exit tile
    objstruct* guard = Standing(FOE_GUARD, 4, 1, EAST);
    EXPECT_TRUE(CheckLine(guard));
    // A row off, the steepest slope carries the walk off the map, where every cell is solid.
    pluy = 2 * 256;
    EXPECT_FALSE(CheckLine(guard));
}

TEST(Sight, AfterNoticingAnOfficerReactsTwoTicsLaterAndSpeedsUp) {
    LoadActorFloor({"#########", "#>......#", "#########"});
    objstruct* officer = Standing(FOE_OFFICER, 6, 1, WEST);
    officer->stepleft = -3; // waiting at a door
    tics = 1;
    // The first call only notices the player and sets the delay to 2. The next two take off one
    // tic each, and the one that reaches zero starts the chase and returns true.
    EXPECT_FALSE(SightPlayer(officer));
    EXPECT_EQ(officer->aux2, 2);
    EXPECT_FALSE(SightPlayer(officer));
    EXPECT_TRUE(SightPlayer(officer));
    EXPECT_EQ(officer->curstate, &s_ofcchase1);
    EXPECT_EQ(officer->ticsleft, s_ofcchase1.duration);
    // The spawn pace of 512 is multiplied by 5.
    EXPECT_EQ(officer->pace, 512 * 5);
    EXPECT_EQ(officer->stepleft, 0);
    EXPECT_EQ(officer->flagset & (OF_HOSTILE | OF_FIRSTCONTACT), OF_HOSTILE | OF_FIRSTCONTACT);
    // SightPlayer must not be called again for an actor already chasing. EXPECT_EXIT runs the
    // block in a child process and looks for the text in its error output, so ShowQuitMessage has
    // to be called inside the block.
    EXPECT_EXIT(
        {
            ShowQuitMessage();
            SightPlayer(officer);
        },
        testing::ExitedWithCode(1), "An actor in ATTACKMODE called SightPlayer!");
}

TEST(Sight, NothingIsSeenFromAnAreaThePlayerCannotReach) {
    LoadActorFloor({"#########", "#>...3..#", "#########"});
    // The guard faces the player along an open row and a shot is heard as well, so its separate
    // area is the only thing that keeps it from noticing him.
    objstruct* guard = Standing(FOE_GUARD, 5, 1, WEST);
    EXPECT_EQ(guard->area, 3);
    madenoise = true;
    EXPECT_FALSE(CheckSight(guard));
    EXPECT_FALSE(SightPlayer(guard));
    EXPECT_EQ(guard->aux2, 0);
}

TEST(Sight, ThePlayerIsSeenThroughWallsOnlyWithinATileAndAHalfOnBothAxes) {
    struct Case {
        fixed dx, dy; // from the player to the guard
        bool seen;
    };
    for (Case c : {
             Case{0x17FFF,  0x17FFF,  true },
             Case{-0x17FFF, -0x17FFF, true },
             Case{0x18000,  0,        false},
             Case{0,        0x18000,  false},
             Case{-0x18000, 0x10000,  false},
             Case{0x10000,  -0x18000, false},
    }) {
        objstruct* guard = GuardNearThePlayer(c.dx, c.dy, HD_NONE);
        // The map is filled only after the guard is placed, since loading a floor writes the tiles
        // again. With all lines blocked, a sighting can come only from the near rule.
        tilemap.Fill(1); // every line is blocked
        EXPECT_EQ(CheckSight(guard), c.seen) << c.dx << " " << c.dy;
    }
}

TEST(Sight, EachFacingSeesUpToTheLineThroughItsSide) {
    struct Case {
        heading_t heading;
        fixed dx, dy; // from the guard to the player, beyond a tile and a half
        bool seen;
    };
    // Three tiles lie beyond the near rule but inside the room, so no wall interferes and the
    // facing decides.
    constexpr fixed far = 0x30000;
    for (bool demo : {false, true})
        for (Case c : {
                 // The limit is the line at right angles to the facing, and a player exactly on it
                 // is seen. y grows southward: facing east needs dx >= 0, and facing northeast
                 // needs dy <= dx, so (far, far) is seen and (far, far + 1) is not.
                 Case{HD_EAST,      0,        far,      true },
                 Case{HD_EAST,      -1,       far,      false},
                 Case{HD_WEST,      0,        -far,     true },
                 Case{HD_WEST,      1,        -far,     false},
                 Case{HD_NORTH,     far,      0,        true },
                 Case{HD_NORTH,     far,      1,        false},
                 Case{HD_SOUTH,     -far,     0,        true },
                 Case{HD_SOUTH,     -far,     -1,       false},
                 Case{HD_NORTHEAST, far,      far,      true },
                 Case{HD_NORTHEAST, far,      far + 1,  false},
                 Case{HD_NORTHWEST, -far,     far,      true },
                 Case{HD_NORTHWEST, -far,     far + 1,  false},
                 Case{HD_SOUTHWEST, -far,     -far,     true },
                 Case{HD_SOUTHWEST, -far + 1, -far,     false},
                 Case{HD_SOUTHEAST, far,      -far,     true },
                 Case{HD_SOUTHEAST, far,      -far - 1, false},
        }) {
            // The table holds offsets from guard to player, while the helper takes them from
            // player to guard, hence the signs.
            objstruct* guard = GuardNearThePlayer(-c.dx, -c.dy, c.heading);
            demoplayback = demo;
            // Demos were recorded before the diagonal facings looked behind them.
            bool slanting = c.heading % 2 == 1;
            EXPECT_EQ(CheckSight(guard), c.seen || (demo && slanting))
                << c.heading << " " << c.dx << " " << c.dy << " demo " << demo;
            demoplayback = false;
        }
}

TEST(Sight, TheReactionDelayFollowsTheDrawByKind) {
    struct Case {
        objkind_t kind;
        int draw;
        int16_t delay;
        bool drawn; // whether the delay took the number
    };
    // The delay is the draw divided by a number for the kind, rounded down, plus 1: by 4 for a
    // guard, by 6 for an SS or mutant and by 8 for a dog. An SS drawing 25 gets 25 / 6 + 1 = 5.
    // The remaining kinds have a fixed delay and draw nothing.
    std::vector<Case> cases = {
        {KIND_GUARD,   3,   1,  true },
        {KIND_GUARD,   4,   2,  true },
        {KIND_GUARD,   255, 64, true },
        {KIND_SS,      22,  4,  true },
        {KIND_SS,      24,  5,  true },
        {KIND_SS,      25,  5,  true },
        {KIND_SS,      255, 43, true },
        {KIND_MUTANT,  24,  5,  true },
        {KIND_DOG,     7,   1,  true },
        {KIND_DOG,     8,   2,  true },
        {KIND_DOG,     255, 32, true },
        {KIND_OFFICER, 255, 2,  false},
    };
    if constexpr (isFirstEdition)
        cases.push_back({KIND_FAT, 255, 1, false});
    else
        cases.push_back({KIND_SPECTRE, 255, 1, false});
    for (const Case& c : cases) {
        LoadActorFloor({"#########", "#>......#", "#########"});
        objstruct* enemy = Standing(FOE_GUARD, 6, 1, EAST); // faces away, but hears a shot
        enemy->kind = c.kind;
        madenoise = true;
        NextDrawIs(c.draw);
        EXPECT_FALSE(SightPlayer(enemy));
        EXPECT_EQ(enemy->aux2, c.delay) << c.kind << " draw " << c.draw;
        // If the delay drew nothing, the prepared number is still waiting and comes out here. If
        // it was taken, a different one follows.
        EXPECT_EQ(US_RndT() == c.draw, !c.drawn) << c.kind << " draw " << c.draw;
        madenoise = false;
    }
}

TEST(Sight, APendingReactionFightsOnceItsDelayHasRunOut) {
    struct Case {
        uint32_t tics; // the delay is 3
        bool fights;
        int16_t left;
    };
    for (Case c : {
             // With 4 tics against a delay of 3, the counter stops at 0 rather than going
             // negative, since 0 is what marks an actor with no reaction pending.
             Case{2, false, 1},
             Case{3, true,  0},
             Case{4, true,  0},
    }) {
        LoadActorFloor({"#########", "#>......#", "#########"});
        objstruct* guard = Standing(FOE_GUARD, 6, 1, EAST);
        guard->aux2 = 3;
        tics = c.tics;
        EXPECT_EQ(SightPlayer(guard), c.fights) << c.tics;
        EXPECT_EQ(guard->aux2, c.left) << c.tics;
        EXPECT_EQ(guard->curstate, c.fights ? &s_grdchase1 : &s_grdstand) << c.tics;
    }
}

TEST(Sight, ALineThroughATileCornerIsBlockedBesideItOnlyWhenWalkedWest) {
    // Fine positions in 1/256 tile. Each line falls or rises a row over four columns and passes,
    // at row 672, through the corner where columns 3 and 4 meet rows 2 and 3. Walked west, both
    // tiles beside the corner are looked at; walked east, neither.
    struct Case {
        int32_t guardx, guardy, playerx, playery;
        int wallx, wally;
        bool clear;
    };
    // The line drops 256 over 1024, a slope of 1/4. From (1664, 927) it reaches the column border
    // x = 1024 at 927 - 160 = 767, in row 2. From 928 it arrives at 768, exactly the corner, and
    // from 929 at 769, in row 3. So 767 passes through (4, 2) and 769 through (3, 3), in either
    // direction, and only the middle value depends on the direction walked.
    for (Case c : {
             Case{1664, 927, 640,  671, 3, 3, true },
             Case{1664, 928, 640,  672, 3, 3, false},
             Case{1664, 929, 640,  673, 3, 3, false},
             Case{1664, 927, 640,  671, 4, 2, false},
             Case{1664, 928, 640,  672, 4, 2, false},
             Case{1664, 929, 640,  673, 4, 2, true },
             Case{1665, 925, 640,  669, 3, 3, true }, // its start rounds down: 767, not 768
             Case{1665, 928, 640,  672, 3, 3, false}, // the slope truncates: 770, not 767.9
             Case{640,  671, 1664, 927, 3, 3, true },
             Case{640,  672, 1664, 928, 3, 3, true },
             Case{640,  673, 1664, 929, 3, 3, false},
             Case{640,  671, 1664, 927, 4, 2, false},
             Case{640,  672, 1664, 928, 4, 2, true },
             Case{640,  673, 1664, 929, 4, 2, true },
    }) {
        LoadActorFloor({"#########", "#>......#", "#.......#", "#.......#", "#########"});
        tilemap.Set(c.wallx, c.wally, 1);
        PutPlayer(c.playerx >> 8, c.playery >> 8);
        // The exact position is written after PutPlayer, which places him by whole tile.
        plux = static_cast<uint16_t>(c.playerx);
        pluy = static_cast<uint16_t>(c.playery);
        SpawnNewObj(c.guardx >> 8, c.guardy >> 8, &s_grdstand);
        // Shifting by 8 turns 1/256 tile into the 1/65536 tile of object positions.
        newobj->posx = c.guardx << 8;
        newobj->posy = c.guardy << 8;
        EXPECT_EQ(CheckLine(newobj), c.clear)
            << c.guardx << "," << c.guardy << " wall " << c.wallx << "," << c.wally;
    }
}

TEST(Sight, FirstSightingEntersEachKindsChaseAtItsOwnPace) {
    struct Case {
        objkind_t kind;
        const statestruct* chase;
        int32_t pace; // from a spawn pace of 100
    };
    // Most kinds multiply the spawn pace, a guard by 3 and an officer by 5. Paces such as 1536 and
    // 2048 are no multiple of 100: those kinds get a fixed pace, whatever they had before.
    std::vector<Case> cases = {
        {KIND_GUARD,   &s_grdchase1, 300},
        {KIND_OFFICER, &s_ofcchase1, 500},
        {KIND_SS,      &s_sschase1,  400},
        {KIND_DOG,     &s_dogchase1, 200},
        {KIND_MUTANT,  &s_mutchase1, 300},
    };
    if constexpr (isFirstEdition)
        cases.insert(cases.end(), {
                                      {KIND_BOSS,     &s_bosschase1,     1536},
                                      {KIND_MORVIX,   &s_morvixchase1,   300 },
                                      {KIND_FAKE,     &s_fakechase1,     300 },
                                      {KIND_MECHA,    &s_mechachase1,    300 },
                                      {KIND_VARKUL,   &s_varkulchase1,   500 },
                                      {KIND_BRENWYTH, &s_brenwythchase1, 300 },
                                      {KIND_TAZMER,   &s_tazmerchase1,   300 },
                                      {KIND_FAT,      &s_fatchase1,      300 },
        });
    else
        cases.insert(cases.end(), {
                                      {KIND_SPECTRE, &s_spectrechase1, 800 },
                                      {KIND_ANGEL,   &s_angelchase1,   1536},
                                      {KIND_KORRIG,  &s_korrigchase1,  1536},
                                      {KIND_UBER,    &s_uberchase1,    3000},
                                      {KIND_DRAVO,   &s_dravochase1,   2048},
                                      {KIND_DEATH,   &s_deathchase1,   2048},
        });
    for (const Case& c : cases) {
        LoadActorFloor({"#########", "#>......#", "#########"});
        objstruct* enemy = Standing(FOE_GUARD, 6, 1, WEST);
        // Only the kind is changed on a spawned guard, because FirstSighting chooses the chase
        // state and pace by kind.
        enemy->kind = c.kind;
        enemy->pace = 100;
        // A negative stepleft marks the wait at a door. It must be cleared, or the actor would
        // enter the chase still waiting.
        enemy->stepleft = -3; // waiting at a door
        FirstSighting(enemy);
        EXPECT_EQ(enemy->curstate, c.chase) << c.kind;
        EXPECT_EQ(enemy->ticsleft, c.chase->duration) << c.kind;
        EXPECT_EQ(enemy->pace, c.pace) << c.kind;
        EXPECT_EQ(enemy->stepleft, 0) << c.kind;
        EXPECT_EQ(enemy->flagset & (OF_HOSTILE | OF_FIRSTCONTACT), OF_HOSTILE | OF_FIRSTCONTACT)
            << c.kind;
    }
}
