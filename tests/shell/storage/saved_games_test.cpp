#include "shell/storage/saved_games.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/trig.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/maps.h"
#include "engine/input/input.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "shell/screens/level_ratios.h"
#include "support/data_set.h"
#include "support/floor.h"
#include "support/saved_game_file.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "world/actors/actor.h"
#include "world/actors/state_tables.h"
#include "world/level/doors.h"
#include "world/level/floor_music.h"
#include "world/level/grids.h"
#include "world/level/level_setup.h"
#include "world/level/push_wall.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

constexpr uint16_t GUARD_STAND = 108;
constexpr uint16_t LAMP = 26; // a static the map places

using namespace saved_game_file;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A floor of three guards, a door and a push wall, written to the map files as map 0 and set up
// from them as the game does.
class SavedGames : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        // As a fresh program has them: a decoration keeps the item kind of what its slot held.
        statobjlist.fill({});
        DataSet set = SmallDataSet();
        DrawFloorPlanes(
            {
                "##########", "#>..g.g..#", "#.g..L...#", "####|#####", "#........#", "#..P.....#",
                "##########"
        },
            {.extra = {{'g', AreaCode(1), GUARD_STAND}, {'L', AreaCode(1), LAMP}}});
        EditFloor();
        set.maps[0] = MapSource{"Saved", {}};
        for (int p = 0; p < PLANECOUNT; ++p)
            set.maps[0]->planes.emplace_back(mapsegs[p].begin(), mapsegs[p].end());
        WriteDataSet(set);
        StartDataFiles();
        BuildTrigTables();
        viewsize = 21;
        ingame = true;
        demoplayback = false;
        NewGame(2, 0);
        loadedgame = false;
        SetupGameLevel();
        ConnectAreas();
    }
    void TearDown() override {
        loadedgame = false;
        CloseDataSet();
        IN_Shutdown();
    }

    // A game in mid-fight: actors come and gone, a door and the push wall under way.
    static void PlayABit() {
        gamestate.curscore = 4321;
        gamestate.ammocount = 17;
        gamestate.topweapon = gamestate.curweapon = WPN_AUTOGUN;
        objstruct* second = ActorAt(6, 1);
        RemoveObj(ActorAt(4, 1));
        SpawnNewObj(7, 4, &s_grdchase1); // takes the freed record but stands last in the list
        newobj->kind = KIND_GUARD;
        newobj->lifepoints = 7;
        NewState(second, &s_grdshoot2);
        second->flagset |= OF_HOSTILE;
        actorat[8][4] = actorcell::Actor(&objlist[MAXACTORS - 1]); // a record no actor holds
        tics = 1;
        OpenDoor(0);
        for (int i = 0; i < 20; ++i)
            MoveDoors();
        PushWall(3, 5, CARD_EAST);
        for (int i = 0; i < 40; ++i)
            MovePWalls();
        player->posx += 0x2345;
        player->angledeg = 77;
        lastgamemusicoffset = 999;
    }

    static objstruct* ActorAt(int x, int y) {
        for (objstruct* ob = player->nextobj; ob; ob = ob->nextobj)
            if (ob->cellx == x && ob->celly == y)
                return ob;
        return nullptr;
    }

    // The file of a slot: a name, then the game.
    static std::vector<uint8_t> Saved(int x = 0, int y = 0) {
        File file(std::tmpfile());
        std::vector<uint8_t> name(32, 'n');
        std::fwrite(name.data(), 1, name.size(), file.get());
        EXPECT_TRUE(SaveTheGame(file.get(), x, y));
        std::rewind(file.get());
        std::vector<uint8_t> bytes;
        for (int c; (c = std::fgetc(file.get())) != EOF;)
            bytes.push_back(static_cast<uint8_t>(c));
        return bytes;
    }

    static bool Load(const std::vector<uint8_t>& bytes, int x = 0, int y = 0) {
        File file(std::tmpfile());
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        std::fseek(file.get(), 32, SEEK_SET);
        loadedgame = true;
        bool loaded = LoadTheGame(file.get(), x, y);
        EXPECT_EQ(loadedgame, loaded);
        loadedgame = false;
        return loaded;
    }

    // Loads with a key pressed half a second on: true in `waited` when a message took it.
    static bool LoadPastAMessage(const std::vector<uint8_t>& bytes, bool& waited) {
        uint32_t now = virtual_clock::Now();
        scripted_events::Tap(SDLK_SPACE, now + 500, now + 550);
        bool loaded = Load(bytes);
        waited = virtual_clock::Now() >= now + 500;
        return loaded;
    }

    // Starts the floor over, so that a load has something to undo.
    static void Restart() {
        NewGame(1, 0);
        SetupGameLevel();
        lastgamemusicoffset = 0;
    }

    // A change to the drawn floor before it is written to the map files.
    virtual void EditFloor() {}

    TemporaryFolder folder;
};

TEST_F(SavedGames, AGameInMidFightLoadsIntoTheSameWorld) {
    PlayABit();
    objstruct* latecomer = lastobj;
    ASSERT_LT(latecomer - objlist.data(), objcount - 1); // its record comes before its place
    fixed latecomerX = latecomer->posx;
    uint16_t door = doorposition[0];
    uint16_t wallpos = pwallpos;
    std::vector<uint8_t> file = Saved();
    size_t n = static_cast<size_t>(objcount);
    EXPECT_EQ(file.size(), ACTORS + ACTOR_BYTES * (n + 1) + 5988);
    EXPECT_EQ(*StaticCountAt(file), ACTORS + ACTOR_BYTES * (n + 1));

    Restart();
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(gamestate.curscore, 4321);
    EXPECT_EQ(gamestate.curweapon, WPN_AUTOGUN);
    EXPECT_EQ(gamestate.skill, 2);
    EXPECT_EQ(player->angledeg, 77);
    EXPECT_EQ(doorposition[0], door);
    EXPECT_EQ(doorobjlist[0].motion, DM_OPENING);
    EXPECT_EQ(pwallpos, wallpos);
    EXPECT_NE(pwallstate, 0);
    EXPECT_EQ(lastgamemusicoffset, 999);
    // The actor that took a freed record is found by its cell again.
    ASSERT_TRUE(actorat[7][4].HasActor());
    EXPECT_EQ(actorat[7][4].Actor()->posx, latecomerX);
    EXPECT_EQ(actorat[7][4].Actor()->lifepoints, 7);
    EXPECT_EQ(actorat[7][4].Actor()->curstate, &s_grdchase1);
    EXPECT_EQ(ActorAt(6, 1)->curstate, &s_grdshoot2);
    EXPECT_TRUE(actorat[8][4].IsEmpty()); // it named no live actor
    // Saving the loaded game gives the same file.
    EXPECT_EQ(Saved(), file);
}

// A file the game writes, read at the offsets of the format, with fields given values that tell
// them apart.
TEST_F(SavedGames, AGameIsStoredWithEachFieldAtItsOffset) {
    PlayABit();
    gamestate.killsgot = 5;
    gamestate.killsmax = 9;
    gamestate.floortics = 4242;
    gamestate.bosskillx = 0x123456;
    gamestate.bosskilly = 0x234567;
    gamestate.inending = true;
    LevelRatios[1] = {11, 22, 33, 444};
    LevelRatios.back().floorsecs = 555;
    areaconnect[2][5] = 7;
    areabyplayer[4] = 1;
    objstruct* shooting = ActorAt(6, 1);
    shooting->pace = 0x3456;
    shooting->aux1 = 0x0A11;
    shooting->aux2 = 0x0B22;
    shooting->outofsight = 1;
    statobjlist[0].sprite = 0x0203;
    statobjlist[0].flagset = 0x01000004;
    statobjlist[0].itemkind = ITEM_SCRAPS;
    std::vector<uint8_t> file = Saved();
    auto at16 = [&](size_t at) { return Get16(file, at); };
    auto at32 = [&](size_t at) { return Get32(file, at); };

    // The game state.
    EXPECT_EQ(at16(GAMESTATE + 0), 2);    // skill
    EXPECT_EQ(at32(GAMESTATE + 8), 4321); // the score
    EXPECT_EQ(at16(GAMESTATE + 16), 3);   // lives
    EXPECT_EQ(at16(GAMESTATE + 18), 100); // health
    EXPECT_EQ(at16(GAMESTATE + 20), 17);  // ammunition
    EXPECT_EQ(at32(GAMESTATE + 24), WPN_AUTOGUN);
    EXPECT_EQ(at32(GAMESTATE + 28), WPN_AUTOGUN);
    EXPECT_EQ(at32(GAMESTATE + 32), WPN_SIDEARM); // the weapon picked
    EXPECT_EQ(at16(GAMESTATE + 46), 1);           // secrets: the push wall
    EXPECT_EQ(at16(GAMESTATE + 50), 5);           // kills
    EXPECT_EQ(at16(GAMESTATE + 56), 9);           // of these
    EXPECT_EQ(at32(GAMESTATE + 58), 4242);        // the floor's time
    EXPECT_EQ(at32(GAMESTATE + 62), 0x123456);
    EXPECT_EQ(at32(GAMESTATE + 66), 0x234567);
    EXPECT_EQ(file[GAMESTATE + 70], 1); // the episode's end has begun

    // The ratios, and the grids: a column of 64 cells, then the next.
    EXPECT_EQ(at32(RATIOS + RATIO_BYTES + 0), 11);
    EXPECT_EQ(at32(RATIOS + RATIO_BYTES + 4), 22);
    EXPECT_EQ(at32(RATIOS + RATIO_BYTES + 8), 33);
    EXPECT_EQ(at32(RATIOS + RATIO_BYTES + 12), 444);
    EXPECT_EQ(at32(TILES - 4), 555);
    EXPECT_EQ(file[TILES + 4 * 64 + 3], 0x80); // the door
    EXPECT_EQ(file[TILES + 3 * 64 + 4], 0);
    EXPECT_EQ(file[TILES + 3 * 64 + 5], 64);              // the push wall leaves this cell
    EXPECT_EQ(file[TILES + 4 * 64 + 5], 64);              // for this one
    EXPECT_EQ(at16(ACTORCODES + 2 * (4 * 64 + 3)), 0x80); // the opening door blocks
    EXPECT_EQ(at16(ACTORCODES + 2 * (4 * 64 + 5)), 3);    // the wall claims its next cell
    EXPECT_EQ(at16(ACTORCODES + 2 * (8 * 64 + 4)), 0);    // the record no actor holds
    EXPECT_EQ(file[AREACONNECT + 2 * 37 + 5], 7);
    EXPECT_EQ(file[AREACONNECT + 5 * 37 + 2], 0);
    EXPECT_EQ(file[AREABYPLAYER + 4], 1);

    // The actors, in list order: the player's record first, with its place in every
    // cell it stands on.
    const size_t playerRecord = ACTORS;
    EXPECT_EQ(at16(playerRecord + 10), 0); // s_player
    EXPECT_EQ(at32(playerRecord + 26), player->posx);
    EXPECT_EQ(at32(playerRecord + 30), player->posy);
    EXPECT_EQ(at16(playerRecord + 34), player->cellx);
    EXPECT_EQ(at16(playerRecord + 36), player->celly);
    EXPECT_EQ(file[playerRecord + 38], player->area);
    EXPECT_EQ(at16(playerRecord + 51), 77); // the view angle
    uint16_t place = 0;
    for (objstruct* ob = player->nextobj; ob; ob = ob->nextobj) {
        ++place;
        SCOPED_TRACE(place);
        const size_t record = ACTORS + ACTOR_BYTES * place;
        EXPECT_EQ(at32(record + 0), ob->awake);
        EXPECT_EQ(at32(record + 6), KIND_GUARD);
        EXPECT_EQ(at32(record + 22), ob->heading);
        EXPECT_EQ(at32(record + 26), ob->posx);
        EXPECT_EQ(at16(record + 53), ob->lifepoints);
        EXPECT_EQ(at16(ACTORCODES + 2 * (ob->cellx * 64 + ob->celly)), 0x8000 | place);
    }
    // The guard shooting (ordinal 10 of the guards' states) and the latecomer chasing (12),
    // last in the list.
    const size_t shooter = ACTORS + ACTOR_BYTES * (at16(ACTORCODES + 2 * (6 * 64 + 1)) & 0x7FFF);
    EXPECT_EQ(at32(shooter + 10), 17 * 10);
    EXPECT_EQ(at32(shooter + 55), 0x3456); // pace
    EXPECT_EQ(at16(shooter + 59), 0x0A11);
    EXPECT_EQ(at16(shooter + 61), 0x0B22);
    EXPECT_EQ(at16(shooter + 63), 1); // out of sight
    EXPECT_EQ(at32(ACTORS + ACTOR_BYTES * place + 10), 17 * 12);
    EXPECT_EQ(at16(ACTORS + ACTOR_BYTES * place + 53), 7);
    const size_t end = ACTORS + ACTOR_BYTES * (place + 1);
    EXPECT_EQ(at32(end), -1);
    const size_t a = end + ACTOR_BYTES;

    // The statics: the lamp in the first slot.
    EXPECT_EQ(at16(a), 1);
    EXPECT_EQ(file[a + STATICS + 0], 5);
    EXPECT_EQ(file[a + STATICS + 1], 2);
    EXPECT_EQ(at32(a + STATICS + 4), 5 * 64 + 2);
    EXPECT_EQ(at16(a + STATICS + 2), 0x0203);
    EXPECT_EQ(at32(a + STATICS + 8), 0x01000004);
    EXPECT_EQ(file[a + STATICS + 12], ITEM_SCRAPS);

    // The door, opening, and the push wall under way east from (3, 5).
    EXPECT_EQ(at16(a + DOORPOSITIONS), doorposition[0]);
    EXPECT_NE(doorposition[0], 0);
    EXPECT_EQ(file[a + DOORS + 0], 4);
    EXPECT_EQ(file[a + DOORS + 1], 3);
    EXPECT_EQ(file[a + DOORS + 2], 1); // between rooms east and west
    EXPECT_EQ(at32(a + DOORS + 4), DM_OPENING);
    EXPECT_EQ(at16(a + PWALLSTATE), 41);
    EXPECT_EQ(file[a + PWALLTILE], 3);
    EXPECT_EQ(at16(a + PWALLX), 3);
    EXPECT_EQ(at16(a + PWALLY), 5);
    EXPECT_EQ(file[a + PWALLDIR], CARD_EAST);
    EXPECT_EQ(at16(a + PWALLPOS), 20);

    // The checksum over the guarded blocks, and the music's position at the end.
    std::vector<uint8_t> sealed = file;
    Put32(sealed, a + CHECKSUM, 0);
    ASSERT_TRUE(SealChecksum(sealed));
    EXPECT_EQ(at32(a + CHECKSUM), Get32(sealed, a + CHECKSUM));
    EXPECT_EQ(at32(a + MUSIC), 999);
    EXPECT_EQ(file.size(), a + END);
}

TEST_F(SavedGames, AMovedPushWallLeavesItsMarkerCellAnArea) {
    PlayABit();
    for (int i = 0; i < 400; ++i)
        MovePWalls();
    ASSERT_EQ(tilemap[3][5], 0);
    std::vector<uint8_t> file = Saved();
    Restart();
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(MapWord(0, 3, 5), AreaCode(1));
    EXPECT_EQ(MapWord(1, 3, 5), 0);

    gamestate.secretsgot = 0; // without a secret found, nothing is touched
    file = Saved();
    Restart();
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(MapWord(1, 3, 5), 98);
}

// The floor codes around the push wall's marker at (3, 5): east, north, south and west; 0 keeps
// the wall or floor that was drawn there.
struct MarkerNeighbours {
    uint16_t east, north, south, west;
    uint16_t taken;
};

class SavedGamesRepair : public SavedGames, public testing::WithParamInterface<MarkerNeighbours> {
protected:
    void EditFloor() override {
        const uint16_t wall = MapWord(0, 0, 0);
        const MarkerNeighbours& n = GetParam();
        SetMapWord(0, 4, 5, n.east ? n.east : wall);
        SetMapWord(0, 3, 4, n.north ? n.north : wall);
        SetMapWord(0, 3, 6, n.south ? n.south : wall);
        SetMapWord(0, 2, 5, n.west ? n.west : wall);
    }
};

// West wins over south, south over north, north over east.
TEST_P(SavedGamesRepair, TheMarkerCellTakesTheAreaOfItsLastNeighbourInTurn) {
    PlayABit();
    for (int i = 0; i < 400; ++i)
        MovePWalls();
    ASSERT_EQ(tilemap[3][5], 0);
    std::vector<uint8_t> file = Saved();
    Restart();
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(MapWord(0, 3, 5), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    EachNeighbourOrder, SavedGamesRepair,
    testing::Values(MarkerNeighbours{AreaCode(1), AreaCode(2), AreaCode(3), AreaCode(4),
                                     AreaCode(4)},
                    MarkerNeighbours{AreaCode(1), AreaCode(2), AreaCode(3), 0, AreaCode(3)},
                    MarkerNeighbours{AreaCode(1), AreaCode(2), 0, 0, AreaCode(2)},
                    MarkerNeighbours{AreaCode(1), 0, 0, 0, AreaCode(1)}));

TEST_F(SavedGames, ABadChecksumLoadsWithAMessageAndThePenalties) {
    PlayABit();
    gamestate.startscore = 1000;
    std::vector<uint8_t> file = Saved();
    file[TILES + 9 * 64 + 9] ^= 0x01;
    Restart();
    bool waited = false;
    ASSERT_TRUE(LoadPastAMessage(file, waited));
    EXPECT_TRUE(waited);
    EXPECT_EQ(gamestate.curscore, 0);
    EXPECT_EQ(gamestate.startscore, 0);
    EXPECT_EQ(gamestate.livesleft, 1);
    EXPECT_EQ(gamestate.curweapon, WPN_SIDEARM);
    EXPECT_EQ(gamestate.topweapon, WPN_SIDEARM);
    EXPECT_EQ(gamestate.ammocount, 8);
}

TEST_F(SavedGames, FieldsOutsideTheChecksumLoadWithoutAMessage) {
    PlayABit();
    std::vector<uint8_t> file = Saved();
    file[ACTORS + ACTOR_BYTES + 53] ^= 0x01; // a guard's hit points
    Put16(file, file.size() - 4, 0xFFFF);    // a negative music offset
    file[file.size() - 2] = file[file.size() - 1] = 0xFF;
    Restart();
    ASSERT_TRUE(Load(file)); // with no key scripted, a message would end the test
    EXPECT_EQ(gamestate.curscore, 4321);
    EXPECT_EQ(lastgamemusicoffset, 0);
}

TEST_F(SavedGames, ADamagedFileIsRefusedAndTheGameInProgressGoesOn) {
    PlayABit();
    const std::vector<uint8_t> good = Saved();
    const size_t statics = *StaticCountAt(good);
    struct Case {
        const char* what;
        size_t at; // body offset from the slot's start
        uint16_t value;
    };
    const Case cases[] = {
        {"skill",                 GAMESTATE + 0,             9                },
        {"floor",                 GAMESTATE + 2,             55               },
        {"weapon",                GAMESTATE + 28,            7                },
        {"score",                 GAMESTATE + 10,            0x8000           },
        {"lives",                 GAMESTATE + 16,            0xFFFF           },
        {"health",                GAMESTATE + 18,            101              },
        {"ammunition",            GAMESTATE + 20,            0xFFFF           },
        {"face",                  GAMESTATE + 36,            3                },
        {"attack step",           GAMESTATE + 38,            14               },
        {"tile's door",           TILES + 100,               0xC5             },
        {"actor reference",       ACTORCODES + 200,          0x8000 | 120     },
        {"door code",             ACTORCODES + 202,          0x00F0           },
        {"player's state",        ACTORS + 10,               51               },
        {"guard's state",         ACTORS + ACTOR_BYTES + 10, 17 * 5000 % 65536},
        {"heading",               ACTORS + ACTOR_BYTES + 22, 9                },
        {"position",              ACTORS + 28,               0x0040           },
        {"cell",                  ACTORS + 34,               64               },
        {"angle",                 ACTORS + 51,               360              },
        {"static count",          statics,                   401              },
        {"door's lock",           statics + 5330 + 3,        9                },
        {"door's motion",         statics + 5330 + 4,        4                },
        {"push wall's direction", statics + 5977,            4                },
    };
    Restart();
    PlayABit();
    const std::vector<uint8_t> inProgress = Saved();
    for (const Case& c : cases) {
        std::vector<uint8_t> file = good;
        if (c.value > 0xFF || c.at < ACTORS || c.at == statics)
            Put16(file, c.at, c.value);
        else
            file[c.at] = static_cast<uint8_t>(c.value);
        bool waited = false;
        EXPECT_FALSE(LoadPastAMessage(file, waited)) << c.what;
        EXPECT_TRUE(waited) << c.what << ": no message";
        EXPECT_EQ(Saved(), inProgress) << c.what;
    }
    for (size_t cut : {size_t{40}, ACTORS + 5, good.size() - 1, good.size() + 1}) {
        std::vector<uint8_t> file = good;
        file.resize(cut);
        bool waited = false;
        EXPECT_FALSE(LoadPastAMessage(file, waited)) << "cut at " << cut;
        EXPECT_EQ(Saved(), inProgress) << "cut at " << cut;
    }
}

// Values that play would carry outside a table or past the range of a sum. The checksum of each
// file is right, so only the values themselves can refuse it; the push wall is then moved on, so
// that a file let through would write beyond the grid.
TEST_F(SavedGames, AGameThatPlayWouldCarryOutOfRangeIsRefused) {
    PlayABit();
    const std::vector<uint8_t> good = Saved();
    const size_t a = *StaticCountAt(good);
    auto pushWall = [a](std::vector<uint8_t>& file, uint16_t state, uint16_t x, uint16_t y,
                        uint8_t dir) {
        Put16(file, a + PWALLSTATE, state);
        Put16(file, a + PWALLX, x);
        Put16(file, a + PWALLY, y);
        file[a + PWALLDIR] = dir;
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const Case cases[] = {
        {"a push wall ending its move beyond the east edge",
         [&](auto& file) { pushWall(file, 200, 63, 5, CARD_EAST); }                                                  },
        {"a push wall entering a tile beyond the north edge",
         [&](auto& file) { pushWall(file, 10, 5, 0, CARD_NORTH); }                                                   },
        {"a push wall leaving a tile beyond the grid",
         [&](auto& file) { pushWall(file, 10, 64, 5, CARD_WEST); }                                                   },
        {"a push wall past its two tiles",
         [&](auto& file) { pushWall(file, 256, 10, 5, CARD_EAST); }                                                  },
        {"a push wall's step beyond its tile",                [&](auto& file) { Put16(file, a + PWALLPOS, 64); }     },
        {"ratios whose sum overflows",
         [](auto& file) {
             Put32(file, RATIOS, 0x40000000);
             Put32(file, RATIOS + RATIO_BYTES, 0x40000000);
         }                                                                                                           },
        {"a ratio beyond any tally",                          [](auto& file) { Put32(file, RATIOS + 4, 3276701); }   },
        {"a negative floor time among the ratios",
         [](auto& file) { Put32(file, RATIOS + 2 * RATIO_BYTES + 12, -1); }                                          },
        {"a floor time among the ratios beyond 99:00",
         [](auto& file) { Put32(file, RATIOS + 12, 5941); }                                                          },
        {"a negative floor time",                             [](auto& file) { Put32(file, GAMESTATE + 58, -70); }   },
        {"a negative kill count",                             [](auto& file) { Put16(file, GAMESTATE + 50, 0xFFFF); }},
        {"a negative treasure total",                         [](auto& file) { Put16(file, GAMESTATE + 54, 0x8000); }},
        {"a boss killed beyond the grid",
         [](auto& file) { Put32(file, GAMESTATE + 62, 64 << 16); }                                                   },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file = good;
        c.damage(file);
        ASSERT_TRUE(SealChecksum(file));
        const std::vector<uint8_t> inProgress = Saved();
        bool waited = false;
        EXPECT_FALSE(LoadPastAMessage(file, waited));
        EXPECT_TRUE(waited) << "no message";
        EXPECT_EQ(Saved(), inProgress);
        tics = 1;
        for (int i = 0; i < 300; ++i)
            MovePWalls();
    }
}

// The far ends of what play writes: a wall about to finish its move into the last column, the
// last step of a tile, and the largest ratios and times that a tally records.
TEST_F(SavedGames, TheLargestValuesThatPlayWritesStillLoad) {
    PlayABit();
    std::vector<uint8_t> file = Saved();
    const size_t a = *StaticCountAt(file);
    Put16(file, a + PWALLSTATE, 255);
    Put16(file, a + PWALLX, 62);
    Put16(file, a + PWALLY, 5);
    file[a + PWALLDIR] = CARD_EAST;
    Put16(file, a + PWALLPOS, 63);
    file[TILES + 3 * 64 + 5] = file[TILES + 4 * 64 + 5] = 0;    // moved from where it set out
    file[TILES + 62 * 64 + 5] = file[TILES + 63 * 64 + 5] = 64; // to the cells it covers
    Put16(file, ACTORCODES + 2 * (63 * 64 + 5), 3);             // and the one it claims
    for (size_t r = 0; r < LEVELRATIOCOUNT; ++r) {
        for (size_t field = 0; field < 12; field += 4)
            Put32(file, RATIOS + r * RATIO_BYTES + field, 3276700);
        Put32(file, RATIOS + r * RATIO_BYTES + 12, 5940);
    }
    Put32(file, GAMESTATE + 58, INT32_MAX);      // the floor's time
    Put32(file, GAMESTATE + 62, (64 << 16) - 1); // where the boss died
    ASSERT_TRUE(SealChecksum(file));
    Restart();
    ASSERT_TRUE(Load(file)); // with no key scripted, a message would end the test
    EXPECT_EQ(pwallx, 62);
    EXPECT_EQ(pwallpos, 63);
    EXPECT_EQ(LevelRatios.back().floorsecs, 5940);
    EXPECT_EQ(gamestate.floortics, INT32_MAX);
    tics = 1;
    MovePWalls();
    EXPECT_EQ(tilemap[63][5], pwalltile);
}

TEST_F(SavedGames, TheDiskPictureFlipsOnlyWhenAPlaceIsGiven) {
    Saved(0, 0);
    EXPECT_EQ(BufferAt(0, 0), 0);
    Saved(96, 40);
    uint8_t shown = BufferAt(96 * scaleFactor, 40 * scaleFactor);
    EXPECT_TRUE(shown == PIC_DISK1 || shown == PIC_DISK2) << int(shown);
}

// The two disk pictures take turns, so the one left showing tells whether a save (twelve flips) and
// a load (eleven and one for each actor, the player included) flipped as often as they should.
TEST_F(SavedGames, TheDiskPictureFlipsTwelveTimesInASaveAndElevenAndOncePerActorInALoad) {
    auto shown = [] { return BufferAt(96 * scaleFactor, 40 * scaleFactor); };
    std::vector<uint8_t> file = Saved(96, 40);
    uint8_t afterSave = shown();
    Saved(96, 40);
    EXPECT_EQ(shown(), afterSave);
    int actors = objcount;
    ASSERT_TRUE(Load(file, 96, 40));
    uint8_t other = afterSave == PIC_DISK1 ? PIC_DISK2 : PIC_DISK1;
    EXPECT_EQ(shown(), actors % 2 == 0 ? other : afterSave) << actors << " actors";
}

TEST_F(SavedGames, AGameSavedDuringTheBossReplayLoadsBackIntoIt) {
    if constexpr (isSecondEdition)
        GTEST_SKIP() << "the replay belongs to the first edition";
    NewState(player, &s_deathcam);
    std::vector<uint8_t> file = Saved();
    EXPECT_EQ(file[ACTORS + 10], 34);
    Restart();
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(player->curstate, &s_deathcam);
}

TEST(Checksum, SumsEachByteXorItsSuccessor) {
    const uint8_t block[] = {0x0F, 0xF0, 0xFF};
    EXPECT_EQ(DoChecksum(block, 0), 0xFF + 0x0F);
    EXPECT_EQ(DoChecksum(std::span(block, 1), 5), 5);
    EXPECT_EQ(DoChecksum(block, -1), 0xFF + 0x0F - 1);
}

} // namespace
