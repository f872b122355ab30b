// The codes of the two map planes that the floors are drawn in, and the wall codes the set gives
// its textures to.
#pragma once

#include <cstdint>

// Plane 0.
inline constexpr uint16_t MAP0_DOOR = 90;    // + 2 x lock, + 1 for a horizontal door
inline constexpr uint16_t MAP0_LURK = 106;   // an enemy lurking here wakes only by sight
inline constexpr uint16_t MAP0_AREA_0 = 107; // area n is 107 + n; area 0 marks the secret exit
inline constexpr int LOCK_NONE = 0, LOCK_KEY1 = 1, LOCK_KEY2 = 2, LOCK_ELEVATOR = 5;

// Plane 1.
inline constexpr uint16_t MAP1_START = 19;  // + facing: north, east, south, west
inline constexpr uint16_t MAP1_STATIC = 23; // + row of the statics table
inline constexpr uint16_t MAP1_ARROW = 90;  // + heading, 0 east counter-clockwise to 7
inline constexpr uint16_t MAP1_PUSHWALL = 98;
inline constexpr uint16_t MAP1_EXIT = 99;
inline constexpr uint16_t MAP1_SPECTRE = 106, MAP1_ANGEL = 107;
inline constexpr uint16_t MAP1_DEADGUARD = 124, MAP1_KORRIG = 125;
inline constexpr uint16_t MAP1_UBER = 142, MAP1_DRAVO = 143;
inline constexpr uint16_t MAP1_FAKE = 160, MAP1_DEATH = 161;
inline constexpr uint16_t MAP1_VARKUL = 178, MAP1_FAT = 179;
inline constexpr uint16_t MAP1_MORVIX = 196, MAP1_BRENWYTH = 197;
inline constexpr uint16_t MAP1_BOSS = 214, MAP1_TAZMER = 215;
inline constexpr uint16_t MAP1_GHOST = 224; // four ghosts, 224 to 227

// The enemies that stand or patrol, with the codes of their first tier; a standing enemy faces
// by code - base (east, north, west, south), a patrol starts at base + 4 (+ 2 for the mutant tier
// rows, which hold stand and patrol within 8 codes as well).
struct FoeCodes {
    uint16_t stand, patrol, tierStep;
};
inline constexpr FoeCodes GUARD{108, 112, 36}, OFFICER{116, 120, 36}, SS{126, 130, 36},
    DOG{134, 138, 36}, MUTANT{216, 220, 18};

// Rows of the statics table that the floors place by role.
inline constexpr int ROW_KEY1 = 20, ROW_KEY2 = 21, ROW_HEAL10 = 24, ROW_HEAL25 = 25, ROW_HEAL4 = 6,
                     ROW_AMMO8 = 26, ROW_AUTOGUN = 27, ROW_RAPIDGUN = 28, ROW_TREASURE = 29,
                     ROW_LIFEUP = 33, ROW_AMMO25 = 49, ROW_GOAL = 51;

// Wall codes: the set's wall designs, two pages each. 21 and 22 are the elevator switch before and
// after use; 56 to 63 hold the floor and ceiling patterns and are never walls.
inline constexpr int WALL_SWITCH = 21, WALL_SWITCH_USED = 22;
inline constexpr int FIRST_FLAT_CODE = 56;
