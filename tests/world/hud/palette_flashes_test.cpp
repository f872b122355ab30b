/*
 * Starts damage and bonus flashes, advances them with UpdatePaletteShifts and checks the counters,
 * the shifted flag and the resulting palette. Each update takes the global tics off both counters
 * but shows a single tint, chosen from the counts as they stood before the subtraction.
 */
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

// A bonus flash starts at 18, so 1 tic leaves 17 and 5 tics leave 13. It runs down even while red
// covers it.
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
    // The count falls from 18 to 8, and the second update uses up the rest while still showing a
    // tint; the third finds nothing left.
    tics = 10;
    UpdatePaletteShifts();
    UpdatePaletteShifts();
    EXPECT_TRUE(palshifted); // the counter was 8 before this frame
    UpdatePaletteShifts();
    EXPECT_FALSE(palshifted);
}

TEST_F(PaletteFlashes, TintTheGamePaletteByTheStepTheirCountersCallFor) {
    constexpr int BLACK = 0, WHITE = 15;
    const struct {
        int damage;
        bool bonus;
        int colour;
        SDL_Color shown;
    } cases[] = {
        {60, false, BLACK, {192, 0, 0, 0}  }, // red step 6
        {60, false, WHITE, {255, 64, 64, 0}},
        {5,  false, BLACK, {32, 0, 0, 0}   }, // red step 1
        {0,  true,  BLACK, {38, 37, 0, 0}  }, // a fresh white flash shows step 3
        {5,  true,  BLACK, {32, 0, 0, 0}   }, // red wins
    };
    for (const auto& c : cases) {
        // Red left over from the case before could hide the white flash of the fourth case.
        ClearPaletteShifts();
        StartDamageFlash(c.damage);
        if (c.bonus)
            StartBonusFlash();
        UpdatePaletteShifts();
        const SDL_Color& shown = curpal[c.colour];
        EXPECT_EQ(shown.r, c.shown.r) << c.damage << " " << c.bonus << " " << c.colour;
        EXPECT_EQ(shown.g, c.shown.g) << c.damage << " " << c.bonus << " " << c.colour;
        EXPECT_EQ(shown.b, c.shown.b) << c.damage << " " << c.bonus << " " << c.colour;
    }
}

} // namespace
