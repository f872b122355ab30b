// The running game's record (difficulty, floor, score, lives, health, ammunition, keys, weapons,
// the attack in progress and the floor's tallies), and the operations that change the player's
// state and redraw the matching field of the status bar.
#pragma once

#include <cstdint>

struct objstruct;

enum weapon_t : int32_t {
    WPN_NONE = -1,
    WPN_KNIFE = 0,
    WPN_SIDEARM = 1,
    WPN_AUTOGUN = 2,
    WPN_RAPIDGUN = 3,
};

struct gamestatestruct {
    int16_t skill; // 0..3; 0 quarters the damage the player takes
    int16_t floornum;
    int32_t startscore; // the score when the floor was entered
    int32_t curscore;
    int32_t nextlifeat;
    int16_t livesleft; // below 0: the game is over
    int16_t healthpct;
    int16_t ammocount;
    int16_t keybits; // bit n: key n + 1
    int32_t topweapon;
    int32_t curweapon;
    int32_t pickedweapon; // taken up again when ammunition returns
    int16_t facepose;
    int16_t attackstep; // 0 when no attack runs
    int16_t attacktics;
    int16_t weaponpose;
    int16_t episodenum;
    int16_t secretsgot;
    int16_t treasuregot;
    int16_t killsgot;
    int16_t secretsmax;
    int16_t treasuremax;
    int16_t killsmax;
    int32_t floortics;
    int32_t bosskillx; // where the player stood when a final boss died
    int32_t bosskilly;
    bool inending; // the episode end has begun
};

// The record's fields in the order a saved game stores them (71 bytes).
template <class IO> void Fields(IO& io, gamestatestruct& g) {
    io(g.skill), io(g.floornum), io(g.startscore), io(g.curscore), io(g.nextlifeat);
    io(g.livesleft), io(g.healthpct), io(g.ammocount), io(g.keybits);
    io(g.topweapon), io(g.curweapon), io(g.pickedweapon);
    io(g.facepose), io(g.attackstep), io(g.attacktics), io(g.weaponpose), io(g.episodenum);
    io(g.secretsgot), io(g.treasuregot), io(g.killsgot);
    io(g.secretsmax), io(g.treasuremax), io(g.killsmax);
    io(g.floortics), io(g.bosskillx), io(g.bosskilly);
    io.template AsStored<uint8_t>(g.inending);
}
inline constexpr int GAMESTATE_BYTES = 71;

// The maps of an episode: the map of a floor is its number plus ten for each episode before it (the
// second edition plays episode 0 throughout).
inline constexpr int MAPSPEREPISODE = 10;
constexpr int MapOfFloor(const gamestatestruct& g) {
    return g.floornum + MAPSPEREPISODE * g.episodenum;
}

extern gamestatestruct gamestate;

extern objstruct* LastAttacker; // the last actor that hurt the player
extern objstruct* killerobj;    // the actor that killed the player

// Second edition: the player takes no damage (a hidden chord toggles it).
extern int32_t godmode;

inline constexpr int EXTRAPOINTS = 40000;
// Where the score stops: beyond any game played, and low enough that the next extra life's mark
// above it still fits the score's type.
inline constexpr int32_t MOST_SCORE = 999'999'999;

void NewGame(int difficulty, int episode);

// Whether the player's fields hold only values that play itself reaches: the status bar draws
// health, ammunition, lives and score as digit pictures and the face by its pose, and the attack
// indexes its table by its step; the next extra life lies above the score on a multiple of
// EXTRAPOINTS, at most one step past MOST_SCORE. A saved game that fails this is refused.
bool PlayerFieldsPlayable(const gamestatestruct& g);

// Adds to the time on the floor; the count stops at its largest value, since a time that wrapped
// negative would name no digit picture in the tally.
void CountFloorTics(int32_t elapsed);

void GivePoints(int32_t points);
void GiveExtraMan();
void TakeDamage(int points, objstruct* attacker);
void HealSelf(int points);
void GiveAmmo(int ammo);
void GiveWeapon(int weapon);
void GiveKey(int key);
