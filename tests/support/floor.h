// Small floors drawn as text, for the world's tests:
//
//     LoadFloor({"#####",
//                "#>|.#",
//                "#####"});
//
// Row r of the drawing is map row y = r, character c is column x = c; every cell beyond the
// drawing is wall. The floor is set up from the drawn planes as a real one is, after a fresh
// game at the given skill.
//
//   #  wall (code 1)             .  floor of area 1        0-9  floor of area n (0 is the secret
//   |  door, rooms east/west     -  door, rooms north/south      exit's code)
//   > ^ < v  the player's start, facing east, north, west, south, on area 1
//   E  elevator switch           P  push wall (wall 3 with the marker) X  exit tile (area 1)
//
// Further characters can be given their plane words.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct FloorCell {
    char symbol;
    uint16_t plane0;
    uint16_t plane1;
};

struct FloorOptions {
    std::vector<FloorCell> extra; // characters beside the standard ones
    int skill = 2;
};

// Fills the planes from the drawing and sets the floor up from them.
void LoadFloor(std::initializer_list<std::string> rows, const FloorOptions& options = {});

// Fills the planes only (walls beyond the drawing), for tests of the set-up itself.
void DrawFloorPlanes(std::initializer_list<std::string> rows, const FloorOptions& options = {});

// The plane-0 code of area n.
constexpr uint16_t AreaCode(int area) {
    return static_cast<uint16_t>(107 + area);
}
