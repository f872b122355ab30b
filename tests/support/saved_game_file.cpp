/*
 * Finds the part of a slot file whose place depends on the number of actors, and recomputes the
 * checksum over the blocks at fixed places and those behind the actors.
 */
#include "support/saved_game_file.h"

#include "shell/storage/saved_games.h"

namespace saved_game_file {

namespace {

constexpr size_t MAP_CELLS = 64 * 64;

// The checksum carried over `count` blocks of `size` bytes each, from `at` on.
int32_t Blocks(std::span<const uint8_t> file, size_t at, size_t count, size_t size,
               int32_t checksum) {
    for (size_t i = 0; i < count; ++i)
        checksum = DoChecksum(file.subspan(at + i * size, size), checksum);
    return checksum;
}

} // namespace

std::optional<size_t> StaticCountAt(std::span<const uint8_t> file) {
    // Starts behind the player's record. With ACTORS at 13925 and no other actor, the end record
    // is at 13998 and the count at 14071.
    for (size_t at = ACTORS + ACTOR_BYTES; at + ACTOR_BYTES <= file.size(); at += ACTOR_BYTES)
        if (Get32(file, at) == -1)
            return at + ACTOR_BYTES;
    return std::nullopt;
}

bool SealChecksum(std::vector<uint8_t>& file) {
    std::optional<size_t> a = StaticCountAt(file);
    // CHECKSUM + 4 is below END, so this one test covers every read and write that follows.
    if (!a || *a + END > file.size())
        return false;
    int32_t sum = 0;
    sum = Blocks(file, GAMESTATE, 1, RATIOS - GAMESTATE, sum);
    sum = Blocks(file, RATIOS, 1, TILES - RATIOS, sum);
    sum = Blocks(file, TILES, 1, MAP_CELLS, sum);
    sum = Blocks(file, ACTORCODES, MAP_CELLS, 2, sum);
    sum = Blocks(file, *a, 1, 2, sum);
    sum = Blocks(file, *a + STATICS, 400, STATIC_BYTES, sum);
    sum = Blocks(file, *a + DOORPOSITIONS, 1, DOORS - DOORPOSITIONS, sum);
    sum = Blocks(file, *a + DOORS, 1, PWALLSTATE - DOORS, sum);
    // The push wall's tile and direction stay out of the sum, as do the area blocks before the
    // actors.
    for (size_t field : {PWALLSTATE, PWALLX, PWALLY, PWALLPOS})
        sum = Blocks(file, *a + field, 1, 2, sum);
    Put32(file, *a + CHECKSUM, sum);
    return true;
}

uint16_t Get16(std::span<const uint8_t> file, size_t at) {
    return static_cast<uint16_t>(file[at] | file[at + 1] << 8);
}

int32_t Get32(std::span<const uint8_t> file, size_t at) {
    // Joined as unsigned halves, so that bytes FF FF FF FF give -1 without a signed shift.
    return static_cast<int32_t>(static_cast<uint32_t>(Get16(file, at)) |
                                static_cast<uint32_t>(Get16(file, at + 2)) << 16);
}

void Put16(std::vector<uint8_t>& file, size_t at, uint16_t value) {
    file[at] = static_cast<uint8_t>(value);
    file[at + 1] = static_cast<uint8_t>(value >> 8);
}

void Put32(std::vector<uint8_t>& file, size_t at, int32_t value) {
    Put16(file, at, static_cast<uint16_t>(value));
    Put16(file, at + 2, static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16));
}

} // namespace saved_game_file
