// A small world for the view's tests: a floor drawn as text, a page set whose every wall texel
// says which page, column and row it came from, and the view variables of a pose.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/trig.h"
#include "view/projection.h"
#include "view/ray_caster.h"

namespace view_test {

// The texel that wall page `page` holds at column `column`, row `row`: every row differs.
uint8_t WallTexel(int page, int column, int row);
// Bricks with a bright diagonal, which shows which way a face is mirrored: for pictures.
uint8_t BrickTexel(int page, int column, int row);

// Wall pages 0..walls-1 (each texel = page * 16 + column / 4 + row-dependent shade), then
// `sprites` sprite pages given as raw bytes.
struct Pages {
    std::vector<std::vector<uint8_t>> pages;
    std::vector<const uint8_t*> pointers;
    std::vector<uint8_t> block;
    int spriteStart = 0;

    explicit Pages(int walls, std::vector<std::vector<uint8_t>> sprites = {},
                   uint8_t (*texel)(int page, int column, int row) = WallTexel);
    PageSet Set() const { return {pointers.data(), static_cast<int>(pages.size()), spriteStart}; }
    // The page and texture column a texel pointer lies in, or -1.
    int PageOf(const uint8_t* texel) const;
};

// '#' or a digit 1..9: a wall of that code ('#' is 1); '.': open; '|' a door whose leaf runs
// north-south, '-' one running east-west (doors are numbered in reading order); 'P' the push
// wall's start tile and 'Q' the tile it moves into. Walls beside a door get the jamb bit. Cells
// beyond the text are open; the text's top-left is cell (0, 0).
struct Floor {
    MapGrid<uint8_t> tilemap{0};
    MapGrid<uint8_t> spotvis{0};
    std::vector<uint16_t> doorposition = std::vector<uint16_t>(64, 0);
    std::vector<uint8_t> doorlock = std::vector<uint8_t>(64, 0);
    PushWallView pwall;

    explicit Floor(std::initializer_list<std::string> rows);
    WallScene Scene(const PageSet& pages);
};

// The projection of a view of the given size, and the view variables of a pose in it.
struct Pose {
    std::vector<int16_t> pixelangle;
    RayView view;
    Projection projection;
    int viewangle = 0;

    Pose(int viewwidth, int viewheight);
    // Stands the player at (x, y) in 16.16 looking at `angle` degrees; the view point lies the
    // focal length behind.
    void Place(fixed x, fixed y, int angle);
};

} // namespace view_test

namespace view_test {

// A sprite page holding `cell` ([column][row], -1 for nothing), each opaque run one post.
std::vector<uint8_t> SpritePage(const std::vector<std::vector<int>>& cell);

// A 64 x 64 cell: a disc of the given radius around the centre, shaded by row and column, with a
// hole in the middle so that every column has two posts.
std::vector<std::vector<int>> DiscCell(int radius, int colour);

} // namespace view_test

namespace view_test {

// A 64 x 64 floor walled all round, with walls of codes 1..9 scattered inside, doors at random
// openings with their jambs, and a push wall on its way between two tiles.
Floor RandomFloor(uint32_t seed);

// Wall pages and a few sprite pages of discs of different sizes.
Pages ScenePages();
inline constexpr int SCENESPRITES = 6;

// Whether a cell is open to stand in.
bool Open(const Floor& floor, int x, int y);

} // namespace view_test
