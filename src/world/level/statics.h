// The things on a floor that never move: decorations, obstacles and pick-up items. The map places
// them at set-up; killed enemies drop more during play.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/build_settings.h"

// The kind of a static object: whether it blocks, and what picking it up does.
enum jx_stat_t : uint8_t {
    ITEM_DECOR,
    ITEM_BLOCKER,
    ITEM_SCRAPS,
    ITEM_HEAL4,
    ITEM_HEAL25,
    ITEM_KEY1,
    ITEM_KEY2,
    ITEM_KEY3,
    ITEM_KEY4,
    ITEM_TREASURE100,
    ITEM_TREASURE500,
    ITEM_TREASURE1000,
    ITEM_TREASURE5000,
    ITEM_AMMO8,
    ITEM_AMMO4, // what a killed enemy drops
    ITEM_AUTOGUN,
    ITEM_RAPIDGUN,
    ITEM_HEAL10,
    ITEM_LIFEUP,
    ITEM_AMMO25,   // second edition
    ITEM_DRUNVALD, // second edition: the goal item
};

// A static's flag bit of its own beside the shared ones (`OF_PICKUP`): carried from the table and
// saved, but nothing acts on it.
inline constexpr uint32_t OF_EXTRA100 = 0x100;

struct statstruct {
    uint8_t cellx;
    uint8_t celly;
    int16_t sprite;   // -1: a free slot
    uint8_t* spotptr; // the object's spotvis cell: drawn only when a ray reached it
    uint32_t flagset; // objflag_t bits
    uint8_t itemkind; // jx_stat_t of a pick-up item
};

inline constexpr int MAXSTATS = 400;
extern std::array<statstruct, MAXSTATS> statobjlist;
extern statstruct* laststatobj; // the first slot after the used part

struct statinfostruct {
    int16_t sprite; // -1 ends the table
    int32_t kind;   // jx_stat_t
    uint32_t extraflags;
};

// The edition's table of the statics a map can place (row r = plane-1 code r + 23), with its end
// mark as the last row.
std::span<const statinfostruct> StatInfo();
inline constexpr int NUMSTATINFO = ByEdition(50, 54); // rows, the end mark included

void InitStaticList();
void SpawnStatic(int tilex, int tiley, int type);
void PlaceItemType(int itemtype, int tilex, int tiley);
