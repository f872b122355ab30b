// The floors of the set: a generator that lays out a fortress floor as rooms on a lattice, joined
// by doors in a tree, with locked doors, secrets, enemies, items and an elevator, from a plan that
// says what the floor must hold.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct FloorPlan {
    bool firstEdition = true;
    int mapIndex = 0;             // absolute map number; also the seed
    double hardness = 0;          // 0 (the first floor) to 1 (the last)
    int keys = 0;                 // locked doors on the way to the exit: 0, 1 or 2
    bool elevator = true;         // ends at an elevator switch
    bool exitTile = false;        // ends on the exit tile (first edition episode ends)
    bool secretExit = false;      // holds a hidden elevator that leads to the secret floor
    std::vector<uint16_t> bosses; // plane-1 codes placed in the last room
    bool goalItem = false;        // the second edition's goal item beside the last boss
    // The floor the goal item leads to: the item stands on a tile that is open floor there,
    // because the player arrives where the item stood.
    const std::array<uint16_t, 4096>* landing = nullptr;
    uint16_t cornerFlags = 0;   // sky and weather bits of the top-right corner
    bool floorTextures = false; // a third plane with floor and ceiling pages
    int guardsFrom = 0, dogsFrom = 0, officersFrom = 0, ssFrom = 0, mutantsFrom = 0;
    int ghosts = 0;         // first edition: the four ghosts on secret floors
    bool spectres = false;  // second edition
    int theme = 0;          // the family of wall designs
    int tier = 0;           // 0 to 5: how deep into the run the floor lies, for the enemy mix
    bool demoStage = false; // a demo plays here: two guards stand in line beyond the first door
};

// Where a demo's player starts and what waits ahead: the player faces the first door along a
// straight line that runs on through the room beyond, where guards stand with their backs to it.
struct DemoStage {
    bool ready = false;
    int approach = 0;        // tiles from the start to the tile before the door
    int roomDepth = 0;       // open tiles beyond the door along the line
    std::vector<int> foesAt; // tiles beyond the door where the guards stand
};

struct Floor {
    std::array<std::array<uint16_t, 4096>, 3> planes{};
    std::string name;
    DemoStage stage;
};

Floor BuildFloor(const FloorPlan& plan);

// The plans of every map of an edition's set (the first edition's six episodes, 60 maps; the
// second edition's 21), in map order.
std::vector<FloorPlan> FirstEditionPlans();
std::vector<FloorPlan> SecondEditionPlans();
