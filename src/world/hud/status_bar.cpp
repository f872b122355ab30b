#include "world/hud/status_bar.h"

#include <cstdio>
#include <cstring>

#include "base/random.h"
#include "base/settings.h"
#include "engine/data/graphics_chunks.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "sound/sound.h"
#include "world/actors/actor.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

int32_t facecount;
int32_t facetimes;

namespace {

// Latched pictures of the status bar.
constexpr unsigned BLANKDIGITPIC = PIC_NUMBERBLANK;
constexpr unsigned DIGIT0PIC = PIC_FIRSTDIGIT;
constexpr unsigned WEAPON0PIC = PIC_FIRSTWEAPON;
constexpr unsigned NOKEYPIC = PIC_NOKEY;
constexpr unsigned KEY1PIC = PIC_GOLDKEY;
constexpr unsigned KEY2PIC = PIC_SILVERKEY;
constexpr unsigned FACE1APIC = PIC_FIRSTFACE; // health row 0, pose 0
constexpr unsigned DEADFACEPIC = PIC_DEADFACE;
constexpr unsigned NEEDLEFACEPIC = 132; // first edition
constexpr unsigned GODFACE1PIC = 142;   // second edition

// Where each field lies: (x in cells, y in lines) and its width in digit cells.
struct Field {
    unsigned x, y, width;
};
constexpr Field floorField = {2, 16, 2};
constexpr Field scoreField = {6, 16, 6};
constexpr Field livesField = {14, 16, 1};
constexpr Field healthField = {21, 16, 3};
constexpr Field ammoField = {27, 16, 2};
constexpr unsigned FACEX = 17, FACEY = 4;
constexpr unsigned KEYX = 30, KEY1Y = 4, KEY2Y = 20;
constexpr unsigned WEAPONX = 32, WEAPONY = 8;

// The fields are hidden while the view covers the whole screen during play.
bool Hidden() {
    return viewsize == FULLSCREENVIEW && ingame;
}

// A latched picture at status-bar position (x in 8-pixel cells, y in lines from the bar's top).
void StatusDrawPic(unsigned x, unsigned y, unsigned picnum) {
    int offset = static_cast<int>((screenWidth - scaleFactor * 320) >> 4);
    LatchDrawPicScaledCoord(static_cast<unsigned>(offset) + x * scaleFactor,
                            screenHeight - (40 - y) * scaleFactor, static_cast<int>(picnum));
}

// A right-aligned number in digit cells; one with more digits than cells loses its leading ones.
void LatchNumber(unsigned x, unsigned y, unsigned width, int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(number));
    unsigned length = static_cast<unsigned>(std::strlen(text));
    for (; length < width; --width)
        StatusDrawPic(x++, y, BLANKDIGITPIC);
    for (unsigned i = length - width; i < length; ++i)
        StatusDrawPic(x++, y, DIGIT0PIC + static_cast<unsigned>(text[i] - '0'));
}

void DrawNumberField(const Field& field, int32_t number) {
    if (!Hidden())
        LatchNumber(field.x, field.y, field.width, number);
}

} // namespace

void StatusDrawFace(unsigned picnum) {
    StatusDrawPic(FACEX, FACEY, picnum);
}

void DrawFace() {
    if (Hidden())
        return;
    if (SD_SoundPlaying() == SND_GETRAPIDGUN) {
        StatusDrawFace(GRINFACEPIC);
    } else if (gamestate.healthpct) {
        if (isSecondEdition && godmode)
            StatusDrawFace(GODFACE1PIC + static_cast<unsigned>(gamestate.facepose));
        else
            StatusDrawFace(FACE1APIC + 3 * static_cast<unsigned>((100 - gamestate.healthpct) / 16) +
                           static_cast<unsigned>(gamestate.facepose));
    } else if (isFirstEdition && LastAttacker && LastAttacker->kind == KIND_NEEDLE) {
        StatusDrawFace(NEEDLEFACEPIC);
    } else {
        StatusDrawFace(DEADFACEPIC);
    }
}

void DrawHealth() {
    DrawNumberField(healthField, gamestate.healthpct);
}

void DrawLives() {
    DrawNumberField(livesField, gamestate.livesleft);
}

void DrawLevel() {
    // The second edition's last hidden floor is shown as the first one.
    int32_t shown = isSecondEdition && gamestate.floornum == 20 ? 18 : gamestate.floornum + 1;
    DrawNumberField(floorField, shown);
}

void DrawAmmo() {
    DrawNumberField(ammoField, gamestate.ammocount);
}

void DrawKeys() {
    if (Hidden())
        return;
    StatusDrawPic(KEYX, KEY1Y, gamestate.keybits & 1 ? KEY1PIC : NOKEYPIC);
    StatusDrawPic(KEYX, KEY2Y, gamestate.keybits & 2 ? KEY2PIC : NOKEYPIC);
}

void DrawWeapon() {
    if (Hidden())
        return;
    StatusDrawPic(WEAPONX, WEAPONY, WEAPON0PIC + static_cast<unsigned>(gamestate.curweapon));
}

void DrawScore() {
    DrawNumberField(scoreField, gamestate.curscore);
}

void UpdateFace() {
    if (demoplayback) {
        // Playback does not ask the sound service; recorded demos count face updates instead.
        if (facetimes > 0) {
            --facetimes;
            return;
        }
    } else if (SD_SoundPlaying() == SND_GETRAPIDGUN) {
        return;
    }

    facecount += static_cast<int32_t>(tics);
    if (US_RndT() < facecount) {
        int pose = US_RndT() >> 6;
        gamestate.facepose = static_cast<int16_t>(pose == 3 ? 1 : pose);
        facecount = 0;
        DrawFace();
    }
}
