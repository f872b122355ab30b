/*
 * Keeps one text window and print position in globals and prints into it through two replaceable
 * routines. US_DrawWindow sets the window, and the print calls then move the position on from
 * there. Number and formatted printing end in US_Print or US_CPrint, which split the text into
 * lines, measure each and draw it. The frame comes from the tile latch, so LoadLatchMem must run
 * before a window is drawn.
 */
#include "engine/video/text_windows.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/quit.h"
#include "base/random.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/pictures.h"

uint16_t WindowX, WindowY, WindowW, WindowH;
uint16_t PrintX, PrintY;
bool US_Started;

MeasureRoutine USL_MeasureString = VW_MeasurePropString;
DrawRoutine USL_DrawString = VWB_DrawPropString;

namespace {

constexpr int WINDOW_COLOR = 15;
constexpr int FORMATTED_LENGTH = 256; // formatted text is cut to 255 characters

// The values are passed to VWB_DrawTile8 as tile numbers, so their order must match the tile
// sheet.
enum BorderTile {
    TOP_LEFT,
    TOP,
    TOP_RIGHT,
    LEFT,
    RIGHT,
    BOTTOM_LEFT,
    BOTTOM,
    BOTTOM_RIGHT,
};

bool everStarted = false;

// Splits a copy of the text at each '\n' and hands every line to `line`, with whether a '\n'
// ended it. A final '\n' gives no further line.
template <class Line> void ForEachLine(const char* s, Line line) {
    std::string text(s);
    std::string_view rest(text);
    // Empty text makes no call at all. "a\n\nb" gives "a" and an empty line, both with true, then
    // "b" with false.
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            line(std::string(rest), false);
            return;
        }
        line(std::string(rest.substr(0, end)), true);
        rest.remove_prefix(end + 1);
    }
}

using FormattedText = std::array<char, FORMATTED_LENGTH>;

// The list is used up here, but va_end stays with the caller that started it.
FormattedText Format(const char* format, va_list arguments) {
    FormattedText text;
    std::vsnprintf(text.data(), text.size(), format, arguments);
    return text;
}

void DrawAt(const std::string& text, int x, int y) {
    // The draw routine takes no position, so the pen has to be set before it is called.
    px = x;
    py = y;
    USL_DrawString(text.c_str());
}

} // namespace

void US_Startup() {
    if (everStarted)
        return;
    everStarted = true;
    US_InitRndT(true);
    US_Started = true;
}

void US_Shutdown() {
    US_Started = false;
}

// Replace both together: the measured size moves the print position past what the other routine
// draws. They stay in force until set again, as US_SaveWindow does not keep them.
void US_SetPrintRoutines(MeasureRoutine measure, DrawRoutine print) {
    USL_MeasureString = measure;
    USL_DrawString = print;
}

void US_DrawWindow(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
    WindowX = static_cast<uint16_t>(x * 8);
    WindowY = static_cast<uint16_t>(y * 8);
    WindowW = static_cast<uint16_t>(w * 8);
    WindowH = static_cast<uint16_t>(h * 8);
    PrintX = WindowX;
    PrintY = WindowY;
    // Clearing reads the window globals, so they must be set by now.
    US_ClearWindow();

    // The frame lies one cell outside the window. For x = 10, y = 5, w = 4, h = 2, its corners are
    // at 72 and 112 across, 32 and 56 down. With x = 0, sx wraps to 65528, while right and i wrap
    // back to w * 8 and 0.
    const uint16_t sx = static_cast<uint16_t>(x * 8 - 8);
    const uint16_t sy = static_cast<uint16_t>(y * 8 - 8);
    const uint16_t right = static_cast<uint16_t>(sx + w * 8 + 8);
    const uint16_t bottom = static_cast<uint16_t>(sy + h * 8 + 8);
    VWB_DrawTile8(sx, sy, TOP_LEFT);
    VWB_DrawTile8(sx, bottom, BOTTOM_LEFT);
    uint16_t i = static_cast<uint16_t>(sx + 8);
    for (; i < right - 7; i = static_cast<uint16_t>(i + 8)) {
        VWB_DrawTile8(i, sy, TOP);
        VWB_DrawTile8(i, bottom, BOTTOM);
    }
    // The loop leaves i equal to right, so the corners line up with the right side: in the example
    // it draws at 80, 88, 96 and 104 and stops at 112.
    VWB_DrawTile8(i, sy, TOP_RIGHT);
    VWB_DrawTile8(i, bottom, BOTTOM_RIGHT);
    for (uint16_t j = static_cast<uint16_t>(sy + 8); j < bottom - 7;
         j = static_cast<uint16_t>(j + 8)) {
        VWB_DrawTile8(sx, j, LEFT);
        VWB_DrawTile8(right, j, RIGHT);
    }
}

void US_CenterWindow(uint16_t w, uint16_t h) {
    // Halves are rounded down: 20 x 10 cells start at cell (10, 7), with the odd row left below.
    US_DrawWindow(static_cast<uint16_t>((40 - w) / 2), static_cast<uint16_t>((25 - h) / 2), w, h);
}

// This also moves the print position to the top left, so set PrintX or PrintY after clearing.
void US_ClearWindow() {
    VWB_Bar(WindowX, WindowY, WindowW, WindowH, WINDOW_COLOR);
    PrintX = WindowX;
    PrintY = WindowY;
}

void US_SaveWindow(WindowRec* win) {
    *win = {WindowX, WindowY, WindowW, WindowH, PrintX, PrintY};
}

// Only the coordinates come back; what was drawn in the window is neither saved nor redrawn.
void US_RestoreWindow(WindowRec* win) {
    WindowX = static_cast<uint16_t>(win->winx);
    WindowY = static_cast<uint16_t>(win->winy);
    WindowW = static_cast<uint16_t>(win->winw);
    WindowH = static_cast<uint16_t>(win->winh);
    PrintX = static_cast<uint16_t>(win->penx);
    PrintY = static_cast<uint16_t>(win->peny);
}

void US_Print(const char* s) {
    ForEachLine(s, [](const std::string& piece, bool newline) {
        uint16_t w, h;
        USL_MeasureString(piece.c_str(), &w, &h);
        DrawAt(piece, PrintX, PrintY);
        if (newline) {
            // A line moves down by its own measured height. Text without a final '\n' leaves
            // PrintY alone, so the next call goes on along the same line; nothing wraps at the
            // window's right edge.
            PrintX = WindowX;
            PrintY = static_cast<uint16_t>(PrintY + h);
        } else {
            PrintX = static_cast<uint16_t>(PrintX + w);
        }
    });
}

void US_PrintUnsigned(uint32_t n) {
    char text[32];
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(n));
    US_Print(text);
}

void US_PrintSigned(int32_t n) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(n));
    US_Print(text);
}

void US_Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const FormattedText text = Format(format, arguments);
    va_end(arguments);
    US_Print(text.data());
}

void US_CPrintLine(const char* s) {
    uint16_t w, h;
    USL_MeasureString(s, &w, &h);
    // Checked first so that WindowW - w below cannot be negative.
    if (w > WindowW)
        Quit("US_CPrintLine() - String exceeds width");
    // A text 20 wide in a window at 80 that is 32 wide starts at 86. PrintX is neither used nor
    // changed.
    DrawAt(s, WindowX + (WindowW - w) / 2, PrintY);
    PrintY = static_cast<uint16_t>(PrintY + h);
}

void US_CPrint(const char* s) {
    // The newline flag is ignored: unlike in US_Print, a last line without '\n' moves PrintY down
    // too.
    ForEachLine(s, [](const std::string& line, bool) { US_CPrintLine(line.c_str()); });
}

void US_CPrintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const FormattedText text = Format(format, arguments);
    va_end(arguments);
    US_CPrint(text.data());
}

void USL_PrintInCenter(const char* s, Rect r) {
    uint16_t w, h;
    USL_MeasureString(s, &w, &h);
    const int width = static_cast<uint16_t>(r.right - r.left);
    const int height = static_cast<uint16_t>(r.bottom - r.top);
    // Text larger than the rectangle is not refused but sticks out on both sides: 40 wide in 80 to
    // 112 starts at 76.
    DrawAt(s, r.left + (width - w) / 2, r.top + (height - h) / 2);
}

void US_PrintCentered(const char* s) {
    USL_PrintInCenter(s, {WindowX, WindowY, WindowX + WindowW, WindowY + WindowH});
}
