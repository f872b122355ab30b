/*
 * Builds a playable floor from the cached map planes. SetupGameLevel checks the floor number,
 * caches the map and calls BuildFloorFromPlanes, which fills the grids from plane 0, then places
 * doors, then spawns whatever plane 1 lists. The passes share the planes and grids and change them
 * as they go, so their order matters: corner words are replaced before the grids are filled, and
 * lurk spots are resolved last.
 */
#include "world/level/level_setup.h"

#include <span>

#include "base/build_settings.h"
#include "base/quit.h"
#include "base/random.h"
#include "engine/data/audio.h"
#include "engine/data/maps.h"
#include "sound/sound.h"
#include "world/actors/actor.h"
#include "world/actors/spawning.h"
#include "world/hud/status_bar.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

// Plane-0 codes.
constexpr int MAP0_LASTCOPIED = 106; // codes up to this one are copied into both grids
constexpr int MAP0_DOORFIRST = 90, MAP0_DOORLAST = 101;
constexpr int MAP0_LURK = 106;

// Plane-1 codes.
constexpr int MAP1_STARTFIRST = 19, MAP1_STARTLAST = 22;
constexpr int MAP1_STATICFIRST = 23;
constexpr int MAP1_STATICLAST = ByEdition(72, 74);
constexpr int MAP1_PUSHWALL = 98;
constexpr int MAP1_TIERSTEP = 36;   // a soldier placed only at the higher skills
constexpr int MAP1_MUTANTSTEP = 18; // the same for mutants

constexpr int MAPCOUNT_EDITION = ByEdition(60, 21);

// The soldiers: a base code, then four facings of standing ones and four of patrolling ones.
struct SoldierRow {
    int standCode;
    int patrolCode;
    enemy_t which;
};
constexpr SoldierRow soldierRows[] = {
  // standing patrolling  type
    {108, 112, FOE_GUARD  },
    {116, 120, FOE_OFFICER},
    {126, 130, FOE_SS     },
    {134, 138, FOE_DOG    },
    {216, 220, FOE_MUTANT },
};

// The code a higher-skill tier stands for, or the code itself; 0 when the skill is too low.
int UntieredCode(int code) {
    // Each tier yields -1 when the code is outside its range, so 0 can mean "in range, but the
    // skill is too low". The ranges do not overlap, so at most one answers. Code 148 becomes 148 -
    // 36 = 112, a patrolling guard, at skill 2 and 0 at skill 1; code 184 needs skill 3 and
    // becomes 184 - 72 = 112 too.
    int skill = gamestate.skill;
    auto tier = [&](int first, int last, int step, int minskill) {
        return code >= first && code <= last ? (skill >= minskill ? code - step : 0) : -1;
    };
    for (int c : {tier(144, 159, MAP1_TIERSTEP, 2), tier(162, 177, MAP1_TIERSTEP, 2),
                  tier(180, 195, 2 * MAP1_TIERSTEP, 3), tier(198, 213, 2 * MAP1_TIERSTEP, 3),
                  tier(234, 241, MAP1_MUTANTSTEP, 2), tier(252, 259, 2 * MAP1_MUTANTSTEP, 3)})
        if (c >= 0)
            return c;
    return code;
}

// The offset from the row's base code is the facing, 0 to 3: code 118 is a standing officer with
// facing 2. False lets the caller try the single characters.
bool SpawnSoldier(int code, int x, int y) {
    for (const SoldierRow& row : soldierRows) {
        if (code >= row.standCode && code < row.standCode + 4) {
            SpawnStand(row.which, x, y, code - row.standCode);
            return true;
        }
        if (code >= row.patrolCode && code < row.patrolCode + 4) {
            SpawnPatrol(row.which, x, y, code - row.patrolCode);
            return true;
        }
    }
    return false;
}

// The characters with a code of their own, by edition. The dead guard is in both.
struct CharacterRow {
    int code;
    void (*spawn)(int tilex, int tiley);
};
// The ghost's kind is a template argument so that each instance fits the two-argument spawn
// pointer of CharacterRow.
template <enemy_t ghost> void SpawnGhost(int tilex, int tiley) {
    SpawnGhosts(ghost, tilex, tiley);
}
constexpr CharacterRow firstEditionCharacters[] = {
    {124, SpawnDeadGuard        },
    {160, SpawnFakeVarkul       },
    {178, SpawnVarkul           },
    {179, SpawnFat              },
    {196, SpawnMorvixs          },
    {197, SpawnBrenwyth         },
    {214, SpawnBoss             },
    {215, SpawnTazmer           },
    {224, SpawnGhost<FOE_GHOST1>},
    {225, SpawnGhost<FOE_GHOST2>},
    {226, SpawnGhost<FOE_GHOST3>},
    {227, SpawnGhost<FOE_GHOST4>},
};
constexpr CharacterRow secondEditionCharacters[] = {
    {106, SpawnSpectre  },
    {107, SpawnAngel    },
    {124, SpawnDeadGuard},
    {125, SpawnKorrig   },
    {142, SpawnUber     },
    {143, SpawnDravo    },
    {161, SpawnDeath    },
};

// A code found in no row spawns nothing and raises no error.
void SpawnCharacter(int code, int x, int y) {
    std::span<const CharacterRow> rows;
    if constexpr (isFirstEdition)
        rows = firstEditionCharacters;
    else
        rows = secondEditionCharacters;
    for (const CharacterRow& row : rows) {
        if (row.code == code) {
            row.spawn(x, y);
            return;
        }
    }
}

bool playerPlaced;

void SpawnObject(int code, int x, int y) {
    if (code >= MAP1_STARTFIRST && code <= MAP1_STARTLAST) {
        SpawnPlayer(x, y, code - MAP1_STARTFIRST);
        playerPlaced = true;
    } else if (code >= MAP1_STATICFIRST && code <= MAP1_STATICLAST) {
        SpawnStatic(x, y, code - MAP1_STATICFIRST);
    } else if (code == MAP1_PUSHWALL) {
        // Loading skips ResetFloorTallies, so counting here would add this floor's push walls to a
        // total that was never cleared.
        if (!loadedgame)
            ++gamestate.secretsmax;
    } else {
        // 0 covers both an empty cell and an enemy above the current skill; neither spawns.
        int untiered = UntieredCode(code);
        if (untiered && !SpawnSoldier(untiered, x, y))
            SpawnCharacter(untiered, x, y);
    }
}

void ResetFloorTallies() {
    facetimes = 0;
    pwallstate = pwallpos = 0;
    gamestate.secretsgot = gamestate.treasuregot = gamestate.killsgot = 0;
    gamestate.secretsmax = gamestate.treasuremax = gamestate.killsmax = 0;
    gamestate.floortics = 0;
    LastAttacker = killerobj = nullptr;
}

// The corner words carry the map's flags; each corner then shows its inner neighbour.
void ReadCornerFlags() {
    constexpr int last = MAPSIZE - 1;
    // All four are read before any is replaced. Left in place, a flag word would pass for a tile:
    // MF_RAIN alone is 16, which FillGrids would copy as a wall code.
    ffDataTopLeft = MapWord(0, 0, 0);
    ffDataTopRight = MapWord(0, last, 0);
    ffDataBottomRight = MapWord(0, last, last);
    ffDataBottomLeft = MapWord(0, 0, last);
    SetMapWord(0, 0, 0, MapWord(0, 1, 0));
    SetMapWord(0, last, 0, MapWord(0, last, 1));
    SetMapWord(0, last, last, MapWord(0, last - 1, last));
    SetMapWord(0, 0, last, MapWord(0, 0, last - 1));
}

void FillGrids() {
    tilemap.Fill(0);
    actorat.Fill(actorcell{});
    for (int y = 0; y < MAPSIZE; ++y) {
        for (int x = 0; x < MAPSIZE; ++x) {
            uint16_t code = MapWord(0, x, y);
            // Area codes start at 107 and leave both grids empty, which makes floor open. Door and
            // lurk codes are copied too, and stay only until SpawnDoor and ResolveLurkSpots
            // replace them.
            if (code <= MAP0_LASTCOPIED) {
                tilemap[x][y] = static_cast<uint8_t>(code);
                actorat[x][y] = actorcell::Code(static_cast<uint8_t>(code));
            }
        }
    }
}

void SpawnDoors() {
    for (int y = 0; y < MAPSIZE; ++y) {
        for (int x = 0; x < MAPSIZE; ++x) {
            int code = MapWord(0, x, y);
            // Codes come in pairs, one pair per lock, the even one vertical: 92 and 93 both give
            // (code - 90) / 2 = 1, LOCK_KEY1, and 92 is the vertical door.
            if (code >= MAP0_DOORFIRST && code <= MAP0_DOORLAST)
                SpawnDoor(x, y, (code & 1) == 0, (code - MAP0_DOORFIRST) / 2);
        }
    }
}

void SpawnObjects() {
    playerPlaced = false;
    for (int y = 0; y < MAPSIZE; ++y)
        for (int x = 0; x < MAPSIZE; ++x)
            SpawnObject(MapWord(1, x, y), x, y);
}

// A lurk spot takes the area of its first neighbour (west, south, north, east) that has one;
// neighbours beyond the grid are not looked at. With none it keeps its code, which names no area.
void ResolveLurkSpots() {
    for (int y = 0; y < MAPSIZE; ++y) {
        for (int x = 0; x < MAPSIZE; ++x) {
            if (MapWord(0, x, y) != MAP0_LURK)
                continue;
            tilemap[x][y] = 0;
            // Spawning has already run, so the cell may hold an actor by now; only the leftover
            // code is cleared.
            if (actorat[x][y].Is(MAP0_LURK))
                actorat[x][y] = actorcell{};
            const int neighbours[4][2] = {
                {x - 1, y    },
                {x,     y + 1},
                {x,     y - 1},
                {x + 1, y    }
            };
            // The scan runs east along each row, then south, so a west or north neighbour that was
            // itself a lurk spot may already have an area to pass on.
            for (const auto& n : neighbours) {
                uint16_t word = MapWord(0, n[0], n[1]);
                if (word > MAP0_LURK) {
                    SetMapWord(0, x, y, word);
                    break;
                }
            }
        }
    }
}

} // namespace

void BuildFloorFromPlanes() {
    ReadCornerFlags();
    FillGrids();
    InitActorList();
    InitDoorList();
    InitStaticList();
    // Doors need the filled grids, because SpawnDoor marks jambs only on wall cells, and the
    // emptied door list, because it numbers doors from doornum.
    SpawnDoors();
    SpawnObjects();
    if (!playerPlaced)
        Quit("Map %d has no player start!", static_cast<int>(mapon));
    ResolveLurkSpots();
}

void SetupGameLevel() {
    if (!loadedgame)
        ResetFloorTallies();
    US_InitRndT(!demoplayback);

    int map = MapOfFloor(gamestate);
    if (gamestate.floornum < 0 || map < 0 || map >= MAPCOUNT_EDITION)
        Quit("There is no floor %d in episode %d!", gamestate.floornum + 1,
             gamestate.episodenum + 1);
    CA_CacheMap(map);
    // Done before the build, whose message about a missing player start prints mapon.
    mapon -= MAPSPEREPISODE * gamestate.episodenum;

    BuildFloorFromPlanes();
    CA_LoadAllSounds(SoundMode);
}
