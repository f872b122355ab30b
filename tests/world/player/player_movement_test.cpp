/*
 * Builds small floors from text maps, moves the player through ControlMovement or Thrust, and
 * compares position, angle and thrustspeed with worked values. Positions are fixed-point numbers
 * with 0x10000 to a tile, x growing to the east and y to the south, while angles run anticlockwise
 * from east. ControlMovement turns the input globals into turns and thrusts; Thrust checks the
 * target against walls, actors and a moving push wall before the player is moved. The input
 * globals persist between calls, so SetUp clears them and the tables set them again for each row.
 */
#include "world/player/player_movement.h"

#include <gtest/gtest.h>

#include "engine/data/audio.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "support/floor.h"
#include "world/actors/actor.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"

namespace {

class PlayerMovement : public testing::Test {
protected:
    void SetUp() override {
        demoplayback = false;
        buttonstate.fill(0);
        controlx = controly = 0;
        // The fraction of a degree left from a turn is carried into the next, so a remainder from
        // another test would shift the first result.
        anglefrac = 0;
        tics = 1;
    }
    // Demo playback changes how moves are rounded, so it must not leak into later tests even when
    // one stops early.
    void TearDown() override { demoplayback = false; }

    // A wide open room with the player in its middle, facing east.
    static void LoadRoom() {
        // The player starts in tile (3, 3), which puts it at 0x38000 on both axes. Tests that use
        // that number depend on this map.
        LoadFloor({
            "########",
            "#......#",
            "#......#",
            "#..>...#",
            "#......#",
            "#......#",
            "########",
        });
    }
};

TEST_F(PlayerMovement, SpawnsAtTheTileCentreFacingItsStartCode) {
    const struct {
        char symbol;
        int angle;
    } starts[] = {
        {'^', 90 },
        {'>', 0  },
        {'v', 270},
        {'<', 180}
    };
    for (auto start : starts) {
        LoadFloor({"###", std::string("#") + start.symbol + "#", "###"});
        EXPECT_EQ(player->angledeg, start.angle) << start.symbol;
        // The centre of tile (1, 1) is 1.5 tiles from the origin, or 0x18000.
        EXPECT_EQ(player->posx, 0x18000);
        EXPECT_EQ(player->posy, 0x18000);
        EXPECT_EQ(player->area, 1);
        EXPECT_EQ(player->flagset, OF_UNMAPPED);
        EXPECT_EQ(areabyplayer[1], 1);
    }
}

TEST_F(PlayerMovement, TurnsByWholeDegreesAndCarriesTheRemainder) {
    LoadRoom();
    // Twenty units of controlx make one degree, and the rows build on each other. 19 waits, and 1
    // more completes a degree clockwise. Then -25 gives one degree the other way and leaves -5,
    // which -15 brings to -20: from 359 one more degree wraps to 0.
    const struct {
        int startAngle, controlx, angle, remainder;
    } turns[] = {
        {0,   19,  0,   19}, // not yet a degree
        {0,   1,   359, 0 }, // with the 19 before: one degree clockwise, wrapping below 0
        {0,   -25, 1,   -5}, // anticlockwise, the remainder keeps its sign
        {359, -15, 0,   0 },
    };
    for (auto turn : turns) {
        // The angle is set for each row but anglefrac is not, since its carry from row to row is
        // what is tested.
        player->angledeg = static_cast<int16_t>(turn.startAngle);
        controlx = turn.controlx;
        ControlMovement(player);
        EXPECT_EQ(player->angledeg, turn.angle) << turn.controlx;
        EXPECT_EQ(anglefrac, turn.remainder) << turn.controlx;
    }
}

TEST_F(PlayerMovement, DemosMoveWithTheTruncatingMultiply) {
    LoadRoom();
    fixed y = player->posy;
    demoplayback = true;
    Thrust(90, 0x8000);
    // Half a tile due north comes out one unit short in a demo, while the same thrust outside one
    // covers the full 0x8000.
    EXPECT_EQ(player->posy, y - 0x7FFF);
    demoplayback = false;
    // The first thrust has already moved the player, so the reference is read again.
    y = player->posy;
    Thrust(90, 0x8000);
    EXPECT_EQ(player->posy, y - 0x8000);
}

TEST_F(PlayerMovement, CountsTheWholeSpeedButMovesAtMostTheLimit) {
    LoadRoom();
    fixed x = player->posx;
    tics = 10;
    // Forward input is negative and counts 150 a unit, so 1000 units ask for 150000. The full
    // amount is recorded, but the position advances by no more than 0xAFFF (45055), less than a
    // tile.
    controly = -1000;
    ControlMovement(player);
    EXPECT_EQ(thrustspeed, 150000);
    EXPECT_EQ(player->posx, x + 0xAFFF);
}

TEST_F(PlayerMovement, SlidesAlongAWallAndStopsAgainstOne) {
    LoadRoom();
    // Against the north wall, moving north-east: only the east part goes through.
    player->posx = 0x38000;
    // Half the player's width, 0x5800, south of the wall's face at the top of row 1. Any step
    // north from here would put the player's edge in the wall.
    fixed y = (1 << 16) + 0x5800;
    player->posy = y;
    Thrust(45, 0x4000);
    // The exact distance depends on the cosine of 45 degrees, so the test asks only for some
    // movement east.
    EXPECT_GT(player->posx, 0x38000);
    EXPECT_EQ(player->posy, y);

    // Straight into it: no move.
    fixed x = player->posx;
    Thrust(90, 0x4000);
    EXPECT_EQ(player->posx, x);
    EXPECT_EQ(player->posy, y);
}

TEST_F(PlayerMovement, OneMoveGoesAtMostTheLimitButCountsInFull) {
    const struct {
        int32_t speed, moved;
    } cases[] = {
        {0xAFFE, 0xAFFE},
        {0xAFFF, 0xAFFF},
        {0xB000, 0xAFFF},
    };
    for (auto c : cases) {
        // Reloading the room puts the player back at the middle, so no row starts where the last
        // one ended.
        LoadRoom();
        fixed x = player->posx;
        // Cleared because Thrust is called directly here and the check expects this one speed
        // alone.
        thrustspeed = 0;
        Thrust(0, c.speed);
        EXPECT_EQ(player->posx - x, c.moved) << std::hex << c.speed;
        EXPECT_EQ(thrustspeed, c.speed);
    }
}

TEST_F(PlayerMovement, TheHalfWidthMayTouchAWallTileButNotEnterIt) {
    // The room's floor spans columns 1 to 6 and rows 1 to 5. Each case starts the player 0x100
    // short of its target and moves there.
    constexpr fixed middle = 0x38000;
    // On the east side, x + PLAYERSIZE may reach 0x6FFFF, still column 6, but at 0x70000 it is in
    // the wall of column 7. On the west side, x - PLAYERSIZE may be exactly 0x10000, the first
    // unit of column 1. The limits therefore differ by one unit between opposite walls.
    const struct {
        int angle;
        fixed x, y;
        bool moves;
    } cases[] = {
        {0,   (7 << 16) - PLAYERSIZE - 1, middle,                     true },
        {0,   (7 << 16) - PLAYERSIZE,     middle,                     false},
        {180, (1 << 16) + PLAYERSIZE,     middle,                     true },
        {180, (1 << 16) + PLAYERSIZE - 1, middle,                     false},
        {90,  middle,                     (1 << 16) + PLAYERSIZE,     true },
        {90,  middle,                     (1 << 16) + PLAYERSIZE - 1, false},
        {270, middle,                     (6 << 16) - PLAYERSIZE - 1, true },
        {270, middle,                     (6 << 16) - PLAYERSIZE,     false},
    };
    for (auto c : cases) {
        LoadRoom();
        // Steps back against the direction of travel: a move east starts at a smaller x and a move
        // west at a larger one. The next line does the same for y, where south is the larger
        // value.
        fixed fromx = c.x - (c.angle == 0 ? 0x100 : c.angle == 180 ? -0x100 : 0);
        fixed fromy = c.y - (c.angle == 270 ? 0x100 : c.angle == 90 ? -0x100 : 0);
        player->posx = fromx;
        player->posy = fromy;
        Thrust(c.angle, 0x100);
        EXPECT_EQ(player->posx, c.moves ? c.x : fromx) << c.angle << " " << std::hex << c.x;
        EXPECT_EQ(player->posy, c.moves ? c.y : fromy) << c.angle << " " << std::hex << c.y;
    }
}

TEST_F(PlayerMovement, ALivingActorKeepsTheCentresMoreThanATileApartOnOneAxis) {
    // The guard stands 0x18000 east of the player's start and `dy` south of it; the player
    // moves east by `speed`.
    const struct {
        int32_t speed;
        fixed dy;
        bool moves;
    } cases[] = {
        {0x7FFF, 0,        true },
        {0x8000, 0,        false},
        {0x8000, 0x10000,  false},
        {0x8000, 0x10001,  true },
        {0x8000, -0x10000, false},
        {0x8000, -0x10001, true },
    };
    for (auto c : cases) {
        LoadRoom();
        objstruct* other = GetNewActor();
        other->posx = player->posx + 0x18000;
        other->posy = player->posy + c.dy;
        other->flagset = OF_TARGETABLE;
        // The actor is entered in the grid by hand at the tile of its centre. A dy of 0x10001 puts
        // it in row 4 and -0x10001 in row 2, so the offset cases also need neighbouring rows to be
        // searched.
        actorat[other->posx >> 16][other->posy >> 16] = actorcell::Actor(other);
        fixed x = player->posx;
        Thrust(0, c.speed);
        EXPECT_EQ(player->posx, c.moves ? x + c.speed : x) << std::hex << c.speed << " " << c.dy;
    }
}

// Side steps ask for 5250 a tic, twice that running; the turning input moves 150 a unit forward
// and sideways and 100 backward.
TEST_F(PlayerMovement, EachControlAsksForItsSpeed) {
    // Worked through: two tics of side step make 5250 * 2 = 10500, and running doubles that to
    // 21000. Three running tics make 5250 * 2 * 3 = 31500. For the axes, 40 * 150 = 6000 and,
    // backing up, 40 * 100 = 4000.
    const struct {
        int button; // -1: none
        bool run;
        int ticCount, x, y;
        int32_t speed;
    } cases[] = {
        {CB_SIDELEFT,  false, 2, 0,   0,   10500},
        {CB_SIDELEFT,  true,  2, 0,   0,   21000},
        {CB_SIDERIGHT, true,  3, 0,   0,   31500},
        {CB_STRAFE,    false, 1, 40,  0,   6000 },
        {CB_STRAFE,    false, 1, -40, 0,   6000 },
        {-1,           false, 1, 0,   -40, 6000 },
        {-1,           false, 1, 0,   40,  4000 },
        {-1,           true,  1, 0,   40,  4000 }, // running is in the input already
    };
    for (auto c : cases) {
        LoadRoom();
        buttonstate.fill(0);
        // The value -1 must not be used as an index into buttonstate.
        if (c.button >= 0)
            buttonstate[c.button] = 1;
        buttonstate[CB_RUN] = c.run;
        tics = static_cast<uint32_t>(c.ticCount);
        controlx = c.x;
        controly = c.y;
        ControlMovement(player);
        EXPECT_EQ(thrustspeed, c.speed) << c.button << " " << c.x << "," << c.y;
    }
}

TEST_F(PlayerMovement, SideStepsAndBackingUpTurnTheAngleThroughNorth) {
    // Each control moves the player due east (angle 0) or one degree south of it (359).
    const struct {
        int angle;
        int button; // -1: back up
        bool southOfEast;
    } cases[] = {
        {270, CB_SIDELEFT,  false},
        {269, CB_SIDELEFT,  true },
        {90,  CB_SIDERIGHT, false},
        {89,  CB_SIDERIGHT, true },
        {180, -1,           false},
        {179, -1,           true },
    };
    for (auto c : cases) {
        LoadRoom();
        player->angledeg = static_cast<int16_t>(c.angle);
        buttonstate.fill(0);
        controly = 0;
        if (c.button < 0)
            controly = 50;
        else
            buttonstate[c.button] = 1;
        fixed x = player->posx, y = player->posy;
        ControlMovement(player);
        EXPECT_GT(player->posx, x) << c.angle;
        // At 359 degrees a small southward part must show up as a larger y, while at 0 the y must
        // not change at all. The next check rules out a drift to the north in both cases.
        EXPECT_EQ(player->posy > y, c.southOfEast) << c.angle;
        EXPECT_GE(player->posy, y) << c.angle;
    }
}

TEST_F(PlayerMovement, LivingActorsBlockAndCorpsesDoNot) {
    LoadRoom();
    objstruct* other = GetNewActor();
    other->posx = player->posx + 0x18000;
    other->posy = player->posy;
    other->flagset = OF_TARGETABLE;
    // The actor's centre lies at 0x38000 + 0x18000 = 0x50000, which is column 5 of row 3.
    actorat[5][3] = actorcell::Actor(other);

    fixed x = player->posx;
    Thrust(0, 0x9000); // would end 0xF000 from its centre
    EXPECT_EQ(player->posx, x);

    // Replaces the targetable flag, so that the very same move now goes through.
    other->flagset = OF_PASSABLE;
    Thrust(0, 0x9000);
    EXPECT_EQ(player->posx, x + 0x9000);
}

TEST_F(PlayerMovement, TheEdgeOfTheMapIsSolid) {
    LoadFloor({
        "###",
        "..>",
        "###",
    });
    // The start is the centre of column 2, the last one, so a step of 0x9000 would leave the map.
    fixed x = player->posx;
    Thrust(0, 0x9000); // east of column 2 lies the outside
    EXPECT_EQ(player->posx, x);
}

TEST_F(PlayerMovement, FollowsAPushWallUpToItsTrailingFace) {
    LoadFloor({
        "###",
        "#.#",
        "#.#",
        "#P#",
        "#^#",
        "###",
    });
    // The push wall in row 3 starts north, away from the player in row 4, and 64 tics bring it
    // half a tile along.
    PushWall(1, 3, CARD_NORTH);
    tics = 64;
    MovePWalls();
    ASSERT_EQ(pwallpos, 32);
    // The wall's trailing face lies (63 - 32) / 64 of a tile into row 3.
    fixed face = (3 << 16) + (31 << 10);
    // Asks for 0x10000 in all, more than there is room for. From y = 0x48000 five steps reach
    // 0x3E000, and the sixth would put the front edge beyond the face at 0x37C00.
    for (int i = 0; i < 8; ++i)
        Thrust(90, 0x2000);
    EXPECT_GT(player->posy - 0x5800, face);
    // One more step would have touched the face, so the player has followed the wall as closely as
    // its step allows.
    EXPECT_LE(player->posy - 0x5800 - 0x2000, face);
}

TEST_F(PlayerMovement, TheExitTileBeginsTheEndWalk) {
    LoadFloor({
        "#####",
        "#>X.#",
        "#####",
    });
    // A whole tile east puts the player on the exit tile in column 2.
    Thrust(0, 0x10000);
    EXPECT_TRUE(gamestate.inending);

    // Ten tics turn the player by up to 30 degrees towards 270 from either side: 300 comes down to
    // 270 and 200 goes up to 230.
    tics = 10;
    player->angledeg = 300;
    VictorySpin();
    EXPECT_EQ(player->angledeg, 270);
    player->angledeg = 200;
    VictorySpin();
    EXPECT_EQ(player->angledeg, 230);
    for (int i = 0; i < 100; ++i)
        VictorySpin();
    // The walk runs north past the top of the map, where y is negative, and ends at this fixed
    // point. The hundred calls are enough to show that it does not overshoot.
    EXPECT_EQ(player->posy, (1 << 16) - 0x53000);
}

class MovementSounds : public sound_test::LastSoundTest {
protected:
    void SetUp() override {
        LastSoundTest::SetUp();
        demoplayback = false;
        LoadFloor({"###", "#>#", "###"});
        EffectsOn();
    }
};

TEST_F(MovementSounds, ABumpIntoAWallDoesNotCutAnotherSoundShort) {
    constexpr soundnames other = 20;
    // The other sound must already be playing when the player hits the wall, and the check follows
    // at once, before it could end.
    SD_PlaySound(other);
    Thrust(0, 0x8000); // into the wall to the east
    EXPECT_EQ(SD_SoundPlaying(), other);
}

} // namespace
