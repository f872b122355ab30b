/*
 * Drives the line editor with scripted key and button events on a virtual clock, then checks the
 * resulting text, the accept flag, the time taken and the pixels left behind. The fixture installs
 * a tiny font and attaches a four-button joystick, and Run calls the editor once at (10, 20).
 * Event times are absolute, so a test that edits twice either rewinds the clock or schedules the
 * second script later than the first. Each script holds something that ends the edit: Return,
 * Escape or a held button.
 */
#include "engine/input/line_input.h"

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/data/graphics.h"
#include "engine/input/input.h"
#include "engine/video/fonts.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace {

constexpr int GlyphWidth = 4; // three set columns and a blank one, as the game's fonts space them
constexpr int GlyphHeight = 2;
constexpr uint8_t TextColour = 15;

// Every printable character is a 3 x 2 block in a 4-pixel cell; the cursor glyph is one column.
std::vector<uint8_t> TestFont() {
    // A 2-byte height, 256 two-byte glyph offsets and 256 one-byte widths come first, so pixel
    // data begins at byte 770.
    constexpr int header = 2 + 512 + 256;
    // Every character but 0x80 shares the one glyph at 770; the cursor glyph follows at 778 with
    // one byte per row.
    constexpr int glyph = header, cursor = header + GlyphWidth * GlyphHeight;
    std::vector<uint8_t> font(cursor + GlyphHeight, 1);
    font[0] = GlyphHeight;
    font[1] = 0;
    for (int c = 0; c < 256; c++) {
        int offset = c == 0x80 ? cursor : glyph;
        // Offsets are stored low byte first: 770 is 0x302, written as 2 and then 3.
        font[2 + 2 * c] = offset & 0xFF;
        font[3 + 2 * c] = offset >> 8;
        // Printable characters all measure 4, so a text's width is four times its length. The
        // width limits and pixel counts in the tests rely on that.
        font[514 + c] = c == 0x80 ? 1 : std::isprint(c) ? GlyphWidth : 0;
    }
    // The chunk was filled with ones, so clearing the last byte of each row leaves three set
    // columns and the gap.
    for (int row = 0; row < GlyphHeight; row++)
        font[glyph + row * GlyphWidth + GlyphWidth - 1] = 0;
    return font;
}

class LineInput : public testing::Test {
protected:
    void SetUp() override {
        OpenTestScreen(320, 200, 8);
        fontnumber = 0;
        grsegs[FONTCHUNK] = TestFont();
        fontcolor = TextColour;
        backcolor = 0;
        // Input is shut down first so that IN_Startup begins afresh, after the parameters are set
        // and the joystick is attached.
        IN_Shutdown();
        fullscreen = false;
        param_joystickindex = 0;
        param_joystickhat = -1;
        scripted_events::AttachJoystick({.buttons = 4});
        IN_Startup();
        // Keys alone drive a test unless it sets joystickenabled itself.
        mouseenabled = joystickenabled = false;
        virtual_clock::Set(0);
    }
    void TearDown() override {
        IN_Shutdown();
        // These globals outlast the fixture object, so the flag and the font chunk are reset for
        // whichever test runs next.
        joystickenabled = false;
        grsegs[FONTCHUNK] = {};
    }

    struct Edit {
        bool accepted;
        std::string text; // what buf holds afterwards
    };
    static Edit Run(const char* def, bool escok = true, int maxchars = 127, int maxwidth = 0) {
        // Room for 127 characters and the terminator, matching the default maxchars. The marker
        // text shows whether a cancelled edit wrote to the buffer.
        char buf[128] = "untouched";
        bool accepted = US_LineInput(10, 20, buf, def, escok, maxchars, maxwidth);
        return {accepted, buf};
    }

    // Taps each key in turn, 100 ms apart from 100 ms on, then Return.
    static void Type(std::initializer_list<int> keys) {
        uint32_t t = 100;
        for (int key : keys) {
            scripted_events::Tap(key, t, t + 20);
            t += 100;
        }
        // After n keys Return falls at 100 * (n + 1) ms, for example at 300 ms for two keys.
        scripted_events::Tap(sc_Return, t, t + 20);
    }

    // Scans the whole screen, so leftovers of erased text or of the cursor are counted too.
    static int TextPixels() {
        int count = 0;
        for (int y = 0; y < 200; y++) {
            for (int x = 0; x < 320; x++)
                count += BufferAt(x, y) == TextColour;
        }
        return count;
    }
};

// A held Up acts at once, again at tic 18 and then every 9 tics, which makes 2 + (tic - 18) / 9
// steps from tic 18 on. At tic 369 that is 41 steps, reaching '9'. Step 42, at tic 378, is the
// space, and step 43 starts over at 'A'.
TEST_F(LineInput, HeldNorthStepsThroughTheAlphabetAndWrapsAfterNine) {
    struct Case {
        int releaseTic; // Up is held from the start until a pass has seen this tic
        char last;
    };
    const Case cases[] = {
        {17,  'A'},
        {18,  'B'},
        {26,  'B'},
        {27,  'C'},
        {36,  'D'},
        {369, '9'},
        {378, ' '},
        {387, 'A'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseTic);
        // Event times are absolute and the previous case left the clock advanced, so both the
        // script and the clock start over.
        scripted_events::Reset();
        virtual_clock::Set(0);
        uint32_t release = static_cast<uint32_t>(MsWhenTic(c.releaseTic)) + 8;
        scripted_events::KeyDown(0, sc_UpArrow);
        scripted_events::KeyUp(release, sc_UpArrow);
        scripted_events::Tap(sc_Return, release + 100, release + 120);
        EXPECT_EQ(Run("").text, std::string(1, c.last));
    }
}

// Home puts the cursor on the first character, so the step replaces it instead of appending. Down
// from the space wraps back to '9' and Up goes on to 'A'; the 'y' behind the cursor stays.
TEST_F(LineInput, StepsFromACharacterOutsideTheAlphabetAsFromTheSpace) {
    scripted_events::Tap(sc_Home, 10, 20);
    scripted_events::Tap(sc_DownArrow, 100, 150);
    scripted_events::Tap(sc_Return, 300, 320);
    EXPECT_EQ(Run("a").text, "9");

    // The clock is not rewound here, so these times have to lie after the first run's Return at
    // 300 ms.
    scripted_events::Tap(sc_Home, 1010, 1020);
    scripted_events::Tap(sc_UpArrow, 1100, 1150);
    scripted_events::Tap(sc_Return, 1300, 1320);
    EXPECT_EQ(Run("xy").text, "Ay");
}

// Left moves the cursor onto 'C', so BackSpace takes the 'B' before it, while Delete takes the
// character under the cursor. Deleting beyond either end does nothing. Type releases each key
// before pressing the next, so the tapped Shift no longer affects the 1.
TEST_F(LineInput, EditsWithTheKeys) {
    struct Case {
        std::initializer_list<int> keys;
        const char* text;
    };
    const Case cases[] = {
        {{sc_LeftArrow, sc_BackSpace},                             "AC"    },
        {{sc_Home, sc_Delete},                                     "BC"    },
        {{sc_Home, sc_RightArrow, sc_X},                           "AxBC"  },
        {{sc_Home, sc_End, sc_Z},                                  "ABCz"  },
        {{sc_Home, sc_BackSpace, sc_End, sc_Delete},               "ABC"   },
        {{sc_BackSpace, sc_BackSpace, sc_BackSpace, sc_BackSpace}, ""      },
        {{sc_UpArrow, sc_PgUp, sc_Insert, sc_Keypad5},             "ABCA"  }, // only Up acts, as North
        {{sc_LShift, sc_1, sc_Space, sc_Period},                   "ABC1 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scripted_events::Reset();
        virtual_clock::Set(0);
        Type(c.keys);
        EXPECT_EQ(Run("ABC").text, c.text);
    }
}

// Past the end, Right adds a space and moves beyond it. The first Left only steps back onto that
// space, where Up can still turn it into 'A'; a second Left passes it and drops it. Up pressed
// beyond the space appends instead, giving "AB A".
TEST_F(LineInput, EastAppendsASpaceThatWestTakesBackWhenItPassesIt) {
    struct Case {
        std::initializer_list<int> keys;
        const char* text;
    };
    const Case cases[] = {
        {{sc_RightArrow},                             "AB " },
        {{sc_RightArrow, sc_LeftArrow},               "AB " },
        {{sc_RightArrow, sc_LeftArrow, sc_LeftArrow}, "AB"  },
        {{sc_RightArrow, sc_LeftArrow, sc_UpArrow},   "ABA" },
        {{sc_RightArrow, sc_UpArrow},                 "AB A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scripted_events::Reset();
        virtual_clock::Set(0);
        Type(c.keys);
        EXPECT_EQ(Run("AB").text, c.text);
    }
}

// Control acts as the accept button. Ending at exactly tic 35 shows both that the early press is
// ignored and that a button still held counts as soon as the wait is over.
TEST_F(LineInput, ButtonsWaitOutTheFirstThirtyFiveTics) {
    scripted_events::KeyDown(0, sc_Control);
    EXPECT_TRUE(Run("NAME").accepted);
    EXPECT_EQ(TicsFromMs(virtual_clock::Now()), 35);
}

// The width is tested before a character is added: 0, 4 and 8 are below 10, so a, b and c go in,
// and 12 then stops d. With a limit of 8, "AB" already measures 8, so neither Right nor Up can
// lengthen it.
TEST_F(LineInput, LimitsTheTextTypedOrGrownByTheController) {
    struct Case {
        const char* def;
        int maxchars, maxwidth;
        std::initializer_list<int> keys;
        const char* text;
    };
    const Case cases[] = {
        {"",   3,   0,  {sc_A, sc_B, sc_C, sc_D},             "abc"},
        {"AB", 3,   0,  {sc_RightArrow, sc_RightArrow, sc_C}, "AB "},
        {"AB", 2,   0,  {sc_RightArrow, sc_UpArrow, sc_C},    "AB" },
        {"",   127, 10, {sc_A, sc_B, sc_C, sc_D},             "abc"}, // width 8 < 10 still takes c
        {"AB", 127, 8,  {sc_RightArrow, sc_UpArrow},          "AB" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scripted_events::Reset();
        virtual_clock::Set(0);
        Type(c.keys);
        EXPECT_EQ(Run(c.def, true, c.maxchars, c.maxwidth).text, c.text);
    }
}

// Limits of 0 mean no limit, which leaves the 127 characters that fit the buffer. The last tap
// ends at 5280 ms, well before Return.
TEST_F(LineInput, TypingStopsAtTheLongestText) {
    for (int i = 0; i < 130; i++)
        scripted_events::Tap(sc_Q, 100 + 40 * i, 120 + 40 * i);
    scripted_events::Tap(sc_Return, 10000, 10020);
    EXPECT_EQ(Run("", true, 0, 0).text, std::string(127, 'q'));
}

// The first Right makes 127 characters by adding a space. The cursor is then past the end, so the
// second Right and Up would both have to append, and neither finds room.
TEST_F(LineInput, ControllerWithoutACharacterLimitGrowsToTheLongestText) {
    std::string def(126, 'Q');
    scripted_events::Tap(sc_RightArrow, 100, 120);
    scripted_events::Tap(sc_RightArrow, 200, 220);
    scripted_events::Tap(sc_UpArrow, 300, 320);
    scripted_events::Tap(sc_Return, 400, 420);
    EXPECT_EQ(Run(def.c_str(), true, 0, 0).text, def + " ");
}

// A refused Escape neither ends the edit nor blocks later keys: the x tapped after it still
// arrives.
TEST_F(LineInput, EscapeCancelsOnlyWhenAllowed) {
    Type({sc_Escape, sc_X});
    Edit kept = Run("AB", false);
    EXPECT_TRUE(kept.accepted);
    EXPECT_EQ(kept.text, "ABx");

    virtual_clock::Set(0);
    Type({sc_X, sc_Escape});
    Edit cancelled = Run("AB", true);
    EXPECT_FALSE(cancelled.accepted);
    // An x had been typed before Escape, yet the caller's buffer keeps its old contents.
    EXPECT_EQ(cancelled.text, "untouched");
}

// Alt acts as the cancel button and stays down. Where cancelling is refused, the edit runs on
// until Return at 1000 ms; where it is allowed, it ends as soon as the 35-tic wait is over.
TEST_F(LineInput, SecondButtonCancelsOnlyWhenAllowed) {
    scripted_events::KeyDown(0, sc_Alt);
    scripted_events::Tap(sc_Return, 1000, 1020);
    EXPECT_TRUE(Run("AB", false).accepted);
    EXPECT_GE(virtual_clock::Now(), 1000u);

    virtual_clock::Set(0);
    scripted_events::Reset();
    scripted_events::KeyDown(0, sc_Alt);
    EXPECT_FALSE(Run("AB", true).accepted);
    EXPECT_EQ(TicsFromMs(virtual_clock::Now()), 35);
}

// Button 0 accepts and button 2 deletes. Both are held from the start, so they fall due together
// when the wait ends.
TEST_F(LineInput, AcceptAndDeleteTogetherGiveTheTextBeforeTheDeletion) {
    joystickenabled = true;
    scripted_events::JoyButton(0, 0, true);
    scripted_events::JoyButton(0, 2, true);
    EXPECT_EQ(Run("ABC").text, "ABC");
}

// Button 1 cancels, and Run allows cancelling by default, so accepting has to take precedence.
TEST_F(LineInput, AcceptAndCancelTogetherAccept) {
    joystickenabled = true;
    scripted_events::JoyButton(0, 0, true);
    scripted_events::JoyButton(0, 1, true);
    Edit edit = Run("ABC");
    EXPECT_TRUE(edit.accepted);
    EXPECT_EQ(edit.text, "ABC");
}

// The repeat comes 18 tics after the first deletion, the same gap as before the first repeat of a
// held direction.
TEST_F(LineInput, DeleteButtonRepeatsWhileHeld) {
    joystickenabled = true;
    scripted_events::JoyButton(0, 2, true);
    // Deletes at tics 35 and 53, then the button is let go.
    scripted_events::JoyButton(static_cast<uint32_t>(MsWhenTic(60)), 2, false);
    scripted_events::Tap(sc_Return, 2000, 2020);
    EXPECT_EQ(Run("ABCD").text, "AB");
}

TEST_F(LineInput, LeavesTheFinalTextOnScreenWithoutTheCursor) {
    Type({sc_C});
    EXPECT_TRUE(Run("AB").accepted);
    // Three glyphs of 3 set columns and 2 rows give 18 pixels; a cursor left behind would add 2
    // more.
    EXPECT_EQ(TextPixels(), 3 * 3 * GlyphHeight);
    EXPECT_EQ(BufferAt(10, 20), TextColour);
    // Column 21 is the blank fourth column of the last glyph.
    EXPECT_EQ(BufferAt(10 + 3 * GlyphWidth - 1, 20), 0);

    // The old text is erased, and the cursor starts out drawn in the text colour again.
    virtual_clock::Set(0);
    Type({sc_BackSpace, sc_BackSpace});
    EXPECT_TRUE(Run("ABC").accepted);
    // Only "A" is left, so 6 pixels remain of the 18 drawn for "ABC".
    EXPECT_EQ(TextPixels(), 3 * GlyphHeight);
}

} // namespace
