/*
 * Builds the worlds the view's tests draw: wall texels from formulas, sprite pages in packed form,
 * floors from text or from a seed, and the view variables of a pose. `DiscCell` feeds
 * `SpritePage`, whose bytes `Pages` packs behind the wall pages in one block. The page sets,
 * scenes and views handed out hold plain pointers into these objects, so their owners must stay
 * alive and their buffers must not be resized.
 */
#include "view/view_scene.h"

namespace view_test {

// For example, page 2, column 20, row 33 gives 32 + 5 + 8 + 4 = 49.
uint8_t WallTexel(int page, int column, int row) {
    return static_cast<uint8_t>(page * 16 + column / 4 + (row & 1) * 8 + (row >> 5) * 4);
}

uint8_t BrickTexel(int page, int column, int row) {
    const int course = row / 16;
    // Odd courses shift their joints by 8: course 0 has them at columns 0, 16, 32 and 48, course 1
    // at 8, 24, 40 and 56. Mortar is tested before the diagonal, so it cuts through the bright
    // line.
    if (row % 16 == 0 || (column + (course % 2) * 8) % 16 == 0)
        return 0;
    if (column == row)
        return 15;
    // Results lie between 32 and 203, clear of the mortar's 0 and the diagonal's 15. Pages eight
    // apart share their colours.
    return static_cast<uint8_t>(32 + (page * 24) % 192 + course);
}

Pages::Pages(int walls, std::vector<std::vector<uint8_t>> sprites,
             uint8_t (*texel)(int page, int column, int row))
    : spriteStart(walls) {
    for (int p = 0; p < walls; ++p) {
        std::vector<uint8_t> page(WALLPAGESIZE);
        // Texels lie column by column, so one wall column is 64 consecutive bytes.
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 64; ++r)
                page[c * 64 + r] = texel(p, c, r);
        pages.push_back(page);
    }
    for (auto& s : sprites)
        pages.push_back(s);
    size_t total = 0;
    for (auto& p : pages)
        total += p.size();
    // The block gets its full size before any pointer into it is taken, since growing it later
    // could move it. The spare byte keeps it non-empty even with no pages.
    block.resize(total + 1);
    size_t at = 0;
    for (auto& p : pages) {
        pointers.push_back(block.data() + at);
        std::copy(p.begin(), p.end(), block.begin() + static_cast<std::ptrdiff_t>(at));
        at += p.size();
    }
    // This extra pointer marks the end of the last page, so the size of page p is pointers[p + 1]
    // - pointers[p]. `PageOf` relies on it too.
    pointers.push_back(block.data() + at);
}

int Pages::PageOf(const uint8_t* texel) const {
    for (size_t p = 0; p + 1 < pointers.size(); ++p)
        if (texel >= pointers[p] && texel < pointers[p + 1])
            return static_cast<int>(p);
    return -1;
}

Floor::Floor(std::initializer_list<std::string> rows) {
    int y = 0, door = 0;
    for (const auto& row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[x];
            uint8_t code = 0;
            if (c == '#')
                code = 1;
            else if (c >= '1' && c <= '9')
                code = static_cast<uint8_t>(c - '0');
            else if (c == '|' || c == '-')
                code = static_cast<uint8_t>(TM_DOORBIT | door++);
            else if (c == 'P' || c == 'Q')
                code = TM_PUSHWALL;
            // Both tiles of the push wall get the same code; only 'P' sets where it starts.
            if (c == 'P')
                pwall.x = x, pwall.y = y;
            tilemap[x][y] = code;
        }
        ++y;
    }
    // Jambs: the walls at either end of each leaf.
    y = 0;
    // A second pass is needed because the wall south of a door is not yet in the tilemap while the
    // door's own row is being read.
    for (const auto& row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[x] != '|' && row[x] != '-')
                continue;
            const bool vertical = row[x] == '|';
            for (int d : {-1, 1}) {
                const int jx = vertical ? x : x + d, jy = vertical ? y + d : y;
                // The bounds test comes first, so a door on the edge does not index outside the
                // grid. Only codes 1 to 63 take the bit; open cells stay 0.
                if (InsideMap(jx, jy) && tilemap[jx][jy] > 0 && tilemap[jx][jy] < 64)
                    tilemap[jx][jy] |= TM_JAMBBIT;
            }
        }
        ++y;
    }
    pwall.tile = 3;
}

// The tilemap, visibility and door arrays are shared by address, so later changes to the floor
// show in the scene. The push wall is copied, so moving it afterwards needs a new scene.
WallScene Floor::Scene(const PageSet& pages) {
    WallScene s;
    s.tilemap = &tilemap;
    s.spotvis = &spotvis;
    s.doorposition = doorposition.data();
    s.doorlock = doorlock.data();
    s.pwall = pwall;
    s.pages = pages;
    return s;
}

Pose::Pose(int viewwidth, int viewheight) : pixelangle(static_cast<size_t>(viewwidth)) {
    // `Place` reads the sine and cosine tables, so they are built here before anyone can call it.
    BuildTrigTables();
    projection = CalcProjectionFor(viewwidth, FOCALLENGTH, pixelangle);
    view.viewwidth = viewwidth;
    view.viewheight = viewheight;
    view.heightnumerator = projection.heightnumerator;
    view.pixelangle = pixelangle.data();
}

// The angle indexes the tables directly, so it must be within their range; `midangle` is in tenths
// of a degree. Y grows southwards, hence the opposite signs: facing north (90), the view point
// moves to a larger y, behind the player.
void Pose::Place(fixed x, fixed y, int angle) {
    viewangle = angle;
    view.midangle = angle * 10;
    view.viewsin = sintable[angle];
    view.viewcos = costable[angle];
    view.viewx = x - FixedMul(projection.focallength, view.viewcos);
    view.viewy = y + FixedMul(projection.focallength, view.viewsin);
}

} // namespace view_test

namespace view_test {

std::vector<uint8_t> SpritePage(const std::vector<std::vector<int>>& cell) {
    // These start values survive only when the cell is blank. The page is then just four bytes
    // with left 1 and right 0, an empty column range.
    int left = 64, right = -1;
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 64; ++r)
            if (cell[c][r] >= 0)
                left = std::min(left, c), right = std::max(right, c);
    std::vector<uint8_t> page;
    // Indexes `page` anew on each call, so it still works after a resize has moved the bytes, but
    // the room must exist beforehand.
    auto word = [&](size_t at, int v) {
        page[at] = static_cast<uint8_t>(v);
        page[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    page.resize(4);
    word(0, left < 64 ? left : 1);
    word(2, right >= 0 ? right : 0);
    if (right < 0)
        return page;
    const int columns = right - left + 1;
    page.resize(4 + 2 * static_cast<size_t>(columns));
    std::vector<uint8_t> texels;
    std::vector<std::pair<size_t, int>> bases; // where a post's base goes, and its texel start
    for (int c = left; c <= right; ++c) {
        word(4 + 2 * static_cast<size_t>(c - left), static_cast<int>(page.size()));
        for (int r = 0; r < 64;) {
            if (cell[c][r] < 0) {
                ++r;
                continue;
            }
            const int start = r;
            while (r < 64 && cell[c][r] >= 0)
                texels.push_back(static_cast<uint8_t>(cell[c][r++]));
            const size_t at = page.size();
            page.resize(at + 6);
            word(at, r * 2);
            // The base is set so that base + row finds the texel. If the first run covers rows 10
            // to 19, the offset is 10 - 10 - 10 = -10, and row 10 lands on the first texel. The
            // texels' own start is added at the end, once the posts have their final size.
            bases.push_back({at + 2, static_cast<int>(texels.size()) - (r - start) - start});
            word(at + 4, start * 2);
        }
        // Growing the page fills it with zeros. An end row is at least 1, so no post can begin
        // with this 0.
        page.resize(page.size() + 2); // the 0 that ends the column
    }
    const int texelStart = static_cast<int>(page.size());
    for (const auto& [at, offset] : bases)
        word(at, texelStart + offset);
    page.insert(page.end(), texels.begin(), texels.end());
    return page;
}

std::vector<std::vector<int>> DiscCell(int radius, int colour) {
    std::vector<std::vector<int>> cell(64, std::vector<int>(64, -1));
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 64; ++r) {
            const int dx = c - 32, dy = r - 32;
            const int d2 = dx * dx + dy * dy;
            // The hole touches columns 29 to 35, whose runs it splits in two; the other filled
            // columns have a single run.
            if (d2 < radius * radius && d2 >= 16)
                cell[c][r] = (colour + c / 8 + r / 4) & 0xFF;
        }
    return cell;
}

} // namespace view_test

#include <random>

namespace view_test {

Floor RandomFloor(uint32_t seed) {
    // A seed always gives the same floor. Adding, dropping or reordering a call to `rng` changes
    // everything drawn after it.
    std::mt19937 rng(seed);
    Floor floor({});
    for (int x = 0; x < MAPSIZE; ++x)
        for (int y = 0; y < MAPSIZE; ++y) {
            const bool border = x == 0 || y == 0 || x == MAPSIZE - 1 || y == MAPSIZE - 1;
            if (border || rng() % 100 < 12)
                floor.tilemap[x][y] = static_cast<uint8_t>(1 + rng() % 9);
        }
    // Doors in gaps between two walls, with the jamb bit on those walls.
    int doors = 0;
    for (int tries = 0; tries < 4000 && doors < 40; ++tries) {
        // Coordinates run from 2 to 61, so the neighbours looked at stay within 1 to 61 + 1,
        // inside the outer wall.
        const int x = 2 + static_cast<int>(rng() % 60), y = 2 + static_cast<int>(rng() % 60);
        if (floor.tilemap[x][y] != 0)
            continue;
        const bool vertical = rng() % 2;
        const int ax = vertical ? x : x - 1, ay = vertical ? y - 1 : y;
        const int bx = vertical ? x : x + 1, by = vertical ? y + 1 : y;
        const uint8_t a = floor.tilemap[ax][ay], b = floor.tilemap[bx][by];
        // Both ends must be walls with codes below 64, so a door never leans on an open cell or
        // another door.
        if (a == 0 || a >= 64 || b == 0 || b >= 64)
            continue;
        floor.tilemap[x][y] = static_cast<uint8_t>(TM_DOORBIT | doors);
        floor.tilemap[ax][ay] |= TM_JAMBBIT;
        floor.tilemap[bx][by] |= TM_JAMBBIT;
        const uint16_t openings[] = {0, 0x2000, 0x8000, 0xC123, 0xFFFF};
        floor.doorposition[doors] = openings[rng() % 5];
        floor.doorlock[doors] = static_cast<uint8_t>(rng() % 6);
        ++doors;
    }
    // The push wall, between two open tiles.
    for (;;) {
        const int x = 2 + static_cast<int>(rng() % 60), y = 2 + static_cast<int>(rng() % 60);
        const int dir = static_cast<int>(rng() % 4);
        // Direction 0 is north (y - 1), then east, south and west.
        const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
        // The loop ends only when it finds two open neighbours, so a much denser floor could keep
        // it running.
        if (floor.tilemap[x][y] != 0 || floor.tilemap[x + dx[dir]][y + dy[dir]] != 0)
            continue;
        floor.tilemap[x][y] = floor.tilemap[x + dx[dir]][y + dy[dir]] = TM_PUSHWALL;
        floor.pwall = {x, y, dir, static_cast<int>(rng() % 64), 1 + static_cast<int>(rng() % 9)};
        break;
    }
    return floor;
}

Pages ScenePages() {
    std::vector<std::vector<uint8_t>> sprites;
    // Radii go from 12 to 32 and base colours from 40 to 190, so the sprites can be told apart by
    // size and shade.
    for (int i = 0; i < SCENESPRITES; ++i)
        sprites.push_back(SpritePage(DiscCell(12 + 4 * i, 40 + 30 * i)));
    return Pages(40, sprites);
}

bool Open(const Floor& floor, int x, int y) {
    // Only code 0 counts: a door cell is not open, whatever its `doorposition`, nor is either push
    // wall tile.
    return floor.tilemap.At(x, y) == 0;
}

} // namespace view_test
