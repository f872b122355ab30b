/*
 * Turns the frame's control input into the player's heading, position, cell and area.
 * ControlMovement resolves the buttons and axes into pairs of angle and speed, and hands each to
 * Thrust, which makes a fixed-point step of it. ClipMove then tries that step through TryMove and
 * keeps the whole of it, one axis of it or nothing. Thrust refreshes the cell and area afterwards
 * and starts the ending on the exit tile, from where VictorySpin moves the player instead. The
 * thrusts of one frame run one after another, each from where the last one ended.
 */
#include "world/player/player_movement.h"

#include <cstdlib>

#include "base/build_settings.h"
#include "base/trig.h"
#include "sound/sound.h"
#include "world/actors/actor.h"
#include "world/actors/finales.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"

int32_t thrustspeed;
int16_t anglefrac;
uint16_t plux;
uint16_t pluy;
int32_t funnyticount;

namespace {

constexpr fixed MINACTORDIST = 0x10000;
constexpr int32_t MAXTHRUST = 0xAFFF; // the farthest one move may go
constexpr int MAP1_EXIT = 99;
constexpr int ANGLESCALE = 20; // turning input per degree

// A whole-degree angle moved by `by` degrees and brought back into 0..359.
int Turned(int angle, int by) {
    // One correction is enough for sums from -360 to 719: 350 turned by 90 gives 440, then 80.
    angle += by;
    if (angle >= 360)
        angle -= 360;
    if (angle < 0)
        angle += 360;
    return angle;
}

// The multiply that recorded demos were made with: truncating, with a full unit read as 0xFFFF.
// Demos replay to the same tic only with it.
int32_t DemoMul(int32_t a, fixed b) {
    // The sign is set aside so that the shift truncates toward zero both ways. A speed of 5250
    // along a full unit gives 5250 * 0xFFFF >> 16 = 5249, one less than an exact multiply.
    bool negative = (a < 0) != (b < 0);
    int64_t ua = std::llabs(static_cast<int64_t>(a));
    int64_t ub =
        (b == TILEGLOBAL || b == -TILEGLOBAL) ? 0xFFFF : std::llabs(static_cast<int64_t>(b));
    int32_t magnitude = static_cast<int32_t>((ua * ub) >> 16);
    return negative ? -magnitude : magnitude;
}

// Whether the player's box reaches the trailing face of the push wall in the tile it leaves.
bool TouchesPushWall() {
    const objstruct* ob = player;
    // pwallpos counts 64ths of a tile, so a shift by 10 makes it fixed point: 16 becomes 0x4000, a
    // quarter tile. North and west count down the map, so there the trailing face is measured from
    // the far side of the tile.
    fixed lead = static_cast<fixed>(pwallpos) << 10;
    fixed trail = static_cast<fixed>(63 - pwallpos) << 10;
    switch (pwalldir) {
    case CARD_NORTH:
        return ob->posy - PLAYERSIZE <= (pwally << TILESHIFT) + trail;
    case CARD_EAST:
        return ob->posx + PLAYERSIZE >= (pwallx << TILESHIFT) + lead;
    case CARD_SOUTH:
        return ob->posy + PLAYERSIZE >= (pwally << TILESHIFT) + lead;
    default:
        return ob->posx - PLAYERSIZE <= (pwallx << TILESHIFT) + trail;
    }
}

bool WallBlocks(int x, int y) {
    if (!actorat.At(x, y).HasCode())
        return false;
    // Only the tile the moving wall is leaving is partly open; a TM_PUSHWALL tile elsewhere blocks
    // as a whole. InsideMap has to come before the tilemap index.
    if (pwallstate && InsideMap(x, y) && tilemap[x][y] == TM_PUSHWALL && x == pwallx && y == pwally)
        return TouchesPushWall();
    return true;
}

bool TryMove(objstruct* ob) {
    // The box is 0xB000 wide, less than a tile, so it covers one or two tiles on each axis. In the
    // middle of a tile it spans 0x2800 to 0xD800 and touches just that one.
    int xl = (ob->posx - PLAYERSIZE) >> TILESHIFT;
    int xh = (ob->posx + PLAYERSIZE) >> TILESHIFT;
    int yl = (ob->posy - PLAYERSIZE) >> TILESHIFT;
    int yh = (ob->posy + PLAYERSIZE) >> TILESHIFT;

    for (int y = yl; y <= yh; ++y)
        for (int x = xl; x <= xh; ++x)
            if (WallBlocks(x, y))
                return false;

    // Actors block by distance, and one in a neighbouring cell can be within MINACTORDIST, so the
    // search grows by a tile on each side, short of the map's edge.
    if (yl > 0)
        --yl;
    if (yh < MAPSIZE - 1)
        ++yh;
    if (xl > 0)
        --xl;
    if (xh < MAPSIZE - 1)
        ++xh;

    for (int y = yl; y <= yh; ++y) {
        for (int x = xl; x <= xh; ++x) {
            actorcell cell = actorat.At(x, y);
            if (!cell.HasActor())
                continue;
            const objstruct* other = cell.Actor();
            // The test is a square, not a circle: both axes must be within a tile, and a distance
            // of exactly 0x10000 still blocks.
            if (other != player && (other->flagset & OF_TARGETABLE) &&
                std::abs(ob->posx - other->posx) <= MINACTORDIST &&
                std::abs(ob->posy - other->posy) <= MINACTORDIST)
                return false;
        }
    }
    return true;
}

// TryMove reads the position from the actor, so each attempt is written there first. The x slide
// is tried before the y slide and wins where both are free; if all three fail, the old position is
// put back.
void ClipMove(objstruct* ob, int32_t xmove, int32_t ymove) {
    fixed basex = ob->posx, basey = ob->posy;

    ob->posx = basex + xmove;
    ob->posy = basey + ymove;
    if (TryMove(ob))
        return;

    // The bump waits for silence, so that pushing along a wall does not cut off another sound.
    if (!SD_SoundPlaying())
        SD_PlaySound(SND_WALLBUMP);

    ob->posx = basex + xmove;
    ob->posy = basey;
    if (TryMove(ob))
        return;

    ob->posx = basex;
    ob->posy = basey + ymove;
    if (TryMove(ob))
        return;

    ob->posx = basex;
    ob->posy = basey;
}

void VictoryTile() {
    if constexpr (isFirstEdition)
        SpawnBraskVictory();
    gamestate.inending = true;
}

} // namespace

void SpawnPlayer(int tilex, int tiley, int dir) {
    player->kind = KIND_PLAYER;
    player->awake = 1;
    player->cellx = static_cast<uint16_t>(tilex);
    player->celly = static_cast<uint16_t>(tiley);
    player->posx = (tilex << TILESHIFT) + TILEHALF;
    player->posy = (tiley << TILESHIFT) + TILEHALF;
    player->curstate = &s_player;
    // dir counts clockwise from north while angles count anticlockwise from east: 0 gives 90, 1
    // gives 0, 2 gives -90 and so 270, 3 gives 180.
    int angle = (1 - dir) * 90;
    player->angledeg = static_cast<int16_t>(angle < 0 ? angle + 360 : angle);
    player->flagset = OF_UNMAPPED;
    // A thrust of 0 moves nothing but looks up the player's area, which is thus set before
    // InitAreas runs.
    Thrust(0, 0);
    InitAreas();
}

void ControlMovement(objstruct* ob) {
    thrustspeed = 0;
    int angle = ob->angledeg;
    // The sidestep grows with the length of the frame: running for 8 tics asks for 84000, which
    // Thrust cuts to 0xAFFF.
    int32_t sidestep = static_cast<int32_t>(tics) * (buttonstate[CB_RUN] ? 10500 : 5250);

    if (buttonstate[CB_SIDELEFT])
        Thrust(Turned(angle, 90), sidestep);
    if (buttonstate[CB_SIDERIGHT])
        Thrust(Turned(angle, -90), sidestep);

    if (buttonstate[CB_STRAFE]) {
        if (controlx > 0)
            Thrust(Turned(angle, -90), controlx * 150);
        else if (controlx < 0)
            Thrust(Turned(angle, 90), -controlx * 150);
    } else {
        // The remainder stays in anglefrac, so slow turning is not lost: an input of 50 turns 2
        // degrees and keeps 10, and the next 50 makes 60 and turns 3. Positive input turns right,
        // which lowers the angle.
        anglefrac = static_cast<int16_t>(anglefrac + controlx);
        int degrees = anglefrac / ANGLESCALE;
        anglefrac = static_cast<int16_t>(anglefrac - degrees * ANGLESCALE);
        ob->angledeg = static_cast<int16_t>(Turned(ob->angledeg, -degrees));
    }

    // The angle is read again here, so walking follows the turn just made, while the sidesteps
    // above used the heading from before it.
    if (controly < 0)
        Thrust(ob->angledeg, -controly * 150);
    else if (controly > 0)
        Thrust(Turned(ob->angledeg, 180), controly * 100); // backward is slower
}

void Thrust(int angle, int32_t speed) {
    thrustspeed += speed;
    if constexpr (isSecondEdition) {
        if (speed != 0)
            funnyticount = 0;
    }
    // The limit is one less than the width of the player's box, so the boxes before and after a
    // move still overlap and no wall is jumped over.
    if (speed > MAXTHRUST)
        speed = MAXTHRUST; // only the upper bound: the callers never ask for less than 0

    // Map y grows southward while angles count anticlockwise, hence the negated sine.
    int32_t xmove, ymove;
    if (demoplayback) {
        xmove = DemoMul(speed, costable[angle]);
        ymove = -DemoMul(speed, sintable[angle]);
    } else {
        xmove = FixedMul(speed, costable[angle]);
        ymove = -FixedMul(speed, sintable[angle]);
    }
    ClipMove(player, xmove, ymove);

    player->cellx = static_cast<uint16_t>(player->posx >> TILESHIFT);
    player->celly = static_cast<uint16_t>(player->posy >> TILESHIFT);
    player->area = AreaOfWord(MapWord(0, player->cellx, player->celly));

    if (MapWord(1, player->cellx, player->celly) == MAP1_EXIT)
        VictoryTile();
}

// Turns 3 degrees a tic toward 270 and stops exactly there: 264 after 3 tics would be 273 and is
// set to 270. Smaller angles always count up, so a heading of 0 passes through 90 and 180.
void VictorySpin() {
    objstruct* ob = player;
    int turn = 3 * static_cast<int>(tics);
    if (ob->angledeg > 270) {
        ob->angledeg = static_cast<int16_t>(ob->angledeg - turn);
        if (ob->angledeg < 270)
            ob->angledeg = 270;
    } else if (ob->angledeg < 270) {
        ob->angledeg = static_cast<int16_t>(ob->angledeg + turn);
        if (ob->angledeg > 270)
            ob->angledeg = 270;
    }

    // celly is not updated during the walk, so the target stays put while posy nears it by a
    // sixteenth of a tile per tic.
    fixed target = (static_cast<fixed>(ob->celly) << TILESHIFT) - VICTORY_WALK;
    if (ob->posy > target) {
        fixed next = ob->posy - static_cast<fixed>(tics) * 4096;
        ob->posy = next > target ? next : target;
    }
}
