// The enemies a floor's map places: each spawner creates the actor in its first state with its
// speed, flags, kind and hit points, and counts it in the floor's kills.
#pragma once

#include <array>
#include <cstdint>

// The enemy types a map names; also the columns of the hit-point table.
enum enemy_t : int32_t {
    FOE_GUARD,
    FOE_OFFICER,
    FOE_SS,
    FOE_DOG,
    FOE_BOSS,
    FOE_MORVIX,
    FOE_FAKE,
    FOE_VARKUL, // the armoured final boss
    FOE_MUTANT,
    FOE_GHOST1,
    FOE_GHOST2,
    FOE_GHOST3,
    FOE_GHOST4,
    FOE_BRENWYTH,
    FOE_TAZMER,
    FOE_FAT,
    FOE_SPECTRE,
    FOE_ANGEL,
    FOE_KORRIG,
    FOE_UBER,
    FOE_DRAVO,
    FOE_DEATH,
    NUMENEMIES
};

inline constexpr int NUMSKILLS = 4;

// Starting hit points by difficulty, then type.
extern const std::array<std::array<int16_t, NUMENEMIES>, NUMSKILLS> starthitpoints;

// `dir` is a map facing: 0 east, 1 north, 2 west, 3 south.
void SpawnStand(enemy_t which, int tilex, int tiley, int dir);
void SpawnPatrol(enemy_t which, int tilex, int tiley, int dir);
void SpawnDeadGuard(int tilex, int tiley);

// First edition.
void SpawnBoss(int tilex, int tiley);
void SpawnBrenwyth(int tilex, int tiley);
void SpawnMorvixs(int tilex, int tiley);
void SpawnTazmer(int tilex, int tiley);
void SpawnFat(int tilex, int tiley);
void SpawnFakeVarkul(int tilex, int tiley);
void SpawnVarkul(int tilex, int tiley);
void SpawnGhosts(enemy_t which, int tilex, int tiley);

// Second edition.
void SpawnSpectre(int tilex, int tiley);
void SpawnAngel(int tilex, int tiley);
void SpawnKorrig(int tilex, int tiley);
void SpawnUber(int tilex, int tiley);
void SpawnDravo(int tilex, int tiley);
void SpawnDeath(int tilex, int tiley);
