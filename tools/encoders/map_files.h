// Writes the two map files: the map header file (the RLEW marker and where each map's header
// lies) and the map file (each map's planes, RLEW-coded and then copy-compressed, and its header).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr int MAP_FILE_MAP_COUNT = 60;
inline constexpr int MAP_FILE_SIDE = 64;
inline constexpr int MAP_FILE_PLANE_WORDS = MAP_FILE_SIDE * MAP_FILE_SIDE;
inline constexpr uint16_t MAP_FILE_DEFAULT_RLEW_TAG = 0xABCD;

struct MapSource {
    std::string name; // at most 15 characters are kept
    // Two or three planes of 4096 words each, the word of column x and row y at y * 64 + x.
    std::vector<std::vector<uint16_t>> planes;
};

struct MapFiles {
    std::vector<uint8_t> header; // the map header file
    std::vector<uint8_t> maps;   // the map file
};

// One compressed plane as the map file holds it: the expanded size, then the copy-compressed
// RLEW size and RLEW words.
std::vector<uint8_t> CompressMapPlane(std::span<const uint16_t> plane, uint16_t rlewtag);

// Map n of the files is entry n of `maps` (up to 60); an empty entry is a map that does not exist.
MapFiles BuildMapFiles(std::span<const std::optional<MapSource>> maps,
                       uint16_t rlewtag = MAP_FILE_DEFAULT_RLEW_TAG);
