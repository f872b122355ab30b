#include "engine/video/text_windows.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"
#include "engine/video/video_tests.h"
#include "support/quit_message.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace {

// A stand-in font: every character 5 wide and 9 high; each draw is noted with the pen.
struct Drawn {
    std::string text;
    int x, y;
    bool operator==(const Drawn&) const = default;
};
std::vector<Drawn> drawn;

void Measure(const char* s, uint16_t* width, uint16_t* height) {
    *width = static_cast<uint16_t>(5 * std::string(s).size());
    *height = 9;
}

void Draw(const char* s) {
    drawn.push_back({s, px, py});
}

class TextWindows : public testing::Test {
protected:
    void SetUp() override {
        OpenTestScreen(320, 200, 8);
        US_SetPrintRoutines(Measure, Draw);
        drawn.clear();
        WindowX = 40;
        WindowY = 30;
        WindowW = 100;
        WindowH = 50;
        PrintX = 40;
        PrintY = 30;
    }
    void TearDown() override {
        US_SetPrintRoutines(VW_MeasurePropString, VWB_DrawPropString);
        if (latchpics[0]) {
            SDL_FreeSurface(latchpics[0]);
            latchpics[0] = nullptr;
        }
    }
};

// A tile sheet in which tile t is filled with colour 100 + t; like every latch it has the game
// palette.
void MakeTileSheet() {
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 72, 8, 0, 0, 0, 0);
    SDL_SetColors(sheet, const_cast<SDL_Color*>(gamepal.data()), 0, 256);
    for (int t = 0; t < 72; t++) {
        SDL_Rect tile = {static_cast<Sint16>(t % 8 * 8), static_cast<Sint16>(t / 8 * 8), 8, 8};
        SDL_FillRect(sheet, &tile, 100 + t);
    }
    latchpics[0] = sheet;
}

int CountBuffer(int colour) {
    int count = 0;
    for (int y = 0; y < 200; y++) {
        for (int x = 0; x < 320; x++)
            count += BufferAt(x, y) == colour;
    }
    return count;
}

} // namespace

TEST_F(TextWindows, DrawWindowClearsTheCellsAndFramesThemOneCellOutside) {
    MakeTileSheet();
    US_DrawWindow(10, 5, 20, 10);
    EXPECT_EQ(WindowX, 80);
    EXPECT_EQ(WindowY, 40);
    EXPECT_EQ(WindowW, 160);
    EXPECT_EQ(WindowH, 80);
    EXPECT_EQ(PrintX, 80);
    EXPECT_EQ(PrintY, 40);
    EXPECT_EQ(CountBuffer(15), 160 * 80);
    EXPECT_EQ(BufferAt(72, 32), 100);
    EXPECT_EQ(BufferAt(240, 32), 102);
    EXPECT_EQ(BufferAt(72, 120), 105);
    EXPECT_EQ(BufferAt(247, 127), 107);
    struct Edge {
        int tile, count;
    };
    for (Edge edge : {
             Edge{1, 20},
             {6, 20},
             {3, 10},
             {4, 10}
    })
        EXPECT_EQ(CountBuffer(100 + edge.tile), edge.count * 64) << edge.tile;
    EXPECT_EQ(CountBuffer(0), 320 * 200 - 176 * 96);
}

TEST_F(TextWindows, CenterWindowCentresTheCells) {
    MakeTileSheet();
    US_CenterWindow(26, 8);
    EXPECT_EQ(WindowX, 7 * 8);
    EXPECT_EQ(WindowY, 8 * 8);
    EXPECT_EQ(WindowW, 26 * 8);
}

TEST_F(TextWindows, PrintBreaksLinesAndKeepsThePosition) {
    US_Print("XY\nZ");
    US_Print("A");
    US_Print("\n\nB\n");
    const std::vector<Drawn> expected = {
        {"XY", 40, 30},
        {"Z",  40, 39},
        {"A",  45, 39},
        {"",   50, 39},
        {"",   40, 48},
        {"B",  40, 57}
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(PrintX, 40);
    EXPECT_EQ(PrintY, 66);
}

TEST_F(TextWindows, NumbersAndFormattedTextPrintAsText) {
    US_PrintSigned(-5);
    US_PrintUnsigned(4294967295u);
    US_Printf("%s", std::string(300, 'q').c_str());
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, "-5");
    EXPECT_EQ(drawn[1].text, "4294967295");
    EXPECT_EQ(drawn[1].x, 50);
    EXPECT_EQ(drawn[2].text, std::string(255, 'q'));
}

TEST_F(TextWindows, CPrintCentresEachLine) {
    US_CPrint("X\n\nYYY\n");
    US_CPrintf("%d", 12);
    const std::vector<Drawn> expected = {
        {"X",   40 + 47, 30},
        {"",    40 + 50, 39},
        {"YYY", 40 + 42, 48},
        {"12",  40 + 45, 57}
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(PrintX, 40);
    EXPECT_EQ(PrintY, 66);
}

TEST_F(TextWindows, CPrintLineTakesTheWholeWidthButNoMore) {
    US_CPrintLine(std::string(20, 'w').c_str());
    EXPECT_EQ(drawn.back().x, 40);
    EXPECT_EXIT((ShowQuitMessage(), US_CPrintLine(std::string(21, 'w').c_str())),
                testing::ExitedWithCode(1), "US_CPrintLine\\(\\) - String exceeds width");
}

TEST_F(TextWindows, CenteredTextSitsInTheMiddleOfItsRectangle) {
    US_PrintCentered("abcd");
    USL_PrintInCenter("abcdefgh", {100, 10, 130, 20}); // wider than the rectangle
    USL_PrintInCenter("ab", {100, 10, 100 + 7, 10 + 4});
    const std::vector<Drawn> expected = {
        {"abcd",     40 + 40, 30 + 20},
        {"abcdefgh", 100 - 5, 10 + 0 },
        {"ab",       100 - 1, 10 - 2 }
    };
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(PrintX, 40);
    EXPECT_EQ(PrintY, 30);
}

TEST_F(TextWindows, SaveAndRestoreKeepTheWindowAndPosition) {
    PrintX = 77;
    WindowRec saved;
    US_SaveWindow(&saved);
    WindowX = WindowY = WindowW = WindowH = PrintX = PrintY = 1;
    US_RestoreWindow(&saved);
    EXPECT_EQ(WindowX, 40);
    EXPECT_EQ(WindowY, 30);
    EXPECT_EQ(WindowW, 100);
    EXPECT_EQ(WindowH, 50);
    EXPECT_EQ(PrintX, 77);
    EXPECT_EQ(PrintY, 30);
}

TEST(TextService, StartUpSeedsTheRandomNumbersOnlyTheFirstTime) {
    virtual_clock::Set(4095); // the table's last entry: the next draw is entry 0
    US_Startup();
    EXPECT_TRUE(US_Started);
    EXPECT_EQ(US_RndT(), 0);
    US_Shutdown();
    EXPECT_FALSE(US_Started);
    US_InitRndT(false);
    US_Startup();
    EXPECT_EQ(US_RndT(), 8); // not seeded again
}
