// The table of the seven best games, kept in memory and saved with the configuration file.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int MAXSCORES = 7;
inline constexpr int MAXHIGHNAME = 57; // characters of a name, without its terminator

struct scorestruct {
    std::array<char, MAXHIGHNAME + 1> playername;
    int32_t finalscore;
    uint16_t floorreached; // the floor shown: floornum + 1 when the game ended
    uint16_t episodenum;   // 0-based; always 0 in the second edition
};

// The stored layout of a row: 66 bytes.
template <class IO> void Fields(IO& io, scorestruct& row) {
    io(row.playername);
    io(row.finalscore);
    io(row.floorreached);
    io(row.episodenum);
}

extern std::array<scorestruct, MAXSCORES> Scores; // best first

// The built-in table, used when no configuration file holds one.
std::array<scorestruct, MAXSCORES> DefaultScores();

// Where a game with this score and floor enters the table (0 best), or MAXSCORES when it does not:
// the first row that it beats, on score or, at an equal score, on floor. On a full tie the older
// entry stays above.
int ScorePlace(int32_t score, uint16_t floor);

// Makes room at `place` (the last row drops out) and writes a nameless row there.
void InsertScore(int place, int32_t score, uint16_t floor, uint16_t episode);
