// The saved-game fuzzer's own mutations. They know the file's layout, so that besides changing
// bytes they set whole fields of the game state and of the actor, static and door records to their
// edges: 0, -1, 1, the limits of the field's type, and either side of each range that play keeps
// the field in. They also add and remove actors and move an actor or a static onto another cell,
// so that what a record says and what the grids say part. The checksum needs no care: the target
// seals it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "base/fixed.h"
#include "engine/data/maps.h"
#include "shell/screens/level_ratios.h"
#include "support/saved_game_file.h"
#include "world/actors/actor.h"
#include "world/actors/bosses.h"
#include "world/actors/damage.h"
#include "world/actors/finales.h"
#include "world/actors/movement.h"
#include "world/actors/spawning.h"
#include "world/actors/state_sequence.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/level/statics.h"
#include "world/player/game_state.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

namespace file = saved_game_file;
using Bytes = std::vector<uint8_t>;

enum class Type { U8, I16, U16, I32, U32 };

// A field of a record: where it lies, its type and the range that play keeps it in. A range
// of the whole type says that play may leave any value there.
struct Field {
    const char* name;
    size_t at;
    Type type;
    int64_t low, high;
    bool flags = false; // a word of bits, which also has single bits turned over
};

constexpr int64_t TypeLow(Type type) {
    switch (type) {
    case Type::I16:
        return INT16_MIN;
    case Type::I32:
        return INT32_MIN;
    default:
        return 0;
    }
}

constexpr int64_t TypeHigh(Type type) {
    switch (type) {
    case Type::U8:
        return UINT8_MAX;
    case Type::I16:
        return INT16_MAX;
    case Type::U16:
        return UINT16_MAX;
    case Type::I32:
        return INT32_MAX;
    case Type::U32:
        return UINT32_MAX;
    }
    return 0;
}

constexpr size_t Size(Type type) {
    switch (type) {
    case Type::U8:
        return 1;
    case Type::I16:
    case Type::U16:
        return 2;
    default:
        return 4;
    }
}

constexpr int64_t ANY = std::numeric_limits<int64_t>::min(); // the type's own limit
constexpr int64_t GRID = int64_t{MAPSIZE} << TILESHIFT;
constexpr int64_t LAST_CELL = MAPSIZE - 1;
constexpr int64_t MOST_TALLY = INT16_MAX;
constexpr int64_t MOST_RATIO = MOST_TALLY * 100;
constexpr int64_t MOST_REACTION = 255 / 4 + 1; // tics between noticing the player and fighting
// The most hit points any kind starts with, at any skill.
const int64_t MOST_HIT_POINTS = [] {
    int16_t most = 0;
    for (const auto& skill : starthitpoints)
        most = std::max(most, std::ranges::max(skill));
    return most;
}();
constexpr bool FLAGS = true;

// clang-format off
// The game state, from the first byte of the input.
const Field gameFields[] = {
    // name          at  type       low        high
    {"skill",        0,  Type::I16, 0,         3},
    {"floornum",     2,  Type::I16, 0,         ByEdition(9, 20)},
    {"startscore",   4,  Type::I32, 0,         MOST_SCORE},
    {"curscore",     8,  Type::I32, 0,         MOST_SCORE},
    {"nextlifeat",   12, Type::I32, EXTRAPOINTS, MOST_SCORE + EXTRAPOINTS},
    {"livesleft",    16, Type::I16, 0,         9},
    {"healthpct",    18, Type::I16, 0,         100},
    {"ammocount",    20, Type::I16, 0,         99},
    {"keybits",      22, Type::I16, 0,         15, FLAGS},
    {"topweapon",    24, Type::I32, WPN_KNIFE, WPN_RAPIDGUN},
    {"curweapon",    28, Type::I32, WPN_KNIFE, WPN_RAPIDGUN},
    {"pickedweapon", 32, Type::I32, WPN_KNIFE, WPN_RAPIDGUN},
    {"facepose",     36, Type::I16, 0,         2},
    {"attackstep",   38, Type::I16, 0,         3},
    {"attacktics",   40, Type::I16, 0,         ANY},
    {"weaponpose",   42, Type::I16, 0,         4},
    {"episodenum",   44, Type::I16, 0,         ByEdition(5, 0)},
    {"secretsgot",   46, Type::I16, 0,         MOST_TALLY - MAPAREA},
    {"treasuregot",  48, Type::I16, 0,         MOST_TALLY - MAXSTATS},
    {"killsgot",     50, Type::I16, 0,         MOST_TALLY},
    {"secretsmax",   52, Type::I16, 0,         MOST_TALLY},
    {"treasuremax",  54, Type::I16, 0,         MOST_TALLY},
    {"killsmax",     56, Type::I16, 0,         MOST_TALLY},
    {"floortics",    58, Type::I32, 0,         MOST_FLOOR_SECONDS * 70},
    {"bosskillx",    62, Type::I32, 0,         GRID - 1},
    {"bosskilly",    66, Type::I32, 0,         GRID - 1},
    {"inending",     70, Type::U8,  0,         1},
};

const Field ratioFields[] = {
    {"killpct",      0,  Type::I32, 0,         MOST_RATIO},
    {"secretpct",    4,  Type::I32, 0,         MOST_RATIO},
    {"treasurepct",  8,  Type::I32, 0,         MOST_RATIO},
    {"floorsecs",    12, Type::I32, 0,         MOST_FLOOR_SECONDS},
};

// The actor record's fields but the state, whose range is the state sequence's.
const Field actorFields[] = {
    {"awake",        0,  Type::I32, 0,         1},
    {"ticsleft",     4,  Type::I16, 0,         ANY},
    {"kind",         6,  Type::I32, KIND_NONE, KIND_SPARK},
    {"flagset",      14, Type::U32, 0,         0xFF, FLAGS},
    {"stepleft",     18, Type::I32, -MAXDOORS, TILEGLOBAL},
    {"heading",      22, Type::I32, HD_EAST,   HD_NONE},
    {"posx",         26, Type::I32, 0,         GRID - 1},
    {"posy",         30, Type::I32, 0,         GRID - 1},
    {"cellx",        34, Type::U16, 0,         LAST_CELL},
    {"celly",        36, Type::U16, 0,         LAST_CELL},
    {"area",         38, Type::U8,  0,         NUMAREAS - 1},
    {"projx",        39, Type::I16, ANY,       ANY},
    {"projheight",   41, Type::U16, ANY,       ANY},
    {"depth",        43, Type::I32, ANY,       ANY},
    {"lateral",      47, Type::I32, ANY,       ANY},
    {"angledeg",     51, Type::I16, 0,         359},
    {"lifepoints",   53, Type::I16, -MOST_SHOT_DAMAGE, MOST_HIT_POINTS},
    {"pace",         55, Type::I32, 0,         MOST_PACE},
    {"aux1",         59, Type::I16, 0,         std::max(RUNNER_TILES, ANGEL_SPARKS)},
    {"aux2",         61, Type::I16, 0,         MOST_REACTION},
    {"outofsight",   63, Type::I16, 0,         1},
};

const Field staticFields[] = {
    {"cellx",        0,  Type::U8,  0,         LAST_CELL},
    {"celly",        1,  Type::U8,  0,         LAST_CELL},
    {"sprite",       2,  Type::I16, -1,        ANY},
    {"spot",         4,  Type::I32, 0,         MAPAREA - 1},
    {"flagset",      8,  Type::U32, 0,         0xFF, FLAGS},
    {"itemkind",     12, Type::U8,  0,         ITEM_DRUNVALD},
};

const Field doorFields[] = {
    {"cellx",        0,  Type::U8,  0,         LAST_CELL},
    {"celly",        1,  Type::U8,  0,         LAST_CELL},
    {"isvertical",   2,  Type::U8,  0,         1},
    {"lockkind",     3,  Type::U8,  0,         LOCK_ELEVATOR},
    {"motion",       4,  Type::I32, DM_OPEN,   DM_SHUTTING},
    {"opentics",     8,  Type::I16, 0,         ANY},
};

// After the static count, which follows the actors.
const Field tailFields[] = {
    {"staticcount",  0,                Type::U16, 0, MAXSTATS},
    {"pwallstate",   file::PWALLSTATE, Type::U16, 0, PWALLMOVETICS - 1},
    {"pwalltile",    file::PWALLTILE,  Type::U8,  1, 63},
    {"pwallx",       file::PWALLX,     Type::U16, 0, LAST_CELL},
    {"pwally",       file::PWALLY,     Type::U16, 0, LAST_CELL},
    {"pwalldir",     file::PWALLDIR,   Type::U8,  0, 3},
    {"pwallpos",     file::PWALLPOS,   Type::U16, 0, PWALLSTEPS - 1},
    {"music",        file::MUSIC,      Type::I32, 0, ANY},
};
// clang-format on
constexpr size_t ACTOR_STATE = 10;
constexpr int ACTOR_CODE = 0x8000; // | the record's number, in an actor code

constexpr Field doorPositionField = {"doorposition", 0, Type::U16, ANY, ANY};
constexpr Field tileField = {"tile", 0, Type::U8, 0, TM_DOORBIT | (MAXDOORS - 1)};
constexpr Field areaField = {"area", 0, Type::U8, 0, 1};

// Where the blocks of an input lie; the input holds the file after the slot's name.
struct Layout {
    size_t actors;  // the player's record
    size_t count;   // live actors, the player included
    size_t tail;    // the static count
    size_t statics; // the first static record
};

constexpr size_t InInput(size_t fileOffset) {
    return fileOffset - file::GAMESTATE;
}

std::optional<Layout> LayoutOf(std::span<const uint8_t> input) {
    Bytes withName(file::GAMESTATE, 0);
    withName.insert(withName.end(), input.begin(), input.end());
    const std::optional<size_t> tail = file::StaticCountAt(withName);
    if (!tail || *tail + file::END > withName.size())
        return std::nullopt;
    Layout layout;
    layout.actors = InInput(file::ACTORS);
    layout.tail = InInput(*tail);
    layout.count = (layout.tail - layout.actors) / file::ACTOR_BYTES - 1;
    layout.statics = layout.tail + file::STATICS;
    return layout;
}

class Mutator {
public:
    Mutator(Bytes& input, size_t most, unsigned seed) : bytes(input), most(most), random(seed) {}

    // One change; false when the input has no layout to change it by.
    bool Mutate() {
        const std::optional<Layout> found = LayoutOf(bytes);
        if (!found)
            return false;
        layout = *found;
        switch (Below(13)) {
        case 0:
            return Edge(gameFields, 0);
        case 1:
            return Edge(ratioFields,
                        InInput(file::RATIOS) + Below(LEVELRATIOCOUNT) * file::RATIO_BYTES);
        case 2:
        case 3:
            return ActorEdge();
        case 4:
            return Edge(staticFields, StaticRecord());
        case 5:
            return Edge(doorFields, layout.tail + file::DOORS + Below(MAXDOORS) * file::DOOR_BYTES);
        case 6:
            return Edge(tailFields, layout.tail);
        case 7:
            return GridEdge();
        case 8:
            return AddOrRemoveActor();
        case 9:
            return Below(2) ? MoveActor() : MoveStatic();
        case 10:
        case 11:
            return MutateBytes();
        default:
            return Edge(std::span(&doorPositionField, 1),
                        layout.tail + file::DOORPOSITIONS + Below(MAXDOORS) * 2);
        }
    }

private:
    uint32_t Below(size_t bound) { return static_cast<uint32_t>(random() % bound); }

    // Mostly an edge within the field's range, so that the game still loads and plays on it;
    // else one beyond, where the loader must refuse what play cannot take.
    int64_t EdgeOf(const Field& f) {
        const int64_t typeLow = TypeLow(f.type), typeHigh = TypeHigh(f.type);
        const int64_t low = f.low == ANY ? typeLow : f.low;
        const int64_t high = f.high == ANY ? typeHigh : f.high;
        if (f.flags && Below(2))
            return Read(f) ^ (int64_t{1} << Below(Size(f.type) * 8));
        if (Below(10) < 8) {
            const int64_t within[] = {low,
                                      high,
                                      low + 1,
                                      high - 1,
                                      std::clamp<int64_t>(0, low, high),
                                      std::clamp<int64_t>(1, low, high)};
            return within[Below(std::size(within))];
        }
        const int64_t beyond[] = {-1, typeLow, typeHigh, low - 1, high + 1};
        return beyond[Below(std::size(beyond))];
    }

    int64_t Read(const Field& f) const {
        int64_t value = 0;
        for (size_t i = 0; i < Size(f.type); ++i)
            value |= int64_t{bytes[f.at + i]} << (8 * i);
        return value;
    }

    bool Write(size_t at, size_t size, int64_t value) {
        if (at + size > bytes.size())
            return false;
        for (size_t i = 0; i < size; ++i)
            bytes[at + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
        return true;
    }

    bool Edge(std::span<const Field> fields, size_t record) {
        Field f = fields[Below(fields.size())];
        f.at += record;
        return f.at + Size(f.type) <= bytes.size() && Write(f.at, Size(f.type), EdgeOf(f));
    }

    size_t ActorRecord() { return layout.actors + Below(layout.count) * file::ACTOR_BYTES; }

    // Mostly a slot in use: the others are not read.
    size_t StaticRecord() {
        const auto used = static_cast<uint32_t>(bytes[layout.tail] | bytes[layout.tail + 1] << 8);
        const uint32_t slots = Below(4) && used > 0 ? std::min<uint32_t>(used, MAXSTATS) : MAXSTATS;
        return layout.statics + Below(slots) * file::STATIC_BYTES;
    }

    bool ActorEdge() {
        const size_t record = ActorRecord();
        if (Below(4))
            return Edge(actorFields, record);
        // The state: any of the sequence, each end of it and beyond, the player's few, or a
        // number that is no multiple.
        const auto sequence = StateSequence();
        const int64_t first = SavedStateNumber(sequence.front()).value_or(0);
        const int64_t last = SavedStateNumber(sequence.back()).value_or(0);
        if (Below(2))
            return Write(record + ACTOR_STATE, 4, first + 17 * int64_t{Below(sequence.size())});
        const int64_t states[] = {first, last, first - 17, last + 17, 0,         17,
                                  34,    51,   1,          -1,        INT32_MIN, INT32_MAX};
        return Write(record + ACTOR_STATE, 4, states[Below(std::size(states))]);
    }

    // A cell of the tile map, of the actor codes or of the area tables.
    bool GridEdge() {
        const size_t cell = Below(MAPAREA);
        switch (Below(4)) {
        case 0: {
            const int64_t tiles[] = {0,
                                     1,
                                     TM_PUSHWALL,
                                     TM_PUSHWALL | 1,
                                     TM_DOORBIT,
                                     TM_DOORBIT | (MAXDOORS - 1),
                                     TM_DOORBIT | MAXDOORS,
                                     0xFF};
            if (Below(2))
                return Edge(std::span(&tileField, 1), InInput(file::TILES) + cell);
            return Write(InInput(file::TILES) + cell, 1, tiles[Below(std::size(tiles))]);
        }
        case 1: {
            const int64_t n = static_cast<int64_t>(layout.count);
            // Walls, a blocker, the last door and one past, no code, each end of the actors
            // and one past.
            const int64_t codes[] = {0,
                                     1,
                                     AT_BLOCKER,
                                     TM_DOORBIT | (MAXDOORS - 1),
                                     TM_DOORBIT | MAXDOORS,
                                     0x100,
                                     ACTOR_CODE,
                                     ACTOR_CODE | (n - 1),
                                     ACTOR_CODE | n,
                                     ACTOR_CODE | (MAXACTORS - 1),
                                     ACTOR_CODE | MAXACTORS,
                                     0xFFFF};
            return Write(InInput(file::ACTORCODES) + 2 * cell, 2, codes[Below(std::size(codes))]);
        }
        case 2:
            return Write(InInput(file::AREACONNECT) + Below(NUMAREAS * NUMAREAS), 1,
                         EdgeOf(areaField));
        default:
            return Write(InInput(file::AREABYPLAYER) + Below(NUMAREAS), 1, EdgeOf(areaField));
        }
    }

    // A copy of an actor after it, or an actor less; the player stays first. The actor codes
    // follow the records that move, so that the game still loads: a copy stands nowhere in the
    // grid, and the cells of one removed are left empty.
    bool AddOrRemoveActor() {
        const size_t record = ActorRecord();
        const auto index = static_cast<uint16_t>((record - layout.actors) / file::ACTOR_BYTES);
        if (Below(2) && layout.count < MAXACTORS + 2 && bytes.size() + file::ACTOR_BYTES <= most) {
            const Bytes copy(bytes.begin() + record, bytes.begin() + record + file::ACTOR_BYTES);
            bytes.insert(bytes.begin() + record + file::ACTOR_BYTES, copy.begin(), copy.end());
            Renumber([&](uint16_t i) { return i > index ? i + 1 : i; });
            return true;
        }
        if (index == 0)
            return false;
        bytes.erase(bytes.begin() + record, bytes.begin() + record + file::ACTOR_BYTES);
        Renumber([&](uint16_t i) { return i == index ? -1 : i > index ? i - 1 : i; });
        return true;
    }

    // Each actor code's record number through `renumber`; -1 empties the cell.
    template <class Renumber> void Renumber(Renumber renumber) {
        for (size_t cell = 0; cell < MAPAREA; ++cell) {
            const size_t at = InInput(file::ACTORCODES) + 2 * cell;
            const int code = bytes[at] | bytes[at + 1] << 8;
            if (!(code & ACTOR_CODE))
                continue;
            const int i = renumber(static_cast<uint16_t>(code & ~ACTOR_CODE));
            Write(at, 2, i < 0 ? 0 : ACTOR_CODE | i);
        }
    }

    // An actor at the centre of another cell, which the actor codes may or may not say.
    bool MoveActor() {
        const size_t record = ActorRecord();
        const uint32_t x = Below(MAPSIZE), y = Below(MAPSIZE);
        Write(record + 26, 4, (int64_t{x} << TILESHIFT) + TILEHALF);
        Write(record + 30, 4, (int64_t{y} << TILESHIFT) + TILEHALF);
        Write(record + 34, 2, x);
        Write(record + 36, 2, y);
        if (Below(2)) {
            const auto index = static_cast<int64_t>((record - layout.actors) / file::ACTOR_BYTES);
            Write(InInput(file::ACTORCODES) + 2 * (x * MAPSIZE + y), 2, ACTOR_CODE | index);
        }
        return true;
    }

    // A static in use on another cell, seen from there.
    bool MoveStatic() {
        const size_t record = StaticRecord();
        const uint32_t x = Below(MAPSIZE), y = Below(MAPSIZE);
        Write(record, 1, x);
        Write(record + 1, 1, y);
        return Write(record + 4, 4, x * MAPSIZE + y);
    }

    // libFuzzer's own changes within one record or block, which keep the input's size.
    bool MutateBytes() {
        size_t at = 0, size = 0;
        switch (Below(4)) {
        case 0:
            at = ActorRecord(), size = file::ACTOR_BYTES;
            break;
        case 1:
            at = StaticRecord(), size = file::STATIC_BYTES;
            break;
        case 2:
            at = layout.tail + file::DOORPOSITIONS, size = file::DOORS - file::DOORPOSITIONS;
            break;
        default:
            at = layout.tail + file::DOORS + Below(MAXDOORS) * file::DOOR_BYTES;
            size = file::DOOR_BYTES;
            break;
        }
        Bytes block(bytes.begin() + at, bytes.begin() + at + size);
        const size_t changed = LLVMFuzzerMutate(block.data(), block.size(), block.size());
        std::copy_n(block.begin(), std::min(changed, size), bytes.begin() + at);
        return true;
    }

    Bytes& bytes;
    size_t most; // the largest input the fuzzer takes
    std::minstd_rand random;
    Layout layout{};
};

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    Bytes input(data, data + size);
    Mutator mutator(input, maxSize, seed);
    std::minstd_rand random(seed ^ 0x5A17u);
    // libFuzzer stacks a few mutations on an input before it runs one, and each out-of-range value
    // makes the loader refuse the whole game, so one change is the rule.
    const int changes = random() % 4 == 0 ? 2 : 1;
    bool changed = false;
    for (int i = 0; i < changes; ++i)
        changed = mutator.Mutate() || changed;
    std::memcpy(data, input.data(), input.size());
    // Now and then, and where the layout is lost, libFuzzer's own changes over the whole input.
    if (!changed || random() % 32 == 0)
        return LLVMFuzzerMutate(data, input.size(), maxSize);
    return input.size();
}
