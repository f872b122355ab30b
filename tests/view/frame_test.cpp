/*
 * Draws whole frames with ThreeDRefresh into a test screen and checks what they leave behind:
 * actor flags, picked-up items, the clock and single pixels. The drawing works on globals, which
 * FrameWorld fills from test data: its constructor resets the state, Load copies a text floor in,
 * and PlacePlayer, AddActor and AddStatic put things on it. Tests that draw a frame follow that
 * order, set any extra state, and then look at the globals or the screen buffer. The last test is
 * disabled by default and writes pictures instead of checking them.
 */
#include "view/frame.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <span>

#include "base/build_settings.h"
#include "base/tic_clock.h"
#include "engine/data/maps.h"
#include "engine/data/pages.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "view/sky_weather.h"
#include "view/view_scene.h"
#include "view/view_setup.h"
#include "world/actors/actor.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

using namespace view_test;

namespace {

constexpr int SPRITES = 450; // enough for the weapons' frames

const statestruct playerState{VM_SINGLE, 0, 0, nullptr, nullptr, nullptr};

// The world's grids, doors and push wall from a text floor, and the page file from test pages.
class FrameWorld {
public:
    // A test may build several worlds in a row, so the constructor also resets what an earlier one
    // left in the globals: the lists of actors and statics, the map planes, and the dissolve, demo
    // and floor flags.
    explicit FrameWorld(uint32_t width = 640, uint32_t height = 400, int size = 21,
                        uint8_t (*texel)(int, int, int) = WallTexel) {
        OpenTestScreen(width, height, 32);
        BuildTables();
        SetupWalls();
        NewViewSize(size);
        std::vector<std::vector<uint8_t>> sprites;
        for (int i = 0; i < SPRITES; ++i)
            sprites.push_back(SpritePage(DiscCell(10 + i % 20, 30 + 7 * i)));
        sprites[1] = SpritePage(DiscCell(6, 15)); // marks and weapon frames, kept small
        Pages pages(40, sprites, texel);
        PMPageData = pages.block;
        PMPages.clear();
        // The page pointers lead into the block of the local Pages object, which is gone after the
        // constructor. Each is moved to the same offset in PMPageData: a page 8192 bytes into the
        // old block starts 8192 bytes into the copy.
        for (const auto* p : pages.pointers)
            PMPages.push_back(PMPageData.data() + (p - pages.block.data()));
        ChunksInFile = static_cast<int>(pages.pages.size());
        PMSpriteStart = pages.spriteStart;

        InitActorList();
        InitStaticList();
        // The first floor of the first episode, with no floor or ceiling textures.
        mapon = 0;
        for (auto& plane : mapsegs)
            plane.fill(0);
        gamestate = {};
        gamestate.curweapon = -1;
        fizzlein = false;
        demoplayback = false;
        ffDataTopRight = 0;
    }

    void Load(const Floor& floor) {
        for (int x = 0; x < MAPSIZE; ++x)
            for (int y = 0; y < MAPSIZE; ++y)
                tilemap[x][y] = floor.tilemap[x][y];
        for (int d = 0; d < MAXDOORS; ++d) {
            doorposition[d] = floor.doorposition[d];
            doorobjlist[d].lockkind = floor.doorlock[d];
        }
        pwallx = static_cast<uint16_t>(floor.pwall.x);
        pwally = static_cast<uint16_t>(floor.pwall.y);
        pwalldir = static_cast<uint8_t>(floor.pwall.dir);
        pwallpos = static_cast<uint16_t>(floor.pwall.pos);
        pwalltile = static_cast<uint8_t>(floor.pwall.tile);
    }

    // Takes tiles and stores 16.16 fixed point. The cell comes from the result so that the two
    // agree: 1.5 becomes 0x18000, whose upper half is cell 1. This also resets the state, so a
    // test that needs another one sets it afterwards.
    void PlacePlayer(double x, double y, int angle) {
        player->posx = static_cast<fixed>(x * 65536);
        player->posy = static_cast<fixed>(y * 65536);
        player->cellx = static_cast<uint16_t>(player->posx >> 16);
        player->celly = static_cast<uint16_t>(player->posy >> 16);
        player->angledeg = static_cast<int16_t>(angle);
        player->curstate = &playerState;
    }

    objstruct* AddActor(double x, double y, const statestruct* state) {
        objstruct* ob = GetNewActor();
        ob->posx = static_cast<fixed>(x * 65536);
        ob->posy = static_cast<fixed>(y * 65536);
        ob->cellx = static_cast<uint16_t>(ob->posx >> 16);
        ob->celly = static_cast<uint16_t>(ob->posy >> 16);
        ob->curstate = state;
        return ob;
    }

    statstruct* AddStatic(int x, int y, int sprite, uint32_t flags) {
        statstruct* s = laststatobj++;
        *s = {};
        s->cellx = static_cast<uint8_t>(x);
        s->celly = static_cast<uint8_t>(y);
        s->sprite = static_cast<int16_t>(sprite);
        s->spotptr = &spotvis[x][y];
        s->flagset = flags;
        return s;
    }

    // Coordinates count from the view's corner, so -1 reads the border just outside it.
    uint8_t ViewPixel(int x, int y) { return BufferAt(viewscreenx + x, viewscreeny + y); }
};

// These two differ in the second number alone. An actor whose state has 0 there is passed over by
// the frame, neither woken nor given a height.
const statestruct standing{VM_SINGLE, 5, 0, nullptr, nullptr, nullptr};
const statestruct hidden{VM_SINGLE, 0, 0, nullptr, nullptr, nullptr};

// x counts characters and y counts strings. The pillar fills x 4 to 5 and y 3 to 4, and the small
// room in row 7 is closed off by the wall in row 6.
Floor Hall() {
    return Floor({"##########", "#........#", "#........#", "#...##...#", "#...##...#",
                  "#........#", "##########", "#...#", "#####"});
}

} // namespace

TEST(Frame, WakesAndFlagsTheActorsItSeesAndNoOthers) {
    FrameWorld world;
    world.Load(Hall());
    world.PlacePlayer(1.5, 3.5, 0); // facing east, the pillar ahead
    objstruct* seen = world.AddActor(3.5, 1.5, &standing);
    objstruct* behind = world.AddActor(2.5, 7.5, &standing); // in a closed room
    // Set beforehand to show that the frame clears an old flag, not only that it sets none.
    behind->flagset = OF_ONSCREEN;
    objstruct* invisible = world.AddActor(3.5, 2.5, &hidden);
    // A marker value: it survives only if the frame stores no projected height for this actor.
    invisible->projheight = 77;

    ThreeDRefresh();
    EXPECT_EQ(seen->awake, 1);
    EXPECT_TRUE(seen->flagset & OF_ONSCREEN);
    EXPECT_GT(seen->projheight, 0);
    EXPECT_GT(seen->depth, 0);
    EXPECT_EQ(behind->awake, 0);
    EXPECT_FALSE(behind->flagset & OF_ONSCREEN);
    EXPECT_EQ(invisible->awake, 0);
    EXPECT_EQ(invisible->projheight, 77);
}

TEST(Frame, HandsItemsWithinReachToThePickUpEvenOnThePlayersTile) {
    FrameWorld world;
    world.Load(Hall());
    world.PlacePlayer(1.5, 1.5, 0);
    // A pick-up with no effect of its own: taking it only clears its sprite.
    statstruct* underfoot = world.AddStatic(1, 1, 5, OF_PICKUP);
    underfoot->itemkind = ITEM_DECOR;
    statstruct* ahead = world.AddStatic(5, 1, 5, OF_PICKUP);
    ahead->itemkind = ITEM_DECOR;
    statstruct* decoration = world.AddStatic(2, 1, 5, 0);

    ThreeDRefresh();
    EXPECT_EQ(underfoot->sprite, -1);
    EXPECT_EQ(ahead->sprite, 5); // seen, but out of reach
    EXPECT_EQ(decoration->sprite, 5);
    // The ray cast marks the tiles that rays pass into, not the one they start from, so the frame
    // has to mark the player's tile itself. Otherwise the item underfoot would count as unseen.
    EXPECT_EQ(spotvis[1][1], 1);
}

// Waking and flagging must not depend on an actor getting a place in the list to draw, or a
// crowded scene would leave visible actors asleep.
TEST(Frame, AFullListOfSpritesStillFlagsTheActorsSeenBeyondIt) {
    FrameWorld world;
    world.Load(Hall());
    world.PlacePlayer(1.5, 1.5, 0);
    for (int i = 0; i < 260; ++i) // statics come first in the list, and fill it
        world.AddStatic(5, 1, 5, 0);
    objstruct* seen = world.AddActor(6.5, 1.5, &standing);
    ThreeDRefresh();
    EXPECT_EQ(seen->awake, 1);
    EXPECT_TRUE(seen->flagset & OF_ONSCREEN);
}

TEST(Frame, DissolvesInOnceAndTheDissolveIsNoGameTime) {
    FrameWorld world(320, 200, 21);
    world.Load(Hall());
    world.PlacePlayer(1.5, 1.5, 0);
    fizzlein = true;
    virtual_clock::Set(5000);
    // Far behind the clock, which stands at tic 350 (5000 ms at 70 a second), so the two agree
    // afterwards only if the frame sets the count. The next frame then leaves out the time the
    // dissolve took.
    lasttimecount = 0;
    ThreeDRefresh();
    EXPECT_FALSE(fizzlein);
    EXPECT_EQ(lasttimecount, GetTimeCount());
}

TEST(Frame, ViewSitsInsideTheBorderAtEverySize) {
    for (int size : {4, 12, 19, 20, 21}) {
        FrameWorld world(640, 400, size);
        world.Load(Hall());
        world.PlacePlayer(1.5, 1.5, 0);
        SDL_FillRect(screenBuffer, nullptr, 200);
        ThreeDRefresh();
        // The pixel just outside the view's corner is untouched; the view's own corners are not.
        EXPECT_NE(world.ViewPixel(0, 0), 200) << size;
        EXPECT_NE(world.ViewPixel(viewwidth - 1, viewheight - 1), 200) << size;
        // Sizes 20 and 21 start at the left and top edges of the screen, where there is no pixel
        // at -1 to read.
        if (viewscreenx > 0) {
            EXPECT_EQ(world.ViewPixel(-1, 0), 200) << size;
        }
        if (viewscreeny > 0) {
            EXPECT_EQ(world.ViewPixel(0, -1), 200) << size;
        }
    }
}

TEST(Frame, ActorsAtTheGridsEdgeAreLookedForInsideIt) {
    FrameWorld world;
    world.Load(Hall());
    world.PlacePlayer(1.5, 1.5, 0);
    // Tile (0, 0) has neighbours at -1 to the west and north, which a search around the actor must
    // leave out.
    objstruct* corner = world.AddActor(0.5, 0.5, &standing);
    objstruct* beyond = world.AddActor(63.5, 63.5, &standing);
    beyond->cellx = beyond->celly = 64; // one step outside, as a runaway position would be
    ThreeDRefresh();
    // Seen through the player's own tile, but behind the player: woken, not drawn.
    EXPECT_EQ(corner->awake, 1);
    EXPECT_FALSE(corner->flagset & OF_ONSCREEN);
    EXPECT_EQ(beyond->awake, 0);
    EXPECT_FALSE(beyond->flagset & OF_ONSCREEN);
}

TEST(Frame, ViewSizePreviewLeavesTheViewAsItWas) {
    FrameWorld world(640, 400, 15);
    const int32_t width = viewwidth, height = viewheight;
    SDL_FillRect(screenBuffer, nullptr, 5);
    ShowViewSize(21);
    EXPECT_EQ(BufferAt(0, 0), 0);
    EXPECT_EQ(BufferAt(639, 399), 0);
    EXPECT_EQ(viewwidth, width);
    EXPECT_EQ(viewheight, height);

    SDL_FillRect(screenBuffer, nullptr, 5);
    ShowViewSize(10); // 320 x 160 in the middle of the border
    EXPECT_EQ(BufferAt(0, 0), 127);
    // The view is centred in the upper 320 rows, so it spans x 160 to 479 and y 80 to 239, and
    // this point lies inside.
    EXPECT_EQ(BufferAt(320, 180), 0);
    EXPECT_EQ(viewwidth, width);
    EXPECT_EQ(viewheight, height);

    // Stepping down from the full-screen view shows the smaller view in its border.
    NewViewSize(21);
    SDL_FillRect(screenBuffer, nullptr, 5);
    ShowViewSize(10);
    EXPECT_EQ(BufferAt(0, 0), 127);
    EXPECT_EQ(BufferAt(320, 180), 0);
    EXPECT_EQ(viewsize, 21);
}

TEST(Frame, MarksDemoPlaybackOverTheView) {
    FrameWorld world;
    world.Load(Hall());
    world.PlacePlayer(1.5, 1.5, 0);
    // Sprite 0's texel at column 32, row 24 lands on view pixel (322, 152) of a 640 x 400 view.
    const uint8_t marker = 30 + 32 / 8 + 24 / 4;
    ThreeDRefresh();
    EXPECT_NE(world.ViewPixel(322, 152), marker);
    demoplayback = true;
    ThreeDRefresh();
    demoplayback = false; // the tests after this one play no demo
    EXPECT_EQ(world.ViewPixel(322, 152), marker);
}

TEST(Frame, EndSequenceHidesTheWeaponAndTheReplayBlinks) {
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "the end sequence is the first edition's";
    FrameWorld world;
    world.Load(Hall());
    world.PlacePlayer(1.5, 1.5, 0);
    gamestate.curweapon = 0;
    gamestate.inending = true;
    // Sprite 1's texel at column 32, row 28 lands on view pixel (322, 177).
    const uint8_t blink = 15 + 32 / 8 + 28 / 4;
    // The blink needs both the s_deathcam state and bit 5 of the tic count. 64 has only bit 6 set,
    // while 96 is 64 + 32. The three frames try neither, the state alone, and both.
    virtual_clock::Set(MsWhenTic(64)); // bit 5 of the tic count clear
    ThreeDRefresh();
    EXPECT_NE(world.ViewPixel(322, 177), blink);
    player->curstate = &s_deathcam;
    ThreeDRefresh();
    EXPECT_NE(world.ViewPixel(322, 177), blink);
    virtual_clock::Set(MsWhenTic(96)); // set
    ThreeDRefresh();
    EXPECT_EQ(world.ViewPixel(322, 177), blink);
}

TEST(Frame, FloorFlagsShowOnlyTheEffectsThisProgramHas) {
    FrameWorld world;
    world.Load(Hall());
    world.PlacePlayer(1.5, 1.5, 0); // facing east down the hall: the far wall leaves row 0 free
    mapon = 0;
    const uint8_t ceiling = vgaCeiling[0];
    // Only the low byte is set, which is the floor's. The ceiling byte stays 0, so row 0 keeps the
    // flat colour unless there is a sky.
    if constexpr (withFloorCeilingTextures)
        mapsegs[2].fill(0x0003); // every tile a floor of page 3, texels 48 and up
    struct Case {
        int32_t flags;
        bool sky, snow, rain;
    };
    for (const auto& c : {
             Case{0,                              false,       false,    false   },
             Case{MF_STARSKY | MF_SNOW | MF_RAIN, withStarSky, withSnow, withRain},
             Case{MF_SNOW,                        false,       withSnow, false   },
    }) {
        ffDataTopRight = c.flags;
        // Snow takes 512 a frame from the phase and rain 1800, so both together take 2312. The old
        // value must be kept from before the frame, and the unsigned subtraction also holds when
        // the phase wraps below zero.
        const uint32_t phase = rainpos;
        ThreeDRefresh();
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        EXPECT_EQ(phase - rainpos, (c.snow ? 512u : 0u) + (c.rain ? 1800u : 0u));
        int black = 0, flat = 0;
        for (int x = 220; x < 420; ++x) {
            black += world.ViewPixel(x, 0) == 0;
            flat += world.ViewPixel(x, 0) == ceiling;
        }
        // Under a sky up to 49 of the 200 columns may be something other than black, such as
        // stars, but a flat ceiling must fill them completely.
        EXPECT_EQ(black > 150, c.sky);
        EXPECT_EQ(flat == 200, !c.sky);
        // Texels of page 3 start at 48, while the plain floor colour is 25.
        EXPECT_EQ(world.ViewPixel(320, viewheight - 1) >= 48, withFloorCeilingTextures);
    }
    if constexpr (withFloorCeilingTextures)
        mapsegs[2].fill(0);
}

TEST(Frame, EachFloorHasTheCeilingColourOfItsEpisode) {
    // By episode * 10 + floor; the second edition has one run of 21 maps.
    // clang-format off
    constexpr int firstEdition[60] = {
        29,  29,  29,  29,  29,  29,  29,  29,  29,  191,
        78,  78,  78,  29,  141, 78,  29,  45,  29,  141,
        29,  29,  29,  29,  29,  45,  221, 29,  29,  152,
        29,  157, 45,  221, 221, 157, 45,  77,  29,  221,
        125, 29,  45,  45,  221, 215, 29,  29,  29,  45,
        29,  29,  29,  29,  221, 221, 125, 221, 221, 221,
    };
    constexpr int secondEdition[21] = {
        111, 79,  29,  222, 223, 46,  127, 158, 174, 127,
        29,  222, 223, 222, 223, 222, 225, 220, 46,  29,  220,
    };
    // clang-format on
    const std::span<const int> expected =
        ByEdition<std::span<const int>>(firstEdition, secondEdition);
    // Stops the test on a wrong length, as the loop would otherwise read past the end of a shorter
    // table.
    ASSERT_EQ(vgaCeiling.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<int>(vgaCeiling[i]), expected[i]) << "map " << i;
    EXPECT_EQ(static_cast<int>(FLOORCOLOUR), 25);
}

// Writes the scenes as pictures into view-shots/ for looking at:
//   varnapor-tests-second --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
TEST(Frame, DISABLED_Screenshots) {
    std::filesystem::create_directories("view-shots");
    auto shoot = [](const std::string& name) { SaveScreenBmp("view-shots/" + name + ".bmp"); };
    {
        // Doors at several openings across a hall, and the frames seen from inside a doorway.
        FrameWorld world(960, 600, 21, BrickTexel);
        Floor floor({"###############", "#.............#", "##-#-#-#-#-####", "#.............#",
                     "#.............#", "#.............#", "#.............#", "###############"});
        const uint16_t openings[] = {0, 0x4000, 0x8000, 0xC000, 0xFFFF};
        for (int d = 0; d < 5; ++d) {
            floor.doorposition[d] = openings[d];
            floor.doorlock[d] = static_cast<uint8_t>(d == 4 ? 5 : d);
        }
        world.Load(floor);
        world.PlacePlayer(6.5, 6.5, 100);
        ThreeDRefresh();
        shoot("doors");
        world.PlacePlayer(10.5, 2.5, 60);
        ThreeDRefresh();
        shoot("doorway");
    }
    for (int dir = 0; dir < 4; ++dir) {
        for (int side = 0; side < 4; ++side) {
            FrameWorld world(640, 400, 21, BrickTexel);
            Floor floor({"#########", "#.......#", "#.......#", "#.......#", "#.......#",
                         "#.......#", "#.......#", "#.......#", "#########"});
            const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
            // A moving push wall takes up two tiles, its start and the next one in its direction,
            // and both must carry the mark. With pos 40 of 64 it has moved 0.625 of a tile: for
            // direction 1 it fills x from 4.625 to 5.625.
            floor.tilemap[4][4] = floor.tilemap[4 + dx[dir]][4 + dy[dir]] = TM_PUSHWALL;
            floor.pwall = {4, 4, dir, 40, 2};
            world.Load(floor);
            // Seen from the north, east, south and west, a little off the axis.
            const double px[] = {4.8, 7.5, 4.2, 1.5}, py[] = {1.5, 4.8, 7.5, 4.2};
            const int angle[] = {270, 180, 90, 0};
            world.PlacePlayer(px[side], py[side], angle[side] + 15);
            ThreeDRefresh();
            shoot("pushwall-dir" + std::to_string(dir) + "-from" + std::to_string(side));
        }
    }
    {
        FrameWorld world(1280, 800, 21, BrickTexel);
        world.Load(Hall());
        world.PlacePlayer(1.5, 5.5, 10);
        // A slanting row that leads away from the player, from (2.2, 5.0) to (4.65, 2.9), so the
        // picture shows whether nearer sprites cover farther ones.
        for (int i = 0; i < 8; ++i)
            world.AddActor(2.2 + i * 0.35, 5.0 - i * 0.3, &standing);
        world.AddStatic(3, 5, 20, 0);
        world.AddStatic(4, 5, 30, 0);
        gamestate.curweapon = 1;
        ThreeDRefresh();
        shoot("sprites");
    }
    Floor open({"################################", "#..............................#",
                "#..............................#", "#..............................#",
                "#.......#......................#", "#..............................#",
                "#..............................#", "#..............#...............#",
                "#..............................#", "#..............................#",
                "#..............................#", "################################"});
    if constexpr (withStarSky) {
        FrameWorld world(1280, 800, 21, BrickTexel);
        world.Load(open);
        ffDataTopRight = MF_STARSKY | MF_SNOW | MF_RAIN;
        world.PlacePlayer(3.5, 2.5, 315);
        for (int i = 0; i < 8; ++i)
            ThreeDRefresh();
        shoot("sky-weather");
        world.PlacePlayer(3.5, 9.5, 20);
        ThreeDRefresh();
        shoot("sky-weather-east");
    }
    if constexpr (withFloorCeilingTextures) {
        FrameWorld world(1280, 800, 21, BrickTexel);
        world.Load(open);
        uint16_t* plane = mapsegs[2].data();
        // The high byte is the ceiling and the low byte the floor. Columns up to 12 have no
        // ceiling page and leave the sky open, and each seventh column has no floor page. Tile
        // (13, 0) gets 3 + 13 % 3 = 4 above and 10 + (3 + 0) % 2 = 11 below, so 0x040B.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                plane[y * 64 + x] = static_cast<uint16_t>((x > 12 ? (3 + x % 3) << 8 : 0) |
                                                          (x % 7 ? 10 + (x / 4 + y / 4) % 2 : 0));
        ffDataTopRight = MF_STARSKY;
        world.PlacePlayer(2.5, 5.5, 10);
        ThreeDRefresh();
        shoot("floor-ceiling");
        std::fill_n(plane, 64 * 64, uint16_t{0});
    }
}
