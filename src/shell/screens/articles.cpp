/*
 * Lays out marked-up articles page by page and lets the reader turn the pages. ShowArticle first
 * has CacheLayoutGraphics scan the article, counting pages and loading pictures, and then
 * PageLayout draws one page from the position `text`. A page ends with `text` on the caret of the
 * next ^P or ^E, and both the next layout and BackPage rely on that. The helpers share the
 * position, the pen and the row margins as file-level state, so one article is shown at a time.
 * Bad pictures, overlong words and missing marks end in Quit.
 */
#include "shell/screens/articles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>

#include "base/build_settings.h"
#include "base/quit.h"
#include "base/tic_clock.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/lumps.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"
#include "shell/menus/menu_framework.h"
#include "sound/digitized.h"
#include "world/player/game_state.h"

namespace {

constexpr int TEXTROWS = 15;
constexpr int FONTHEIGHT = 10;
constexpr int TOPMARGIN = 16;
constexpr int LEFTMARGIN = 16;
constexpr int RIGHTMARGIN = 320 - 16;
constexpr int PICMARGIN = 8;
constexpr int SPACEWIDTH = 7;
constexpr int SCREENMID = 160;
constexpr int WORDLIMIT = 80;
constexpr size_t ENDMARK_LIMIT = 30000; // the end mark must come within this many bytes
constexpr int BACKCOLOR = 17;
constexpr int PAGECOUNTERCOLOR = 79;
constexpr int NUMBER_LIMIT = 100000; // larger numbers are no place on the page
constexpr int PAGE_FLIP_DELAY = 20;

// The article being shown and how far its layout has come.
std::span<const uint8_t> article;
size_t text = 0; // the position in the article
// The page last laid out, counted from 1; PageLayout raises it when the page is done.
int pagenum = 0;
int numpages = 0;
int rowon = 0;
// The limits of each text row; pictures narrow them for the rows they stand beside, and PageLayout
// resets them.
std::array<int, TEXTROWS> leftmargin{};
std::array<int, TEXTROWS> rightmargin{};
bool layoutdone = false;

// The article's bytes; beyond its end it reads as nothing, so no loop can run past it.
uint8_t At(size_t position) {
    return position < article.size() ? article[position] : 0;
}

bool AtEnd() {
    return text >= article.size();
}

// Blanks, control bytes and bytes 128..255 are all taken as space.
bool IsBlank(uint8_t byte) {
    // The cast makes bytes from 128 up negative: 200 becomes -56, which is below 32.
    return static_cast<int8_t>(byte) <= 32;
}

// Upper-casing makes ^g and ^G the same command.
char Letter(size_t position) {
    return static_cast<char>(std::toupper(At(position)));
}

bool IsMark(size_t position, const char* letters) {
    return At(position) == '^' && Letter(position + 1) != 0 &&
           std::string(letters).find(Letter(position + 1)) != std::string::npos;
}

// The next run of digits, skipping whatever stands before it.
int ReadNumber() {
    while (!AtEnd() && !std::isdigit(At(text)))
        ++text;
    int value = 0;
    while (!AtEnd() && std::isdigit(At(text))) {
        // The cap keeps a long run of digits from overflowing, while the run is still consumed to
        // its end.
        value = std::min(value * 10 + (At(text) - '0'), NUMBER_LIMIT);
        ++text;
    }
    return value;
}

void SkipLine() {
    while (!AtEnd() && At(text) != '\n')
        ++text;
    if (!AtEnd())
        ++text;
}

struct PictureCommand {
    int y, x, picture;
};

// Articles give the row first: y, then x, then the picture's chunk number.
PictureCommand ReadPicture() {
    PictureCommand command{};
    command.y = ReadNumber();
    command.x = ReadNumber();
    command.picture = ReadNumber();
    return command;
}

// A picture of the graphics file that lies whole on the page where the command puts it.
void CheckPicture(const PictureCommand& command) {
    // The number is checked before it is used to look up a size.
    if (command.picture < FIRSTPICCHUNK || command.picture > LASTPICCHUNK)
        Quit("Article picture %d is no picture!", command.picture);
    PicSize size = CA_PictureSize(command.picture);
    // The same rounding as in DrawPicture, so the test is made where the picture will really
    // stand: x 45 becomes 40.
    int left = command.x & ~7;
    if (left + size.picwidth > 320 || command.y + size.picheight > 200)
        Quit("Article picture %d at (%d, %d) does not fit the page!", command.picture, command.x,
             command.y);
}

void DrawPicture(const PictureCommand& command) {
    VWB_DrawPic(command.x & ~7, command.y, command.picture);
}

// Once the page is full, rowon is TEXTROWS, one past the margin arrays, so callers must check
// layoutdone before using it as an index.
void NewRow() {
    if (++rowon == TEXTROWS) {
        // The page is full: what is left of it is not shown.
        layoutdone = true;
        // Stops on the next page's mark, where the next PageLayout expects to start.
        while (!AtEnd() && !IsMark(text, "EP"))
            ++text;
        return;
    }
    px = leftmargin[rowon];
    py += FONTHEIGHT;
}

void HandleWord() {
    std::string word;
    // A caret inside a word does not end it, so commands are recognised only where a word could
    // begin.
    while (!AtEnd() && !IsBlank(At(text))) {
        word += static_cast<char>(At(text++));
        if (word.size() == WORDLIMIT)
            Quit("PageLayout: Word limit exceeded");
    }
    uint16_t width = 0;
    uint16_t height = 0;
    VW_MeasurePropString(word.c_str(), &width, &height);
    // Rows too narrow for the word are skipped. At px 270 a word 40 wide would reach 310, past the
    // usual margin of 304, so it moves to the next row.
    while (px + width > rightmargin[rowon]) {
        NewRow();
        if (layoutdone)
            return;
    }
    int start = px;
    VWB_DrawPropString(word.c_str());
    // The pen is set from the measured width, whatever the drawing call did to px.
    px = start + width;
    // Spaces right after a word advance the pen by 7 each; blanks met elsewhere take no room.
    while (At(text) == ' ' && !AtEnd()) {
        px += SPACEWIDTH;
        ++text;
    }
}

// The text flows round a picture: the rows beside it narrow on the picture's side.
void ParsePicCommand() {
    PictureCommand command = ReadPicture();
    SkipLine();
    CheckPicture(command);
    DrawPicture(command);
    PicSize size = CA_PictureSize(command.picture);
    // The picture's middle decides the side. One at x 200, 96 wide, has its middle at 248, so its
    // rows now end at 192.
    bool onTheRight = command.x + size.picwidth / 2 > SCREENMID;
    int margin = onTheRight ? command.x - PICMARGIN : command.x + size.picwidth + PICMARGIN;
    // The rows the picture touches, kept within the page: y 56 and height 48 give rows 4 to 8.
    int top = std::max((command.y - TOPMARGIN) / FONTHEIGHT, 0);
    int bottom = std::min((command.y + size.picheight - TOPMARGIN) / FONTHEIGHT, TEXTROWS - 1);
    for (int row = top; row <= bottom; ++row)
        (onTheRight ? rightmargin : leftmargin)[row] = margin;
    // The current row may have been narrowed as well, so the pen is moved clear of the picture.
    px = std::max(px, leftmargin[rowon]);
}

void TimedPicCommand() {
    PictureCommand command = ReadPicture();
    int delay = ReadNumber();
    SkipLine();
    CheckPicture(command);
    // The page so far is shown before the wait; the picture appears with the next screen update.
    // Unlike ^G, this leaves the margins alone.
    VH_UpdateScreen();
    if (delay > 0)
        SDL_Delay(static_cast<uint32_t>(MsOfTics(delay)));
    DrawPicture(command);
}

int HexValue(uint8_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    int upper = std::toupper(c);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

// Two hex digits make the colour: ^C7F gives 7 * 16 + 15 = 127. If the first is no hex digit, the
// low half of the old colour moves up in its place; if the second is none, the low half is 0.
void ColourCommand() {
    int first = HexValue(At(text));
    int second = HexValue(At(text + 1));
    if (first >= 0)
        fontcolor = static_cast<uint8_t>(first);
    fontcolor = static_cast<uint8_t>(fontcolor << 4);
    if (second >= 0)
        fontcolor = static_cast<uint8_t>(fontcolor + second);
    text += 2;
}

void RowCommand() {
    int y = ReadNumber();
    int x = ReadNumber();
    SkipLine();
    // The row is snapped to the grid: y 59 gives row 4, and py becomes 56.
    rowon = std::clamp((y - TOPMARGIN) / FONTHEIGHT, 0, TEXTROWS - 1);
    py = TOPMARGIN + FONTHEIGHT * rowon;
    px = x;
}

void BarCommand() {
    int y = ReadNumber();
    int x = ReadNumber();
    int w = ReadNumber();
    int h = ReadNumber();
    SkipLine();
    // Only the part on the page is cleared.
    x = std::min(x, 320);
    y = std::min(y, 200);
    // Clipped after x is limited: x 300 with w 50 leaves 20.
    w = std::min(w, 320 - x);
    h = std::min(h, 200 - y);
    if (w > 0 && h > 0)
        VWB_Bar(x, y, w, h, BACKCOLOR);
}

void HandleCommand() {
    size_t caret = text;
    // The number readers and SkipLine start from the letter and pass over it; '>' and 'C' step
    // past it themselves.
    text += 1; // on the letter
    switch (Letter(text)) {
    case ';':
        SkipLine();
        break;
    case '>':
        px = SCREENMID;
        ++text;
        break;
    case 'B':
        BarCommand();
        break;
    case 'C':
        ++text;
        ColourCommand();
        break;
    case 'E':
    case 'P':
        layoutdone = true;
        // Back on the caret, so that the next layout finds its heading and BackPage can count
        // marks from here.
        text = caret;
        break;
    case 'G':
        ParsePicCommand();
        break;
    case 'L':
        RowCommand();
        break;
    case 'T':
        TimedPicCommand();
        break;
    default:
        break; // the letter is laid out as text
    }
}

void DrawPage() {
    VWB_Bar(0, 0, 320, 200, BACKCOLOR);
    VWB_DrawPic(0, 0, PIC_FIRSTARTICLEFRAME);
    VWB_DrawPic(0, 8, PIC_FIRSTARTICLEFRAME + 1);
    VWB_DrawPic(312, 8, PIC_FIRSTARTICLEFRAME + 2);
    VWB_DrawPic(8, 176, PIC_FIRSTARTICLEFRAME + 3);
}

// Expects `text` at a ^P, with nothing but blanks before it, and draws up to the next page or end
// mark without updating the screen.
void PageLayout(bool shownumber) {
    uint8_t oldcolor = fontcolor;
    fontcolor = 0;
    DrawPage();
    leftmargin.fill(LEFTMARGIN);
    rightmargin.fill(RIGHTMARGIN);
    px = LEFTMARGIN;
    py = TOPMARGIN;
    rowon = 0;
    layoutdone = false;

    while (!AtEnd() && IsBlank(At(text)))
        ++text;
    if (!IsMark(text, "P"))
        Quit("PageLayout: Text not headed with ^P");
    // The rest of the heading's line is not printed.
    SkipLine();

    while (!layoutdone) {
        if (AtEnd()) {
            layoutdone = true;
            break;
        }
        uint8_t c = At(text);
        if (c == '^') {
            HandleCommand();
        } else if (c == '\t') {
            // To the next multiple of 8: px 50 becomes 56.
            px = ((px + 8) % 256) & ~7;
            ++text;
        } else if (c == '\n') {
            // Stepped over first, because NewRow may itself move `text` on to the next mark.
            ++text;
            NewRow();
        } else if (IsBlank(c)) {
            ++text;
        } else {
            HandleWord();
        }
    }

    ++pagenum;
    if (shownumber) {
        char counter[40];
        std::snprintf(counter, sizeof counter, "pg %d of %d", pagenum, numpages);
        px = 213;
        py = 183;
        fontcolor = PAGECOUNTERCOLOR;
        VWB_DrawPropString(counter);
    }
    fontcolor = oldcolor;
}

// Counts the pages and loads every picture the article uses, checking each.
void CacheLayoutGraphics() {
    pagenum = numpages = 0;
    text = 0;
    for (;;) {
        // Reaching the limit or the end of the bytes before a ^E is fatal, so layout starts only
        // on an article with an end mark.
        if (text >= ENDMARK_LIMIT || AtEnd())
            Quit("CacheLayoutGraphics: No ^E to terminate file!");
        if (At(text) != '^') {
            ++text;
            continue;
        }
        char letter = Letter(text + 1);
        if (letter == 'E')
            break;
        ++text;
        if (letter == 'P') {
            ++numpages;
        } else if (letter == 'G' || letter == 'T') {
            PictureCommand command = ReadPicture();
            // The delay is read only to step over it.
            if (letter == 'T')
                ReadNumber();
            CheckPicture(command);
            CA_CacheGrChunk(command.picture);
        }
    }
    CacheLump(PIC_FIRSTARTICLEFRAME, PIC_LASTARTICLEFRAME);
    // Rewound so that layout starts at the first page.
    text = 0;
}

// Moves back to the mark of the page before the one last laid out.
void BackPage() {
    --pagenum;
    while (text > 0) {
        // Steps back before testing, so the mark that `text` already stands on is passed over.
        --text;
        if (IsMark(text, "P"))
            return;
    }
}

enum class Turn { None, Back, Forward };

Turn TurnFrom(const CursorInfo& info) {
    ctrldir_t dir = info.ctrldir;
    // Up and down from the controls win. Otherwise a key listed here comes before the first
    // button, which counts as down, and before left and right.
    if (dir != CDIR_NORTH && dir != CDIR_SOUTH) {
        if (info.pressed0)
            dir = CDIR_SOUTH;
        switch (LastScan) {
        case sc_Return:
        case sc_DownArrow:
        case sc_RightArrow:
        case sc_PgDn:
            return Turn::Forward;
        case sc_UpArrow:
        case sc_LeftArrow:
        case sc_PgUp:
            return Turn::Back;
        default:
            break;
        }
    }
    if (dir == CDIR_NORTH || dir == CDIR_WEST)
        return Turn::Back;
    if (dir == CDIR_EAST || dir == CDIR_SOUTH)
        return Turn::Forward;
    return Turn::None;
}

} // namespace

void ShowArticle(std::span<const uint8_t> bytes) {
    int oldfontnumber = fontnumber;
    fontnumber = 0;
    article = bytes;
    text = 0;
    CA_CacheGrChunk(FONTCHUNK);
    VWB_Bar(0, 0, 320, 200, BACKCOLOR);
    CacheLayoutGraphics();

    bool newpage = true;
    bool firstpage = true;
    for (;;) {
        if (newpage) {
            newpage = false;
            PageLayout(true);
            VH_UpdateScreen();
            if (firstpage) {
                // Only the first page is faded in; later ones replace a page already visible.
                VL_FadeIn(0, 255, gamepal, 10);
                firstpage = false;
            }
        }
        SDL_Delay(5);
        // Forgotten on every pass, so one key press does not go on turning pages.
        LastScan = 0;
        CursorInfo info{};
        ReadAnyControl(info);
        switch (TurnFrom(info)) {
        case Turn::Forward:
            if (pagenum < numpages)
                newpage = true;
            TicDelay(PAGE_FLIP_DELAY);
            break;
        case Turn::Back:
            if (pagenum > 1) {
                // After page 3, `text` is on the mark that ends it. The first call goes to page
                // 3's own mark and the second to page 2's; pagenum drops to 1, and PageLayout
                // raises it to 2.
                BackPage();
                BackPage();
                newpage = true;
            }
            TicDelay(PAGE_FLIP_DELAY);
            break;
        case Turn::None:
            break;
        }
        if (LastScan == sc_Escape || info.pressed1)
            break;
    }
    IN_ClearKeysDown();
    fontnumber = oldfontnumber;
    // The bytes belong to the caller, which may free them now, as EndText does.
    article = {};
}

// Shows the closing article of the episode just played; outside the first edition it does nothing.
void EndText() {
    if constexpr (isFirstEdition) {
        SD_StopDigitized();
        // Keeps the chunk number within the six closing articles.
        int episode = std::clamp<int>(gamestate.episodenum, 0, 5);
        int chunk = endextern + episode;
        ShowArticle(CA_CacheGrChunkChecked(chunk, 1, "the episode's closing article"));
        // Freed only after ShowArticle returns, since the article is read straight from the chunk.
        UNCACHEGRCHUNK(chunk);
        VL_FadeOut(0, 255, 0, 0, 0, 30);
        fontcolor = 0;
        backcolor = 15;
        IN_ClearKeysDown();
        if (MousePresent && IN_IsInputGrabbed())
            IN_CenterMouse();
        FreeMusic();
    }
}
