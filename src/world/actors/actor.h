// Actors: the player, enemies, projectiles, smoke and the victory runner. Each is one record of a
// fixed pool of 150; the live ones form a doubly linked list that starts with the player, and each
// walks a chain of constant states that name its sprite, its timing and its routines.
#pragma once

#include "base/fixed.h"

#include <array>
#include <cstdint>

struct objstruct;

// A state routine: run every update while in the state (frame routine) or once when the state's
// time runs out (exit routine).
using statefunc = void (*)(objstruct* actor);

// How the renderer picks the sprite of a state.
enum viewmode_t : uint8_t {
    VM_SINGLE = 0,   // the sprite as it stands
    VM_EIGHTWAY = 1, // the first of eight views, chosen by the angle to the viewer
    VM_PAIN = 2,     // chosen like the eight views, but always the first
};

// One state of an actor's chain. The state tables are fixed data, except that a few bosses'
// death states have their duration set when the boss is placed.
struct statestruct {
    viewmode_t viewmode;
    int16_t sprite;   // 0 = nothing drawn
    int16_t duration; // tics; 0 = lasts until a routine changes the state
    statefunc frameproc;
    statefunc exitproc;
    const statestruct* nextstate; // null = the actor is removed when the state runs out
};

// Bits of an actor's flagset (static objects use the same values).
enum objflag_t : uint32_t {
    OF_TARGETABLE = 0x01,   // can be shot; blocks walkers; cleared on death
    OF_PICKUP = 0x02,       // a spectre whose kill points are still due
    OF_UNMAPPED = 0x04,     // never entered into actorat
    OF_ONSCREEN = 0x08,     // drawn in the last frame
    OF_HOSTILE = 0x10,      // has noticed the player and fights
    OF_FIRSTCONTACT = 0x20, // may turn straight back once in its first dodge
    OF_LURKING = 0x40,      // wakes by sight only, not by noise
    OF_PASSABLE = 0x80,     // a corpse: enters actorat only into an empty cell
};

enum objkind_t : int32_t {
    KIND_NONE = 0,
    KIND_PLAYER = 1,
    KIND_INERT = 2, // corpse decoration, smoke: no behaviour of its own
    KIND_GUARD = 3,
    KIND_OFFICER = 4,
    KIND_SS = 5,
    KIND_DOG = 6,
    KIND_BOSS = 7,
    KIND_MORVIX = 8,
    KIND_FAKE = 9,
    KIND_MECHA = 10,
    KIND_MUTANT = 11,
    KIND_NEEDLE = 12,
    KIND_FIRE = 13,
    KIND_BRASK = 14,
    KIND_GHOST = 15,
    KIND_VARKUL = 16,
    KIND_BRENWYTH = 17,
    KIND_TAZMER = 18,
    KIND_FAT = 19,
    KIND_ROCKET = 20,
    KIND_SPECTRE = 21,
    KIND_ANGEL = 22,
    KIND_KORRIG = 23,
    KIND_UBER = 24,
    KIND_DRAVO = 25,
    KIND_DEATH = 26,
    KIND_HROCKET = 27,
    KIND_SPARK = 28,
};

// Directions of movement, counter-clockwise from east, then none.
enum heading_t : int32_t {
    HD_EAST = 0,
    HD_NORTHEAST = 1,
    HD_NORTH = 2,
    HD_NORTHWEST = 3,
    HD_WEST = 4,
    HD_SOUTHWEST = 5,
    HD_SOUTH = 6,
    HD_SOUTHEAST = 7,
    HD_NONE = 8,
};

inline constexpr std::array<heading_t, 9> opposite = {HD_WEST,      HD_SOUTHWEST, HD_SOUTH,
                                                      HD_SOUTHEAST, HD_EAST,      HD_NORTHEAST,
                                                      HD_NORTH,     HD_NORTHWEST, HD_NONE};

// The angle of each heading in degrees; the renderer picks an eight-way view with it.
inline constexpr std::array<int16_t, 9> dirangle = {0, 45, 90, 135, 180, 225, 270, 315, 360};

// The tile step of each heading (y grows southward); none for HD_NONE.
struct tilestep {
    int dx;
    int dy;
};
inline constexpr std::array<tilestep, 9> headingstep = {
    {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 0}}
};

// Combines a horizontal and a vertical heading, in either order, into a diagonal; any other pair
// gives HD_NONE.
inline constexpr std::array<std::array<heading_t, 9>, 9> diagonal = [] {
    std::array<std::array<heading_t, 9>, 9> table{};
    for (auto& row : table)
        row.fill(HD_NONE);
    auto both = [&](heading_t a, heading_t b, heading_t d) { table[a][b] = table[b][a] = d; };
    both(HD_EAST, HD_NORTH, HD_NORTHEAST);
    both(HD_NORTH, HD_WEST, HD_NORTHWEST);
    both(HD_WEST, HD_SOUTH, HD_SOUTHWEST);
    both(HD_SOUTH, HD_EAST, HD_SOUTHEAST);
    return table;
}();

// One actor. The fields keep the widths of the saved-game record, which writes them one by one in
// this order.
struct objstruct {
    int32_t awake;    // 0 = runs only while its area is connected to the player's
    int16_t ticsleft; // 0 = the state has no duration
    objkind_t kind;
    const statestruct* curstate; // a routine that sets it to null asks for removal
    uint32_t flagset;            // objflag_t bits
    int32_t stepleft; // distance to the centre of the tile walked into; -(n+1) = waits for door n
    heading_t heading;
    fixed posx;
    fixed posy;
    uint16_t cellx; // the tile it belongs to (while walking: the one it walks into)
    uint16_t celly;
    uint8_t area;        // 0..36; 255 on a tile without an area code
    int16_t projx;       // written by the renderer
    uint16_t projheight; // written by the renderer; 0 = not drawn
    fixed depth;         // written by the renderer: the distance the player's weapons use
    fixed lateral;       // written by the renderer
    int16_t angledeg;    // the player's view angle; a projectile's flight direction
    int16_t lifepoints;
    fixed pace;         // movement per tic
    int16_t aux1;       // tiles left in the victory run; the angel's launch count
    int16_t aux2;       // tics before reacting to a noticed player
    int16_t outofsight; // 1 = the last line-of-sight test to the player failed
    objstruct* nextobj;
    objstruct* prevobj; // in a free record: the next free record
};

inline constexpr int MAXACTORS = 150;

extern std::array<objstruct, MAXACTORS> objlist;
extern objstruct* player;      // always record 0
extern objstruct* newobj;      // the record most recently taken from the free list
extern objstruct* lastobj;     // tail of the live list
extern objstruct* objfreelist; // null = the pool is exhausted
extern int32_t objcount;       // live actors, the player included

// Empties the pool and makes record 0, cleared, the whole live list. Level set-up calls it before
// anything is spawned.
void InitActorList();

// Takes a cleared record from the free list and appends it to the live list (also as newobj).
// Ends the program when the pool is exhausted.
objstruct* GetNewActor();

// As GetNewActor, but gives null with the pool exhausted, for what may simply not appear (a puff
// of smoke, a projectile).
objstruct* TryGetNewActor();

// Unlinks an actor and frees its record. Its nextobj is kept, so a pass over the list that stands
// on it goes on with the actor that followed. The player cannot be removed.
void RemoveObj(objstruct* actor);

// A new actor in `state` at the centre of the tile, entered into actorat; a state with a duration
// starts at a random point of it.
void SpawnNewObj(unsigned tilex, unsigned tiley, const statestruct* state);

// Switches state without running any routine.
void NewState(objstruct* actor, const statestruct* state);

// One frame of one actor: its timer, its exit and frame routines, and its actorat entry.
void DoActor(objstruct* actor);

// The player's two states, defined beside the player's routines that they run.
extern statestruct s_player;
extern statestruct s_attack;
// Where the boss replay parks the player, defined beside the replay: nothing of the player runs or
// is drawn.
extern statestruct s_deathcam;
