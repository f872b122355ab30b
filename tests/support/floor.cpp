#include "support/floor.h"

#include <gtest/gtest.h>

#include "base/trig.h"
#include "engine/data/maps.h"
#include "support/silent_sound.h"
#include "world/hud/status_bar.h"
#include "world/level/level_setup.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

constexpr uint16_t WALL = 1;
constexpr uint16_t AREA1 = AreaCode(1);

constexpr FloorCell standardCells[] = {
    {'#', WALL,  0 },
    {'.', AREA1, 0 },
    {'|', 90,    0 },
    {'-', 91,    0 },
    {'^', AREA1, 19},
    {'>', AREA1, 20},
    {'v', AREA1, 21},
    {'<', AREA1, 22},
    {'E', 21,    0 },
    {'P', 3,     98},
    {'X', AREA1, 99},
};

FloorCell CellFor(char symbol, const FloorOptions& options) {
    for (const FloorCell& cell : options.extra)
        if (cell.symbol == symbol)
            return cell;
    for (const FloorCell& cell : standardCells)
        if (cell.symbol == symbol)
            return cell;
    if (symbol >= '0' && symbol <= '9')
        return {symbol, AreaCode(symbol - '0'), 0};
    ADD_FAILURE() << "no floor cell is drawn as '" << symbol << "'";
    return {symbol, WALL, 0};
}

} // namespace

void DrawFloorPlanes(std::initializer_list<std::string> rows, const FloorOptions& options) {
    for (auto& plane : mapsegs)
        plane.fill(0);
    for (int i = 0; i < MAPAREA; ++i)
        mapsegs[0][i] = WALL;
    // The corner words are the map's flags: a drawn floor asks for no sky or weather.
    mapsegs[0][MAPSIZE - 1] = mapsegs[0][MAPAREA - 1] = mapsegs[0][MAPAREA - MAPSIZE] = 0;
    int y = 0;
    for (const std::string& row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            FloorCell cell = CellFor(row[x], options);
            mapsegs[0][y * MAPSIZE + x] = cell.plane0;
            mapsegs[1][y * MAPSIZE + x] = cell.plane1;
        }
        ++y;
    }
}

void LoadFloor(std::initializer_list<std::string> rows, const FloorOptions& options) {
    static const bool trigBuilt = (BuildTrigTables(), true); // movement needs the sines
    (void)trigBuilt;
    SilenceSound(); // the floor's rules sound off, with no effect set loaded
    bool wasStarted = startgame;
    NewGame(options.skill, 0);
    startgame = wasStarted;
    loadedgame = false;
    // As at the set-up of a floor: no push wall moves yet, and no grin is left from the last one.
    pwallstate = pwallpos = 0;
    facetimes = 0;
    DrawFloorPlanes(rows, options);
    BuildFloorFromPlanes();
}
