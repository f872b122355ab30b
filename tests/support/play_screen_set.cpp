/*
 * Widens the page file, draws the floor into the global map planes and copies them into map 0 of
 * the small set. The set has to be complete before it is written and opened; the screen, latches
 * and view tables follow.
 */
#include "support/play_screen_set.h"

#include "engine/data/graphics.h"
#include "engine/data/maps.h"
#include "engine/video/pictures.h"
#include "support/floor.h"
#include "support/test_screen.h"
#include "view/view_setup.h"

void WithEmptySprites(PageFileSource& pages) {
    constexpr int WALLS = 64;
    constexpr int SPRITES = 450;
    int extraWalls = WALLS - pages.spritestart;
    pages.pages.insert(pages.pages.begin() + pages.spritestart, extraWalls,
                       std::vector<uint8_t>(4096, 7));
    pages.spritestart = WALLS;
    // With 10 walls, 3 sprites and 2 sounds, 54 walls go in and the sounds move from 13 to 67; 450
    // sprites then replace the 3, and the sounds start at 514.
    pages.soundstart = static_cast<uint16_t>(pages.soundstart + extraWalls);
    const std::vector<uint8_t> empty = {0, 0, 0, 0, 6, 0, 0, 0};
    auto sprites = pages.pages.begin() + pages.spritestart;
    int old = pages.soundstart - pages.spritestart;
    sprites = pages.pages.erase(sprites, sprites + old);
    pages.pages.insert(sprites, SPRITES, empty);
    pages.soundstart = static_cast<uint16_t>(pages.spritestart + SPRITES);
}

void OpenPlayScreenSet(std::initializer_list<std::string> floor, std::vector<uint8_t> demo0) {
    DataSet set = SmallDataSet();
    DrawFloorPlanes(floor);
    for (int p = 0; p < 2; ++p)
        set.maps[0]->planes[p].assign(mapsegs[p].begin(), mapsegs[p].end());
    if (!demo0.empty())
        set.graphics[DEMOCHUNK] = std::move(demo0);
    WithEmptySprites(set.pages);
    OpenDataSet(set);
    OpenTestScreen(640, 400, 8);
    LoadLatchMem();
    BuildTables();
    SetupWalls();
    NewViewSize(21);
}
