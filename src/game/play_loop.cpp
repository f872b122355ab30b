/*
 * Runs a floor one frame at a time: PlayLoop polls the controls, moves the world, draws the view
 * and then looks at the keys, until the play state changes or a new game is asked for. CheckKeys
 * runs after drawing, and each message, pause or menu it opens blocks the loop until it is over.
 * Such a wait takes real time, so the ways back into play restart the frame clock. A panel that
 * faded the screen out leaves the fade-in to PlayLoop, which does it once a fresh frame has been
 * drawn.
 */
#include "game/play_loop.h"

#include <SDL.h>

#include "base/build_settings.h"
#include "base/random.h"
#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/data/graphics.h"
#include "engine/input/ack.h"
#include "engine/input/chords.h"
#include "engine/input/input.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "game/controls_polling.h"
#include "shell/menus/control_panel.h"
#include "shell/menus/message_boxes.h"
#include "shell/screens/intermission.h"
#include "sound/digitized.h"
#include "sound/sound.h"
#include "view/frame.h"
#include "world/actors/actor.h"
#include "world/hud/palette_flashes.h"
#include "world/hud/play_screen.h"
#include "world/hud/status_bar.h"
#include "world/level/doors.h"
#include "world/level/floor_music.h"
#include "world/level/positional_sound.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

// Second edition: standing still this long shows an idle face.
constexpr int32_t IDLEFACETICS = 2100;
constexpr int MESSAGEFONT = FONTCHUNK + 1;
constexpr int EXTRAVBLMS = 8; // the extra delay per frame, in milliseconds per unit

constexpr soundnames godModeOnSound = 43;
constexpr soundnames godModeOffSound = 47;

void RecentreMouse() {
    if (MousePresent && IN_IsInputGrabbed())
        IN_CenterMouse();
}

// Every message, pause and menu of play ends here, so that the time spent in it is not counted as
// play: the next frame would otherwise run the most tics a frame may.
void RestartFrameClock() {
    lasttimecount = static_cast<int32_t>(GetTimeCount());
}

// Clearing the keys before IN_Ack wipes the chord's own presses from the key state ahead of the
// wait for an answer. The message font is held only while the box is drawn.
void ShowChordMessage(const char* text) {
    SD_StopDigitized();
    CA_CacheGrChunk(MESSAGEFONT);
    ClearSplitVWB();
    Message(text);
    UNCACHEGRCHUNK(MESSAGEFONT);
    IN_ClearKeysDown();
    IN_Ack();
    RestartFrameClock();
}

// The message announces the state to come, because the flag is flipped only after the
// acknowledgement: with godmode true the box says OFF and the flag then becomes false.
void ToggleGodMode() {
    WindowH = 160;
    if (godmode) {
        Message("God mode OFF");
        SD_PlaySound(godModeOffSound);
    } else {
        Message("God mode ON");
        SD_PlaySound(godModeOnSound);
    }
    IN_Ack();
    godmode = !godmode;
    DrawPlayBorderSides();
    IN_ClearKeysDown();
    RestartFrameClock();
}

void GiveEverything() {
    CountFloorTics(42000); // ten minutes, which ruins the floor's time bonus
    gamestate.healthpct = 100;
    gamestate.ammocount = 99;
    // Binary 11, one bit for each of the two keys.
    gamestate.keybits = 3;
    gamestate.curscore = 0;
    GiveWeapon(WPN_RAPIDGUN);
    DrawWeapon();
    DrawHealth();
    DrawKeys();
    DrawAmmo();
    DrawScore();
    ShowChordMessage("You now have 100% Health,\n99 Ammo and both Keys!\n\nNote that you have "
                     "basically\neliminated your chances of\ngetting a high score!");
    if (viewsize <= 16)
        DrawPlayBorder();
}

// StopMusic hands back the position at which the tune stopped, and ContinueMusic resumes from
// there. Paused has to be cleared here, or the next CheckKeys would pause again.
void ShowPause() {
    int offset = StopMusic();
    LatchDrawPic(16, 64, PIC_PAUSED);
    VH_UpdateScreen();
    IN_Ack();
    Paused = false;
    ContinueMusic(offset);
    RecentreMouse();
    RestartFrameClock();
}

bool IsQuickKey(ScanCode scan) {
    return scan == sc_F7 || scan == sc_F8 || scan == sc_F9 || scan == sc_F10;
}

bool IsPanelKey(ScanCode scan) {
    return (scan >= sc_F1 && scan <= sc_F6) || scan == sc_Escape;
}

// No fade and no music change here: a quick key may need only a box over the view, and the full
// load and save screens do both for themselves.
void OpenQuickPanel(ScanCode scan) {
    SD_StopDigitized();
    ClearSplitVWB();
    US_ControlPanel(scan);
    DrawPlayBorderSides();
    fontcolor = 0;
    backcolor = 15;
    IN_ClearKeysDown();
    RestartFrameClock();
}

void OpenControlPanel(ScanCode scan) {
    int offset = StopMusic();
    SD_StopDigitized();
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    // The menu button may be down while the last key is something unrelated, so Escape is passed
    // in its place; it selects no single screen and therefore opens the main menu.
    US_ControlPanel(buttonstate[CB_MENU] ? sc_Escape : scan);
    ReturnToGame(offset);
}

// Keeps a button held or a flash running at the end of one floor from carrying over into the next.
void ResetPlayCounters() {
    anglefrac = 0;
    facecount = 0;
    if constexpr (isSecondEdition)
        funnyticount = 0;
    buttonstate.fill(0);
    ClearPaletteShifts();
}

void ShowIdleFace() {
    funnyticount += static_cast<int32_t>(tics);
    // The count must exceed the limit, so 2100 tics exactly is not yet enough. It starts over even
    // in the full-screen view, where no face is drawn.
    if (funnyticount > IDLEFACETICS) {
        funnyticount = 0;
        if (viewsize != FULLSCREENVIEW)
            StatusDrawFace(US_RndT() & 1 ? IDLEFACE2PIC : IDLEFACE1PIC);
        facecount = 0;
    }
}

void CheckKeys() {
    if (screenfaded || demoplayback)
        return;
    // Taken once on entry, because the chord messages below clear the key state; the panel tests
    // then still see the key that was last pressed when this call began.
    ScanCode scan = LastScan;

    if constexpr (isSecondEdition) {
        if (ChordHeld(GOD_MODE_CHORD)) {
            ToggleGodMode();
            return;
        }
    }
    if (ChordHeld(CHEAT_CHORD))
        GiveEverything();
    if (ChordHeld(MESSAGE_CHORD)) {
        ShowChordMessage("Pellamar is also\navailable from Selvane, but\nthen, you already "
                         "know\nthat - right, Cheatmeister?!");
        if (viewsize <= 17)
            DrawPlayBorder();
    }

    if (buttonstate[CB_PAUSE])
        Paused = true;
    if (Paused) {
        ShowPause();
        return;
    }
    if (IsQuickKey(scan)) {
        OpenQuickPanel(scan);
        return;
    }
    if (IsPanelKey(scan) || buttonstate[CB_MENU])
        OpenControlPanel(scan);
}

} // namespace

// The doors and the push wall move first, so the actors act against this frame's positions. The
// list starts at the player, who therefore acts before the others, and the flashes come last.
void MoveTheWorld() {
    madenoise = false;
    MoveDoors();
    MovePWalls();
    // An actor removed in its own turn still holds the link to the one after it.
    for (objstruct* ob = player; ob; ob = ob->nextobj)
        DoActor(ob);
    UpdatePaletteShifts();
}

void PlayLoop() {
    playstate = PS_PLAYING;
    RestartFrameClock();
    ResetPlayCounters();
    RecentreMouse();
    if (demoplayback)
        IN_StartAck(); // only presses from now on end the demo

    for (;;) {
        PollControls();
        MoveTheWorld();
        ThreeDRefresh();
        if constexpr (isSecondEdition)
            ShowIdleFace();
        CountFloorTics(static_cast<int32_t>(tics));
        UpdateSoundLoc();
        // Done after the refresh, so that a finished frame is what fades in, and before CheckKeys,
        // which ignores the keys while the screen is faded.
        if (screenfaded)
            VL_FadeIn(0, 255, gamepal, 30);
        CheckKeys();
        // A setting of 2, for example, adds 2 * 8 = 16 milliseconds to each frame.
        if (extravbls)
            SDL_Delay(static_cast<Uint32>(extravbls * EXTRAVBLMS));
        if (demoplayback && IN_CheckAck()) {
            IN_ClearKeysDown();
            playstate = PS_ABORTED;
            break;
        }
        // Tested at the end of the pass, so the frame in which play ends is still drawn and its
        // tics are counted.
        if (playstate != PS_PLAYING || startgame)
            break;
    }

    // After a death the palette is left as it is: the death sequence takes over.
    if (playstate != PS_DIED)
        FinishPaletteShifts();
}
