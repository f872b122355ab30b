/*
 * Keeps the table sorted best first. A finished game asks ScorePlace for its row and, if the
 * answer is below MAXSCORES, passes it to InsertScore.
 */
#include "shell/screens/score_table.h"

#include <algorithm>
#include <cstring>

namespace {

scorestruct Row(const char* name) {
    scorestruct row{};
    // The zeroed row has one byte more than is copied, so even a 57-character name stays
    // terminated.
    std::strncpy(row.playername.data(), name, MAXHIGHNAME);
    row.finalscore = 10000;
    row.floorreached = 1;
    row.episodenum = 0;
    return row;
}

} // namespace

std::array<scorestruct, MAXSCORES> DefaultScores() {
    // The fortress's own garrison, and the one who mapped it.
    return {Row("Ada Corvell"),   Row("Sergeant Holm"), Row("Iris Tannenby"), Row("Private Oduya"),
            Row("Marek Solvang"), Row("Warden Pell"),   Row("Nia Brask")};
}

std::array<scorestruct, MAXSCORES> Scores = DefaultScores();

// Against the built-in rows, 10000 on floor 2 gets place 0, while 10000 on floor 1 gets MAXSCORES.
int ScorePlace(int32_t score, uint16_t floor) {
    for (int place = 0; place < MAXSCORES; ++place) {
        const scorestruct& row = Scores[place];
        if (row.finalscore < score || (row.finalscore == score && row.floorreached < floor))
            return place;
    }
    return MAXSCORES;
}

void InsertScore(int place, int32_t score, uint16_t floor, uint16_t episode) {
    // Copies from the end because the ranges overlap: place 2 moves rows 2-5 to 3-6.
    std::copy_backward(Scores.begin() + place, Scores.end() - 1, Scores.end());
    Scores[place] = scorestruct{};
    Scores[place].finalscore = score;
    Scores[place].floorreached = floor;
    Scores[place].episodenum = episode;
}
