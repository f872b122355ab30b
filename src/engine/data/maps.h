// The map files: every map's header is read at start-up; a floor's planes are expanded into
// `mapsegs` on request, where the world reads and edits them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/build_settings.h"

inline constexpr int MAPCOUNT = 60;
inline constexpr int MAPSIZE = 64; // every map is 64 x 64 tiles
inline constexpr int MAPAREA = MAPSIZE * MAPSIZE;
inline constexpr int MAXPLANES = 3; // planes a map header describes
// Walls and areas, objects, and (with textured floors) floor and ceiling textures.
inline constexpr int PLANECOUNT = withFloorCeilingTextures ? 3 : 2;

// A map's header as the map file holds it.
struct MapHeader {
    std::array<int32_t, MAXPLANES> planeoffset{};
    std::array<uint16_t, MAXPLANES> planesize{};
    uint16_t mapwidth = 0;
    uint16_t mapheight = 0;
    std::array<char, 16> mapname{};
};
inline constexpr int MAPHEADERSIZE = 38;

// Plane p of the cached map, the word of column x and row y at y * MAPSIZE + x.
using MapPlane = std::array<uint16_t, MAPAREA>;
extern std::array<MapPlane, PLANECOUNT> mapsegs;

// Each map's header, or nothing where the files hold no such map.
extern std::array<std::optional<MapHeader>, MAPCOUNT> mapheaderseg;
extern uint16_t RLEWtag;
// The map cached last, -1 before the first.
extern int32_t mapon;

// Reads the map header file and every map header and opens the map file for good.
void CAL_SetupMapFile();
// Closes the map file.
void CAL_ShutdownMapFile();

// Expands the planes of map `mapnum` into `mapsegs`. A map the files lack, or a plane that does not
// expand, ends the program with a message.
void CA_CacheMap(int mapnum);

// One compressed plane as stored (expanded size, then the copy-compressed words) expanded into a
// whole plane, or nothing when the data is damaged.
std::optional<MapPlane> ExpandMapPlane(std::span<const uint8_t> stored, uint16_t rlewtag);
