// Where the blocks of a saved game lie in its slot file (the slot's 32-byte name first), and the
// checksum over them, for the tests and the fuzzer that read a file at its offsets or change its
// bytes and still want it to pass the checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/build_settings.h"

namespace saved_game_file {

inline constexpr size_t GAMESTATE = 32;
inline constexpr size_t RATIOS = 103;
inline constexpr size_t RATIO_BYTES = 16;
inline constexpr size_t TILES = ByEdition<size_t>(231, 423);
inline constexpr size_t ACTORCODES = ByEdition<size_t>(4327, 4519);
inline constexpr size_t AREACONNECT = ByEdition<size_t>(12519, 12711);
inline constexpr size_t AREABYPLAYER = ByEdition<size_t>(13888, 14080);
inline constexpr size_t ACTORS = ByEdition<size_t>(13925, 14117);
inline constexpr size_t ACTOR_BYTES = 73;

// From the static count, which follows the end of the actors.
inline constexpr size_t STATICS = 2;
inline constexpr size_t STATIC_BYTES = 13;
inline constexpr size_t DOORPOSITIONS = 5202;
inline constexpr size_t DOORS = 5330;
inline constexpr size_t DOOR_BYTES = 10;
inline constexpr size_t PWALLSTATE = 5970;
inline constexpr size_t PWALLTILE = 5972;
inline constexpr size_t PWALLX = 5973;
inline constexpr size_t PWALLY = 5975;
inline constexpr size_t PWALLDIR = 5977;
inline constexpr size_t PWALLPOS = 5978;
inline constexpr size_t CHECKSUM = 5980;
inline constexpr size_t MUSIC = 5984;
inline constexpr size_t END = 5988;

// Where the static count lies: after the player's record, the other actors' and the end record,
// whose first four bytes are -1. Nothing when the file ends before it.
std::optional<size_t> StaticCountAt(std::span<const uint8_t> file);

// Stores the checksum that the guarded blocks give; false when the file is too short to hold it.
bool SealChecksum(std::vector<uint8_t>& file);

uint16_t Get16(std::span<const uint8_t> file, size_t at);
int32_t Get32(std::span<const uint8_t> file, size_t at);
void Put16(std::vector<uint8_t>& file, size_t at, uint16_t value);
void Put32(std::vector<uint8_t>& file, size_t at, int32_t value);

} // namespace saved_game_file
