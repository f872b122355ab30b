// Doors, and the areas they join. Every pair of areas keeps a count of the doors between them that
// are not shut; from those counts follows the set of areas the player can reach, which decides who
// is awake, who can hear the player and which door sounds are heard.
#pragma once

#include <array>
#include <cstdint>

#include "world/level/grids.h"

enum doorlock_t : uint8_t {
    LOCK_NONE,
    LOCK_KEY1,
    LOCK_KEY2,
    LOCK_KEY3,
    LOCK_KEY4,
    LOCK_ELEVATOR,
};

enum doormotion_t : int32_t {
    DM_OPEN,
    DM_SHUT,
    DM_OPENING,
    DM_SHUTTING,
};

struct doorobjstruct {
    uint8_t cellx;
    uint8_t celly;
    int8_t isvertical; // 1: the leaf runs north-south, the rooms lie east and west
    uint8_t lockkind;  // doorlock_t
    int32_t motion;    // doormotion_t
    int16_t opentics;  // tics the door has stood fully open
};

inline constexpr int MAXDOORS = 64;
inline constexpr int DOOROPEN = 0xFFFF;

extern std::array<doorobjstruct, MAXDOORS> doorobjlist;
extern doorobjstruct* lastdoorobj;
extern int16_t doornum;
extern std::array<uint16_t, MAXDOORS> doorposition; // 0 shut .. 0xFFFF fully open

extern std::array<std::array<uint8_t, NUMAREAS>, NUMAREAS> areaconnect;
extern std::array<uint8_t, NUMAREAS> areabyplayer;

// Whether the player can reach `area`; an area number outside the tables is never connected.
inline bool AreaConnected(int area) {
    return area >= 0 && area < NUMAREAS && areabyplayer[area] != 0;
}

void InitDoorList();
void SpawnDoor(int tilex, int tiley, signed char vertical, int lock);
void OpenDoor(int door);
void CloseDoor(int door);
void OperateDoor(int door);
void MoveDoors();

void InitAreas();
void ConnectAreas();
