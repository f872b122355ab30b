/*
 * Brings an episode to its end, which is reached when one of these routines sets playstate to
 * PS_WON. A boss's death passes through A_StartDeathCam twice, and gamestate.inending tells the
 * passes apart: the first sets up the camera and sends the boss back into its death, the second
 * wins. The victory runner is spawned at the player's position, walks tile by tile in T_BraskRun,
 * then changes to its jump state. A_Victory wins at once, without a replay.
 */
#include "world/actors/finales.h"

#include "base/settings.h"
#include "base/trig.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/lumps.h"
#include "engine/input/ack.h"
#include "engine/input/dissolve.h"
#include "engine/video/big_letters.h"
#include "engine/video/drawing.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "world/actors/actor_sounds.h"
#include "world/actors/kind_rules.h"
#include "world/actors/movement.h"
#include "world/actors/state_tables.h"
#include "world/hud/palette_flashes.h"
#include "world/hud/play_screen.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

#include <SDL.h>

namespace {

constexpr Uint32 DEATHCAM_PAUSE_MS = 800;
constexpr int STATUSBAR_HEIGHT = 40; // in 320 x 200 units
constexpr int FADE_FRAMES = 70;
constexpr uint32_t REPLAY_WAIT_TICS = 300;

constexpr fixed REPLAY_START_DISTANCE = 0x14000;
constexpr fixed REPLAY_DISTANCE_STEP = 0x1000;
// Past this the line from the boss has left the floor whatever its angle.
constexpr fixed REPLAY_MAX_DISTANCE = MAPSIZE * 2 * TILEGLOBAL;

// The kinds listed here are those whose death rule records the kill spot. A kind added here needs
// that flag too, or the camera would start from an old or unset position.
struct ReplayRule {
    Editions editions;
    objkind_t kind;
    const statestruct* replay; // leads into the first death state
};

// clang-format off
constexpr ReplayRule replayRules[] = {
    // editions        kind           replay state
    {Editions::First,  KIND_MORVIX,   &s_morvixdeathcam},
    {Editions::First,  KIND_VARKUL,   &s_varkuldeathcam},
    {Editions::First,  KIND_TAZMER,   &s_tazmerdeathcam},
    {Editions::First,  KIND_FAT,      &s_fatdeathcam},
};
// clang-format on
constexpr auto replayByKind = IndexByKind(replayRules);

// Looks at every tile the player's box touches at this point. Only cells that hold a code block
// it; actors, the boss among them, do not.
bool PlayerFitsAt(fixed x, fixed y) {
    for (int ty = (y - PLAYERSIZE) >> TILESHIFT; ty <= (y + PLAYERSIZE) >> TILESHIFT; ++ty)
        for (int tx = (x - PLAYERSIZE) >> TILESHIFT; tx <= (x + PLAYERSIZE) >> TILESHIFT; ++tx)
            if (actorat.At(tx, ty).HasCode())
                return false;
    return true;
}

void FadeViewToBorder() {
    // Outside the full-screen view the status bar is left alone: at a scale of 2 on a screen 400
    // high, 80 rows stay and 320 are faded.
    int height = static_cast<int>(screenHeight);
    if (viewsize != FULLSCREENVIEW)
        height -= STATUSBAR_HEIGHT * static_cast<int>(scaleFactor);
    VL_BarScaledCoord(0, 0, static_cast<int>(screenWidth), height, bordercol);
    FizzleFade(screenBuffer, 0, 0, screenWidth, static_cast<unsigned>(height), FADE_FRAMES, false);
}

void ShowReplayMessage() {
    CacheLump(PIC_FIRSTINTERMISSION, PIC_LASTINTERMISSION); // the big letters among them
    Write(0, 7, "Let's see that again!");
    VH_UpdateScreen();
    // With two buffers one update fills only one of them; the second puts the same picture in the
    // other.
    if (usedoublebuffering)
        VH_UpdateScreen();
    IN_UserInput(REPLAY_WAIT_TICS);
}

} // namespace

// With all its pointers null, this state has no routine to move the player and no successor, so
// the camera stays where it was put.
statestruct s_deathcam = {VM_SINGLE, 0, 0, nullptr, nullptr, nullptr};

// The camera backs off a sixteenth of a tile at a time. A line that leaves the floor before the
// box is clear leaves the camera where the player stood.
void PlaceReplayCamera(const objstruct* boss) {
    // The player has to stand at the kill spot before AngleTo measures the direction from him to
    // the boss.
    player->posx = gamestate.bosskillx;
    player->posy = gamestate.bosskilly;
    int angle = AngleTo(player, boss);
    player->angledeg = static_cast<int16_t>(angle);
    for (fixed distance = REPLAY_START_DISTANCE; distance < REPLAY_MAX_DISTANCE;
         distance += REPLAY_DISTANCE_STEP) {
        // The camera goes back from the boss against the direction of view. With the boss due east
        // the angle is 0, so the first try is 1.25 tiles west of it in the same row. The sine is
        // added because y grows southward.
        fixed x = boss->posx - FixedMul(distance, costable[angle]);
        fixed y = boss->posy + FixedMul(distance, sintable[angle]);
        if (PlayerFitsAt(x, y)) {
            player->posx = x;
            player->posy = y;
            break;
        }
    }
    // These values are all derived from the position, so they are renewed after the loop, whether
    // or not a clear place was found.
    plux = static_cast<uint16_t>(player->posx >> 8);
    pluy = static_cast<uint16_t>(player->posy >> 8);
    player->cellx = static_cast<uint16_t>(player->posx >> TILESHIFT);
    player->celly = static_cast<uint16_t>(player->posy >> TILESHIFT);
}

namespace {

constexpr fixed RUNNER_SPEED = 2048;
constexpr fixed RUNNER_JUMP_SPEED = 680;

} // namespace

void A_StartDeathCam(objstruct* boss) {
    FinishPaletteShifts();
    SDL_Delay(DEATHCAM_PAUSE_MS);
    // The second pass: the replayed death has reached its last state again, so no further replay
    // is started.
    if (gamestate.inending) {
        playstate = PS_WON;
        return;
    }
    if (usedoublebuffering)
        VH_UpdateScreen();
    gamestate.inending = true;
    FadeViewToBorder();
    ShowReplayMessage();
    NewState(player, &s_deathcam);
    PlaceReplayCamera(boss);
    DrawPlayBorder();
    fizzlein = true;
    // Switched from an exit routine, the boss goes on at once to the state after the replay's,
    // its first death state, so the whole death plays again, cry included.
    if (const ReplayRule* rule = RuleFor(replayByKind, boss->kind))
        NewState(boss, rule->replay);
}

void SpawnBraskVictory() {
    // The cell is one south of the player's, but the position is set to the player's own below.
    // The runner thus starts where the player is, and its first snap puts it at the centre of the
    // southern tile.
    SpawnNewObj(player->cellx, player->celly + 1u, &s_braskrun1);
    newobj->kind = KIND_BRASK;
    newobj->heading = HD_NORTH;
    newobj->aux1 = RUNNER_TILES;
    newobj->posx = player->posx;
    newobj->posy = player->posy;
}

void T_BraskRun(objstruct* runner) {
    // At 2048 units a tic a tile of 0x10000 takes 32 tics.
    int32_t move = RUNNER_SPEED * static_cast<int32_t>(tics);
    while (move) {
        if (move < runner->stepleft) {
            MoveObj(runner, move);
            return;
        }
        SnapToTileCentre(runner);
        // Must be saved first, because SelectPathDir sets stepleft to a new full tile.
        int32_t reached = runner->stepleft;
        SelectPathDir(runner);
        // Counting from 6, the sixth centre brings this to 0 and starts the jump; what is left of
        // this frame's move is dropped.
        if (--runner->aux1 == 0) {
            NewState(runner, &s_braskjump1);
            return;
        }
        move -= reached;
    }
}

void T_BraskJump(objstruct* runner) {
    MoveObj(runner, RUNNER_JUMP_SPEED * static_cast<int32_t>(tics));
}

void T_BraskYell(objstruct* runner) {
    PlaySoundAtActor(SND_BRASKYELL, runner);
}

void T_BraskDone(objstruct*) {
    playstate = PS_WON;
}

void A_Victory(objstruct*) {
    playstate = PS_WON;
}
