#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/maps.h"
#include "engine/input/input.h"
#include "engine/video/viewport.h"
#include "fuzz/quit_escape.h"
#include "fuzz/targets.h"
#include "game/controls_polling.h"
#include "shell/storage/saved_games.h"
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
#include "world/level/doors.h"
#include "world/level/level_setup.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace fuzz {

namespace {

constexpr uint16_t GUARD_STAND = 108;
// Long enough for a push wall to cross both its tiles (256 tics), at the demos' pace of 4 tics a
// frame.
constexpr int PLAYED_FRAMES = 80;
constexpr unsigned TICS_PER_FRAME = 4;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A floor of guards, a door and a push wall, as map 0 of a small data set.
DataSet FloorDataSet() {
    DataSet set = SmallDataSet();
    DrawFloorPlanes({"##########", "#>..g.g..#", "#.g......#", "####|#####", "#........#",
                     "#..P.....#", "##########"},
                    {.extra = {{'g', AreaCode(1), GUARD_STAND}}});
    set.maps[0] = MapSource{"Saved", {}};
    for (int p = 0; p < 3; ++p) {
        if (p < PLANECOUNT)
            set.maps[0]->planes.emplace_back(mapsegs[p].begin(), mapsegs[p].end());
        else
            set.maps[0]->planes.emplace_back(MAPAREA, 0);
    }
    WithEmptySprites(set.pages);
    return set;
}

// The view's tables, built once: they depend only on the screen, which every input shares.
void BuildView() {
    static bool built = false;
    if (built)
        return;
    BuildTables();
    SetupWalls();
    NewViewSize(21);
    built = true;
}

// The floor set up from the data set in the current folder, as the game does. The files are
// written once for each folder.
void StartFloor() {
    static std::filesystem::path writtenIn;
    scripted_events::Reset();
    OpenTestScreen(320, 200, 8);
    IN_Startup();
    if (writtenIn != std::filesystem::current_path()) {
        WriteDataSet(FloorDataSet());
        writtenIn = std::filesystem::current_path();
    }
    StartDataFiles();
    BuildView();
    ingame = true;
    demoplayback = false;
    NewGame(2, 0);
    loadedgame = false;
    SetupGameLevel();
    ConnectAreas();
}

void StopFloor() {
    loadedgame = false;
    CloseDataSet();
    IN_Shutdown();
}

// The play loop, frame by frame, until the floor ends: the world moves and the view is drawn.
void Play() {
    playstate = PS_PLAYING;
    for (int frame = 0; frame < PLAYED_FRAMES && playstate == PS_PLAYING; ++frame) {
        tics = TICS_PER_FRAME;
        PollControls();
        madenoise = false;
        MoveDoors();
        MovePWalls();
        for (objstruct* ob = player; ob; ob = ob->nextobj)
            DoActor(ob);
        if (playstate == PS_PLAYING)
            ThreeDRefresh();
    }
}

} // namespace

void SavedGame(std::span<const uint8_t> input) {
    StartFloor();
    // A key for each message that a load may wait on.
    const uint32_t now = virtual_clock::Now();
    scripted_events::Tap(SDLK_SPACE, now + 500, now + 550);
    scripted_events::Tap(SDLK_SPACE, now + 1500, now + 1550);
    // The checksum is set right, so that a damaged game meets the checks behind it.
    std::vector<uint8_t> slot(saved_game_file::GAMESTATE + input.size());
    std::ranges::copy(std::string_view("fuzz"), slot.begin());
    std::ranges::copy(input, slot.begin() + saved_game_file::GAMESTATE);
    saved_game_file::SealChecksum(slot);
    File file(std::tmpfile());
    if (file) {
        std::fwrite(slot.data(), 1, slot.size(), file.get());
        std::fseek(file.get(), saved_game_file::GAMESTATE, SEEK_SET);
        RunUntilQuit([&] {
            loadedgame = true;
            const bool loaded = LoadTheGame(file.get(), 0, 0);
            loadedgame = false;
            if (loaded)
                Play();
        });
    }
    StopFloor();
}

std::vector<uint8_t> SavedGameSeed() {
    StartFloor();
    // A game in motion, so that the fuzzer starts from a door and a push wall under way.
    tics = 1;
    OpenDoor(0);
    PushWall(3, 5, CARD_EAST);
    for (int tic = 0; tic < 20; ++tic) {
        MoveDoors();
        MovePWalls();
    }
    File file(std::tmpfile());
    std::vector<uint8_t> bytes;
    if (file && SaveTheGame(file.get(), 0, 0)) {
        std::rewind(file.get());
        for (int c; (c = std::fgetc(file.get())) != EOF;)
            bytes.push_back(static_cast<uint8_t>(c));
    }
    StopFloor();
    return bytes;
}

} // namespace fuzz
