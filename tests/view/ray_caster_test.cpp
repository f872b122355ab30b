#include "view/ray_caster.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "view/reference_caster.h"
#include "view/view_scene.h"

using namespace view_test;

namespace {

constexpr fixed Tiles(double t) {
    return static_cast<fixed>(t * 65536);
}

struct Cast {
    std::vector<int32_t> heights;
    std::vector<const uint8_t*> sources;
    int minHeight = 0;
};

Cast CastAll(Pose& pose, Floor& floor, const Pages& pages) {
    Cast c;
    c.heights.assign(static_cast<size_t>(pose.view.viewwidth), -1);
    c.sources.assign(static_cast<size_t>(pose.view.viewwidth), nullptr);
    floor.spotvis.Fill(0);
    c.minHeight =
        CastWalls(pose.view, floor.Scene(pages.Set()), {c.heights.data(), c.sources.data()});
    return c;
}

int Centre(const Pose& pose) {
    return pose.view.viewwidth / 2;
}

} // namespace

TEST(RayCaster, FacesShowTheirPageAtTheirDistance) {
    Floor floor({"#########", "#.......#", "#.......#", "#########"});
    Pages pages(8);
    Pose pose(320, 160);

    pose.Place(Tiles(1.5), Tiles(1.5), 0); // east, at the face of x = 8
    auto c = CastAll(pose, floor, pages);
    EXPECT_EQ(pages.PageOf(c.sources[Centre(pose)]), 1); // a north-south face: the odd page
    EXPECT_EQ(c.heights[Centre(pose)],
              pose.view.heightnumerator / ((Tiles(8) - pose.view.viewx) >> 8));
    for (int x = 0; x < 320; ++x) {
        ASSERT_NE(c.sources[x], nullptr) << x;
        EXPECT_GE(c.heights[x], c.minHeight);
    }

    pose.Place(Tiles(1.5), Tiles(2.5), 90); // north, at the face of y = 1
    c = CastAll(pose, floor, pages);
    EXPECT_EQ(pages.PageOf(c.sources[Centre(pose)]), 0); // an east-west face: the even page
    EXPECT_EQ(c.heights[Centre(pose)],
              pose.view.heightnumerator / ((pose.view.viewy - Tiles(1)) >> 8));
}

TEST(RayCaster, TexturesReadTheSameWayFromEitherSide) {
    Floor floor({"#####", "#...#", "#...#", "#...#", "#####"});
    Pages pages(2);
    Pose pose(320, 160);
    for (int angle : {0, 90, 180, 270}) {
        pose.Place(Tiles(2.5), Tiles(2.5), angle);
        const auto c = CastAll(pose, floor, pages);
        // Left to right across the middle of one face the texture column only grows.
        for (int x = 120; x < 200; ++x)
            EXPECT_LE(c.sources[x - 1] - pages.pointers[pages.PageOf(c.sources[x - 1])],
                      c.sources[x] - pages.pointers[pages.PageOf(c.sources[x])])
                << angle << " " << x;
    }
}

TEST(RayCaster, MarksThePassedTilesButNotTheOneThatStopsTheRay) {
    Floor floor({"######", "#....#", "######"});
    Pages pages(2);
    Pose pose(64, 32);
    pose.Place(Tiles(1.5), Tiles(1.5), 0);
    CastAll(pose, floor, pages);
    // The view point's own tile is the frame's to mark.
    for (int x = 2; x <= 4; ++x)
        EXPECT_EQ(floor.spotvis[x][1], 1) << x;
    EXPECT_EQ(floor.spotvis[5][1], 0);
    EXPECT_EQ(floor.spotvis[2][0], 0);
}

TEST(RayCaster, DoorsStopRaysOnTheShutPartOfTheirLeaf) {
    struct Case {
        uint16_t position;
        uint8_t lock;
        int pageFromSpriteStart; // of the centre column; 0: the wall behind
    };
    const Case cases[] = {
        {0,      0, -7},
        {0,      2, -1},
        {0,      5, -3},
        {0x8000, 0, -7}, // the leaf's shut half still covers the centre line
        {0xC000, 0, 0 },
        {0xFFFF, 0, 0 },
    };
    Floor floor({"#######", "#..#..#", "#..|..#", "#..#..#", "#######"});
    Pages pages(10);
    Pose pose(320, 160);
    pose.Place(Tiles(1.5), Tiles(2.6), 0);
    for (const auto& c : cases) {
        floor.doorposition[0] = c.position;
        floor.doorlock[0] = c.lock;
        const auto cast = CastAll(pose, floor, pages);
        const int page = pages.PageOf(cast.sources[Centre(pose)]);
        if (c.pageFromSpriteStart != 0) {
            EXPECT_EQ(page, pages.spriteStart + c.pageFromSpriteStart) << c.position;
            EXPECT_EQ(cast.heights[Centre(pose)],
                      pose.view.heightnumerator / ((Tiles(3.5) - pose.view.viewx) >> 8));
        } else {
            EXPECT_EQ(page, 1) << c.position; // the far wall
            EXPECT_EQ(floor.spotvis[3][2], 1);
        }
    }
}

TEST(RayCaster, WallsBesideADoorShowTheFrameOnlyOnTheDoorwaySide) {
    Floor floor({"#######", "#..#..#", "#..|..#", "#..#..#", "#######"});
    floor.doorposition[0] = 0xFFFF;
    Pages pages(10);
    Pose pose(320, 160);

    pose.Place(Tiles(3.5), Tiles(2.5), 90); // in the doorway, facing the jamb to the north
    auto c = CastAll(pose, floor, pages);
    EXPECT_EQ(pages.PageOf(c.sources[Centre(pose)]), pages.spriteStart - 6);

    pose.Place(Tiles(1.5), Tiles(1.5), 0); // the same jamb from the room to its west
    c = CastAll(pose, floor, pages);
    EXPECT_EQ(pages.PageOf(c.sources[Centre(pose)]), 1);

    Floor across({"#####", "#...#", "##-##", "#...#", "#####"});
    across.doorposition[0] = 0xFFFF;
    pose.Place(Tiles(2.5), Tiles(2.5), 0); // in an east-west doorway, facing the east jamb
    c = CastAll(pose, across, pages);
    EXPECT_EQ(pages.PageOf(c.sources[Centre(pose)]), pages.spriteStart - 5);
}

TEST(RayCaster, ColumnsShowingOneTextureColumnCopyTheHeightUpToThreeTimes) {
    Floor floor({"######", "#...##", "######"});
    Pages pages(2);
    Pose pose(640, 320);
    pose.Place(Tiles(1.5), Tiles(1.5), 0); // a near wall: two or three columns per texture column
    const auto c = CastAll(pose, floor, pages);
    int copied = 0;
    for (int x = 300; x < 340; ++x) {
        if (x % 4 != 0 && c.sources[x] == c.sources[x - 1]) {
            EXPECT_EQ(c.heights[x], c.heights[x - 1]);
            ++copied;
        }
    }
    EXPECT_GT(copied, 10);
}

TEST(RayCaster, StopsAtTheGridsEdgeAndFromOutsideIt) {
    Floor floor({"...", "..."}); // no walls at all
    Pages pages(2);
    Pose pose(320, 160);
    for (const auto& [x, y, angle] : {
             std::tuple{Tiles(1.5),  Tiles(1.5), 30 },
             std::tuple{Tiles(62.9), Tiles(0.1), 300},
             std::tuple{Tiles(-3),   Tiles(70),  45 },
             std::tuple{Tiles(100),  Tiles(-5),  200}
    }) {
        pose.Place(x, y, angle);
        const auto c = CastAll(pose, floor, pages);
        for (int col = 0; col < 320; ++col) {
            ASSERT_EQ(pages.PageOf(c.sources[col]), 0) << col;
            ASSERT_GT(c.heights[col], 0);
        }
    }
}

TEST(RayCaster, PushWallFacesMoveWithTheWallInEveryDirection) {
    // The wall starts in the middle tile (4, 4) of an open room and is seen face on from both ends
    // of its path.
    struct Dir {
        int dir, dx, dy;
    };
    const Dir moves[] = {
        {0, 0,  -1},
        {1, 1,  0 },
        {2, 0,  1 },
        {3, -1, 0 }
    };
    Pages pages(8);
    Pose pose(320, 160);
    for (const auto& d : moves) {
        for (int pos : {0, 1, 20, 32, 63}) {
            for (int from : {-1, 1}) { // behind the wall, or ahead of it
                Floor floor({"#########", "#.......#", "#.......#", "#.......#", "#.......#",
                             "#.......#", "#.......#", "#.......#", "#########"});
                floor.tilemap[4][4] = TM_PUSHWALL;
                floor.tilemap[4 + d.dx][4 + d.dy] = TM_PUSHWALL;
                floor.pwall = {4, 4, d.dir, pos, 3};
                // Stand three tiles from the start tile's centre on the chosen side, facing it.
                const double px = 4.5 + from * 3 * d.dx, py = 4.5 + from * 3 * d.dy;
                const int angle =
                    d.dx != 0 ? (from * d.dx < 0 ? 0 : 180) : (from * d.dy < 0 ? 270 : 90);
                pose.Place(Tiles(px), Tiles(py), angle);
                const auto c = CastAll(pose, floor, pages);
                // The near face: the start tile's edge on the viewer's side, moved by pos.
                const int sign = d.dx + d.dy;
                const double along = (from * sign < 0 ? 4.0 : 5.0) + sign * pos / 64.0;
                const fixed face = Tiles(along);
                fixed depth;
                if (angle == 0)
                    depth = face - pose.view.viewx;
                else if (angle == 180)
                    depth = pose.view.viewx - face;
                else if (angle == 270)
                    depth = face - pose.view.viewy;
                else
                    depth = pose.view.viewy - face;
                SCOPED_TRACE(testing::Message()
                             << "dir " << d.dir << " pos " << pos << " from " << from);
                EXPECT_EQ(pages.PageOf(c.sources[Centre(pose)]), d.dx != 0 ? 5 : 4);
                EXPECT_NEAR(c.heights[Centre(pose)], pose.view.heightnumerator / (depth >> 8), 1);
            }
        }
    }
}

TEST(RayCaster, PushWallSidesCarryTheirTextureAlong) {
    // The wall starts in tile (4, 4) of an open room and is seen side on, square to its move: the
    // texture column at a fixed place on the side moves a quarter of the texture back as the wall
    // moves a quarter tile on, in the tile it starts from and in the one it moves into.
    struct Case {
        int dir;
        double x, y; // the viewer, who looks at the side across the move
        int angle;
        double startTileAt, nextTileAt; // where the centre ray meets the side, along the move
    };
    const Case cases[] = {
        {0, 6.5, 4.6, 180, 4.6, 3.75}, // moving north, seen from the east
        {1, 4.6, 6.5, 90,  4.6, 5.25}, // moving east, seen from the south
        {2, 1.5, 4.4, 0,   4.4, 5.25}, // moving south, seen from the west
        {3, 4.4, 1.5, 270, 4.4, 3.75}, // moving west, seen from the north
    };
    Pages pages(8);
    Pose pose(320, 160);
    const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir);
        const bool alongY = dx[c.dir] == 0;
        auto column = [&](double at, int pos, int* page = nullptr) {
            Floor floor({"#########", "#.......#", "#.......#", "#.......#", "#.......#",
                         "#.......#", "#.......#", "#.......#", "#########"});
            floor.tilemap[4][4] = floor.tilemap[4 + dx[c.dir]][4 + dy[c.dir]] = TM_PUSHWALL;
            floor.pwall = {4, 4, c.dir, pos, 3};
            pose.Place(Tiles(alongY ? c.x : at), Tiles(alongY ? at : c.y), c.angle);
            const auto cast = CastAll(pose, floor, pages);
            const uint8_t* source = cast.sources[Centre(pose)];
            const int p = pages.PageOf(source);
            if (page)
                *page = p;
            return static_cast<int>(source - pages.pointers[p]) / 64;
        };
        // At rest the side reads as a still wall of the same code would.
        Floor still({"#########", "#.......#", "#.......#", "#.......#", "#...3...#", "#.......#",
                     "#.......#", "#.......#", "#########"});
        pose.Place(Tiles(alongY ? c.x : c.startTileAt), Tiles(alongY ? c.startTileAt : c.y),
                   c.angle);
        const uint8_t* rest = CastAll(pose, still, pages).sources[Centre(pose)];
        int page = -1;
        const int atRest = column(c.startTileAt, 0, &page);
        EXPECT_EQ(page, pages.PageOf(rest));
        EXPECT_EQ(atRest, (rest - pages.pointers[page]) / 64);
        EXPECT_EQ(column(c.startTileAt, 16) - column(c.startTileAt, 0), -16);
        EXPECT_EQ(column(c.nextTileAt, 48) - column(c.nextTileAt, 32), -16);
    }
}

namespace {

// Small floors with every kind of thing a ray can meet: walls of several codes, doors of both
// orientations with their frames, a push wall's pair of tiles ('P', 'Q'), and openings through
// which rays run on to the grid's border.
struct CasterFloor {
    Floor floor;
    int qx, qy;           // the push wall's second tile
    double width, height; // where to stand, in tiles
};

CasterFloor Rooms() {
    return {Floor({"###########", //
                   "#....#....#", //
                   "#.2..|..4.#", //
                   "#....#....#", //
                   "###-###.###", //
                   "#.........#", //
                   "#..5..PQ..#", //
                   "#.........#", //
                   "#.#######.#", //
                   "#.|.|.|...#", //
                   "#.#######.#", //
                   "###########"}),
            7, 6, 11, 12};
}

CasterFloor OpenEnded() {
    return {Floor({"##.######", //
                   "#...#...#", //
                   "#.P.|.7..", //
                   "#.Q.#....", //
                   "#-###.#..", //
                   "#.....#..", //
                   "#..6..#.."}),
            2, 3, 14, 12};
}

// Rows of doors one behind another, each seen through the open part of the one before.
CasterFloor Doorways() {
    return {Floor({"#########", //
                   "#.......#", //
                   "#.#.#.#.#", //
                   "#.|.|.|.#", //
                   "#.#.#.#.#", //
                   "#.......#", //
                   "##-#-#-##", //
                   "#.......#", //
                   "#########"}),
            0, 1, 9, 9}; // no push wall
}

// Empty when the view's caster and the step-by-step one agree on every column's height, page
// and texture column, on the smallest height and on every `spotvis` cell; else the first
// difference.
std::string CastDifference(Pose& pose, Floor& floor, const Pages& pages) {
    const auto game = CastAll(pose, floor, pages);
    const auto plain = reference::CastWalls(pose.view, floor, pages.spriteStart);
    std::ostringstream out;
    for (int x = 0; x < pose.view.viewwidth; ++x) {
        const int page = pages.PageOf(game.sources[x]);
        const int texture =
            page < 0 ? -1 : static_cast<int>(game.sources[x] - pages.pointers[page]);
        const auto& want = plain.columns[x];
        if (game.heights[x] != want.height || page != want.page || texture != want.texture) {
            out << "column " << x << ": height " << game.heights[x] << ", page " << page
                << ", texture " << texture << "; step by step " << want.height << ", " << want.page
                << ", " << want.texture;
            return out.str();
        }
    }
    if (game.minHeight != plain.minWallHeight) {
        out << "smallest height " << game.minHeight << ", step by step " << plain.minWallHeight;
        return out.str();
    }
    for (int x = 0; x < MAPSIZE; ++x)
        for (int y = 0; y < MAPSIZE; ++y)
            if (floor.spotvis[x][y] != plain.spotvis[x][y]) {
                out << "spotvis " << x << ", " << y << ": " << int{floor.spotvis[x][y]};
                return out.str();
            }
    return "";
}

// Sets the push wall's start tile and direction: it moves from (sx, sy) towards (tx, ty).
void SetPushWall(Floor& floor, int sx, int sy, int tx, int ty, int pos) {
    const int dx = tx - sx, dy = ty - sy;
    floor.pwall.x = sx, floor.pwall.y = sy;
    floor.pwall.dir = dy < 0 ? 0 : dx > 0 ? 1 : dy > 0 ? 2 : 3;
    floor.pwall.pos = pos;
}

} // namespace

TEST(RayCaster, AgreesWithTheStepByStepCasterOverRandomPoses) {
    const uint16_t openings[] = {0, 1, 0x2000, 0x8000, 0xC123, 0xFFFE, 0xFFFF};
    const Pages pages(40);
    std::mt19937 rng(11);
    auto uniform = [&](double hi) { return std::uniform_real_distribution<double>(0, hi)(rng); };
    for (auto [width, height] : {
             std::pair{320,  160},
             {608,  304},
             {1024, 512}
    }) {
        Pose pose(width, height);
        for (auto make : {Rooms, OpenEnded, Doorways}) {
            CasterFloor f = make();
            const int px = f.floor.pwall.x, py = f.floor.pwall.y;
            for (int trial = 0; trial < 150; ++trial) {
                for (int d = 0; d < 6; ++d) {
                    f.floor.doorposition[d] = openings[rng() % std::size(openings)];
                    f.floor.doorlock[d] = static_cast<uint8_t>(rng() % 6);
                }
                // Either tile of the pair may be the one the wall starts from.
                const int pos = static_cast<int>(rng() % 64);
                if (rng() % 2)
                    SetPushWall(f.floor, px, py, f.qx, f.qy, pos);
                else
                    SetPushWall(f.floor, f.qx, f.qy, px, py, pos);
                // A quarter of the poses look along an axis, where rays run along grid lines.
                const int angle = rng() % 4 ? static_cast<int>(rng() % 360) : 90 * (rng() % 4);
                pose.Place(Tiles(uniform(f.width)), Tiles(uniform(f.height)), angle);
                if (!InsideMap(pose.view.viewx >> 16, pose.view.viewy >> 16))
                    continue;
                ASSERT_EQ(CastDifference(pose, f.floor, pages), "")
                    << width << " wide, view (" << pose.view.viewx << ", " << pose.view.viewy
                    << ") at " << angle << ", push wall from (" << f.floor.pwall.x << ", "
                    << f.floor.pwall.y << ") dir " << f.floor.pwall.dir << " pos " << pos;
            }
        }
    }
}

namespace {

// Places the view point three tiles before tile (tx, ty), looking along an axis (`angle` a
// multiple of 90), so that the centre ray enters that tile `fraction` along its near edge. Along
// an axis the centre ray drifts sideways by finetangent[0] for each grid line it crosses.
void AimAt(Pose& pose, int tx, int ty, int angle, int fraction) {
    pose.Place(0, 0, angle);
    const int q = angle / 90;                   // east, north, west, south
    const bool crossesColumns = q % 2 == 0;     // running east or west
    const int back = q == 0 || q == 3 ? -3 : 3; // towards the view point
    const fixed drift = q <= 1 ? -finetangent[0] : finetangent[0];
    const fixed across = (((crossesColumns ? tx : ty) + back) << 16) + 0x4321;
    const fixed partial = q == 0 || q == 3 ? 0x10000 - (across & 0xFFFF) : across & 0xFFFF;
    const fixed along =
        ((crossesColumns ? ty : tx) << 16) + fraction - FixedMul(partial, drift) - 2 * drift;
    pose.view.viewx = crossesColumns ? across : along;
    pose.view.viewy = crossesColumns ? along : across;
}

} // namespace

TEST(RayCaster, AgreesWithTheStepByStepCasterWhereRaysMeetAnEdgeExactly) {
    // The centre ray enters a door or push-wall tile at fractions around each threshold of the
    // rules: the door's opening, the push wall's faces at P and R, and the tile's own edges.
    const Pages pages(40);
    Pose pose(64, 32);
    const int drift = finetangent[0];
    const int near[] = {-2 * drift - 1, -2 * drift,    -drift - 1, -drift, -drift + 1,
                        -drift / 2 - 1, -drift / 2,    -1,         0,      1,
                        drift / 2,      drift / 2 + 1, drift - 1,  drift,  drift + 1,
                        2 * drift};
    auto inTile = [](int f) { return f >= 0 && f <= 0xFFFF; };

    for (const bool northSouth : {true, false}) { // the leaf's run
        const std::string open = "#.........#", wall = "###########";
        const std::string jamb = northSouth ? "#....#....#" : open;
        Floor floor({wall, open, open, open, jamb, northSouth ? "#....|....#" : "#...#-#...#", jamb,
                     open, open, open, wall});
        for (int angle : {0, 90, 180, 270}) {
            for (int position : {0, 1, 0x2000, 0x8000, 0xC123, 0xFFFE, 0xFFFF}) {
                floor.doorposition[0] = static_cast<uint16_t>(position);
                for (int offset : near) {
                    const int fraction = position + offset;
                    if (!inTile(fraction))
                        continue;
                    AimAt(pose, 5, 5, angle, fraction);
                    ASSERT_EQ(CastDifference(pose, floor, pages), "")
                        << (northSouth ? "north-south" : "east-west") << " door at " << position
                        << ", looking " << angle << ", entering at " << fraction;
                }
            }
        }
    }

    const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    for (int dir = 0; dir < 4; ++dir) {
        for (int pos : {0, 1, 31, 63}) {
            const int P = pos * 1024, R = 0x10000 - P;
            Floor floor({"###########", "#.........#", "#.........#", "#.........#", "#.........#",
                         "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
                         "###########"});
            floor.tilemap[5][5] = floor.tilemap[5 + dx[dir]][5 + dy[dir]] = TM_PUSHWALL;
            SetPushWall(floor, 5, 5, 5 + dx[dir], 5 + dy[dir], pos);
            floor.pwall.tile = 3;
            for (int target : {0, 1}) { // the start tile, or the one it moves into
                const int tx = 5 + target * dx[dir], ty = 5 + target * dy[dir];
                for (int angle : {0, 90, 180, 270}) {
                    for (int threshold : {0, P, R, 0x10000}) {
                        for (int offset : near) {
                            const int fraction = threshold + offset;
                            if (!inTile(fraction))
                                continue;
                            AimAt(pose, tx, ty, angle, fraction);
                            ASSERT_EQ(CastDifference(pose, floor, pages), "")
                                << "push wall dir " << dir << " pos " << pos << ", tile (" << tx
                                << ", " << ty << "), looking " << angle << ", entering at "
                                << fraction;
                        }
                    }
                }
            }
        }
    }
}

TEST(RayCaster, AgreesWithTheStepByStepCasterFromThePartOfItsTileThePushWallHasLeft) {
    // Following the wall, the view point stands in its start tile behind it, and the rays that
    // run the way it moves meet its trailing face inside the view point's own tile.
    const Pages pages(40);
    Pose pose(320, 160);
    const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    const int facing[] = {90, 0, 270, 180}; // the angle that looks the way each direction goes
    for (int dir = 0; dir < 4; ++dir) {
        for (int pos : {1, 20, 40, 63}) {
            Floor floor({"###########", "#.........#", "#.........#", "#.........#", "#.........#",
                         "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
                         "###########"});
            floor.tilemap[5][5] = floor.tilemap[5 + dx[dir]][5 + dy[dir]] = TM_PUSHWALL;
            SetPushWall(floor, 5, 5, 5 + dx[dir], 5 + dy[dir], pos);
            for (double behind : {0.1, 0.5, 0.9}) {    // of the part the wall has left
                for (double aside : {0.2, 0.5, 0.8}) { // across the move
                    const int sign = dx[dir] + dy[dir];
                    const double along = sign > 0 ? 5 + behind * pos / 64 : 6 - behind * pos / 64;
                    for (int turn : {-35, -10, 0, 10, 35}) {
                        pose.Place(0, 0, (facing[dir] + turn + 360) % 360);
                        pose.view.viewx = Tiles(dx[dir] ? along : 5 + aside);
                        pose.view.viewy = Tiles(dy[dir] ? along : 5 + aside);
                        ASSERT_EQ(CastDifference(pose, floor, pages), "")
                            << "dir " << dir << " pos " << pos << ", view (" << pose.view.viewx
                            << ", " << pose.view.viewy << ") turned " << turn;
                    }
                }
            }
        }
    }
}
