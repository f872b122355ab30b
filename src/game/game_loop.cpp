/*
 * Runs a game to its end: sets a floor up, plays it, and lets playstate choose between the next
 * floor, another try after a death, or the closing screens. gamestate carries the score, lives and
 * floor from one turn to the next, while startgame and loadedgame tell that a game was begun or
 * loaded during play and the loop has to start over.
 */
#include "game/game_loop.h"

#include <SDL.h>

#include "base/build_settings.h"
#include "base/settings.h"
#include "engine/data/audio.h"
#include "engine/input/ack.h"
#include "engine/input/dissolve.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "game/play_loop.h"
#include "shell/menus/control_panel.h"
#include "shell/screens/high_scores.h"
#include "shell/screens/intermission.h"
#include "shell/screens/victory.h"
#include "sound/digitized.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "view/frame.h"
#include "world/actors/actor.h"
#include "world/actors/movement.h"
#include "world/hud/palette_flashes.h"
#include "world/hud/play_screen.h"
#include "world/hud/status_bar.h"
#include "world/level/floor_music.h"
#include "world/level/level_setup.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/bonus.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

constexpr int HIDDENFLOOR = 20; // second edition: where the goal item leads
constexpr int DEATHTURN = 2;    // degrees per tic while the view turns to the killer
constexpr int GOALPAUSEMS = 2142;

// First edition: the floor each episode goes on at after its secret floor.
constexpr int32_t ElevatorBackTo[6] = {1, 1, 7, 3, 5, 3};

// The view turns to the killer, the shorter way; a killer straight behind turns it clockwise.
int DeathTarget() {
    if (killerobj)
        return AngleTo(player, killerobj);
    // Without a killer the view turns about: 270 + 180 = 450 becomes 90.
    int target = player->angledeg + 180;
    return target >= 360 ? target - 360 : target;
}

void TurnToKiller() {
    int target = DeathTarget();
    // From 350 to 20 degrees the difference of -330 becomes 30 anticlockwise against 330
    // clockwise, so the view turns by +1 through 30. At 4 tics a frame the steps are 8, 8, 8 and a
    // cut 6, ending exactly on 20.
    int anticlockwise = target - player->angledeg;
    if (anticlockwise < 0)
        anticlockwise += 360;
    int direction = anticlockwise < 360 - anticlockwise ? 1 : -1;
    int left = direction > 0 ? anticlockwise : 360 - anticlockwise;

    do {
        int step = DEATHTURN * static_cast<int>(tics);
        if (step > left)
            step = left;
        left -= step;
        int angle = player->angledeg + direction * step;
        if (angle >= 360)
            angle -= 360;
        if (angle < 0)
            angle += 360;
        player->angledeg = static_cast<int16_t>(angle);
        ThreeDRefresh();
        CalcTics();
    } while (left > 0);
}

void ResetAfterDeath() {
    gamestate.healthpct = 100;
    gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = WPN_SIDEARM;
    gamestate.ammocount = 8;
    gamestate.keybits = 0;
    pwallstate = pwallpos = 0;
    gamestate.attackstep = gamestate.attacktics = gamestate.weaponpose = 0;
    // At the full-screen size the view covers the status bar's place, so these would be drawn over
    // the view.
    if (viewsize != FULLSCREENVIEW) {
        DrawKeys();
        DrawWeapon();
        DrawAmmo();
        DrawHealth();
        DrawFace();
        DrawLives();
    }
}

void FollowTheGoalItem() {
    while (drunvaldflag) {
        SD_StopSound();
        SD_PlaySound(SND_DRUNVALD);
        if (DigiMode != SDSMODE_OFF)
            SDL_Delay(GOALPAUSEMS);
        else
            SD_WaitSoundDone();
        SD_StopDigitized();
        gamestate.floornum = HIDDENFLOOR;
        // Banks the score so far, so that a death on the hidden floor does not take it back.
        gamestate.startscore = gamestate.curscore;
        SetupGameLevel();
        StartMusic();
        player->posx = drunvaldx;
        player->posy = drunvaldy;
        player->angledeg = drunvaldangle;
        drunvaldflag = false;
        Thrust(0, 0);
        PlayLoop();
    }
}

// The game is over, won or lost: the high scores, and the main menu offers them again in place
// of ending the game.
void EndGame() {
    SD_StopDigitized();
    CheckHighScore(gamestate.curscore, static_cast<uint16_t>(gamestate.floornum + 1));
    EnableViewScoresMenuItem();
}

void DrawFullPlayScreenIfHidden() {
    if (viewsize == FULLSCREENVIEW)
        DrawPlayScreen();
}

} // namespace

int NextFloor(int floor, int episode, int32_t ended) {
    bool secret = ended == PS_SECRET;
    if constexpr (isFirstEdition) {
        // Tested before the kind of exit, so the secret floor is left for the table's floor either
        // way: episode 2 goes on at 7. The episode must be 0 to 5 here.
        if (floor == 9)
            return ElevatorBackTo[episode];
        return secret ? 9 : floor + 1;
    } else {
        // Floors 3 and 11 lead to the secret floors 18 and 19, which return to 4 and 12, the
        // floors that would have followed; a secret exit elsewhere repeats its own floor.
        if (secret)
            return floor == 3 ? 18 : floor == 11 ? 19 : floor;
        return floor == 18 ? 4 : floor == 19 ? 12 : floor + 1;
    }
}

void Died() {
    if (screenfaded) {
        ThreeDRefresh();
        VL_FadeIn(0, 255, gamepal, 30);
    }
    gamestate.curweapon = WPN_NONE;
    SD_PlaySound(SND_PLAYERDEATH);
    TurnToKiller();

    // With two pages a flip can leave an older frame in the hidden one; showing the buffer once
    // more puts the last view there too.
    if (usedoublebuffering)
        VH_UpdateScreen();
    FinishPaletteShifts();
    // Painted into the buffer only; the screen keeps the last view until FizzleFade brings the
    // colour over.
    VL_BarScaledCoord(viewscreenx, viewscreeny, viewwidth, viewheight, 4);
    IN_ClearKeysDown();
    FizzleFade(screenBuffer, viewscreenx, viewscreeny, viewwidth, viewheight, 70, false);
    IN_UserInput(100);
    SD_WaitSoundDone();
    SD_StopDigitized();

    // 0 is the last life still to be played, so the game is over only at -1, which GameLoop tests
    // for as well.
    --gamestate.livesleft;
    if (gamestate.livesleft < 0)
        return;
    ResetAfterDeath();
}

void GameLoop() {
    bool died;
restart:
    died = false;
    SD_StopDigitized();
    fontcolor = 0;
    backcolor = 15;
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    DrawPlayScreen();

    for (;;) {
        // A floor tried again starts from the score it was entered with; a loaded game keeps its
        // own.
        if (!loadedgame)
            gamestate.curscore = gamestate.startscore;
        if (!(died && viewsize == FULLSCREENVIEW))
            DrawScore();
        // Cleared before play, so that a flag set after PlayLoop means a new game asked for
        // meanwhile.
        startgame = false;
        if (!loadedgame)
            SetupGameLevel();
        if constexpr (isSecondEdition) {
            if (gamestate.floornum == HIDDENFLOOR) {
                gamestate.keybits |= 1;
                DrawKeys();
            }
        }

        ingame = true;
        if (loadedgame) {
            ContinueMusic(lastgamemusicoffset);
            // Cleared only now, since the tests above still needed it; from here on a set flag
            // means a game loaded during play.
            loadedgame = false;
        } else {
            StartMusic();
        }
        if (died)
            fizzlein = true;
        else
            PreloadGraphics();

        DrawLevel();
        PlayLoop();
        if constexpr (isSecondEdition)
            FollowTheGoalItem();

        StopMusic();
        ingame = false;
        if (startgame || loadedgame)
            goto restart;

        switch (playstate) {
        case PS_COMPLETED:
        case PS_SECRET:
            DrawFullPlayScreenIfHidden();
            gamestate.keybits = 0;
            DrawKeys();
            VL_FadeOut(0, 255, 0, 0, 0, 30);
            SD_StopDigitized();
            LevelCompleted();
            DrawFullPlayScreenIfHidden();
            // Taken after LevelCompleted, so that any points it adds count towards the next
            // floor's starting score.
            gamestate.startscore = gamestate.curscore;
            gamestate.floornum = static_cast<int16_t>(
                NextFloor(gamestate.floornum, gamestate.episodenum, playstate));
            died = false;
            break;

        case PS_DIED:
            Died();
            if (gamestate.livesleft >= 0) {
                died = true;
                break;
            }
            VL_FadeOut(0, 255, 0, 0, 0, 30);
            // A height of 480 at scale 2 leaves 480 - 400 = 80 rows outside the scaled picture;
            // filling the whole screen covers them too.
            if (screenHeight % 200 != 0)
                VL_BarScaledCoord(0, 0, static_cast<int>(screenWidth),
                                  static_cast<int>(screenHeight), 0);
            EndGame();
            return;

        case PS_WON:
            DrawFullPlayScreenIfHidden();
            if constexpr (isFirstEdition)
                VL_FadeOut(0, 255, 0, 0, 0, 30);
            else
                VL_FadeOut(0, 255, 0, 17, 17, 300);
            SD_StopDigitized();
            Victory();
            EndGame();
            return;

        default: // aborted without a loaded game: the floor is set up again
            DrawFullPlayScreenIfHidden();
            SD_StopDigitized();
            died = false;
            break;
        }
    }
}
