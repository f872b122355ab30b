// A player for whole runs of a program: it starts the program's main loop on the sample data and
// plays it as a person at the keyboard would. It may look at the world (the tile map, the actors,
// the player's place, the game and play states, the high-score table) but acts only through key
// presses on the virtual clock. On a floor it plans its way with a breadth-first search over the
// tile map, turns to face the next tile and walks there, opens doors and pushes hidden walls with
// Space, fires at the enemies it sees and throws the elevator switch; between floors it
// acknowledges what the screens show, types a name into the high-score table and quits from the
// menus.
//
// The main loop never returns, so a run is the statement of a death test. What the player saw is
// written, one happening a line, to a log in the current folder that outlives the run; the test
// reads it back and checks it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/end_states.h"

namespace test_player {

// What the player does on a floor.
enum class Aim {
    Exit,       // the elevator switch, the exit tile or the goal item; the angel on the last map
    SecretExit, // through a hidden wall to the hidden elevator
    Death,      // walks up to the nearest enemy and lets it shoot, without firing back
};

struct Orders {
    std::vector<std::string> arguments; // the command line after the program's name
    // New game: the difficulty chosen on the menu (0 the easiest). Or a game loaded from slot 0.
    int difficulty = 0;
    bool loadGame = false;
    // The aim on each floor, by the floor number and the number of deaths so far.
    std::function<Aim(int floor, int deaths)> aim = [](int, int) { return Aim::Exit; };
    bool godMode = false; // second edition: the chord at the first frame of play
    // The cheat chord: at the start of these floors (and on them when ammunition runs low), and
    // when health runs low on those where it may.
    std::function<bool(int floor)> cheatAtStart = [](int) { return false; };
    std::function<bool(int floor)> mayCheat = [](int) { return true; };
    // Floors on which the player, once no boss is left, picks up every treasure it can reach
    // before it leaves.
    std::function<bool(int floor)> collects = [](int) { return false; };
    // The floors on which the player uses the cheat chord once more at the switch, to go on to the
    // next floor with full health, ammunition and the best gun.
    std::function<bool(int floor)> cheatAtSwitch = [](int) { return false; };
    // Whether the player stops to fight what it sees on a floor, or only runs for its aim.
    std::function<bool(int floor)> fights = [](int) { return true; };
    std::string highScoreName; // typed when the game ends in the table
    // Saves into slot 0 under `saveName` once `saveWhen` holds during play, then quits; both are
    // asked on every frame with the floor, the deaths so far and the frames played on the floor.
    std::function<bool(int floor, int deaths, int frame)> saveWhen;
    std::string saveName = "KEPT";
    // Quits the program (F10, then yes) once this holds during play.
    std::function<bool(int floor, int deaths, int frame)> quitWhen;
    // Copies of the screens the player looked at go here, when it is set.
    std::string screenFolder;
    int floorTicLimit = 70 * 60 * 6; // a floor not done in this many tics ends the run as stuck
    std::string logName = "playthrough.log"; // in the current folder
};

// Runs the program with the orders until it quits.
[[noreturn]] void Play(const Orders& orders);

// The log of a run played in the current folder, one happening a line ("floor 3 ...",
// "tally floor=3 ...", "won screen 1 ...", "score 0 NAME 12345", ...), and the lines of it that
// start with a word.
std::vector<std::string> ReadLog(const std::string& name = "playthrough.log");
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& log,
                                           const std::string& word);

// Where the run of a log left the world as the program quit (its "end" line).
std::optional<EndState> EndOfRun(const std::vector<std::string>& log);

// The folder of a run, with the sample data set written into it, the current directory while it
// lives. Each run starts as a fresh process that has run nothing before (the death test style that
// starts the test program again), and that process finds the folder its test made.
class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    bool Written() const { return written_; }

private:
    std::string path_;
    std::string previous_;
    bool owner_ = false;
    bool written_ = false;
};

// The first `count` bytes of the file of the current folder whose name starts with `prefix`
// (fewer if it is shorter, none without such a file).
std::string ReadFileStart(const std::string& prefix, size_t count);

} // namespace test_player
