#include "world/player/game_state.h"

#include <algorithm>
#include <limits>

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

constexpr int BIGHIT = 30; // damage above which the second edition shows the big-hit face
constexpr int MAXLIVES = 9;
constexpr int MAXHEALTH = 100;
constexpr int MAXAMMO = 99;
constexpr int LASTFACEPOSE = 2;
constexpr int LASTATTACKSTEP = 3; // an attack has four steps
constexpr int LASTWEAPONPOSE = 4; // the frame of its last step

} // namespace

bool PlayerFieldsPlayable(const gamestatestruct& g) {
    auto within = [](int32_t value, int32_t low, int32_t high) {
        return value >= low && value <= high;
    };
    // Below the next extra life, or the next points would pay out lives for all the gap at once.
    // The mark may lie many steps above the score: a death or a damaged file's penalty sets the
    // score back and leaves the mark.
    bool scoreFits = within(g.startscore, 0, MOST_SCORE) && within(g.curscore, 0, MOST_SCORE) &&
                     g.curscore < g.nextlifeat && g.nextlifeat <= MOST_SCORE + EXTRAPOINTS &&
                     g.nextlifeat % EXTRAPOINTS == 0;
    return scoreFits && within(g.livesleft, 0, MAXLIVES) && within(g.healthpct, 0, MAXHEALTH) &&
           within(g.ammocount, 0, MAXAMMO) && within(g.facepose, 0, LASTFACEPOSE) &&
           within(g.attackstep, 0, LASTATTACKSTEP) && within(g.weaponpose, 0, LASTWEAPONPOSE);
}

void CountFloorTics(int32_t elapsed) {
    gamestate.floortics = static_cast<int32_t>(std::min<int64_t>(
        int64_t{gamestate.floortics} + elapsed, std::numeric_limits<int32_t>::max()));
}

void GivePoints(int32_t points) {
    gamestate.curscore =
        static_cast<int32_t>(std::min<int64_t>(int64_t{gamestate.curscore} + points, MOST_SCORE));
    while (gamestate.curscore >= gamestate.nextlifeat) {
        gamestate.nextlifeat += EXTRAPOINTS;
        GiveExtraMan();
    }
    DrawScore();
}

void GiveExtraMan() {
    if (gamestate.livesleft < MAXLIVES)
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
    gamestate.healthpct = static_cast<int16_t>(std::min(gamestate.healthpct + points, MAXHEALTH));
    DrawHealth();
    DrawFace();
}

void GiveAmmo(int ammo) {
    // An empty gun comes back into the hand, unless an attack is running.
    if (!gamestate.ammocount && !gamestate.attackstep) {
        gamestate.curweapon = gamestate.pickedweapon;
        DrawWeapon();
    }
    gamestate.ammocount = static_cast<int16_t>(std::min(gamestate.ammocount + ammo, MAXAMMO));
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
