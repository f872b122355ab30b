/*
 * Slides one wall from tile to tile as tics pass. PushWall checks the wall and the tile ahead,
 * claims that tile and fills the shared pwall variables; MovePWalls advances them until the wall
 * has gone its full way or is blocked. During the move both the tile being left and the one ahead
 * hold TM_PUSHWALL in tilemap, and the tile where the wall ends gets its own code back.
 */
#include "world/level/push_wall.h"

#include "sound/sound.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

uint16_t pwallstate;
uint16_t pwallpos;
uint16_t pwallx;
uint16_t pwally;
uint8_t pwalldir;
uint8_t pwalltile;

namespace {

// Putting the wall code in actorat as well fills the tile ahead before the wall gets there.
void Claim(int x, int y, uint8_t wall) {
    actorat[x][y] = actorcell::Code(wall);
    tilemap[x][y] = TM_PUSHWALL;
}

bool PlayerOverlaps(int x, int y) {
    return ((player->posx - PLAYERSIZE) >> TILESHIFT) <= x &&
           x <= ((player->posx + PLAYERSIZE) >> TILESHIFT) &&
           ((player->posy - PLAYERSIZE) >> TILESHIFT) <= y &&
           y <= ((player->posy + PLAYERSIZE) >> TILESHIFT);
}

// Needs no change to actorat, since Claim already put the wall code there.
void StopAt(int x, int y) {
    pwallstate = 0;
    tilemap[x][y] = pwalltile;
}

} // namespace

void PushWall(int checkx, int checky, int dir) {
    if (pwallstate)
        return;
    uint8_t oldtile = tilemap.At(checkx, checky);
    if (oldtile == 0)
        return;

    int nx = checkx + dirs[dir].dx, ny = checky + dirs[dir].dy;
    // A refused push returns before anything is changed or counted, so the same wall can be tried
    // again later.
    if (!actorat.At(nx, ny).IsEmpty()) {
        SD_PlaySound(SND_REFUSED);
        return;
    }
    Claim(nx, ny, oldtile);

    pwalldir = static_cast<uint8_t>(dir);
    pwallx = static_cast<uint16_t>(checkx);
    pwally = static_cast<uint16_t>(checky);
    pwalltile = oldtile;
    tilemap[checkx][checky] = TM_PUSHWALL;

    ++gamestate.secretsgot;
    pwallstate = 1;
    pwallpos = 0;

    SetMapWord(1, checkx, checky, 0); // a wall is pushed once
    SetMapWord(0, pwallx, pwally, MapWord(0, player->cellx, player->celly));

    SD_PlaySound(SND_PUSHWALL);
}

void MovePWalls() {
    if (!pwallstate)
        return;

    // Comparing whole tiles before and after finds the crossing: from 126, 4 tics lead to 130 and
    // the block goes from 0 to 1.
    int oldblock = pwallstate / PWALLTILETICS;
    pwallstate = static_cast<uint16_t>(pwallstate + tics);
    if (pwallstate / PWALLTILETICS != oldblock) {
        const dirstepstruct step = dirs[pwalldir];

        // The wall has crossed a whole tile: the one it left becomes floor of the player's area.
        tilemap[pwallx][pwally] = 0;
        actorat[pwallx][pwally] = actorcell{};
        SetMapWord(0, pwallx, pwally, static_cast<uint16_t>(player->area + MAP0_AREA));

        if (pwallstate >= PWALLMOVETICS) {
            pwallstate = 0;
            tilemap[pwallx + step.dx][pwally + step.dy] = pwalltile;
            return;
        }

        pwallx = static_cast<uint16_t>(pwallx + step.dx);
        pwally = static_cast<uint16_t>(pwally + step.dy);
        int nx = pwallx + step.dx, ny = pwally + step.dy;
        // The wall may stop here after one tile; its next tile must be empty and clear of the
        // player's whole extent, not just of his centre.
        if (!actorat.At(nx, ny).IsEmpty() || PlayerOverlaps(nx, ny)) {
            StopAt(pwallx, pwally);
            return;
        }
        Claim(nx, ny, pwalltile);
    }
    // Two tics make one step, and the mask starts again at each tile: state 130 gives 65, which
    // wraps to 1.
    pwallpos = (pwallstate >> 1) & (PWALLSTEPS - 1);
}
