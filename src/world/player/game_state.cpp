#include "world/player/game_state.h"

#include <algorithm>

#include "base/build_settings.h"
#include "engine/video/viewport.h"
#include "sound/sound.h"
#include "world/hud/palette_flashes.h"
#include "world/hud/status_bar.h"
#include "world/play_state.h"

gamestatestruct gamestate;
objstruct* LastAttacker;
objstruct* killerobj;

void NewGame(int difficulty, int episode) {
    gamestate = gamestatestruct{};
    gamestate.skill = static_cast<int16_t>(difficulty);
    gamestate.episodenum = static_cast<int16_t>(episode);
    gamestate.livesleft = 3;
    gamestate.healthpct = 100;
    gamestate.ammocount = 8;
    gamestate.nextlifeat = EXTRAPOINTS;
    gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = WPN_SIDEARM;
    startgame = true;
}

int32_t godmode;

namespace {

constexpr int FULLSCREENVIEW = 21;
constexpr int BIGHIT = 30; // damage above which the second edition shows the big-hit face

} // namespace

void GivePoints(int32_t points) {
    gamestate.curscore += points;
    while (gamestate.curscore >= gamestate.nextlifeat) {
        gamestate.nextlifeat += EXTRAPOINTS;
        GiveExtraMan();
    }
    DrawScore();
}

void GiveExtraMan() {
    if (gamestate.livesleft < 9)
        ++gamestate.livesleft;
    DrawLives();
    SD_PlaySound(SND_EXTRALIFE);
}

void TakeDamage(int points, objstruct* attacker) {
    LastAttacker = attacker;
    if (gamestate.inending)
        return;
    if (gamestate.skill == 0)
        points >>= 2;
    if (!(isSecondEdition && godmode))
        gamestate.healthpct = static_cast<int16_t>(gamestate.healthpct - points);
    if (gamestate.healthpct <= 0) {
        gamestate.healthpct = 0;
        playstate = PS_DIED;
        killerobj = attacker;
    }
    StartDamageFlash(points);
    DrawHealth();
    DrawFace();

    if constexpr (isSecondEdition) {
        if (points > BIGHIT && gamestate.healthpct && !godmode && viewsize != FULLSCREENVIEW) {
            StatusDrawFace(BIGHITFACEPIC);
            facecount = 0;
        }
    }
}

void HealSelf(int points) {
    gamestate.healthpct = static_cast<int16_t>(std::min(gamestate.healthpct + points, 100));
    DrawHealth();
    DrawFace();
}

void GiveAmmo(int ammo) {
    // An empty gun comes back into the hand, unless an attack is running.
    if (!gamestate.ammocount && !gamestate.attackstep) {
        gamestate.curweapon = gamestate.pickedweapon;
        DrawWeapon();
    }
    gamestate.ammocount = static_cast<int16_t>(std::min(gamestate.ammocount + ammo, 99));
    DrawAmmo();
}

void GiveWeapon(int weapon) {
    GiveAmmo(6);
    if (gamestate.topweapon < weapon) {
        gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = weapon;
        DrawWeapon();
    }
}

void GiveKey(int key) {
    gamestate.keybits = static_cast<int16_t>(gamestate.keybits | (1 << key));
    DrawKeys();
}
