// Saved games changed at their fields and loaded: each is either refused with the message, the game
// in progress going on, or it plays for seconds with the player walking and firing, ends nothing,
// holds up no frame, and saves a game that loads again.
#include "shell/storage/saved_games.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/fixed.h"
#include "engine/data/maps.h"
#include "engine/input/input.h"
#include "fuzz/quit_escape.h"
#include "game/play_loop.h"
#include "support/data_set.h"
#include "support/floor.h"
#include "support/play_screen_set.h"
#include "support/saved_game_file.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "view/frame.h"
#include "view/view_setup.h"
#include "world/actors/actor.h"
#include "world/actors/finales.h"
#include "world/actors/movement.h"
#include "world/actors/sight.h"
#include "world/actors/state_sequence.h"
#include "world/actors/state_tables.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/level_setup.h"
#include "world/level/push_wall.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"

namespace {

using namespace saved_game_file;

constexpr uint16_t GUARD_STAND = 108;
constexpr uint16_t LAMP = 26;
constexpr int PLAYED_FRAMES = 100; // of 4 tics: about six seconds
constexpr unsigned TICS_PER_FRAME = 4;
constexpr auto LONGEST_FRAME = std::chrono::seconds(1);

// Fields of an actor's record, a static's and a door's, from the record's start.
namespace actor {
constexpr size_t TICSLEFT = 4, KIND = 6, STATE = 10, FLAGS = 14, STEPLEFT = 18, HEADING = 22,
                 POSX = 26, POSY = 30, CELLX = 34, CELLY = 36, LIFEPOINTS = 53, PACE = 55,
                 AUX1 = 59, AUX2 = 61;
}
namespace statics {
constexpr size_t SPRITE = 2, SPOT = 4, FLAGS = 8;
}
namespace door {
constexpr size_t CELLX = 0, MOTION = 4;
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The offsets of one saved game: the records of the actors standing on given cells, and where the
// blocks after the actors start.
struct Layout {
    std::vector<uint8_t> file;
    size_t after = 0; // the static count

    size_t ActorOn(int x, int y) const {
        for (size_t at = ACTORS + ACTOR_BYTES; Get32(file, at) != -1; at += ACTOR_BYTES)
            if (Get16(file, at + actor::CELLX) == x && Get16(file, at + actor::CELLY) == y)
                return at;
        ADD_FAILURE() << "no actor on " << x << "," << y;
        return ACTORS;
    }
    size_t Static(int slot) const { return after + STATICS + STATIC_BYTES * slot; }
    size_t Door(int d) const { return after + DOORS + DOOR_BYTES * d; }
    size_t DoorPosition(int d) const { return after + DOORPOSITIONS + 2 * d; }
};

// The rapid gun in hand with a full load, so that kills come soon.
void Armed(Layout& l) {
    Put32(l.file, GAMESTATE + 24, WPN_RAPIDGUN);
    Put32(l.file, GAMESTATE + 28, WPN_RAPIDGUN);
    Put16(l.file, GAMESTATE + 20, 99);
}

int32_t StateNumber(const statestruct& state) {
    return SavedStateNumber(&state).value_or(-1);
}

// A floor of guards, a lamp, a door and a push wall, in a data set whose pages the view can draw:
// the guard at (4, 2) has seen the player and waits for the door between them, the one at (6, 1)
// chases him, the others stand. The player faces the door from the south.
class LoadedGamesPlay : public testing::Test {
protected:
    TemporaryFolder folder; // the data set's files, apart from the tests run beside this one

    void SetUp() override {
        scripted_events::Reset();
        virtual_clock::Set(0);
        statobjlist.fill({});
        DataSet set = SmallDataSet();
        DrawFloorPlanes(
            {
                "##########", "#...g.g..#", "#.g.g....#", "####-#####", "#....L...#", "#........#",
                "#..P^....#", "#........#", "##########"
        },
            {.extra = {{'g', AreaCode(1), GUARD_STAND}, {'L', AreaCode(1), LAMP}}});
        set.maps[0] = MapSource{"Saved", {}};
        for (int p = 0; p < 3; ++p) {
            if (p < PLANECOUNT)
                set.maps[0]->planes.emplace_back(mapsegs[p].begin(), mapsegs[p].end());
            else
                set.maps[0]->planes.emplace_back(MAPAREA, 0);
        }
        WithEmptySprites(set.pages);
        WriteDataSet(set);
        StartDataFiles();
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        BuildTables();
        SetupWalls();
        NewViewSize(21);
        ingame = true;
        demoplayback = false;
        NewGame(0, 0); // a quarter of the damage: the player lives through the seconds played
        loadedgame = false;
        SetupGameLevel();
        ConnectAreas();

        objstruct* waiting = ActorAt(4, 2);
        FirstSighting(waiting);
        waiting->heading = HD_SOUTH;
        ASSERT_TRUE(TryWalk(waiting));
        ASSERT_EQ(waiting->stepleft, -1);
        FirstSighting(ActorAt(6, 1));
        tics = 1;
        PushWall(3, 6, CARD_WEST);
        for (int i = 0; i < 20; ++i)
            MovePWalls();
    }
    void TearDown() override {
        loadedgame = false;
        CloseDataSet();
        IN_Shutdown();
    }

    static objstruct* ActorAt(int x, int y) {
        for (objstruct* ob = player->nextobj; ob; ob = ob->nextobj)
            if (ob->cellx == x && ob->celly == y)
                return ob;
        return nullptr;
    }

    static std::vector<uint8_t> Saved() {
        File file(std::tmpfile());
        std::vector<uint8_t> name(32, 'n');
        std::fwrite(name.data(), 1, name.size(), file.get());
        EXPECT_TRUE(SaveTheGame(file.get(), 0, 0));
        std::rewind(file.get());
        std::vector<uint8_t> bytes;
        for (int c; (c = std::fgetc(file.get())) != EOF;)
            bytes.push_back(static_cast<uint8_t>(c));
        return bytes;
    }

    // Loads with a key pressed half a second on, for a message: true in `waited` when one took it.
    static bool Load(const std::vector<uint8_t>& bytes, bool& waited) {
        File file(std::tmpfile());
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
        std::fseek(file.get(), 32, SEEK_SET);
        uint32_t now = virtual_clock::Now();
        scripted_events::Tap(SDLK_SPACE, now + 500, now + 550);
        loadedgame = true;
        bool loaded = LoadTheGame(file.get(), 0, 0);
        EXPECT_EQ(loadedgame, loaded);
        loadedgame = false;
        waited = virtual_clock::Now() >= now + 500;
        virtual_clock::Set(now + 600); // past the key, so that it is not left for the next load
        return loaded;
    }

    // Frames as the play loop runs them, the player walking to and fro, turning and firing. False
    // when a frame held up play.
    static bool Play() {
        playstate = PS_PLAYING;
        for (int frame = 0; frame < PLAYED_FRAMES && playstate == PS_PLAYING; ++frame) {
            auto start = std::chrono::steady_clock::now();
            tics = TICS_PER_FRAME;
            buttonheld = buttonstate;
            buttonstate.fill(0);
            buttonstate[CB_FIRE] = frame % 2;
            controly = (frame / 20 % 2 ? 20 : -20) * static_cast<int32_t>(tics);
            controlx = (frame / 10 % 2 ? 6 : -6) * static_cast<int32_t>(tics);
            MoveTheWorld();
            if (playstate == PS_PLAYING)
                ThreeDRefresh();
            CountFloorTics(static_cast<int32_t>(tics));
            if (std::chrono::steady_clock::now() - start > LONGEST_FRAME)
                return false;
        }
        return true;
    }
};

struct Row {
    const char* what;
    bool refused;
    std::function<void(Layout&)> change;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.what;
}

// clang-format off
const Row rows[] = {
    {"the game as saved", false, [](Layout&) {}},

    // The actors' fields, each against what play gives it.
    {"a pace past the fastest actor's", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(6, 1) + actor::PACE, INT32_MAX); }},
    {"a negative pace", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(6, 1) + actor::PACE, INT32_MIN); }},
    {"a step longer than a tile", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(6, 1) + actor::STEPLEFT, INT32_MAX); }},
    {"a guard in a dog's state", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(6, 1) + actor::STATE, StateNumber(s_dogchase1)); }},
    {"a guard that fights while it stands", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(4, 1) + actor::FLAGS, OF_TARGETABLE | OF_HOSTILE); }},
    {"a guard that actorat would never hold", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(4, 1) + actor::FLAGS, OF_TARGETABLE | OF_UNMAPPED); }},
    {"a flag that play never sets", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(4, 1) + actor::FLAGS, OF_TARGETABLE | 0x400); }},
    {"time left in the player's state, which has none", true,
     [](Layout& l) { Put16(l.file, ACTORS + actor::TICSLEFT, 0xFFFF); }},
    {"negative time left in a guard's state", true,
     [](Layout& l) { Put16(l.file, l.ActorOn(6, 1) + actor::TICSLEFT, 0x8000); }},
    {"a guard far from its cell", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(6, 1) + actor::POSX, (20 << 16) + 0x8000); }},
    {"a guard inside a wall", true,
     [](Layout& l) {
         size_t at = l.ActorOn(4, 1);
         Put16(l.file, at + actor::CELLY, 0);
         Put32(l.file, at + actor::POSY, 0x8000);
     }},
    {"a player inside a wall", true,
     [](Layout& l) {
         Put32(l.file, ACTORS + actor::POSX, 0x8000);
         Put16(l.file, ACTORS + actor::CELLX, 0);
     }},
    {"a player between cells", true,
     [](Layout& l) { Put32(l.file, ACTORS + actor::POSX, (3 << 16) + 0x8000); }},
    {"a guard stronger than any kind", true,
     [](Layout& l) { Put16(l.file, l.ActorOn(4, 1) + actor::LIFEPOINTS, 30000); }},
    {"a guard further below no hit points than a shot leaves", true,
     [](Layout& l) { Put16(l.file, l.ActorOn(4, 1) + actor::LIFEPOINTS, 0x8000); }},
    {"a player's cell far beyond the grid", true,
     [](Layout& l) { Put16(l.file, ACTORS + actor::CELLY, 0x8000); }},
    {"a guard that would wait minutes to react", true,
     [](Layout& l) { Put16(l.file, l.ActorOn(4, 1) + actor::AUX2, 30000); }},
    {"a count that only the runner and the angel keep", true,
     [](Layout& l) { Put16(l.file, l.ActorOn(4, 1) + actor::AUX1, 7); }},
    {"an actor of no kind", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(4, 1) + actor::KIND, KIND_NONE); }},
    {"a standing guard of a dead guard's kind", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(4, 1) + actor::KIND, KIND_INERT); }},
    {"a standing guard whose first sighting takes it past the fastest actor's pace", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(4, 1) + actor::PACE, MOST_PACE); }},

    // An actor waiting for a door, against the door.
    {"a door fully open whose code still holds the doorway, awaited", true,
     [](Layout& l) {
         Put32(l.file, l.Door(0) + door::MOTION, DM_OPEN);
         Put16(l.file, l.DoorPosition(0), DOOROPEN);
     }},
    {"a guard waiting for a door that the grid does not hold", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(4, 2) + actor::STEPLEFT, -6); }},
    {"a guard waiting for a door behind it", true,
     [](Layout& l) { Put32(l.file, l.ActorOn(4, 2) + actor::HEADING, HD_NORTH); }},

    // The doors against the grid.
    {"a door shut halfway", true,
     [](Layout& l) {
         Put32(l.file, l.Door(0) + door::MOTION, DM_SHUT);
         Put16(l.file, l.DoorPosition(0), 0x8000);
     }},
    {"a door whose record lies away from its cell", true,
     [](Layout& l) { l.file[l.Door(0) + door::CELLX] = 10; }},

    // The push wall.
    {"a moving wall that lands as a door of no record", true,
     [](Layout& l) { l.file[l.after + PWALLTILE] = 0xFF; }},

    {"a wall whose faces the page file does not hold", true,
     [](Layout& l) { l.file[TILES + 5 * 64 + 3] = 62; }},
    {"a moving wall whose faces the page file does not hold", true,
     [](Layout& l) {
         l.file[l.after + PWALLTILE] = 62;
         Put16(l.file, ACTORCODES + 2 * (2 * 64 + 6), 62); // the cell it enters
     }},
    {"a moving wall on cells that the grid does not cover", true,
     [](Layout& l) { Put16(l.file, l.after + PWALLY, 5); }},
    {"a wall standing still on the cells of a wall in motion, of no faces", true,
     [](Layout& l) {
         Put16(l.file, l.after + PWALLSTATE, 0);
         l.file[l.after + PWALLTILE] = 62;
     }},
    {"a third cell marked for the moving wall", true,
     [](Layout& l) { l.file[TILES + 7 * 64 + 7] = TM_PUSHWALL; }},
    {"a door's code away from its doorway, where a guard would meet it", true,
     [](Layout& l) { Put16(l.file, ACTORCODES + 2 * (4 * 64 + 4), AT_DOORBIT); }},

    // The statics.
    {"a static's sprite beyond the page file", true,
     [](Layout& l) { Put16(l.file, l.Static(0) + statics::SPRITE, 30000); }},
    {"a lamp that can be picked up", true,
     [](Layout& l) { Put32(l.file, l.Static(0) + statics::FLAGS, OF_PICKUP | OF_EXTRA100); }},
    {"a static seen from another cell", true,
     [](Layout& l) { Put32(l.file, l.Static(0) + statics::SPOT, 0); }},

    // The game state, and the sums that play makes of it.
    {"a score that the next points overflow", true,
     [](Layout& l) {
         Put32(l.file, GAMESTATE + 8, INT32_MAX - 50);
         Put32(l.file, GAMESTATE + 12, INT32_MAX);
     }},
    {"the next extra life at the type's end, with kills to come", true,
     [](Layout& l) {
         Put32(l.file, GAMESTATE + 8, 53687 * EXTRAPOINTS - 50);
         Put32(l.file, GAMESTATE + 12, 53687 * EXTRAPOINTS);
         Armed(l);
     }},
    {"the next extra life off its step", true,
     [](Layout& l) { Put32(l.file, GAMESTATE + 12, EXTRAPOINTS + 1); }},
    {"a treasure count that the floor's treasures overflow", true,
     [](Layout& l) { Put16(l.file, GAMESTATE + 48, INT16_MAX); }},
    {"the victory walk with no room for it north of the player", true,
     [](Layout& l) {
         l.file[GAMESTATE + 70] = 1;
         Put32(l.file, ACTORS + actor::POSY, (5 << 16) + 0x8000);
         Put16(l.file, ACTORS + actor::CELLY, 5);
     }},
    {"the victory walk without its runner, which ends the first edition's", isFirstEdition,
     [](Layout& l) {
         l.file[GAMESTATE + 70] = 1;
         Put32(l.file, ACTORS + actor::POSY, (6 << 16) - 0x20000);
     }},
    {"a key that no door asks for", true,
     [](Layout& l) { Put16(l.file, GAMESTATE + 22, 0x10); }},
    {"the highest score, with kills to come", false,
     [](Layout& l) {
         Put32(l.file, GAMESTATE + 8, MOST_SCORE - 10);
         Put32(l.file, GAMESTATE + 12, MOST_SCORE + 1);
         Armed(l);
     }},
    {"the most kills, with kills to come", false,
     [](Layout& l) {
         Put16(l.file, GAMESTATE + 50, INT16_MAX);
         Armed(l);
     }},
    {"the longest floor time", false,
     [](Layout& l) { Put32(l.file, GAMESTATE + 58, INT32_MAX - 1); }},
};
// clang-format on

class LoadedGamesPlayRow : public LoadedGamesPlay, public testing::WithParamInterface<Row> {};

TEST_P(LoadedGamesPlayRow, IsRefusedOrPlaysAndSavesAGameThatLoads) {
    const Row& row = GetParam();
    Layout layout{Saved()};
    layout.after = *StaticCountAt(layout.file);
    row.change(layout);
    ASSERT_TRUE(SealChecksum(layout.file));
    const std::vector<uint8_t> inProgress = Saved();

    bool waited = false;
    bool quit = fuzz::RunUntilQuit([&] {
        bool loaded = Load(layout.file, waited);
        EXPECT_EQ(loaded, !row.refused);
        EXPECT_EQ(waited, row.refused) << "the refusal's message";
        if (!loaded) {
            EXPECT_EQ(Saved(), inProgress) << "the game in progress";
        }
        int32_t score = gamestate.curscore;
        EXPECT_TRUE(Play()) << "a frame held up play";
        EXPECT_EQ(playstate, PS_PLAYING);
        if (row.refused)
            return;
        EXPECT_GE(gamestate.curscore, score);
        const std::vector<uint8_t> again = Saved();
        bool reloaded = Load(again, waited);
        EXPECT_TRUE(reloaded) << "the game saved after playing";
        EXPECT_FALSE(waited);
    });
    EXPECT_FALSE(quit) << "play ended the program";
}

// "a pace past the fastest actor's" as APacePastTheFastestActors.
std::string RowName(const testing::TestParamInfo<Row>& info) {
    std::string name;
    bool up = true;
    for (const char* c = info.param.what; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            up = up || *c == ' ';
            continue;
        }
        name += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        up = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachClassOfDamage, LoadedGamesPlayRow, testing::ValuesIn(rows), RowName);

// The walk from the exit leaves the player's cell behind him, and a game saved during it goes on.
TEST_F(LoadedGamesPlay, AGameSavedDuringTheVictoryWalkLoadsAndWalksOn) {
    if constexpr (isFirstEdition)
        SpawnBraskVictory();
    gamestate.inending = true;
    tics = TICS_PER_FRAME;
    for (int frame = 0; frame < 20; ++frame)
        for (objstruct* ob = player; ob; ob = ob->nextobj)
            DoActor(ob);
    ASSERT_LT(player->posy >> TILESHIFT, player->celly);
    bool waited = false;
    ASSERT_TRUE(Load(Saved(), waited));
    EXPECT_FALSE(waited);
    EXPECT_TRUE(Play());
    if (playstate == PS_PLAYING) { // the first edition's runner may have ended the episode
        EXPECT_TRUE(Load(Saved(), waited));
    }
}

// The saturating counts of the rows above do move: a kill is paid, and counted up to the end.
TEST_F(LoadedGamesPlay, KillsAtTheEndOfTheirRangeStayThere) {
    Layout layout{Saved()};
    layout.after = *StaticCountAt(layout.file);
    Put32(layout.file, GAMESTATE + 8, MOST_SCORE - 10);
    Put32(layout.file, GAMESTATE + 12, MOST_SCORE + 1);
    Put16(layout.file, GAMESTATE + 50, INT16_MAX - 1);
    Armed(layout);
    ASSERT_TRUE(SealChecksum(layout.file));
    bool waited = false;
    ASSERT_TRUE(Load(layout.file, waited));
    int16_t lives = gamestate.livesleft;
    ASSERT_TRUE(Play());
    EXPECT_EQ(gamestate.killsgot, INT16_MAX) << "two kills or more";
    EXPECT_EQ(gamestate.curscore, MOST_SCORE);
    EXPECT_EQ(gamestate.nextlifeat, MOST_SCORE + 1);
    EXPECT_EQ(gamestate.livesleft, lives);
}

} // namespace
