#include "shell/menus/message_boxes.h"

#include <string>
#include <vector>

#include "engine/video/drawing.h"
#include "menu_fixture.h"

namespace {

// The small data set's font 1: 13 lines high, character c is c % 5 + 1 pixels wide.
constexpr int LINE_HEIGHT = 13;

struct Box {
    int x, y, w, h;
};

// The box's light top and left edges and dark bottom and right ones, around the box's colour, on
// a screen of colour 5.
void ExpectBox(const Box& box) {
    EXPECT_EQ(BufferAt(box.x, box.y), 19);
    EXPECT_EQ(BufferAt(box.x + box.w - 1, box.y), 19);
    EXPECT_EQ(BufferAt(box.x, box.y + box.h - 1), 19);
    EXPECT_EQ(BufferAt(box.x, box.y + box.h), 0);
    EXPECT_EQ(BufferAt(box.x + box.w, box.y + box.h), 0);
    EXPECT_EQ(BufferAt(box.x + box.w, box.y + 1), 0);
    EXPECT_EQ(BufferAt(box.x + 1, box.y + 1), 23);
    if (box.x > 0) {
        EXPECT_EQ(BufferAt(box.x - 1, box.y + 1), 5);
    }
    if (box.x + box.w < 319) {
        EXPECT_EQ(BufferAt(box.x + box.w + 1, box.y + 1), 5);
    }
    if (box.y + box.h < 199) {
        EXPECT_EQ(BufferAt(box.x + 1, box.y + box.h + 1), 5);
    }
}

void ClearScreen() {
    OpenTestScreen(320, 200, 8);
    VWB_Bar(0, 0, 320, 200, 5);
}

TEST_F(MenuTest, AMessageBoxFitsItsTextAndLeavesRoomForTheCursor) {
    struct Case {
        const char* what;
        std::string text;
        int windowHeight;
        Box box;
    };
    const Case cases[] = {
  // "ab" is 3 + 4 pixels: the last line gets 20 pixels of room.
        {"one line",                      "ab",     200, {147, 89, 27, LINE_HEIGHT + 10}    },
        {"one line above the status bar", "ab",     160, {147, 69, 27, LINE_HEIGHT + 10}    },
 // "abc" is 12 pixels, more than "d" (1) + 9: the widest line gets 10.
        {"a wider first line",            "abc\nd", 200, {149, 82, 22, 2 * LINE_HEIGHT + 10}},
 // A last line as wide as the first still gets the cursor's room.
        {"a wider last line",             "d\nabc", 200, {144, 82, 32, 2 * LINE_HEIGHT + 10}},
        {"an ending newline",             "abc\n",  200, {149, 82, 22, 2 * LINE_HEIGHT + 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearScreen();
        WindowH = static_cast<uint16_t>(c.windowHeight);
        Message(c.text.c_str());
        ExpectBox(c.box);
        EXPECT_EQ(fontnumber, 1);
    }
}

TEST_F(MenuTest, AMessageTooWideForTheScreenIsClippedToIt) {
    // 80 characters of 5 pixels: a box of 420 pixels.
    ClearScreen();
    Message(std::string(80, 'c').c_str());
    ExpectBox({0, 89, 319, LINE_HEIGHT + 10});

    ClearScreen();
    std::string tall;
    for (int line = 0; line < 20; ++line)
        tall += "ab\n";
    Message(tall.c_str());
    ExpectBox({150, 0, 20, 199});
}

// A question as wide or as tall as the screen puts its cursor at the edge or beyond it: the
// cursor is clipped as the box is. The answer comes after the cursor was erased twice.
TEST_F(MenuTest, ConfirmsCursorIsClippedToTheScreen) {
    // "c" is 5 pixels wide and "d" 1: a line of 311 pixels from x = 5 and y = 94 puts the cursor at
    // 316, four columns from the edge, over the box's dark right edge.
    const std::string edge = std::string(62, 'c') + "d";
    const std::string wide(80, 'c');
    std::string tall;
    for (int line = 0; line < 20; ++line)
        tall += "ab\n";
    struct Case {
        const char* what;
        const std::string& text;
        int cursorx, cursory; // where the erased cursor shows the box's colour; -1: off screen
    };
    const Case cases[] = {
        {"at the right edge",     edge, 319, 95},
        {"beyond the right edge", wide, -1,  -1},
        {"below the screen",      tall, -1,  -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearScreen();
        WindowH = 200;
        scripted_events::Tap(sc_N, virtual_clock::Now() + 500, virtual_clock::Now() + 540);
        EXPECT_EQ(Confirm(c.text.c_str()), 0);
        if (c.cursorx >= 0) {
            EXPECT_EQ(BufferAt(c.cursorx, c.cursory), 23);
        }
    }
}

TEST_F(MenuTest, ConfirmTakesYesFromYAndTheFirstButtonOnly) {
    mouseenabled = true;
    GrabInput = true;
    struct Case {
        const char* what;
        void (*script)(uint32_t at);
        int answer;
    };
    const Case cases[] = {
        {"Y",                   [](uint32_t at) { scripted_events::Tap(sc_Y, at, at + 40); },      1},
        {"N",                   [](uint32_t at) { scripted_events::Tap(sc_N, at, at + 40); },      0},
        {"Escape",              [](uint32_t at) { scripted_events::Tap(sc_Escape, at, at + 40); }, 0},
        {"Return is no answer",
         [](uint32_t at) {
             scripted_events::Tap(sc_Return, at, at + 40);
             scripted_events::Tap(sc_N, at + 400, at + 440);
         },                                                                                        0},
        {"Y over N",
         [](uint32_t at) {
             scripted_events::Tap(sc_N, at, at + 40);
             scripted_events::Tap(sc_Y, at, at + 40);
         },                                                                                        1},
        {"the left button",
         [](uint32_t at) { scripted_events::Click(SDL_BUTTON_LEFT, at, at + 40); },                1},
        {"the right button",
         [](uint32_t at) { scripted_events::Click(SDL_BUTTON_RIGHT, at, at + 40); },               0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.script(virtual_clock::Now() + 500);
        EXPECT_EQ(Confirm("Sure?"), c.answer);
    }
}

} // namespace
