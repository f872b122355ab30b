#include "world/hud/status_bar.h"

#include <gtest/gtest.h>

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

TEST_F(StatusBar, TheFaceFollowsHealthInRowsOfSixteen) {
    const struct {
        int health, row;
    } cases[] = {
        {100, 0},
        {85,  0},
        {84,  1},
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

} // namespace
