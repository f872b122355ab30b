// Random keys, mouse and joystick for a stretch of game time: from the title into the menus and
// games, through deaths, floors, saves and loads and every screen of the control panel, at odd
// screen sizes and every view size. Nothing may crash, hang, end with a fatal message or trip a
// sanitizer.
//
// The time is cut into runs of the program of a minute or two each, one after the other in the
// same folder, so that settings and saved games carry over; a run ends when the script closes the
// window, or earlier when the random keys quit the program (the quit question answered yes, or
// a game asked for on the command line ended). Each run starts at the next screen size and view
// size of the tables below. The keys come from a fixed seed, so a failing run repeats:
//
//   VARNAPOR_RANDOM_KEYS_MINUTES=60 VARNAPOR_RANDOM_KEYS_SEED=7 build/sanitize/bin/...
//       varnapor-tests-first --gtest_filter='RandomKeys.*'
//
// VARNAPOR_RANDOM_KEYS_STEPS=1 prints the last steps of every run, not only of a failing one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/build_settings.h"
#include "base/settings.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/maps.h"
#include "engine/video/fonts.h"
#include "engine/video/viewport.h"
#include "playthrough/program_run.h"
#include "shell/storage/config_file.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

constexpr uint32_t DEFAULT_SEED = 20261229;
constexpr double DEFAULT_MINUTES = 5;
constexpr uint32_t SHORTEST_RUN_MS = 45000;
constexpr uint32_t LONGEST_RUN_MS = 150000;
constexpr uint32_t CLOSE_ANSWER_MS = 120000; // a closed window must end the program by then
constexpr int LOGGED_STEPS = 96;
constexpr int MIN_VIEW = 4, MAX_VIEW = 21;

// The screen of each run, in turn: sizes that are no multiple of 320 x 200, the smallest, one of
// the 4:3 sizes, and other depths.
constexpr const char* screens[] = {
    "",
    "--resf 1366 769",
    "--res 320 200",
    "--resf 333 217 --bits 16",
    "--res 640 480 --nodblbuf",
    "--resf 1366 769 --bits 32",
    "--resf 1001 643",
    "--res 960 720",
};

struct Step {
    uint32_t at;
    char what[28];
};

// What the child of one run writes for the parent.
struct RunLog {
    uint32_t endedAt = 0; // game time of the run, in virtual ms
    int steps = 0;
    Step last[LOGGED_STEPS];
    bool closing = false;    // the script closed the window
    bool unanswered = false; // and the program went on regardless
    uint32_t ticsPlayed = 0; // of floors in play
    uint32_t mostTics = 0;   // in one frame
    uint32_t viewSizes = 0;  // bit n: a frame was played at view size n
    int games = 0;           // started from the menus
    int floorsStarted = 0;
    int floorsEnded = 0; // by the script, as an elevator would
    int deaths = 0;
    int loads = 0;
};

// The parent's choice for one run.
struct RunPlan {
    std::vector<std::string> args;
    int viewSize;
    uint32_t length;
    bool jukebox;
};

// The player of the child: the random source and what it holds down.
struct RandomPlayer {
    std::mt19937 random;
    RunLog* log = nullptr;
    uint32_t endAt = 0;
    std::set<int> keys;
    std::set<int> mouseButtons;
    std::set<int> joyButtons;
    int32_t lastFloortics = -1;
    int lastFloor = -1;
    bool wasDead = false;
    bool wasLoading = false;
    bool wasStarting = false;
};

RandomPlayer* me = nullptr;

int Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(me->random);
}

template <class T, size_t N> T OneOf(const T (&choices)[N]) {
    return choices[Between(0, N - 1)];
}

void Note(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Note(const char* format, ...) {
    Step& step = me->log->last[me->log->steps++ % LOGGED_STEPS];
    step.at = virtual_clock::Now();
    va_list args;
    va_start(args, format);
    std::vsnprintf(step.what, sizeof step.what, format, args);
    va_end(args);
}

const char* KeyName(int key) {
    const char* name = SDL_GetKeyName(static_cast<SDLKey>(key));
    return name ? name : "?";
}

bool AltHeld() {
    return me->keys.count(SDLK_LALT) || me->keys.count(SDLK_RALT);
}

void Press(int key, uint32_t forMs) {
    // Alt and F4 together close the program; the script closes it itself at the end of the run.
    if (key == SDLK_F4 && AltHeld())
        return;
    if (!me->keys.insert(key).second)
        return;
    uint32_t now = virtual_clock::Now();
    scripted_events::KeyDown(now, key);
    scripted_events::At(now + forMs, [key] {
        if (me->keys.erase(key))
            scripted_events::KeyUp(virtual_clock::Now(), key);
    });
    Note("%s %u", KeyName(key), forMs);
}

void ReleaseEverything() {
    uint32_t now = virtual_clock::Now();
    for (int key : me->keys)
        scripted_events::KeyUp(now, key);
    for (int button : me->mouseButtons)
        scripted_events::MouseButton(now, button, false);
    for (int button : me->joyButtons)
        scripted_events::JoyButton(now, button, false);
    me->keys.clear();
    me->mouseButtons.clear();
    me->joyButtons.clear();
    Note("release all");
}

void TapMenuKey() {
    const int keys[] = {SDLK_UP,     SDLK_DOWN,      SDLK_UP,     SDLK_DOWN,     SDLK_LEFT,
                        SDLK_RIGHT,  SDLK_RETURN,    SDLK_RETURN, SDLK_RETURN,   SDLK_ESCAPE,
                        SDLK_RETURN, SDLK_RETURN,    SDLK_RETURN, SDLK_DOWN,     SDLK_RETURN,
                        SDLK_SPACE,  SDLK_BACKSPACE, SDLK_y,      SDLK_n,        SDLK_TAB,
                        SDLK_HOME,   SDLK_END,       SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_KP_ENTER,
                        SDLK_KP8,    SDLK_KP2,       SDLK_DELETE, SDLK_INSERT};
    Press(OneOf(keys), Between(20, 160));
}

void HoldPlayKey() {
    const int keys[] = {SDLK_UP,     SDLK_UP,    SDLK_DOWN, SDLK_LEFT,   SDLK_RIGHT,
                        SDLK_LCTRL,  SDLK_LCTRL, SDLK_LALT, SDLK_LSHIFT, SDLK_SPACE,
                        SDLK_1,      SDLK_2,     SDLK_3,    SDLK_4,      SDLK_RCTRL,
                        SDLK_RSHIFT, SDLK_RALT,  SDLK_KP4,  SDLK_KP6};
    Press(OneOf(keys), Between(40, 2500));
}

// Confirms what the menus offer, several times over: the way into a new game.
void ConfirmAgainAndAgain() {
    uint32_t now = virtual_clock::Now();
    for (int i = 0; i < 4; ++i)
        scripted_events::At(now + 1 + 300 * i, [] { Press(SDLK_RETURN, 60); });
}

void TapCharacter() {
    const char* characters = "abcdefghijklmnopqrstuvwxyz0123456789-=[];',./`\\";
    int key = characters[Between(0, static_cast<int>(std::strlen(characters)) - 1)];
    if (Between(0, 3) == 0)
        Press(SDLK_LSHIFT, 300);
    Press(key, Between(20, 120));
}

void TapFunctionKey() {
    const int keys[] = {SDLK_F1,  SDLK_F2,    SDLK_F3,        SDLK_F4,       SDLK_F5,
                        SDLK_F6,  SDLK_F7,    SDLK_F8,        SDLK_F9,       SDLK_F11,
                        SDLK_F12, SDLK_PAUSE, SDLK_SCROLLOCK, SDLK_CAPSLOCK, SDLK_NUMLOCK};
    Press(OneOf(keys), Between(20, 200));
}

void TapQuitKey() {
    Press(SDLK_F10, Between(20, 200));
}

void HoldChord() {
    static const std::vector<std::vector<int>> chords = {
        {SDLK_v,  SDLK_r, SDLK_n},
        {SDLK_g,       SDLK_o,        SDLK_d},
        {SDLK_t, SDLK_x,SDLK_q},
        {SDLK_f, SDLK_u }
    };
    uint32_t held = Between(100, 600);
    for (int key : chords[Between(0, static_cast<int>(chords.size()) - 1)])
        Press(key, held);
}

void MoveMouse() {
    int x, y;
    scripted_events::MousePosition(x, y);
    // The pointer stays within the window, as SDL keeps it.
    x = std::clamp(x + Between(-300, 300), 0, std::max(static_cast<int>(screenWidth) - 1, 0));
    y = std::clamp(y + Between(-200, 200), 0, std::max(static_cast<int>(screenHeight) - 1, 0));
    scripted_events::MouseMoveTo(virtual_clock::Now(), x, y);
    Note("mouse to %d,%d", x, y);
}

void HoldMouseButton() {
    const int buttons[] = {SDL_BUTTON_LEFT,   SDL_BUTTON_LEFT,    SDL_BUTTON_RIGHT,
                           SDL_BUTTON_MIDDLE, SDL_BUTTON_WHEELUP, SDL_BUTTON_WHEELDOWN};
    int button = OneOf(buttons);
    if (!me->mouseButtons.insert(button).second)
        return;
    uint32_t now = virtual_clock::Now(), held = Between(30, 1200);
    scripted_events::MouseButton(now, button, true);
    scripted_events::At(now + held, [button] {
        if (me->mouseButtons.erase(button))
            scripted_events::MouseButton(virtual_clock::Now(), button, false);
    });
    Note("mouse button %d %u", button, held);
}

void TiltJoystick() {
    const int16_t values[] = {-32768, -20000, -9000, 0, 0, 9000, 20000, 32767};
    int axis = Between(0, 1);
    int16_t value = OneOf(values);
    scripted_events::JoyAxis(virtual_clock::Now(), axis, value);
    Note("joy axis %d %d", axis, value);
}

void HoldJoyButton() {
    int button = Between(0, 9);
    if (!me->joyButtons.insert(button).second)
        return;
    uint32_t now = virtual_clock::Now(), held = Between(30, 1500);
    scripted_events::JoyButton(now, button, true);
    scripted_events::At(now + held, [button] {
        if (me->joyButtons.erase(button))
            scripted_events::JoyButton(virtual_clock::Now(), button, false);
    });
    Note("joy button %d %u", button, held);
}

void TurnHat() {
    const uint8_t values[] = {SDL_HAT_CENTERED, SDL_HAT_UP,      SDL_HAT_RIGHT,
                              SDL_HAT_DOWN,     SDL_HAT_LEFT,    SDL_HAT_RIGHTUP,
                              SDL_HAT_LEFTDOWN, SDL_HAT_CENTERED};
    uint8_t value = OneOf(values);
    scripted_events::JoyHat(virtual_clock::Now(), 0, value);
    Note("hat %d", value);
}

struct Move {
    int weight;
    void (*make)();
};

// The moves of a player at the menus, who mostly picks and confirms, and of one in play, who mostly
// walks, turns and fires.
const Move menuMoves[] = {
    {50, TapMenuKey          },
    {6,  ConfirmAgainAndAgain},
    {6,  HoldPlayKey         },
    {8,  TapCharacter        },
    {3,  TapFunctionKey      },
    {1,  TapQuitKey          },
    {1,  HoldChord           },
    {5,  MoveMouse           },
    {3,  HoldMouseButton     },
    {4,  TiltJoystick        },
    {3,  HoldJoyButton       },
    {1,  TurnHat             },
    {2,  ReleaseEverything   },
};
const Move playMoves[] = {
    {50, HoldPlayKey      },
    {4,  TapMenuKey       },
    {2,  TapCharacter     },
    {3,  TapFunctionKey   },
    {1,  HoldChord        },
    {8,  MoveMouse        },
    {4,  HoldMouseButton  },
    {6,  TiltJoystick     },
    {4,  HoldJoyButton    },
    {2,  TurnHat          },
    {2,  ReleaseEverything},
};

template <size_t N> void MakeOneOf(const Move (&table)[N]) {
    int total = 0;
    for (const Move& move : table)
        total += move.weight;
    int pick = Between(0, total - 1);
    for (const Move& move : table) {
        if (pick < move.weight) {
            move.make();
            return;
        }
        pick -= move.weight;
    }
}

bool InPlay();

// One step of the script: a move, then the next step a moment later, now and then after a long
// pause, so that screens time out and the attract loop plays its demos.
void NextStep() {
    program_run::StillGoing();
    uint32_t now = virtual_clock::Now();
    if (now >= me->endAt)
        return;
    if (InPlay())
        MakeOneOf(playMoves);
    else
        MakeOneOf(menuMoves);
    uint32_t pause = Between(0, 40) == 0 ? Between(2000, 20000) : Between(10, 350);
    scripted_events::At(now + pause, NextStep);
}

// True inside the play loop proper: a game's floor in play, no demo, no panel, no message box.
bool InPlay() {
    return ingame && !demoplayback && playstate == PS_PLAYING && fontnumber == 0 &&
           grsegs[PIC_FIRSTPANEL].empty();
}

// Whether some cell of the floor holds `tile`, or the plane-0 `word`.
bool FloorHasTile(uint8_t tile) {
    for (int x = 0; x < MAPSIZE; ++x)
        for (int y = 0; y < MAPSIZE; ++y)
            if (tilemap.At(x, y) == tile)
                return true;
    return false;
}

bool FloorHasWord(uint16_t word) {
    for (int x = 0; x < MAPSIZE; ++x)
        for (int y = 0; y < MAPSIZE; ++y)
            if (MapWord(0, x, y) == word)
                return true;
    return false;
}

// The floor ends as its elevator would end it, when it has one: by the secret exit now and then,
// when it has that too (the floor of area 0 in front of a switch).
void EndTheFloor() {
    if (!FloorHasTile(TM_ELEVATOR))
        return;
    bool secret = Between(0, 4) == 0 && FloorHasWord(MAP0_AREA);
    playstate = secret ? PS_SECRET : PS_COMPLETED;
    me->log->floorsEnded++;
    Note("floor ended %d", playstate);
}

// A shot from one of the floor's enemies, as its attack would land at the start of this frame;
// random keys alone seldom lead the player to a fight.
void HitFromAnEnemy() {
    std::vector<objstruct*> enemies;
    for (objstruct* ob = player->nextobj; ob; ob = ob->nextobj)
        if (ob->flagset & OF_TARGETABLE)
            enemies.push_back(ob);
    if (enemies.empty())
        return;
    objstruct* attacker = enemies[Between(0, static_cast<int>(enemies.size()) - 1)];
    int points = Between(10, 90);
    TakeDamage(points, attacker);
    Note("hit %d by kind %d", points, attacker->kind);
}

// On every sleep of the program: counts what was played, and now and then makes a frame slow, or
// ends the floor as if the player had found its exit; random keys seldom do.
void Watch(uint32_t) {
    RunLog& log = *me->log;
    log.endedAt = virtual_clock::Now();
    bool dead = playstate == PS_DIED;
    if (dead && !me->wasDead)
        log.deaths++;
    me->wasDead = dead;
    if (loadedgame && !me->wasLoading)
        log.loads++;
    me->wasLoading = loadedgame;
    if (startgame && !me->wasStarting)
        log.games++;
    me->wasStarting = startgame;

    if (!InPlay() || gamestate.floortics == me->lastFloortics)
        return;
    // Between two sleeps the floor's clock moves by a few frames; a new floor, or a game loaded,
    // sets it anew.
    int32_t played = gamestate.floortics - me->lastFloortics;
    int floor = gamestate.episodenum * 100 + static_cast<int>(mapon);
    if (me->lastFloortics < 0 || played < 0 || played > 700 || floor != me->lastFloor) {
        log.floorsStarted++;
    } else {
        log.ticsPlayed += static_cast<uint32_t>(played);
    }
    me->lastFloor = floor;
    log.mostTics = std::max(log.mostTics, tics);
    me->lastFloortics = gamestate.floortics;
    if (viewsize >= 0 && viewsize < 32)
        log.viewSizes |= 1u << viewsize;
    if (Between(0, 5) == 0)
        virtual_clock::Advance(Between(1, 160));
    if (Between(0, 70 * 60) == 0) {
        EndTheFloor();
    } else if (Between(0, 70 * 8) == 0) {
        HitFromAnEnemy();
    }
}

void RecordEnd() {
    if (me)
        me->log->endedAt = virtual_clock::Now();
}

void StartPlayer(uint32_t seed, int runNumber, const RunPlan& plan, RunLog* log) {
    static RandomPlayer player;
    player.random.seed(seed * 1000003u + static_cast<uint32_t>(runNumber));
    player.log = log;
    player.endAt = plan.length;
    me = &player;
    std::atexit(RecordEnd);

    scripted_events::AttachJoystick({.axes = 2, .buttons = 10, .hats = 1});
    if (plan.jukebox)
        scripted_events::Tap(SDLK_j, 0, 2000);
    scripted_events::At(1, NextStep);
    scripted_events::At(plan.length, [] {
        ReleaseEverything();
        me->log->closing = true;
        Note("close the window");
        scripted_events::CloseWindow(virtual_clock::Now());
    });
    scripted_events::At(plan.length + CLOSE_ANSWER_MS, [] {
        me->log->unanswered = true;
        program_run::EndRun();
    });
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> Words(const char* line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

RunPlan PlanRun(uint32_t seed, int runNumber, uint32_t left) {
    std::mt19937 random(seed * 7919u + static_cast<uint32_t>(runNumber));
    auto chance = [&](int in) {
        return std::uniform_int_distribution<int>(0, in - 1)(random) == 0;
    };
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    RunPlan plan;
    plan.args = Words(screens[runNumber % std::size(screens)]);
    plan.viewSize = MIN_VIEW + runNumber % (MAX_VIEW - MIN_VIEW + 1);
    plan.length = std::min<uint32_t>(between(SHORTEST_RUN_MS, LONGEST_RUN_MS), left);
    plan.jukebox = chance(8);
    if (chance(5))
        plan.args.push_back("--nowait");
    if (chance(4))
        plan.args.insert(plan.args.end(), {"--joystickhat", "0"});
    int levels = ByEdition(60, 21);
    if (isSecondEdition && chance(4))
        plan.args.insert(plan.args.end(), {"--mission", chance(2) ? "2" : "3"});
    if (chance(3)) {
        const char* skills[] = {"--baby", "--easy", "--normal", "--hard"};
        plan.args.insert(plan.args.end(), {"--tedlevel", std::to_string(between(0, levels - 1)),
                                           skills[between(0, 3)]});
    }
    return plan;
}

// The configuration record ends with the view size and the mouse sensitivity, 32 bits each; each
// run starts at the view size of its plan, whatever the one before chose in the menus.
void SetStoredViewSize(const std::string& folder, int viewSize) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().stem() != "config")
            continue;
        std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(0, std::ios::end);
        if (file.tellg() < CONFIG_BYTES)
            continue;
        uint8_t bytes[4] = {static_cast<uint8_t>(viewSize), 0, 0, 0};
        file.seekp(CONFIG_BYTES - 8);
        file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
}

std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line.append(line.empty() ? "" : " ").append(word);
    return line;
}

std::string ViewSizes(uint32_t bits) {
    std::string list;
    for (int n = MIN_VIEW; n <= MAX_VIEW; ++n)
        if (bits & (1u << n))
            list.append(list.empty() ? "" : ",").append(std::to_string(n));
    return list.empty() ? "none" : list;
}

std::string LastSteps(const RunLog& log) {
    std::string lines;
    int first = std::max(0, log.steps - LOGGED_STEPS);
    for (int i = first; i < log.steps; ++i) {
        const Step& step = log.last[i % LOGGED_STEPS];
        lines += "  " + std::to_string(step.at) + " ms: " + step.what + "\n";
    }
    return lines;
}

TEST(RandomKeys, KeysMouseAndJoystickBreakNothing) {
    uint32_t seed = Env("VARNAPOR_RANDOM_KEYS_SEED").empty()
                        ? DEFAULT_SEED
                        : static_cast<uint32_t>(std::stoul(Env("VARNAPOR_RANDOM_KEYS_SEED")));
    double minutes = Env("VARNAPOR_RANDOM_KEYS_MINUTES").empty()
                         ? DEFAULT_MINUTES
                         : std::stod(Env("VARNAPOR_RANDOM_KEYS_MINUTES"));
    bool showSteps = !Env("VARNAPOR_RANDOM_KEYS_STEPS").empty();
    std::printf("random keys: seed %u, %.1f minutes of game time\n", seed, minutes);
    program_run::SampleCopy copy;
    ASSERT_FALSE(copy.Folder().empty()) << "the sample-data writer failed or is not built";

    const uint64_t budget = static_cast<uint64_t>(minutes * 60000);
    uint64_t played = 0;
    RunLog total;
    int quits = 0;
    for (int runNumber = 0; played < budget; ++runNumber) {
        RunPlan plan = PlanRun(seed, runNumber, static_cast<uint32_t>(budget - played));
        SetStoredViewSize(copy.Folder(), plan.viewSize);
        program_run::Shared<RunLog> log;
        ASSERT_TRUE(log);
        program_run::Run run;
        run.folder = copy.Folder();
        run.args = plan.args;
        run.setUp = [&] { StartPlayer(seed, runNumber, plan, &*log); };
        run.onDelay = Watch;
        program_run::Ending ending = program_run::RunProgram(run);

        bool quit = ending.exited && ending.status == 0;
        if (!quit || log->unanswered) {
            ADD_FAILURE() << "run " << runNumber << " (seed " << seed << ", " << minutes
                          << " minutes; view size " << plan.viewSize << ", arguments \""
                          << Joined(plan.args) << "\"): the program "
                          << (log->unanswered ? "did not end when its window was closed"
                                              : ending.Describe())
                          << " at " << log->endedAt << " ms\nits last steps:\n"
                          << LastSteps(*log);
            return;
        }
        quits += !log->closing;
        played += std::max<uint32_t>(log->endedAt, 1);
        total.ticsPlayed += log->ticsPlayed;
        total.mostTics = std::max(total.mostTics, log->mostTics);
        total.viewSizes |= log->viewSizes;
        total.games += log->games;
        total.floorsStarted += log->floorsStarted;
        total.floorsEnded += log->floorsEnded;
        total.deaths += log->deaths;
        total.loads += log->loads;
        std::printf("run %d: %u ms, \"%s\", view %d, %u s of play, %s\n", runNumber, log->endedAt,
                    Joined(plan.args).c_str(), plan.viewSize, log->ticsPlayed / 70,
                    log->closing ? "closed" : "quit");
        if (showSteps)
            std::printf("%s", LastSteps(*log).c_str());
    }
    std::printf(
        "random keys: %.1f minutes played; %d games, %u s on floors in play (at most %u "
        "tics in a frame), %d floors begun or loaded, %d ended by the script, %d deaths, %d loads, "
        "%d quits by the keys; view sizes %s\n",
        played / 60000.0, total.games, total.ticsPlayed / 70, total.mostTics, total.floorsStarted,
        total.floorsEnded, total.deaths, total.loads, quits, ViewSizes(total.viewSizes).c_str());
}

} // namespace
