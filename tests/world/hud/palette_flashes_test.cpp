#include "world/hud/palette_flashes.h"

#include <gtest/gtest.h>

#include "engine/video/palette.h"
#include "world/play_state.h"

namespace {

class PaletteFlashes : public testing::Test {
protected:
    void SetUp() override {
        InitRedShifts();
        ClearPaletteShifts();
        tics = 1;
    }
};

TEST_F(PaletteFlashes, RedWinsOverWhiteAndWhiteGoesOnAfterIt) {
    StartDamageFlash(60);
    StartBonusFlash();
    UpdatePaletteShifts();
    EXPECT_TRUE(palshifted);
    EXPECT_EQ(damagecount, 59);
    EXPECT_EQ(bonuscount, 17);

    ClearPaletteShifts();
    StartDamageFlash(5);
    StartBonusFlash();
    tics = 5;
    UpdatePaletteShifts();
    EXPECT_EQ(damagecount, 0);
    EXPECT_EQ(bonuscount, 13);
    UpdatePaletteShifts();
    EXPECT_TRUE(palshifted);
    EXPECT_EQ(bonuscount, 8);
}

TEST_F(PaletteFlashes, TheLastStepShowsOneFrameMoreThenTheGamePaletteReturns) {
    UpdatePaletteShifts();
    EXPECT_FALSE(palshifted);
    StartBonusFlash();
    tics = 10;
    UpdatePaletteShifts();
    UpdatePaletteShifts();
    EXPECT_TRUE(palshifted); // the counter was 8 before this frame
    UpdatePaletteShifts();
    EXPECT_FALSE(palshifted);
}

} // namespace
