/*
 * Checks how proportional strings are measured and drawn, using a hand-made font stored as a
 * graphics chunk in a small data set. The fixture opens a screen, then the data set, and selects
 * the font and colour; tests set the pen in px and py, draw, and compare the buffer with expected
 * blocks. The pen works in unscaled coordinates, while the buffer is read in screen pixels. The
 * death test builds its own setup inside a child process, because a bad font ends the program.
 */
#include "engine/video/fonts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "encoders/graphics_files.h"
#include "engine/data/graphics_chunks.h"
#include "engine/video/video_mode.h"
#include "engine/video/video_tests.h"
#include "support/data_set.h"
#include "support/quit_message.h"
#include "support/test_screen.h"

namespace {

constexpr int TEXT = 77;
constexpr int BENEATH = 5;

// Three rows high: 'A' is two columns (10 / 01 / 11), 'C' three set columns, 'B' takes no room
// and its glyph's offset points far outside the chunk, which does not matter.
std::vector<uint8_t> TestFont() {
    std::vector<std::vector<uint8_t>> glyphs(256);
    std::vector<uint8_t> widths(256, 0);
    widths['A'] = 2;
    // The set pixels are 9 here and 1 in 'C', yet both are expected in the font colour: any
    // nonzero byte counts as set.
    glyphs['A'] = {9, 0, 0, 9, 9, 9};
    widths['C'] = 3;
    glyphs['C'] = std::vector<uint8_t>(9, 1);
    std::vector<uint8_t> font = FontBytes(3, glyphs, widths);
    // Low byte first, this makes the offset 0x7FFF. Width 0 means that no pixel of the glyph is
    // read.
    font[2 + 2 * 'B'] = 0xFF;
    font[2 + 2 * 'B' + 1] = 0x7F;
    return font;
}

// The pixels of "AC": five columns of three rows.
const char* const acRows[] = {"10111", "01111", "11111"};

// An empty optional stands for a data set whose font chunk is missing.
DataSet SetWithFont(std::optional<std::vector<uint8_t>> font) {
    DataSet set = SmallDataSet();
    set.graphics[FONTCHUNK] = std::move(font);
    return set;
}

class Fonts : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        OpenTestScreen(GetParam().width, GetParam().height, GetParam().bits);
        OpenDataSet(SetWithFont(TestFont()));
        fontnumber = 0;
        fontcolor = TEXT;
    }
    void TearDown() override { CloseDataSet(); }
    // As a member it is created before SetUp and destroyed after TearDown, so it outlives the open
    // data set.
    TemporaryFolder folder;
};

int CountBuffer(int colour) {
    int count = 0;
    for (uint32_t y = 0; y < screenHeight; y++) {
        for (uint32_t x = 0; x < screenWidth; x++)
            count += BufferAt(x, y) == colour;
    }
    return count;
}

} // namespace

TEST_P(Fonts, MeasuresTheSumOfTheWidthsAndTheLineHeight) {
    struct Case {
        std::string text;
        uint16_t width;
    };
    // 21846 * 3 = 65538, which leaves 2 after wrapping at 65536.
    const std::string wrapping(21846, 'C'); // 65538 pixels wide
    const Case cases[] = {
        {"",       0},
        {"A",      2},
        {"ABC",    5},
        {"BBB",    0},
        {wrapping, 2}
    };
    for (const Case& c : cases) {
        // The starting 99s show that both results are written, even for the empty string, which
        // still has the line height of 3.
        uint16_t width = 99, height = 99;
        VW_MeasurePropString(c.text.c_str(), &width, &height);
        EXPECT_EQ(width, c.width) << c.text.size(); // the sum wraps at 16 bits
        EXPECT_EQ(height, 3);
    }
}

TEST_P(Fonts, DrawsSetPixelsAsBlocksOverWhatLiesBeneath) {
    const int sf = static_cast<int>(scaleFactor);
    SDL_FillRect(screenBuffer, nullptr, BENEATH);
    px = 10;
    py = 20;
    VWB_DrawPropString("ABC");
    // The pen moves on by 2 + 0 + 3 = 5 columns; the row stays.
    EXPECT_EQ(px, 15);
    EXPECT_EQ(py, 20);
    for (int y = 0; y < 3 * sf; y++) {
        for (int x = 0; x < 5 * sf; x++) {
            int expected = acRows[y / sf][x / sf] == '1' ? TEXT : BENEATH;
            ASSERT_EQ(BufferAt(10 * sf + x, 20 * sf + y), expected) << x << ", " << y;
        }
    }
    // acRows holds 4 + 4 + 5 = 13 set pixels, so a higher count would mean text drawn outside the
    // compared area.
    EXPECT_EQ(CountBuffer(TEXT), 13 * sf * sf);
}

// The expected count is worked out one buffer pixel at a time, since the screen size need not be a
// multiple of the scale and a block may be cut. At 640 x 400 and scale 2, a pen at column 319
// leaves one column of three blocks, 12 pixels; a pen at column -4 leaves none.
TEST_P(Fonts, DropsThePixelsOutsideTheBuffer) {
    const int sf = static_cast<int>(scaleFactor);
    const int right = static_cast<int>(screenWidth) / sf; // the pen column just past the screen
    const int bottom = static_cast<int>(screenHeight) / sf;
    struct Case {
        int x, y; // the pen
    };
    // Past the right edge, the bottom, the left and the top, and far outside.
    const Case cases[] = {
        {right - 1,   0         },
        {right - 2,   bottom - 1},
        {-2,          5         },
        {-4,          5         },
        {7,           -2        },
        {right + 100, 0         },
        {-30000,      -30000    },
    };
    for (const Case& c : cases) {
        SDL_FillRect(screenBuffer, nullptr, 0);
        px = c.x;
        py = c.y;
        VWB_DrawPropString("C");
        // Blocks that reach into the buffer keep the part inside it.
        int expected = 0;
        for (int column = 0; column < 3; column++) {
            for (int row = 0; row < 3; row++) {
                for (int dy = 0; dy < sf; dy++) {
                    for (int dx = 0; dx < sf; dx++) {
                        int x = (c.x + column) * sf + dx, y = (c.y + row) * sf + dy;
                        expected += x >= 0 && x < static_cast<int>(screenWidth) && y >= 0 &&
                                    y < static_cast<int>(screenHeight);
                    }
                }
            }
        }
        EXPECT_EQ(CountBuffer(TEXT), expected) << c.x << ", " << c.y;
        // The pen advances by the full width even when nothing was visible.
        EXPECT_EQ(px, c.x + 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Fonts, testing::ValuesIn(screenSizes), ScreenSizeName);

TEST(FontsDeathTest, AMissingOrDamagedFontEndsTheProgram) {
    std::vector<uint8_t> damaged = TestFont();
    // Unlike 'B', 'C' has a width, so its offset matters.
    damaged[2 + 2 * 'C'] = 0xF0; // the glyph of 'C' starts far past the chunk's end
    struct Case {
        std::optional<std::vector<uint8_t>> font;
        const char* message;
    };
    const Case cases[] = {
        {std::nullopt, "Graphics chunk 1 \\(a font\\) is missing"},
        {damaged,      "Font 0 has glyphs outside its chunk"     },
    };
    for (const Case& c : cases) {
        // The screen, folder and data set are all set up within the child process, so the parent
        // has nothing to close. The messages are regular expressions, hence the escaped brackets.
        EXPECT_EXIT(
            {
                ShowQuitMessage();
                TemporaryFolder folder;
                OpenTestScreen(320, 200, 8);
                OpenDataSet(SetWithFont(c.font));
                fontnumber = 0;
                VWB_DrawPropString("C");
            },
            testing::ExitedWithCode(1), c.message);
    }
}
