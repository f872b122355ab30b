// The text window: a rectangle of the 320 x 200 picture space with a print position in it, into
// which menus, message boxes and screens print. Windows are framed with the 8 x 8 border tiles;
// text is measured and drawn through two hooks, normally the proportional-font routines.
//
// The window and position are 16-bit and wrap as such; callers also set them directly.
#pragma once

#include <cstdint>

extern uint16_t WindowX, WindowY, WindowW, WindowH; // the window
extern uint16_t PrintX, PrintY;                     // where the next text starts
extern bool US_Started;

using MeasureRoutine = void (*)(const char* string, uint16_t* width, uint16_t* height);
using DrawRoutine = void (*)(const char* string); // at the pen position px, py
extern MeasureRoutine USL_MeasureString;
extern DrawRoutine USL_DrawString;

// A saved text window and print position.
struct WindowRec {
    int32_t winx, winy, winw, winh;
    int32_t penx, peny;
};

// A rectangle; right and bottom are exclusive.
struct Rect {
    int32_t left, top, right, bottom;
};

// Seeds the random numbers from the clock, the first time only.
void US_Startup();
void US_Shutdown();
void US_SetPrintRoutines(MeasureRoutine measure, DrawRoutine print);

// Windows in 8-pixel cells (the screen is 40 x 25): cleared to colour 15, framed one cell outside.
void US_DrawWindow(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
void US_CenterWindow(uint16_t w, uint16_t h);
void US_ClearWindow();
void US_SaveWindow(WindowRec* win);
void US_RestoreWindow(WindowRec* win);

// Left-aligned from the print position; '\n' starts a new line at the window's left edge.
void US_Print(const char* s);
void US_PrintUnsigned(uint32_t n);
void US_PrintSigned(int32_t n);
void US_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Each line centred across the window at PrintY, which moves down a line. A line wider than the
// window ends the program.
void US_CPrintLine(const char* s);
void US_CPrint(const char* s);
void US_CPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text as one piece, centred both ways in the window or in a rectangle; the print position
// stays.
void US_PrintCentered(const char* s);
void USL_PrintInCenter(const char* s, Rect r);
