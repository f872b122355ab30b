/*
 * Captures where a run leaves the world and checks it against a table of known ends.
 * CurrentEndState copies the player's place and the game counters into an EndState. Describe and
 * ParseEndState carry one across a process boundary as text, both using the one FORMAT string so
 * that writer and reader cannot drift apart. ExpectPinnedEnd looks up the row for this build and
 * the given run, and hands googletest a finished table row for its message when the ends differ or
 * no row exists.
 */
#include "playthrough/end_states.h"

#include <cstdio>
#include <iomanip>
#include <sstream>
#include <string_view>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/random.h"
#include "world/actors/actor.h"
#include "world/player/game_state.h"

namespace {

// Settled at compile time, first match wins: a build with both snow and rain looks up the
// "second-snow" rows. The names must equal the first column of the table letter for letter, or no
// pin is found.
constexpr std::string_view PROGRAM = isFirstEdition ? "first"
                                     : withSnow     ? "second-snow"
                                     : withRain     ? "second-rain"
                                                    : "second-plain";

// One row of the table, found by program and run together. The views point at string literals,
// which live as long as the program, so the table can be constexpr.
struct Pin {
    std::string_view program, run;
    EndState end;
};

// The runs: "demo N", a sample demo played by the game's own playback on a screen of 320 x 200 at
// view size 19; "attract N", the same demo played by the whole program in its attract loop;
// "recorded run", the short run of the replay test; "whole game", the edition's run from the main
// menu to its end; "saved, first" and "saved, second", the two starts of the saved-game run. The
// whole-game runs are taken as the program quits.
// clang-format off
constexpr Pin pins[] = {
    // program       run              x         y         angle   hp ammo   score kills    tics  rnd
    {"first",        "recorded run",  {0x0d34bc, 0x0353b8, 348,   0,  7,      0,   0,      0, 116}},
    {"first",        "demo 0",        {0x148000, 0x1980e9,  90, 100,  9,    200,   2,    616, 175}},
    {"first",        "demo 1",        {0x038000, 0x1080e9,  90,  52,  5,    100,   1,    616, 226}},
    {"first",        "demo 2",        {0x058000, 0x227f17, 270, 100,  9,    200,   2,    616, 182}},
    {"first",        "demo 3",        {0x147f17, 0x258000,   0, 100,  9,    200,   2,    616, 191}},
    {"first",        "attract 0",     {0x148000, 0x1980e9,  90, 100,  9,    200,   2,    616, 175}},
    {"first",        "attract 1",     {0x038000, 0x1080e9,  90,  52,  5,    100,   1,    616, 226}},
    {"first",        "attract 2",     {0x058000, 0x227f17, 270, 100,  9,    200,   2,    616, 182}},
    {"first",        "attract 3",     {0x147f17, 0x258000,   0, 100,  9,    200,   2,    616, 191}},
    {"first",        "whole game",    {0x04f1b6, 0x32d000, 270,  65, 20,  38200,  13, 437618,  18}},
    {"first",        "saved, first",  {0x123fcf, 0x21ab6b, 174, 100, 24,      0,   0,    203, 133}},
    {"first",        "saved, second", {0x038000, 0x1272ad,  90, 100, 23,  38100,   2,    112,  97}},
    {"second-snow",  "recorded run",  {0x0d34bc, 0x0353b8, 348,   0,  7,      0,   0,      0, 116}},
    {"second-snow",  "demo 0",        {0x1780e9, 0x1f8000, 180,  96,  5,    100,   1,    616, 189}},
    {"second-snow",  "demo 1",        {0x0c8000, 0x1780e9,  90, 100,  9,    200,   2,    616, 178}},
    {"second-snow",  "demo 2",        {0x1f7f17, 0x268000,   0, 100,  9,    200,   2,    616, 183}},
    {"second-snow",  "demo 3",        {0x267f17, 0x298000,   0, 100,  9,    200,   2,    616, 183}},
    {"second-snow",  "attract 0",     {0x1780e9, 0x1f8000, 180,  96,  5,    100,   1,    616, 189}},
    {"second-snow",  "attract 1",     {0x0c8000, 0x1780e9,  90, 100,  9,    200,   2,    616, 178}},
    {"second-snow",  "attract 2",     {0x1f7f17, 0x268000,   0, 100,  9,    200,   2,    616, 183}},
    {"second-snow",  "attract 3",     {0x267f17, 0x298000,   0, 100,  9,    200,   2,    616, 183}},
    {"second-snow",  "whole game",    {0x05ba7c, 0x0a9e16, 116, 100, 55,   5000,  16, 129415, 216}},
    {"second-snow",  "saved, first",  {0x1eded1, 0x1cc214, 243, 100, 41,      0,   0,    203,  64}},
    {"second-snow",  "saved, second", {0x0c8000, 0x17af81,  90, 100, 32,  32200,   2,    112, 173}},
    {"second-rain",  "attract 0",     {0x1780e9, 0x1f8000, 180,  96,  5,    100,   1,    616, 189}},
    {"second-rain",  "attract 1",     {0x0c8000, 0x1780e9,  90, 100,  9,    200,   2,    616, 178}},
    {"second-rain",  "attract 2",     {0x1f7f17, 0x268000,   0, 100,  9,    200,   2,    616, 183}},
    {"second-rain",  "attract 3",     {0x267f17, 0x298000,   0, 100,  9,    200,   2,    616, 183}},
    {"second-plain", "attract 0",     {0x1780e9, 0x1f8000, 180,  96,  5,    100,   1,    616, 189}},
    {"second-plain", "attract 1",     {0x0c8000, 0x1780e9,  90, 100,  9,    200,   2,    616, 178}},
    {"second-plain", "attract 2",     {0x1f7f17, 0x268000,   0, 100,  9,    200,   2,    616, 183}},
    {"second-plain", "attract 3",     {0x267f17, 0x298000,   0, 100,  9,    200,   2,    616, 183}},
};
// clang-format on

constexpr const char* FORMAT =
    "x=%d y=%d angle=%d health=%d ammo=%d score=%d kills=%d floortics=%d rnd=%d";

// A field of a row of the table: the text in quotes, and its comma.
std::string Quoted(std::string_view text) {
    // The quotes and the comma belong to the field, so the caller's padding counts them: "first"
    // becomes 8 characters and setw(16) adds 8 spaces, which lines up with the rows above.
    std::string field = "\"";
    field += text;
    field += "\",";
    return field;
}

} // namespace

EndState CurrentEndState() {
    EndState state;
    // Before any actor is placed there may be no player; position and angle then keep their zeros,
    // while the counters below are read all the same.
    if (player) {
        state.x = player->posx;
        state.y = player->posy;
        state.angle = player->angledeg;
    }
    state.health = gamestate.healthpct;
    state.ammo = gamestate.ammocount;
    state.score = gamestate.curscore;
    state.kills = gamestate.killsgot;
    state.floortics = gamestate.floortics;
    state.rndindex = US_RndIndex();
    return state;
}

std::string Describe(const EndState& s) {
    // Large enough for any values: the fixed text of FORMAT takes 56 characters, nine 32-bit
    // numbers at most 11 each, and the terminator one, 156 in all.
    char line[160];
    std::snprintf(line, sizeof line, FORMAT, s.x, s.y, s.angle, s.health, s.ammo, s.score, s.kills,
                  s.floortics, s.rndindex);
    return line;
}

std::optional<EndState> ParseEndState(const std::string& text) {
    EndState s;
    // sscanf returns how many numbers it stored, so a line cut short gives fewer than nine and no
    // state. The text must begin right at "x=", so a caller strips any prefix of a log line first;
    // whatever follows the ninth number is ignored.
    if (std::sscanf(text.c_str(), FORMAT, &s.x, &s.y, &s.angle, &s.health, &s.ammo, &s.score,
                    &s.kills, &s.floortics, &s.rndindex) != 9)
        return std::nullopt;
    return s;
}

void ExpectPinnedEnd(const std::string& run, const EndState& found) {
    const Pin* pinned = nullptr;
    // The search runs to the end of the table, so of two rows with the same program and run the
    // later one counts.
    for (const Pin& pin : pins)
        if (pin.program == PROGRAM && pin.run == run)
            pinned = &pin;
    // Built before the comparison because both failure messages need it. The four leading spaces
    // and the closing brace and comma make it a complete row, and the widths 16 and 17 are those
    // of the first two columns.
    std::ostringstream line;
    line << "    {" << std::left << std::setw(16) << Quoted(PROGRAM) << std::setw(17)
         << Quoted(run);
    PrintTo(found, &line);
    line << "},";
    // A run without a row fails instead of passing unchecked, so a new run or a new build has to
    // be pinned before its test succeeds.
    if (!pinned)
        ADD_FAILURE() << "no pin for " << run << "; pinned from this run it reads\n" << line.str();
    else
        EXPECT_EQ(found, pinned->end) << "the row for the end found:\n" << line.str();
}

// googletest finds this overload by the argument's type and uses it to print an EndState when
// EXPECT_EQ fails. The widths follow the columns of the table, so a change to either belongs in
// both. Positions are written in hexadecimal because they are 16.16 fixed point: 0x038000 reads as
// cell 3 and a half.
void PrintTo(const EndState& s, std::ostream* out) {
    char values[160];
    std::snprintf(values, sizeof values, "{0x%06x, 0x%06x, %3d, %3d, %2d, %6d, %3d, %6d, %3d}",
                  static_cast<unsigned>(s.x), static_cast<unsigned>(s.y), s.angle, s.health, s.ammo,
                  s.score, s.kills, s.floortics, s.rndindex);
    *out << values;
}
