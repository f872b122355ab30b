#include "world/hud/status_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "base/build_settings.h"
#include "base/random.h"
#include "engine/data/graphics_chunks.h"
#include "engine/video/drawing.h"
#include "engine/video/viewport.h"
#include "support/data_set.h"
#include "support/play_screen_set.h"
#include "support/test_screen.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

// At 640 x 400 the status bar's cells are 16 pixels wide and its lines 2 pixels high. Each small
// latched picture is filled with its own chunk number.
class StatusBar : public testing::Test {
protected:
    void SetUp() override {
        OpenPlayScreenSet({"###", "#>#", "###"});
        viewsize = 19;
        ingame = true;
        gamestate = gamestatestruct{};
    }
    void TearDown() override { CloseDataSet(); }

    static int CellAt(int cellx, int line) { return BufferAt(16 * cellx + 4, 320 + 2 * line); }
    TemporaryFolder folder;
};

TEST_F(StatusBar, NumbersAreRightAlignedAndLoseTheirLeadingDigits) {
    gamestate.curscore = 1234567;
    DrawScore();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CellAt(6 + i, 16), PIC_FIRSTDIGIT + 2 + i) << i;

    gamestate.healthpct = 7;
    DrawHealth();
    EXPECT_EQ(CellAt(21, 16), PIC_NUMBERBLANK);
    EXPECT_EQ(CellAt(22, 16), PIC_NUMBERBLANK);
    EXPECT_EQ(CellAt(23, 16), PIC_FIRSTDIGIT + 7);
}

// The floor counts from 1, but the second edition's last hidden floor reads as 18.
TEST_F(StatusBar, TheFloorLivesAndAmmunitionFillTheirCells) {
    constexpr int BLANK = PIC_NUMBERBLANK;
    auto digit = [](int d) { return PIC_FIRSTDIGIT + d; };
    const struct {
        int floor;
        int tens, ones;
    } floors[] = {
        {0,  BLANK,                          digit(1)                      },
        {8,  BLANK,                          digit(9)                      },
        {9,  digit(1),                       digit(0)                      },
        {20, digit(isSecondEdition ? 1 : 2), digit(isSecondEdition ? 8 : 1)},
    };
    for (auto f : floors) {
        gamestate.floornum = static_cast<int16_t>(f.floor);
        DrawLevel();
        EXPECT_EQ(CellAt(2, 16), f.tens) << f.floor;
        EXPECT_EQ(CellAt(3, 16), f.ones) << f.floor;
    }

    gamestate.livesleft = 7;
    DrawLives();
    EXPECT_EQ(CellAt(14, 16), digit(7));

    gamestate.ammocount = 6;
    DrawAmmo();
    EXPECT_EQ(CellAt(27, 16), BLANK);
    EXPECT_EQ(CellAt(28, 16), digit(6));
    gamestate.ammocount = 99;
    DrawAmmo();
    EXPECT_EQ(CellAt(27, 16), digit(9));
    EXPECT_EQ(CellAt(28, 16), digit(9));
}

TEST_F(StatusBar, TheFaceFollowsHealthInRowsOfSixteen) {
    const struct {
        int health, row;
    } cases[] = {
        {100, 0},
        {85,  0},
        {84,  1},
        {69,  1},
        {68,  2},
        {53,  2},
        {52,  3},
        {37,  3},
        {36,  4},
        {21,  4},
        {20,  5},
        {5,   5},
        {4,   6},
        {1,   6}
    };
    for (auto c : cases) {
        gamestate.healthpct = static_cast<int16_t>(c.health);
        DrawFace();
        EXPECT_EQ(CellAt(17, 4), PIC_FIRSTFACE + 3 * c.row) << c.health;
    }
    gamestate.healthpct = 0;
    DrawFace();
    EXPECT_EQ(CellAt(17, 4), PIC_DEADFACE);
}

TEST_F(StatusBar, NothingIsDrawnWhileTheViewCoversTheScreen) {
    VL_BarScaledCoord(0, 320, 640, 80, 3);
    viewsize = 21;
    gamestate.curscore = 99;
    DrawScore();
    DrawFace();
    EXPECT_EQ(CellAt(11, 16), 3);
    EXPECT_EQ(CellAt(17, 4), 3);

    ingame = false; // between floors the fields are drawn
    DrawScore();
    EXPECT_EQ(CellAt(11, 16), PIC_FIRSTDIGIT + 9);
}

TEST_F(StatusBar, KeysShowInTheirSlots) {
    gamestate.keybits = 2;
    DrawKeys();
    EXPECT_EQ(CellAt(30, 4), PIC_NOKEY);
    EXPECT_EQ(CellAt(30, 20), PIC_SILVERKEY);
}

// After the table's start the face draws 8 and then 109: the first draw must fall below the tics
// gathered, the second picks the pose by its top two bits.
TEST_F(StatusBar, TheFaceChangesOnlyWhenTheDrawFallsBelowTheTicsGathered) {
    const struct {
        int skipped;      // numbers drawn before the face's own
        int32_t gathered; // tics gathered before this frame's
        uint32_t frameTics;
        bool changes;
        int pose;
    } cases[] = {
        {0,  7,   1, false, 0}, // draws 8 against 8
        {0,  8,   1, true,  1}, // 8 against 9; then 109 >> 6
        {0,  5,   3, false, 0}, // the frame's tics count: 8 against 8
        {0,  6,   3, true,  1},
        {4,  240, 1, false, 0}, // 241 against 241
        {4,  241, 1, true,  2}, // 241 against 242; then 149 >> 6
        {3,  222, 1, true,  1}, // 222 against 223; then 241 >> 6 is 3, shown as 1
        {10, 140, 1, true,  0}, // 140 against 141; then 16 >> 6
    };
    for (auto c : cases) {
        US_InitRndT(false);
        for (int i = 0; i < c.skipped; ++i)
            US_RndT();
        gamestate.healthpct = 100;
        gamestate.facepose = static_cast<int16_t>(c.pose == 2 ? 0 : 2); // one a change replaces
        VL_BarScaledCoord(0, 320, 640, 80, 3);
        facecount = c.gathered;
        tics = c.frameTics;
        UpdateFace();
        std::string label = std::to_string(c.skipped) + "/" + std::to_string(c.gathered);
        if (c.changes) {
            EXPECT_EQ(gamestate.facepose, c.pose) << label;
            EXPECT_EQ(facecount, 0) << label;
            EXPECT_EQ(CellAt(17, 4), PIC_FIRSTFACE + c.pose) << label;
        } else {
            EXPECT_EQ(gamestate.facepose, c.pose == 2 ? 0 : 2) << label;
            EXPECT_EQ(facecount, c.gathered + static_cast<int32_t>(c.frameTics)) << label;
            EXPECT_EQ(CellAt(17, 4), 3) << label;
        }
    }
}

TEST_F(StatusBar, DuringPlaybackTheGrinHoldsForItsFrames) {
    demoplayback = true;
    US_InitRndT(false);
    facetimes = 1;
    facecount = 200; // a certain change once the grin is over
    tics = 4;
    UpdateFace();
    EXPECT_EQ(facetimes, 0);
    EXPECT_EQ(facecount, 200);
    UpdateFace();
    EXPECT_EQ(facecount, 0);
    EXPECT_EQ(US_RndT(), 220); // both of its numbers were drawn
    demoplayback = false;
}

} // namespace
