#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "base/quit.h"
#include "base/tic_clock.h"
#include "engine/data/maps.h"
#include "engine/input/input.h"
#include "engine/video/pictures.h"
#include "engine/video/viewport.h"
#include "fuzz/targets.h"
#include "game/controls_polling.h"
#include "game/play_loop.h"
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
#include "world/hud/palette_flashes.h"
#include "world/hud/play_screen.h"
#include "world/hud/status_bar.h"
#include "world/level/doors.h"
#include "world/level/level_setup.h"
#include "world/level/positional_sound.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/controls.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace fuzz {

namespace {

constexpr uint16_t GUARD_STAND = 108;
// The demos' pace. Twenty seconds of play: the seed's push wall, 21 tics into its move of 256,
// finishes within the first four, and its guards have time to wake, fight and die.
constexpr int TICS_PER_FRAME = 4;
constexpr int PLAYED_FRAMES = 350;
// Longer than any frame of well-formed play takes, even in a sanitizer build.
constexpr auto LONGEST_FRAME = std::chrono::seconds(1);
// After a refused load the game goes on, once the player has acknowledged the message.
constexpr uint32_t ACK_DOWN_MS = 500;
constexpr uint32_t ACK_UP_MS = 550;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A finding: the input is kept by the fuzzer, and the replay of kept inputs fails on it. The line
// is marked as the sanitizers mark theirs, which libFuzzer passes on from a job of a fork run.
[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "ERROR: saved-game fuzzer: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// A game that loads must play on, so any Quit from the load or the play is a fault. The abort
// comes from within Quit, so that its caller shows in the fault's stack.
class QuitIsAFault {
public:
    QuitIsAFault() {
        SetQuitSteps({.shutdown = [] { Fault("the load or the play ended the program"); }});
    }
    ~QuitIsAFault() { SetQuitSteps({}); }
    QuitIsAFault(const QuitIsAFault&) = delete;
    QuitIsAFault& operator=(const QuitIsAFault&) = delete;
};

// A floor of guards, a door and a push wall, as maps 0 and 1 of a small data set: a game saved on
// either floor plays on a floor that can be drawn, so that what goes wrong is the saved game's.
DataSet FloorDataSet() {
    DataSet set = SmallDataSet();
    DrawFloorPlanes({"##########", "#>..g.g..#", "#.g......#", "####|#####", "#........#",
                     "#..P.....#", "##########"},
                    {.extra = {{'g', AreaCode(1), GUARD_STAND}}});
    MapSource floor{"Saved", {}};
    for (int p = 0; p < 3; ++p) {
        if (p < PLANECOUNT)
            floor.planes.emplace_back(mapsegs[p].begin(), mapsegs[p].end());
        else
            floor.planes.emplace_back(MAPAREA, 0);
    }
    set.maps[0] = floor;
    set.maps[1] = floor;
    WithEmptySprites(set.pages);
    return set;
}

// The view's tables, built once: they depend only on the screen, which every input shares. The
// view leaves room for the status bar, so that the game's fields are drawn as they change.
constexpr int PLAYED_VIEW = FULLSCREENVIEW - 1;

void BuildView() {
    static bool built = false;
    if (!built) {
        BuildTables();
        SetupWalls();
        built = true;
    }
    if (viewsize != PLAYED_VIEW)
        NewViewSize(PLAYED_VIEW);
}

// The floor set up from the data set in the current folder, as the game does. The files are
// written once for each folder.
void StartFloor() {
    static std::filesystem::path writtenIn;
    // What an input plays depends on it alone, so that a fault found in a run of many repeats:
    // the clock starts over, and with it the random numbers that the floor's set-up takes from
    // it, and no dissolve that a finale asked for is left pending.
    virtual_clock::Set(0);
    fizzlein = false;
    scripted_events::Reset();
    OpenTestScreen(320, 200, 8);
    IN_Startup();
    IN_ClearKeysDown();
    if (writtenIn != std::filesystem::current_path()) {
        WriteDataSet(FloorDataSet());
        writtenIn = std::filesystem::current_path();
    }
    StartDataFiles();
    LoadLatchMem();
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

// The player's keys, decided frame by frame as a person at the keyboard would press them. While
// an enemy that can be shot stands in a connected area, the player turns to face the nearest one
// and fires whenever it is in front. Otherwise, every other cycle of frames it walks into the
// floor, uses what lies ahead, backs off and looks around; in the others it heads for the nearest
// door and opens it. The cycle's left turn is about a quarter of a turn, so that the player looks
// all around in turn.
struct Press {
    int from, to; // the frames of the cycle in which the key is held
    int key;
};
constexpr int CYCLE_FRAMES = 64;
constexpr Press cycle[] = {
    {10, 24, SDLK_UP   },
    {14, 14, SDLK_SPACE},
    {26, 41, SDLK_LEFT },
    {44, 52, SDLK_UP   },
    {48, 48, SDLK_SPACE},
    {54, 56, SDLK_RIGHT},
    {57, 62, SDLK_DOWN },
    {60, 60, SDLK_SPACE},
};
constexpr int steeredKeys[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_SPACE, SDLK_LCTRL};
constexpr double AIMED_DEGREES = 8; // near enough in front to fire, or to walk on
constexpr int SHOT_FRAMES = 6;      // a shot is a press every sixth frame
constexpr int USE_FRAMES = 8;       // and the use key, near a door, every eighth
constexpr double USE_REACH = 1.5;   // tiles from the door's centre
constexpr double DEGREES = 180 / 3.14159265358979323846;

struct Point {
    double x, y; // in tiles
};

Point Place(const objstruct& ob) {
    return {ob.posx / double{TILEGLOBAL}, ob.posy / double{TILEGLOBAL}};
}

double Distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The turn from the player's view to `to`, in degrees, left positive: angles grow to the north,
// against y.
double TurnToward(Point to) {
    const Point from = Place(*player);
    double turn = std::atan2(from.y - to.y, to.x - from.x) * DEGREES - player->angledeg;
    while (turn > 180)
        turn -= 360;
    while (turn <= -180)
        turn += 360;
    return turn;
}

// The nearest enemy that can be shot, in an area the player can reach.
std::optional<Point> NearestTarget() {
    std::optional<Point> nearest;
    for (const objstruct* ob = player->nextobj; ob; ob = ob->nextobj) {
        if (!(ob->flagset & OF_TARGETABLE) || !AreaConnected(ob->area))
            continue;
        if (!nearest || Distance(Place(*player), Place(*ob)) < Distance(Place(*player), *nearest))
            nearest = Place(*ob);
    }
    return nearest;
}

std::optional<Point> NearestDoor() {
    std::optional<Point> nearest;
    for (const doorobjstruct* door = doorobjlist.data(); door < lastdoorobj; ++door) {
        const Point centre = {door->cellx + 0.5, door->celly + 0.5};
        if (!nearest || Distance(Place(*player), centre) < Distance(Place(*player), *nearest))
            nearest = centre;
    }
    return nearest;
}

void TurnTo(Point to, std::set<int>& keys) {
    const double turn = TurnToward(to);
    if (turn > AIMED_DEGREES)
        keys.insert(SDLK_LEFT);
    else if (turn < -AIMED_DEGREES)
        keys.insert(SDLK_RIGHT);
}

std::set<int> KeysFor(int frame) {
    std::set<int> keys;
    const bool toDoor = frame / CYCLE_FRAMES % 2 == 1;
    if (const std::optional<Point> target = NearestTarget()) {
        TurnTo(*target, keys);
        if (keys.empty() && frame % SHOT_FRAMES == 0)
            keys.insert(SDLK_LCTRL);
    } else if (const std::optional<Point> door = NearestDoor(); toDoor && door) {
        TurnTo(*door, keys);
        if (keys.empty())
            keys.insert(SDLK_UP);
        if (Distance(Place(*player), *door) < USE_REACH && frame % USE_FRAMES == 0)
            keys.insert(SDLK_SPACE);
    } else {
        const int step = frame % CYCLE_FRAMES;
        for (const Press& press : cycle)
            if (step >= press.from && step <= press.to)
                keys.insert(press.key);
    }
    return keys;
}

// Presses and releases what changed since the last frame, due as this frame polls its controls.
void Steer(int frame, std::set<int>& held) {
    const std::set<int> wanted = KeysFor(frame);
    const uint32_t now = virtual_clock::Now();
    for (int key : steeredKeys) {
        if (wanted.contains(key) && !held.contains(key))
            scripted_events::KeyDown(now, key);
        else if (!wanted.contains(key) && held.contains(key))
            scripted_events::KeyUp(now, key);
    }
    held = wanted;
}

// One frame of the play loop, in its order. The clock moves on by the frame's tics before the
// controls are polled, so that they count that many.
void PlayFrame(int frame, std::set<int>& held) {
    virtual_clock::Set(
        std::max(virtual_clock::Now(),
                 static_cast<uint32_t>(MsWhenTic(int64_t{lasttimecount} + TICS_PER_FRAME))));
    Steer(frame, held);
    PollControls();
    MoveTheWorld();
    ThreeDRefresh();
    CountFloorTics(static_cast<int32_t>(tics));
    UpdateSoundLoc();
}

// The play loop, frame by frame, until the floor ends or the time is up.
void Play(const FrameWatch& watch) {
    playstate = PS_PLAYING;
    // What the play loop clears as it starts.
    lasttimecount = static_cast<int32_t>(GetTimeCount());
    anglefrac = 0;
    facecount = 0;
    funnyticount = 0;
    buttonstate.fill(0);
    ClearPaletteShifts();
    std::set<int> held;
    for (int frame = 0; frame < PLAYED_FRAMES && playstate == PS_PLAYING; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        PlayFrame(frame, held);
        if (std::chrono::steady_clock::now() - began > LONGEST_FRAME)
            Fault("a frame of play took longer than a second");
        if (watch)
            watch();
    }
    for (int key : held)
        scripted_events::KeyUp(virtual_clock::Now(), key);
    if (playstate != PS_DIED)
        FinishPaletteShifts();
}

// Loads a game from the start of `file`; a refusal waits for the key that acknowledges it.
bool Load(FILE* file) {
    const uint32_t now = virtual_clock::Now();
    scripted_events::Tap(SDLK_SPACE, now + ACK_DOWN_MS, now + ACK_UP_MS);
    std::rewind(file);
    loadedgame = true;
    const bool loaded = LoadTheGame(file, 0, 0);
    loadedgame = false;
    return loaded;
}

// A game still in play saves, and what it saved loads again.
void SaveAndLoadAgain() {
    File file(std::tmpfile());
    if (!file || !SaveTheGame(file.get(), 0, 0))
        return;
    if (!Load(file.get()))
        Fault("the game saved after play is refused on loading");
}

} // namespace

void PlaySavedGame(std::span<const uint8_t> input, const FrameWatch& watch) {
    StartFloor();
    QuitIsAFault quits;
    // The checksum is set right, so that a damaged game meets the checks behind it.
    std::vector<uint8_t> slot(saved_game_file::GAMESTATE + input.size());
    std::ranges::copy(std::string_view("fuzz"), slot.begin());
    std::ranges::copy(input, slot.begin() + saved_game_file::GAMESTATE);
    saved_game_file::SealChecksum(slot);
    File file(std::tmpfile());
    if (file) {
        std::fwrite(slot.data() + saved_game_file::GAMESTATE, 1, input.size(), file.get());
        if (Load(file.get())) {
            DrawPlayScreen();
            Play(watch);
            if (playstate == PS_PLAYING)
                SaveAndLoadAgain();
        } else {
            inputLeadsOn = false;
        }
    }
    StopFloor();
}

void SavedGame(std::span<const uint8_t> input) {
    PlaySavedGame(input, {});
}

std::vector<uint8_t> SavedGameSeed() {
    StartFloor();
    // A game in motion, so that the fuzzer starts from a door and a push wall under way; at the
    // easiest skill, where the guards' shots do a quarter of their damage, and with rounds for
    // every guard, so that the player lives through the fight.
    gamestate.skill = 0;
    gamestate.ammocount = 99;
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
