/*
 * Draws the score table in one of two layouts and puts a finished game's score into it.
 * CheckHighScore asks for a place, inserts the row, shows the whole table and then edits the name
 * directly in Scores, so the row must exist before the table is drawn. The print helpers work
 * through the shared print position, font number and colours. The drawing code therefore sets
 * colours and font before any row is measured or printed.
 */
#include "shell/screens/high_scores.h"

#include <cstdio>

#include "base/build_settings.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/lumps.h"
#include "engine/input/ack.h"
#include "engine/input/input.h"
#include "engine/input/line_input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "shell/menus/menu_framework.h"
#include "shell/screens/score_table.h"
#include "world/player/game_state.h"

namespace {

inline constexpr int FIRST_ROW_Y = 76;
inline constexpr int ROW_HEIGHT = 16;
inline constexpr int SCORE_TEXT_COLOR = ByEdition(15, 19);
inline constexpr int SCORE_BACK_COLOR = 41;

// Font 0 keeps fixed-width digits 81 codes above the ordinary ones, so that columns line up.
inline constexpr char FIXED_DIGIT_SHIFT = 81;

// The last floor of a mission is recorded as 21 and shown by a mark in place of its number.
inline constexpr uint16_t SECRET_FLOOR_SHOWN = 21;

// The name field of a new row.
struct NameField {
    int x;
    int width;
    int color;
};
inline constexpr NameField nameField = ByEdition(NameField{32, 100, 41}, NameField{16, 130, 156});

int RowY(int row) {
    return FIRST_ROW_Y + ROW_HEIGHT * row;
}

void PrintAt(int x, int y, const char* text) {
    PrintX = static_cast<uint16_t>(x);
    PrintY = static_cast<uint16_t>(y);
    US_Print(text);
}

int TextWidth(const char* text) {
    uint16_t width = 0;
    uint16_t height = 0;
    USL_MeasureString(text, &width, &height);
    return width;
}

// The width is measured in the font selected at that moment, so fontnumber must already be the one
// used for printing.
void PrintRightAligned(int right, int y, const char* text) {
    PrintAt(right - TextWidth(text), y, text);
}

// Shifts the text in place and must run before the text is measured. Every character is moved, not
// just digits, so pass digits only: '0' is 48 and becomes code 129.
void ToFixedDigits(char* text) {
    for (; *text; ++text)
        *text = static_cast<char>(*text + FIXED_DIGIT_SHIFT);
}

void DrawRowFirstEdition(int row, int y) {
    const scorestruct& score = Scores[row];
    PrintAt(32, y, score.playername.data());

    char floor[16];
    std::snprintf(floor, sizeof floor, "%d", score.floorreached);
    ToFixedDigits(floor);
    char episode[16];
    std::snprintf(episode, sizeof episode, "%d", score.episodenum + 1);
    // The start moves left by the width of the floor number, so a two-digit floor begins one digit
    // further left and the numbers still end in nearly the same column. Only the floor uses fixed
    // digits; the episode digit keeps its ordinary width.
    PrintAt(170 - TextWidth(floor), y, "E");
    US_Print(episode);
    US_Print("/L");
    US_Print(floor);

    char points[16];
    std::snprintf(points, sizeof points, "%d", score.finalscore);
    ToFixedDigits(points);
    PrintRightAligned(264, y, points);
}

void DrawRowSecondEdition(int row, int y) {
    const scorestruct& score = Scores[row];
    PrintAt(16, y, score.playername.data());

    char floor[16];
    std::snprintf(floor, sizeof floor, "%d", score.floorreached);
    // The text "21" is formatted even when the mark replaces it, because its width still sets
    // where the mark goes.
    if (score.floorreached == SECRET_FLOOR_SHOWN)
        VWB_DrawPic(194 - TextWidth(floor) + 8, y - 1, PIC_LEVEL21MARK);
    else
        PrintRightAligned(194, y, floor);

    char points[16];
    std::snprintf(points, sizeof points, "%d", score.finalscore);
    PrintRightAligned(292, y, points);
}

void DrawTableFirstEdition() {
    CA_CacheGrChunk(PIC_HIGHSCORES);
    CA_CacheGrChunk(FONTCHUNK);
    CacheLump(PIC_SCOREHEADFLOOR, PIC_SCOREHEADSCORE);
    ClearMScreen();
    DrawStripes(10);
    VWB_DrawPic(48, 0, PIC_HIGHSCORES);
    // The picture's pixels are already in the screen buffer, so its chunk can be released before
    // the rows are printed.
    UNCACHEGRCHUNK(PIC_HIGHSCORES);
    VWB_DrawPic(32, 68, PIC_SCOREHEADNAME);
    VWB_DrawPic(160, 68, PIC_SCOREHEADFLOOR);
    VWB_DrawPic(224, 68, PIC_SCOREHEADSCORE);

    fontnumber = 0;
    for (int row = 0; row < MAXSCORES; ++row)
        DrawRowFirstEdition(row, RowY(row));
    VH_UpdateScreen();
}

void DrawTableSecondEdition() {
    CacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    ClearMScreen();
    DrawStripes(10);
    UnCacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    CA_CacheGrChunk(PIC_HIGHSCORES);
    CA_CacheGrChunk(PIC_LEVEL21MARK);
    CA_CacheGrChunk(FONTCHUNK + 1);
    VWB_DrawPic(0, 0, PIC_HIGHSCORES);

    fontnumber = 1;
    for (int row = 0; row < MAXSCORES; ++row)
        DrawRowSecondEdition(row, RowY(row));
    VH_UpdateScreen();
    UNCACHEGRCHUNK(PIC_HIGHSCORES);
    UNCACHEGRCHUNK(PIC_LEVEL21MARK);
    fontnumber = 0;
}

void ShowTable() {
    StartCPMusic(MUS_SCORES);
    DrawHighScores();
    VL_FadeIn(0, 255, gamepal, 30);
}

void EnterName(int row) {
    int y = RowY(row);
    if constexpr (isSecondEdition) {
        fontnumber = 1;
        VWB_Bar(nameField.x - 2, y - 2, 145, 15, nameField.color);
        VH_UpdateScreen();
    }
    backcolor = static_cast<uint8_t>(nameField.color);
    fontcolor = 15;
    // The line input edits the row's name in place; after escape the row keeps what it leaves.
    US_LineInput(nameField.x, y, Scores[row].playername.data(), nullptr, true, MAXHIGHNAME,
                 nameField.width);
    fontnumber = 0;
}

} // namespace

void DrawHighScores() {
    fontcolor = SCORE_TEXT_COLOR;
    backcolor = SCORE_BACK_COLOR;
    if constexpr (isFirstEdition)
        DrawTableFirstEdition();
    else
        DrawTableSecondEdition();
}

void CheckHighScore(int32_t score, uint16_t floor) {
    int place = ScorePlace(score, floor);
    if (place == MAXSCORES) {
        ShowTable();
        // Keys still down from play are forgotten first, so that they do not end the wait at once.
        IN_ClearKeysDown();
        IN_UserInput(500);
        return;
    }
    // ScorePlace gave a real row here, since MAXSCORES, its answer for no place, has returned
    // above. The same index then selects the row whose name is typed.
    InsertScore(place, score, floor, static_cast<uint16_t>(gamestate.episodenum));
    ShowTable();
    EnterName(place);
}
