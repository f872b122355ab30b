// The floor's three tile grids and the map's corner flag words.
//
// Each grid is 64 x 64 cells indexed by x (east) first, then y (south): `tilemap[x][y]`. Indexing
// with [][] is for cells known to be inside; `At(x, y)` answers for any cell, and every cell
// beyond the grid is solid, so that movement, sight, projectiles and the push wall never leave the
// floor.
#pragma once

#include <array>
#include <cstdint>

#include "engine/data/maps.h" // MAPSIZE

struct objstruct;

constexpr bool InsideMap(int x, int y) {
    return static_cast<unsigned>(x) < MAPSIZE && static_cast<unsigned>(y) < MAPSIZE;
}

// What the ray caster sees in a cell.
enum tilecode_t : uint8_t {
    TM_EMPTY = 0,
    TM_ELEVATOR = 21,      // the elevator switch
    TM_ELEVATOR_USED = 22, // the switch after use
    TM_JAMBBIT = 0x40,     // on the two walls beside a door
    TM_PUSHWALL = 64,      // the cells the moving push wall covers
    TM_DOORBIT = 0x80,     // | door number
};

// What blocks a cell, as small codes; an actor standing there is held as a reference instead.
inline constexpr uint8_t AT_EMPTY = 0;
inline constexpr uint8_t AT_BLOCKER = 64; // a blocking static object
inline constexpr uint8_t AT_DOORBIT = 0x80;

// The wall code that every cell beyond the grid reports.
inline constexpr uint8_t OUTSIDE_WALL = 1;

// One cell of `actorat`: empty, a small code (a wall, a door not fully open, an obstacle), or the
// actor standing on the tile.
class actorcell {
public:
    constexpr actorcell() = default;
    static constexpr actorcell Code(uint8_t code) { return actorcell(code, nullptr); }
    static constexpr actorcell Actor(objstruct* actor) { return actorcell(0, actor); }

    constexpr bool IsEmpty() const { return actor_ == nullptr && code_ == 0; }
    constexpr bool HasCode() const { return actor_ == nullptr && code_ != 0; }
    constexpr bool HasActor() const { return actor_ != nullptr; }
    // The code of a cell that holds one; 0 for an empty cell or an actor.
    constexpr uint8_t Code() const { return actor_ ? 0 : code_; }
    constexpr objstruct* Actor() const { return actor_; }
    constexpr bool Is(uint8_t code) const { return actor_ == nullptr && code_ == code; }

    constexpr bool operator==(const actorcell&) const = default;

private:
    constexpr actorcell(uint8_t code, objstruct* actor) : actor_(actor), code_(code) {}
    objstruct* actor_ = nullptr;
    uint8_t code_ = 0;
};

template <class Cell> class MapGrid {
public:
    using Column = std::array<Cell, MAPSIZE>;

    explicit constexpr MapGrid(Cell outside) : outside_(outside) {}

    Column& operator[](int x) { return cells_[x]; }
    const Column& operator[](int x) const { return cells_[x]; }

    Cell At(int x, int y) const { return InsideMap(x, y) ? cells_[x][y] : outside_; }
    // Writes a cell inside the grid; a write beyond it is dropped.
    void Set(int x, int y, Cell value) {
        if (InsideMap(x, y))
            cells_[x][y] = value;
    }
    void Fill(Cell value) {
        for (auto& column : cells_)
            column.fill(value);
    }

    Cell* Data() { return cells_[0].data(); }
    const Cell* Data() const { return cells_[0].data(); }

private:
    std::array<Column, MAPSIZE> cells_{};
    Cell outside_;
};

extern MapGrid<uint8_t> tilemap;
extern MapGrid<actorcell> actorat;
extern MapGrid<uint8_t> spotvis; // 1 = a ray of this frame reached the cell

// The four corner words of plane 0, read at set-up before the corners are overwritten.
extern int32_t ffDataTopLeft;
extern int32_t ffDataTopRight; // the map's `mapflag_t` bits
extern int32_t ffDataBottomRight;
extern int32_t ffDataBottomLeft;

enum mapflag_t : int32_t {
    MF_STARSKY = 0x01,
    MF_RAIN = 0x10,
    MF_SNOW = 0x20,
};

// The four directions of a push and of the use action.
enum cardinal_t : uint8_t {
    CARD_NORTH = 0,
    CARD_EAST = 1,
    CARD_SOUTH = 2,
    CARD_WEST = 3,
};

struct dirstepstruct {
    int32_t dx;
    int32_t dy;
};
// The step of each cardinal_t: north, east, south, west.
inline constexpr dirstepstruct dirs[4] = {
    {0,  -1},
    {1,  0 },
    {0,  1 },
    {-1, 0 }
};

// Plane words of the cached map at a cell, and the area a plane-0 word names. Cells beyond the
// grid read as 0 (no area, no object); writes beyond it are dropped.
uint16_t MapWord(int plane, int x, int y);
void SetMapWord(int plane, int x, int y, uint16_t word);

inline constexpr int MAP0_AREA = 107; // plane-0 code of area 0
inline constexpr int NUMAREAS = 37;
// The area of a plane-0 word as an 8-bit value: above 36 for a word that names no area.
constexpr uint8_t AreaOfWord(uint16_t word) {
    return static_cast<uint8_t>(word - MAP0_AREA);
}
constexpr bool IsArea(int area) {
    return area >= 0 && area < NUMAREAS;
}
