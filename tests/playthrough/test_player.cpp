#include "playthrough/test_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <unistd.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "engine/input/chords.h"
#include "engine/input/input.h"
#include "engine/video/video_mode.h"
#include "playthrough/end_states.h"
#include "playthrough/program_run.h"
#include "shell/menus/control_panel.h"
#include "shell/menus/new_game_menu.h"
#include "shell/screens/score_table.h"
#include "support/quit_message.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "world/actors/actor.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/bonus.h"
#include "world/player/game_state.h"

namespace test_player {
namespace {

constexpr const char* NOTES_NAME = "playthrough.log"; // in the screen folder
constexpr const char* RUN_FOLDER_VARIABLE = "VARNAPOR_PLAYTHROUGH_FOLDER";

// Plane words the player reads its goals from.
constexpr uint16_t PLANE1_PUSHWALL = 98;
constexpr uint16_t PLANE1_EXIT = 99;
constexpr uint16_t PLANE0_SECRET_EXIT = 107;

// Pauses between the keys pressed on the screens, long enough for any fade between them.
constexpr uint32_t SCREEN_KEY_MS = 900;
constexpr uint32_t TAP_MS = 40;

Orders orders;
std::FILE* logFile = nullptr;
int shotCount = 0;

void Log(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::fprintf(logFile, "%s\n", line);
    std::fflush(logFile);
    std::fprintf(stderr, "[player] %s\n", line);
    if (!orders.screenFolder.empty())
        if (std::FILE* copy = std::fopen((orders.screenFolder + "/" + NOTES_NAME).c_str(), "a")) {
            std::fprintf(copy, "%u %s\n", virtual_clock::Now(), line);
            std::fclose(copy);
        }
}

// A line for whoever follows the run in the screen folder.
void Note(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (std::FILE* copy = std::fopen((orders.screenFolder + "/" + NOTES_NAME).c_str(), "a")) {
        std::fprintf(copy, "%u %ld  %s\n", virtual_clock::Now(),
                     static_cast<long>(std::clock() / (CLOCKS_PER_SEC / 1000)), line);
        std::fclose(copy);
    }
}

// A copy of the screen, for whoever looks into the screen folder afterwards.
void Shot(const char* what) {
    if (orders.screenFolder.empty())
        return;
    char name[64];
    std::snprintf(name, sizeof name, "/%03d-%s.bmp", shotCount++, what);
    SaveScreenBmp(orders.screenFolder + name);
}

[[noreturn]] void GiveUp(const char* why) {
    Log("stuck %s floor=%d x=%.2f y=%.2f angle=%d", why, gamestate.floornum, player->posx / 65536.0,
        player->posy / 65536.0, player->angledeg);
    Shot("stuck");
    std::fflush(nullptr);
    _exit(3);
}

// ---- The keyboard --------------------------------------------------------------------------

std::array<bool, SDLK_LAST> held{};

// The game forgets held keys when it clears the keyboard (between screens, after a message): a key
// the player still holds is then pressed again.
void Hold(uint32_t now, int key, bool down) {
    if (down && held[key] && !Keyboard[key]) {
        scripted_events::KeyUp(now, key);
        scripted_events::KeyDown(now, key);
        return;
    }
    if (held[key] == down)
        return;
    held[key] = down;
    if (down)
        scripted_events::KeyDown(now, key);
    else
        scripted_events::KeyUp(now, key);
}

void ReleaseAll(uint32_t now) {
    for (int key = 0; key < SDLK_LAST; ++key)
        Hold(now, key, false);
}

void Tap(uint32_t at, int key) {
    scripted_events::Tap(key, at, at + TAP_MS);
}

// Types letters and digits as keys, one every 100 ms from `at`; returns the time after the last.
uint32_t Type(uint32_t at, const std::string& text) {
    for (char c : text) {
        int key = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
        if (c >= 'A' && c <= 'Z')
            scripted_events::KeyDown(at, SDLK_LSHIFT);
        Tap(at + 10, key);
        if (c >= 'A' && c <= 'Z')
            scripted_events::KeyUp(at + 60, SDLK_LSHIFT);
        at += 100;
    }
    return at;
}

template <size_t N> void Chord(uint32_t now, const std::array<ScanCode, N>& chord) {
    ReleaseAll(now);
    for (ScanCode key : chord)
        scripted_events::KeyDown(now, key);
    for (ScanCode key : chord)
        scripted_events::KeyUp(now + 60, key);
    Tap(now + 400, SDLK_RETURN); // the message waits for a key
}

// ---- Looking at the floor ------------------------------------------------------------------

struct Cell {
    int x, y;
    bool operator==(const Cell&) const = default;
};

bool IsEnemy(const objstruct& ob) {
    switch (ob.kind) {
    case KIND_NONE:
    case KIND_PLAYER:
    case KIND_INERT:
    case KIND_NEEDLE:
    case KIND_FIRE:
    case KIND_BRASK:
    case KIND_ROCKET:
    case KIND_HROCKET:
    case KIND_SPARK:
        return false;
    default:
        return (ob.flagset & OF_TARGETABLE) != 0;
    }
}

bool IsDoor(uint8_t tile) {
    return (tile & TM_DOORBIT) != 0;
}

bool HasKeyFor(int door) {
    int lock = doorobjlist[door].lockkind;
    if (lock < LOCK_KEY1 || lock > LOCK_KEY4)
        return true;
    return (gamestate.keybits & (1 << (lock - LOCK_KEY1))) != 0;
}

bool IsPushWall(int x, int y) {
    return tilemap[x][y] != 0 && !IsDoor(tilemap[x][y]) && MapWord(1, x, y) == PLANE1_PUSHWALL &&
           pwallstate == 0;
}

struct WayRules {
    bool throughLocks = false; // plan as if every key were held
    bool pushWalls = false;    // hidden walls may be pushed
    bool exitTile = false;     // the exit tile, which ends the episode, may be crossed
};

bool Passable(int x, int y, const WayRules& rules) {
    if (!InsideMap(x, y))
        return false;
    uint8_t tile = tilemap[x][y];
    if (tile == 0) {
        if (!rules.exitTile && MapWord(1, x, y) == PLANE1_EXIT)
            return false;
        actorcell cell = actorat[x][y];
        return !cell.HasCode() || IsDoor(cell.Code());
    }
    if (IsDoor(tile))
        return rules.throughLocks || HasKeyFor(tile & ~TM_DOORBIT);
    return rules.pushWalls && IsPushWall(x, y);
}

// The shortest way from the player's tile to a cell that `goal` accepts, both ends included.
std::vector<Cell> FindWay(const std::function<bool(Cell)>& goal, const WayRules& rules,
                          int limit = MAPSIZE * MAPSIZE) {
    static std::array<int, MAPSIZE * MAPSIZE> from;
    from.fill(-1);
    Cell start{player->cellx, player->celly};
    std::deque<Cell> queue{start};
    from[start.x * MAPSIZE + start.y] = start.x * MAPSIZE + start.y;
    std::vector<int> depth(MAPSIZE * MAPSIZE, 0);
    while (!queue.empty()) {
        Cell c = queue.front();
        queue.pop_front();
        if (goal(c)) {
            std::vector<Cell> way;
            for (int at = c.x * MAPSIZE + c.y;; at = from[at]) {
                way.insert(way.begin(), Cell{at / MAPSIZE, at % MAPSIZE});
                if (from[at] == at)
                    break;
            }
            return way;
        }
        if (depth[c.x * MAPSIZE + c.y] >= limit)
            continue;
        for (const dirstepstruct& d : dirs) {
            Cell n{c.x + d.dx, c.y + d.dy};
            if (!Passable(n.x, n.y, rules) || from[n.x * MAPSIZE + n.y] >= 0)
                continue;
            from[n.x * MAPSIZE + n.y] = c.x * MAPSIZE + c.y;
            depth[n.x * MAPSIZE + n.y] = depth[c.x * MAPSIZE + c.y] + 1;
            queue.push_back(n);
        }
    }
    return {};
}

bool BesideSwitch(Cell c, bool secret) {
    if (tilemap[c.x][c.y] != 0 || (MapWord(0, c.x, c.y) == PLANE0_SECRET_EXIT) != secret)
        return false;
    return tilemap.At(c.x - 1, c.y) == TM_ELEVATOR || tilemap.At(c.x + 1, c.y) == TM_ELEVATOR;
}

const statstruct* ItemAt(Cell c, std::initializer_list<int> kinds) {
    for (const statstruct* s = statobjlist.data(); s < laststatobj; ++s)
        if (s->sprite != -1 && s->cellx == c.x && s->celly == c.y && (s->flagset & OF_PICKUP))
            for (int kind : kinds)
                if (s->itemkind == kind)
                    return s;
    return nullptr;
}

bool FloorHasItem(int kind) {
    for (const statstruct* s = statobjlist.data(); s < laststatobj; ++s)
        if (s->sprite != -1 && (s->flagset & OF_PICKUP) && s->itemkind == kind)
            return true;
    return false;
}

const objstruct* LiveActorOfKind(objkind_t kind) {
    for (const objstruct* ob = player->nextobj; ob; ob = ob->nextobj)
        if (ob->kind == kind && (ob->flagset & OF_TARGETABLE))
            return ob;
    return nullptr;
}

const objstruct* LiveBoss() {
    for (const objstruct* ob = player->nextobj; ob; ob = ob->nextobj)
        if (ob->kind >= KIND_BOSS && ob->kind != KIND_MUTANT && ob->kind != KIND_NEEDLE &&
            ob->kind != KIND_FIRE && ob->kind != KIND_BRASK && ob->kind != KIND_GHOST &&
            ob->kind != KIND_ROCKET && ob->kind != KIND_SPECTRE && ob->kind != KIND_HROCKET &&
            ob->kind != KIND_SPARK && (ob->flagset & OF_TARGETABLE))
            return ob;
    return nullptr;
}

// Whether the floor had a boss and it is dead (a boss's kill is worth the most points).
bool BossGone() {
    static int floorSeen = -1;
    static bool hadBoss = false;
    bool bossAlive = LiveBoss() != nullptr;
    if (gamestate.floornum != floorSeen || bossAlive) {
        floorSeen = gamestate.floornum;
        hadBoss = bossAlive;
    }
    return hadBoss && !bossAlive;
}

bool FloorHasExitTile() {
    for (int x = 0; x < MAPSIZE; ++x)
        for (int y = 0; y < MAPSIZE; ++y)
            if (MapWord(1, x, y) == PLANE1_EXIT)
                return true;
    return false;
}

// ---- Steering ------------------------------------------------------------------------------

double Centre(int tile) {
    return tile + 0.5;
}
double PlayerX() {
    return player->posx / 65536.0;
}
double PlayerY() {
    return player->posy / 65536.0;
}

// The turn from the player's view to a direction, in degrees: positive is anticlockwise.
double TurnTo(double degrees) {
    double d = std::fmod(degrees - player->angledeg, 360.0);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    // Near half a turn either way would do: keep the way the view already turns, since a key
    // acts a frame late and would otherwise swing the view between the two.
    static int lastWay = 1;
    if (std::abs(d) > 150 && (d > 0 ? 1 : -1) != lastWay)
        d += lastWay * 360;
    if (std::abs(d) > 1.5)
        lastWay = d > 0 ? 1 : -1;
    return d;
}

double DirectionTo(double x, double y) {
    double a = std::atan2(PlayerY() - y, x - PlayerX()) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

double CardinalAngle(Cell from, Cell to) {
    if (to.x > from.x)
        return 0;
    if (to.y < from.y)
        return 90;
    if (to.x < from.x)
        return 180;
    return 270;
}

struct Intent {
    double turn = 0; // degrees still to turn
    bool forward = false;
    bool back = false;
    bool run = false;
    bool open = false; // press Space
    bool fire = false;
};

void Face(Intent& intent, double degrees) {
    intent.turn = TurnTo(degrees);
}

// ---- The pilot -----------------------------------------------------------------------------

struct Pilot {
    int floorKey = -1; // episode * 100 + floor of the floor in play
    int32_t lastFloortics = -1;
    int deaths = 0;
    int16_t livesSeen = -2; // not looked at yet
    uint32_t busyUntil = 0;
    uint32_t nextScreenKey = 0;
    uint32_t lastCheat = 0;
    int floorFrames = 0;
    bool godModeOn = false;
    uint32_t lastGodModeChord = 0;
    bool cheatedThisFloor = false;
    bool cheatedAtSwitch = false;
    bool savedOrQuitting = false;
    int savingFrom = 0; // the frame at which the player let go to save
    bool startedGame = false;
    int menuStep = 0;
    // Fighting.
    const objstruct* target = nullptr;
    int16_t targetLife = 0;
    int targetFrames = 0;
    int targetSeen = 0;
    std::string trace; // the last frames' choices, for the notes
    std::array<int, MAXACTORS> ignoredUntil{};
    // Getting stuck.
    double lastX = 0, lastY = 0;
    int stillFrames = 0;
    int noWayFrames = 0;           // frames in a row without a way to the goal
    size_t shortestWay = SIZE_MAX; // the shortest way to the goal so far, and when it was found
    int shortestAt = 0;
    int unstickFrames = 0;
    // The won game's screens.
    int wonScreens = 0;
    uint64_t lastPicture = 0;
    uint32_t nudgedUntil = 0; // a key that nothing minds is scripted until then
    bool typedName = false;
    uint32_t shotNameAt = 0;
    bool loggedTally = false;
    bool tallySeen = false;
    bool loggedScores = false;
    bool sawEnd = false;
};

Pilot pilot;

bool InPlay() {
    return ingame && playstate == PS_PLAYING;
}

int FloorKey() {
    return gamestate.episodenum * 100 + gamestate.floornum;
}

Aim CurrentAim() {
    return orders.aim(gamestate.floornum, pilot.deaths);
}

// The enemy to fight: the nearest one the player sees, within reach.
const objstruct* ChooseTarget(int frame) {
    const objstruct* best = nullptr;
    double bestDistance = 12;
    for (const objstruct* ob = player->nextobj; ob; ob = ob->nextobj) {
        if (!IsEnemy(*ob) || !(ob->flagset & OF_ONSCREEN))
            continue;
        if (pilot.ignoredUntil[ob - objlist.data()] > frame)
            continue;
        double d = std::hypot(ob->posx / 65536.0 - PlayerX(), ob->posy / 65536.0 - PlayerY());
        if (d < bestDistance)
            best = ob, bestDistance = d;
    }
    return best;
}

void Fight(Intent& intent, const objstruct* enemy) {
    double x = enemy->posx / 65536.0, y = enemy->posy / 65536.0;
    Face(intent, DirectionTo(x, y));
    double distance = std::hypot(x - PlayerX(), y - PlayerY());
    double allowed = distance < 1.5 ? 20 : distance < 4 ? 8 : 4;
    intent.fire = std::abs(intent.turn) < allowed;
    // Without ammunition only the knife is left: close in.
    if (gamestate.ammocount == 0 && distance > 1.2 && std::abs(intent.turn) < 20)
        intent.forward = true;
}

// What the player heads for on this floor, as a test of a cell, and the rules of the way there.
struct Goal {
    std::function<bool(Cell)> test;
    WayRules rules;
    const char* name;
};

Goal MainGoal() {
    Aim aim = CurrentAim();
    if (aim == Aim::Death)
        return {[](Cell c) {
                    for (const objstruct* ob = player->nextobj; ob; ob = ob->nextobj)
                        if (IsEnemy(*ob) &&
                            std::abs(ob->cellx - c.x) + std::abs(ob->celly - c.y) == 1)
                            return true;
                    return false;
                },
                {},
                "an enemy"};
    if (aim == Aim::SecretExit)
        return {
            [](Cell c) { return BesideSwitch(c, true); }, {.pushWalls = true}, "the hidden switch"};
    if constexpr (isSecondEdition) {
        if (FloorHasItem(ITEM_DRUNVALD))
            return {
                [](Cell c) { return ItemAt(c, {ITEM_DRUNVALD}) != nullptr; }, {}, "the goal item"};
        if (const objstruct* angel = LiveActorOfKind(KIND_ANGEL))
            return {[angel](Cell c) {
                        return std::abs(angel->cellx - c.x) + std::abs(angel->celly - c.y) <= 1;
                    },
                    {},
                    "the angel"};
    }
    if (orders.collects(gamestate.floornum)) {
        if (const objstruct* boss = LiveBoss())
            return {[boss](Cell c) {
                        return std::abs(boss->cellx - c.x) + std::abs(boss->celly - c.y) <= 1;
                    },
                    {},
                    "the boss"};
    }
    if (orders.collects(gamestate.floornum) && BossGone()) {
        auto treasure = [](Cell c) {
            return ItemAt(c, {ITEM_TREASURE100, ITEM_TREASURE500, ITEM_TREASURE1000,
                              ITEM_TREASURE5000}) != nullptr;
        };
        // Hidden rooms hold the most.
        if (!FindWay(treasure, {.pushWalls = true}).empty())
            return {treasure, {.pushWalls = true}, "treasure"};
    }
    if (FloorHasExitTile())
        return {[](Cell c) { return MapWord(1, c.x, c.y) == PLANE1_EXIT; },
                {.exitTile = true},
                "the exit tile"};
    return {[](Cell c) { return BesideSwitch(c, false); }, {}, "the switch"};
}

// A key for the first locked door on the way that ignores locks, when the way needs one.
std::vector<Cell> WayToKey(const Goal& goal) {
    WayRules unlocked = goal.rules;
    unlocked.throughLocks = true;
    std::vector<Cell> way = FindWay(goal.test, unlocked);
    for (Cell c : way) {
        uint8_t tile = tilemap[c.x][c.y];
        if (!IsDoor(tile) || HasKeyFor(tile & ~TM_DOORBIT))
            continue;
        int kind = ITEM_KEY1 + doorobjlist[tile & ~TM_DOORBIT].lockkind - LOCK_KEY1;
        return FindWay([kind](Cell k) { return ItemAt(k, {kind}) != nullptr; }, goal.rules);
    }
    return {};
}

// A short way to something the player runs short of.
std::vector<Cell> Detour() {
    if (CurrentAim() == Aim::Death)
        return {};
    constexpr int REACH = 12;
    if (gamestate.healthpct < 60) {
        auto way = FindWay(
            [](Cell c) {
                return ItemAt(c, {ITEM_HEAL10, ITEM_HEAL25, ITEM_HEAL4});
            },
            {}, REACH);
        if (!way.empty())
            return way;
    }
    if (gamestate.ammocount < 20) {
        auto way = FindWay(
            [](Cell c) {
                return ItemAt(c, {ITEM_AMMO8, ITEM_AMMO4, ITEM_AMMO25});
            },
            {}, REACH);
        if (!way.empty())
            return way;
    }
    if (gamestate.topweapon < WPN_RAPIDGUN) {
        auto way = FindWay(
            [](Cell c) {
                return ItemAt(c, {gamestate.topweapon < WPN_AUTOGUN ? ITEM_AUTOGUN : ITEM_RAPIDGUN,
                                  ITEM_RAPIDGUN});
            },
            {}, REACH);
        if (!way.empty())
            return way;
    }
    return {};
}

// Along the way: the next cell, a door to open or a wall to push on the way, or the act at its end.
void Walk(Intent& intent, const std::vector<Cell>& way) {
    Cell here = way.front();
    if (way.size() == 1) {
        // At the goal: a switch to throw, or nothing but to wait (the exit tile and items act as
        // the player arrives; the enemy that is to kill the player comes).
        if (BesideSwitch(here, CurrentAim() == Aim::SecretExit)) {
            double angle = tilemap.At(here.x + 1, here.y) == TM_ELEVATOR ? 0 : 180;
            Face(intent, angle);
            intent.open = std::abs(intent.turn) < 20;
        }
        return;
    }
    Cell next = way[1];
    uint8_t tile = tilemap[next.x][next.y];
    bool closedDoor = IsDoor(tile) && doorposition[tile & ~TM_DOORBIT] != DOOROPEN;
    if (closedDoor || (tile != 0 && !IsDoor(tile))) {
        Face(intent, CardinalAngle(here, next));
        bool aligned = std::abs(intent.turn) < 20;
        if (!aligned)
            return;
        if (closedDoor) {
            int motion = doorobjlist[tile & ~TM_DOORBIT].motion;
            intent.open = motion == DM_SHUT || motion == DM_SHUTTING;
        } else {
            intent.open = true; // a hidden wall
        }
        return;
    }
    // Head for the middle of the edge between the two tiles: the line there from anywhere in the
    // tile cuts no corner. Close to it, on to the middle of the next tile.
    double aimX = (Centre(here.x) + Centre(next.x)) / 2,
           aimY = (Centre(here.y) + Centre(next.y)) / 2;
    if (std::hypot(aimX - PlayerX(), aimY - PlayerY()) < 0.3)
        aimX = Centre(next.x), aimY = Centre(next.y);
    Face(intent, DirectionTo(aimX, aimY));
    intent.forward = std::abs(intent.turn) < 35;
    intent.run = std::abs(intent.turn) < 12;
}

void Apply(uint32_t now, const Intent& intent) {
    double turn = intent.turn;
    bool fast = std::abs(turn) > 12;
    Hold(now, SDLK_LEFT, turn > 1.5);
    Hold(now, SDLK_RIGHT, turn < -1.5);
    Hold(now, SDLK_UP, intent.forward && !intent.back);
    Hold(now, SDLK_DOWN, intent.back);
    Hold(now, SDLK_LSHIFT, intent.run || fast);
    // Space and a single-shot weapon act on a press: let go for a frame between presses.
    if (intent.open)
        Hold(now, SDLK_SPACE, !held[SDLK_SPACE]);
    else
        Hold(now, SDLK_SPACE, false);
    bool automatic = gamestate.curweapon >= WPN_AUTOGUN;
    if (intent.fire)
        Hold(now, SDLK_LCTRL, automatic || !held[SDLK_LCTRL]);
    else
        Hold(now, SDLK_LCTRL, false);
}

void StartOfFloor(uint32_t now) {
    pilot.floorKey = FloorKey();
    pilot.floorFrames = 0;
    pilot.cheatedThisFloor = false;
    pilot.cheatedAtSwitch = false;
    pilot.shortestWay = SIZE_MAX;
    pilot.ignoredUntil.fill(0);
    pilot.target = nullptr;
    pilot.loggedTally = false;
    pilot.tallySeen = false;
    Log("floor %d episode %d lives=%d score=%d health=%d", gamestate.floornum, gamestate.episodenum,
        gamestate.livesleft, gamestate.curscore, gamestate.healthpct);
    Note("kills=%d treasure=%d secrets=%d", gamestate.killsmax, gamestate.treasuremax,
         gamestate.secretsmax);
    Shot("floor");
    (void)now;
}

// The floor as the player sees it, for the notes: walls, doors (locked ones by their key), hidden
// walls, switches, blocking objects, actors and the player.
void NoteMap() {
    for (int y = 0; y < MAPSIZE; ++y) {
        std::string row;
        for (int x = 0; x < MAPSIZE; ++x) {
            uint8_t tile = tilemap[x][y];
            char c = '.';
            if (x == player->cellx && y == player->celly)
                c = '@';
            else if (IsDoor(tile))
                c = static_cast<char>('0' + doorobjlist[tile & ~TM_DOORBIT].lockkind);
            else if (tile == TM_ELEVATOR)
                c = 'E';
            else if (tile != 0)
                c = MapWord(1, x, y) == PLANE1_PUSHWALL ? 'P' : '#';
            else if (actorat[x][y].HasActor())
                c = 'a';
            else if (actorat[x][y].HasCode())
                c = 'b';
            row += c;
        }
        Note("%s", row.c_str());
    }
}

void Trace(char branch, const Intent& intent) {
    char step[16];
    std::snprintf(step, sizeof step, "%c%+.0f ", branch, intent.turn);
    pilot.trace += step;
    if (pilot.trace.size() > 60)
        pilot.trace.erase(0, pilot.trace.size() - 60);
}

// A life lost since the last look (an extra life won only raises the count).
void NoteDeaths() {
    if (pilot.livesSeen < -1)
        pilot.livesSeen = gamestate.livesleft;
    if (gamestate.livesleft < pilot.livesSeen) {
        ++pilot.deaths;
        Log("died lives=%d", gamestate.livesleft);
    }
    pilot.livesSeen = gamestate.livesleft;
}

// One frame of play.
void PlayFrame(uint32_t now) {
    NoteDeaths();
    if (FloorKey() != pilot.floorKey || gamestate.floortics < pilot.lastFloortics)
        StartOfFloor(now);
    pilot.lastFloortics = gamestate.floortics;
    int frame = ++pilot.floorFrames;
    if (frame > orders.floorTicLimit)
        GiveUp("the floor takes too long");

    if (frame == 1 && orders.loadGame && !pilot.startedGame) {
        pilot.startedGame = true;
        Log("loaded floor=%d x=%d y=%d angle=%d lives=%d score=%d", gamestate.floornum,
            player->posx, player->posy, player->angledeg, gamestate.livesleft, gamestate.curscore);
    }
    pilot.startedGame = true;

    // Saving: let go of every key, and once the player stands still, save where it stands.
    if (orders.saveWhen && !pilot.savedOrQuitting && !pilot.savingFrom &&
        orders.saveWhen(gamestate.floornum, pilot.deaths, frame)) {
        ReleaseAll(now);
        pilot.savingFrom = frame;
        return;
    }
    if (pilot.savingFrom && frame < pilot.savingFrom + 3)
        return;
    if (pilot.savingFrom && !pilot.savedOrQuitting) {
        pilot.savedOrQuitting = true;
        Log("saved floor=%d x=%d y=%d angle=%d lives=%d score=%d", gamestate.floornum, player->posx,
            player->posy, player->angledeg, gamestate.livesleft, gamestate.curscore);
        Tap(now + 20, SDLK_F8);
        Tap(now + 20 + 2 * SCREEN_KEY_MS, SDLK_RETURN); // the first slot
        uint32_t typed = Type(now + 20 + 3 * SCREEN_KEY_MS, orders.saveName);
        Tap(typed + 200, SDLK_RETURN);
        Tap(typed + 200 + 2 * SCREEN_KEY_MS, SDLK_F10);
        Tap(typed + 200 + 3 * SCREEN_KEY_MS, SDLK_y);
        pilot.busyUntil = UINT32_MAX;
        return;
    }
    if (orders.quitWhen && !pilot.savedOrQuitting &&
        orders.quitWhen(gamestate.floornum, pilot.deaths, frame)) {
        pilot.savedOrQuitting = true;
        ReleaseAll(now);
        Log("quit floor=%d", gamestate.floornum);
        Tap(now + 20, SDLK_F10);
        Tap(now + 20 + SCREEN_KEY_MS, SDLK_y);
        pilot.busyUntil = UINT32_MAX;
        return;
    }

    // The chords: god mode once, the cheat at a floor's start and when short of health or ammo.
    // God mode, once the view has faded in (no chord acts before); until the game says it is on.
    if (isSecondEdition && orders.godMode && godmode && !pilot.godModeOn) {
        pilot.godModeOn = true;
        Log("god mode");
    }
    if (isSecondEdition && orders.godMode && !godmode && frame > 35 &&
        now > pilot.lastGodModeChord + 3000) {
        pilot.lastGodModeChord = now;
        Chord(now, GOD_MODE_CHORD);
        pilot.busyUntil = now + 700;
        return;
    }
    // No cheat once the boss is dead: it would take away the points that are left to win, while a
    // death only sets the floor up again.
    bool weak = gamestate.healthpct < 30 && CurrentAim() != Aim::Death &&
                orders.mayCheat(gamestate.floornum) && !BossGone();
    bool wantCheat = (orders.cheatAtStart(gamestate.floornum) &&
                      (!pilot.cheatedThisFloor || (gamestate.ammocount < 15 && !BossGone()))) ||
                     weak;
    if (wantCheat && now > pilot.lastCheat + 3000 && frame > 35) { // once the view has faded in
        pilot.cheatedThisFloor = true;
        pilot.lastCheat = now;
        Chord(now, CHEAT_CHORD);
        pilot.busyUntil = now + 700;
        Log("cheat floor=%d health=%d score=%d ammo=%d", gamestate.floornum, gamestate.healthpct,
            gamestate.curscore, gamestate.ammocount);
        Shot("cheat");
        return;
    }

    Intent intent;
    if (pilot.unstickFrames > 0) {
        --pilot.unstickFrames;
        Trace('U', intent);
        intent.back = pilot.unstickFrames > 10;
        intent.turn = 30;
        intent.open = pilot.unstickFrames % 4 == 0;
        Apply(now, intent);
        return;
    }

    bool fights = CurrentAim() != Aim::Death && orders.fights(gamestate.floornum);
    const objstruct* enemy = fights ? ChooseTarget(frame) : nullptr;
    // Once turned to an enemy, stay on it for a while after it leaves the view, or the view swings
    // between the enemy and the way.
    if (enemy)
        pilot.targetSeen = frame;
    else if (fights && pilot.target && IsEnemy(*pilot.target) && frame - pilot.targetSeen < 70 &&
             pilot.ignoredUntil[pilot.target - objlist.data()] <= frame)
        enemy = pilot.target;
    if (enemy) {
        if (enemy != pilot.target || enemy->lifepoints != pilot.targetLife) {
            pilot.target = enemy;
            pilot.targetLife = enemy->lifepoints;
            pilot.targetFrames = 0;
        }
        if (++pilot.targetFrames > 280) // out of reach of the gun: walk on
            pilot.ignoredUntil[enemy - objlist.data()] = frame + 700;
        Fight(intent, enemy);
        Trace('F', intent);
        if (frame % 140 == 0 && !orders.screenFolder.empty())
            Note("fight kind=%d at %.2f,%.2f life=%d turn=%.1f fire=%d frames=%d", enemy->kind,
                 enemy->posx / 65536.0, enemy->posy / 65536.0, enemy->lifepoints, intent.turn,
                 intent.fire, pilot.targetFrames);
        Apply(now, intent);
        pilot.stillFrames = 0;
        return;
    }

    Goal goal = MainGoal();
    std::vector<Cell> way = Detour();
    if (way.empty())
        way = FindWay(goal.test, goal.rules);
    if (way.empty())
        way = WayToKey(goal);
    if (way.empty()) {
        if (frame % 350 == 0)
            Log("no way to %s on floor %d", goal.name, gamestate.floornum);
        if (frame % 3500 == 0 && !orders.screenFolder.empty())
            NoteMap();
        if (++pilot.noWayFrames > 70 * 60)
            GiveUp("no way");
        intent.turn = 20; // look round: what blocks may move
        Apply(now, intent);
        return;
    }
    pilot.noWayFrames = 0;
    if (way.size() == 1 && orders.cheatAtSwitch(gamestate.floornum) && !pilot.cheatedAtSwitch &&
        BesideSwitch(way.front(), CurrentAim() == Aim::SecretExit)) {
        pilot.cheatedAtSwitch = true;
        Chord(now, CHEAT_CHORD);
        pilot.busyUntil = now + 700;
        Log("cheat at the switch floor=%d", gamestate.floornum);
        return;
    }
    Walk(intent, way);
    Trace('W', intent);
    if (frame % 140 == 0 && !orders.screenFolder.empty())
        Note("way %s len=%zu next=%d,%d turn=%.1f forward=%d open=%d at=%.2f,%.2f %s", goal.name,
             way.size(), way.size() > 1 ? way[1].x : -1, way.size() > 1 ? way[1].y : -1,
             intent.turn, intent.forward, intent.open, PlayerX(), PlayerY(), pilot.trace.c_str());

    // Pushed about, or the way swings between two: back off and turn, then try again.
    if (way.size() < pilot.shortestWay) {
        pilot.shortestWay = way.size();
        pilot.shortestAt = frame;
    } else if (frame - pilot.shortestAt > 700) {
        pilot.shortestWay = SIZE_MAX;
        pilot.unstickFrames = 40;
    }
    bool moved = std::hypot(PlayerX() - pilot.lastX, PlayerY() - pilot.lastY) > 0.01;
    pilot.lastX = PlayerX(), pilot.lastY = PlayerY();
    pilot.stillFrames = intent.forward && !moved ? pilot.stillFrames + 1 : 0;
    if (pilot.stillFrames > 50) {
        pilot.stillFrames = 0;
        pilot.unstickFrames = 25;
    }
    Apply(now, intent);
}

// ---- The screens ---------------------------------------------------------------------------

// What is in the screen buffer: a print of its pixels, whether it is one colour, and whether it is
// a page of an article (mostly the pages' background colour).
struct Picture {
    uint64_t print = 0;
    bool blank = true;
    bool article = false;
    int ground = 0; // the colour of most of the picture
};

Picture LookAtScreen() {
    constexpr uint8_t ARTICLE_BACKGROUND = 17;
    Picture picture;
    picture.print = 1469598103934665603u;
    const auto* pixels = static_cast<const uint8_t*>(screenBuffer->pixels);
    uint8_t first = pixels[0];
    int background = 0, count = 0;
    for (int y = 0; y < screenBuffer->h; y += 2)
        for (int x = 0; x < screenBuffer->w; x += 2) {
            uint8_t p = pixels[y * screenBuffer->pitch + x];
            picture.print = (picture.print ^ p) * 1099511628211u;
            picture.blank = picture.blank && p == first;
            background += p == ARTICLE_BACKGROUND;
            ++count;
        }
    picture.article = isFirstEdition && background * 2 > count;
    std::array<int, 256> colours{};
    for (int y = 0; y < screenBuffer->h; y += 2)
        for (int x = 0; x < screenBuffer->w; x += 2)
            ++colours[pixels[y * screenBuffer->pitch + x]];
    picture.ground =
        static_cast<int>(std::max_element(colours.begin(), colours.end()) - colours.begin());
    return picture;
}

int EmptyScoreRow() {
    for (int row = 0; row < MAXSCORES; ++row)
        if (Scores[row].playername[0] == '\0')
            return row;
    return -1;
}

bool GameOver() {
    return pilot.startedGame && !ingame &&
           std::strcmp(MainMenu[MAIN_VIEWSCORES].caption, "View Scores") == 0;
}

void StartTheGameFromTheMenu(uint32_t now) {
    if (now < pilot.nextScreenKey)
        return;
    pilot.nextScreenKey = now + SCREEN_KEY_MS;
    if (pilot.menuStep > 40)
        GiveUp("no game started from the menus");
    if (pilot.menuStep++ == 0)
        return; // let the main menu fade in
    if (pilot.menuStep < 12)
        Shot("menu");
    if (orders.loadGame) {
        // Down to "Load Game", open it, load the first slot.
        if (pilot.menuStep <= 4)
            Tap(now, SDLK_DOWN);
        else
            Tap(now, SDLK_RETURN);
        return;
    }
    int episodeSteps = isFirstEdition ? 1 : 0;
    int step = pilot.menuStep - 2;
    if (step <= episodeSteps) {
        Tap(now, SDLK_RETURN); // "New Game", then the first episode
        return;
    }
    // The list opens on the difficulty chosen last; the menu keeps its moving cursor to itself.
    int moves = NewItems.cursorpos - orders.difficulty;
    int move = step - episodeSteps - 1;
    if (move < std::abs(moves))
        Tap(now, moves > 0 ? SDLK_UP : SDLK_DOWN);
    else
        Tap(now, SDLK_RETURN);
}

void Screens(uint32_t now) {
    if (!pilot.startedGame) {
        StartTheGameFromTheMenu(now);
        return;
    }
    if (InPlay())
        return; // a message, a menu of the player's own or a fade during play
    NoteDeaths();
    if (now < pilot.nextScreenKey)
        return;
    pilot.nextScreenKey = now + SCREEN_KEY_MS;

    if (GameOver()) {
        if (!pilot.loggedScores) {
            pilot.loggedScores = true;
            for (int row = 0; row < MAXSCORES; ++row)
                Log("score %d %s %d", row, Scores[row].playername.data(), Scores[row].finalscore);
            if (pilot.menuStep < 12)
                Shot("menu");
        }
        // Quit from the main menu: Escape asks, yes answers.
        if (!pilot.sawEnd) {
            pilot.sawEnd = true;
            Log("main menu");
        }
        Tap(now, SDLK_ESCAPE);
        Tap(now + SCREEN_KEY_MS / 2, SDLK_y);
        pilot.nextScreenKey = now + 2 * SCREEN_KEY_MS;
        return;
    }
    if (playstate == PS_WON || gamestate.livesleft < 0) {
        int row = EmptyScoreRow();
        if (row >= 0 && !pilot.typedName) {
            pilot.typedName = true;
            Shot("high-scores");
            Log("highscore entry row=%d score=%d", row, Scores[row].finalscore);
            uint32_t typed = Type(now + SCREEN_KEY_MS, orders.highScoreName); // after the fade
            Tap(typed + 300, SDLK_RETURN);
            pilot.shotNameAt = typed + 100;
            pilot.nextScreenKey = typed + 100;
            return;
        }
        if (pilot.typedName && pilot.shotNameAt && now >= pilot.shotNameAt) {
            pilot.shotNameAt = 0;
            Shot("name-typed");
            pilot.nextScreenKey = now + 2 * SCREEN_KEY_MS;
        }
        if (pilot.typedName)
            return; // the table is read once the game is over and the name is in
        // The victory screen and the ending's pictures wait for a key and look at nothing else
        // until one comes: a key that no other screen minds (the name's line passes over it) is
        // scripted ahead. The closing article looks for keys as it goes and is left with Escape,
        // pressed only while its page shows, for Escape would empty the name's line.
        if (playstate == PS_WON) {
            Picture picture = LookAtScreen();
            if (picture.print != pilot.lastPicture && !picture.blank) {
                pilot.lastPicture = picture.print;
                ++pilot.wonScreens;
                Log("won screen %d score=%d%s", pilot.wonScreens, gamestate.curscore,
                    picture.article ? " article" : "");
                Shot("won");
            }
            if (picture.article)
                Tap(now, SDLK_ESCAPE);
        }
        for (pilot.nudgedUntil = std::max(pilot.nudgedUntil, now); pilot.nudgedUntil < now + 5000;)
            Tap(pilot.nudgedUntil += SCREEN_KEY_MS, SDLK_KP5);
        return;
    }
    // The tally: looked at once it has counted up for a while.
    if ((playstate == PS_COMPLETED || playstate == PS_SECRET) && !ingame && !pilot.loggedTally) {
        pilot.loggedTally = true;
        pilot.nextScreenKey = now + 2 * SCREEN_KEY_MS;
        return;
    }
    if (!ingame && pilot.loggedTally && !pilot.tallySeen) {
        pilot.tallySeen = true;
        Picture picture = LookAtScreen();
        Log("tally floor=%d %s score=%d screen=%d", gamestate.floornum,
            playstate == PS_SECRET ? "secret" : "completed", gamestate.curscore, picture.ground);
        Shot("tally");
    }
    if (!ingame)
        Tap(now, SDLK_RETURN); // the tally
}

virtual_clock::DelayListener scriptListener = nullptr;

void OnDelay(uint32_t now) {
    if (scriptListener)
        scriptListener(now); // what is scripted for now is delivered first
    if (now < pilot.busyUntil)
        return;
    bool framesRun = InPlay() && gamestate.floortics != pilot.lastFloortics;
    if (framesRun) {
        PlayFrame(now);
    } else {
        if (!InPlay())
            ReleaseAll(now);
        Screens(now);
    }
}

// Where the run left the world, once the program quits.
void LogEnd() {
    Log("end %s", Describe(CurrentEndState()).c_str());
}

std::string SelfFolder() {
    std::array<char, 4096> self{};
    ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    return std::filesystem::path(std::string(self.data(), n > 0 ? n : 0)).parent_path().string();
}

} // namespace

void Play(const Orders& given) {
    orders = given;
    ShowQuitMessage(); // a run that ends with a message shows it
    logFile = std::fopen(orders.logName.c_str(), "a");
    if (!logFile)
        _exit(4);
    if (const char* folder = std::getenv("VARNAPOR_PLAYTHROUGH_SCREENS");
        folder && orders.screenFolder.empty())
        orders.screenFolder = folder;
    if (!orders.screenFolder.empty())
        std::filesystem::create_directories(orders.screenFolder);
    // Without a sound device no wait for an effect to end depends on the audio thread's real time,
    // so a run takes the same course however busy the machine is.
    setenv("SDL_AUDIODRIVER", "none", 1);
    virtual_clock::Set(1000);
    Log("start");
    std::atexit(LogEnd);
    scriptListener = virtual_clock::SetDelayListener(OnDelay);

    program_run::StartProgram(orders.arguments);
}

std::vector<std::string> ReadLog(const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream in(name);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& log,
                                           const std::string& word) {
    std::vector<std::string> found;
    for (const std::string& line : log)
        if (line.rfind(word, 0) == 0)
            found.push_back(line);
    return found;
}

std::optional<EndState> EndOfRun(const std::vector<std::string>& log) {
    auto ends = LinesStartingWith(log, "end ");
    if (ends.size() != 1)
        return std::nullopt;
    return ParseEndState(ends[0].substr(4));
}

std::string ReadFileStart(const std::string& prefix, size_t count) {
    std::string name;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            name = entry.path().string();
    std::ifstream in(name, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

RunFolder::RunFolder() {
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    char here[4096];
    previous_ = getcwd(here, sizeof here) ? here : ".";
    if (const char* made = std::getenv(RUN_FOLDER_VARIABLE)) {
        path_ = made; // the process of a run, started again by its test
        written_ = chdir(made) == 0;
        return;
    }
    owner_ = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "varnapor-run-XXXXXX").string();
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0)
        return;
    path_ = pattern;
    setenv(RUN_FOLDER_VARIABLE, path_.c_str(), 1);
    std::string command = SelfFolder() + "/varnapor-sample-data . > /dev/null";
    written_ = std::system(command.c_str()) == 0;
}

RunFolder::~RunFolder() {
    if (!owner_)
        return;
    unsetenv(RUN_FOLDER_VARIABLE);
    if (chdir(previous_.c_str()) != 0)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace test_player
