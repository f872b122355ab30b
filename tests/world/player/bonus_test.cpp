#include "world/player/bonus.h"

#include <gtest/gtest.h>

#include "engine/video/viewport.h"
#include "support/floor.h"
#include "support/silent_sound.h"
#include "world/hud/palette_flashes.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

class Bonus : public testing::Test {
protected:
    void SetUp() override {
        viewsize = 21; // the status bar is hidden: nothing is drawn
        ingame = true;
        SilenceSound(); // the pick-up sounds play nothing
        NewGame(1, 0);
        playstate = PS_PLAYING;
        ClearPaletteShifts();
    }
    // Offers an item of `kind`; true when it was taken.
    static bool Offer(int kind) {
        statstruct item{};
        item.sprite = 30;
        item.itemkind = static_cast<uint8_t>(kind);
        bonuscount = 0;
        GetBonus(&item);
        bool taken = item.sprite == -1;
        EXPECT_EQ(bonuscount, taken ? 18 : 0);
        return taken;
    }
};

TEST_F(Bonus, HealthItemsAreLeftWhenTheyCannotHelp) {
    const struct {
        int kind, health, after;
        bool taken;
    } cases[] = {
        {ITEM_HEAL25, 100, 100, false},
        {ITEM_HEAL25, 99,  100, true },
        {ITEM_HEAL4,  100, 100, false},
        {ITEM_HEAL4,  99,  100, true },
        {ITEM_HEAL10, 100, 100, false},
        {ITEM_HEAL10, 95,  100, true },
        {ITEM_HEAL10, 50,  60,  true },
        {ITEM_SCRAPS, 11,  11,  false},
        {ITEM_SCRAPS, 10,  11,  true },
    };
    for (auto c : cases) {
        gamestate.healthpct = static_cast<int16_t>(c.health);
        EXPECT_EQ(Offer(c.kind), c.taken) << c.kind << " at " << c.health;
        EXPECT_EQ(gamestate.healthpct, c.after);
    }
}

TEST_F(Bonus, FullAmmunitionRefusesClipsButNotWeaponsOrLives) {
    gamestate.ammocount = 99;
    EXPECT_FALSE(Offer(ITEM_AMMO8));
    EXPECT_FALSE(Offer(ITEM_AMMO4));
    EXPECT_TRUE(Offer(ITEM_AUTOGUN));
    EXPECT_EQ(gamestate.topweapon, WPN_AUTOGUN);
    EXPECT_EQ(gamestate.ammocount, 99);

    gamestate.livesleft = 9;
    gamestate.healthpct = 20;
    EXPECT_TRUE(Offer(ITEM_LIFEUP));
    EXPECT_EQ(gamestate.livesleft, 9);
    EXPECT_EQ(gamestate.healthpct, 100);
    EXPECT_EQ(gamestate.treasuregot, 1);
}

TEST_F(Bonus, AmmunitionIsTakenBelowNinetyNineAndFillsToIt) {
    const struct {
        int kind, ammo, after;
        bool taken;
    } cases[] = {
        {ITEM_AMMO8, 98, 99, true },
        {ITEM_AMMO8, 91, 99, true },
        {ITEM_AMMO8, 90, 98, true },
        {ITEM_AMMO4, 98, 99, true },
        {ITEM_AMMO4, 99, 99, false},
    };
    for (auto c : cases) {
        gamestate.ammocount = static_cast<int16_t>(c.ammo);
        EXPECT_EQ(Offer(c.kind), c.taken) << c.kind << " at " << c.ammo;
        EXPECT_EQ(gamestate.ammocount, c.after) << c.kind << " at " << c.ammo;
    }
}

TEST_F(Bonus, TreasureScoresAndCanGiveALife) {
    gamestate.curscore = 39000;
    EXPECT_TRUE(Offer(ITEM_TREASURE1000));
    EXPECT_EQ(gamestate.curscore, 40000);
    EXPECT_EQ(gamestate.livesleft, 4);
    EXPECT_EQ(gamestate.treasuregot, 1);
}

TEST_F(Bonus, KeysAreAlwaysTaken) {
    EXPECT_TRUE(Offer(ITEM_KEY2));
    EXPECT_EQ(gamestate.keybits, 2);
}

TEST_F(Bonus, TheGoalItemEndsTheFloorInTheSecondEditionOnly) {
    LoadFloor({
        "###",
        "#^#",
        "###",
    });
    playstate = PS_PLAYING;
    drunvaldflag = false;
    EXPECT_TRUE(Offer(ITEM_DRUNVALD));
    EXPECT_EQ(drunvaldflag, isSecondEdition);
    if (isSecondEdition) {
        EXPECT_EQ(drunvaldx, 0x18000);
        EXPECT_EQ(drunvaldangle, 90);
    }
    EXPECT_EQ(playstate, isSecondEdition ? PS_COMPLETED : PS_PLAYING);
    EXPECT_EQ(gamestate.treasuregot, 0);

    // The first edition has no large clip: it is taken and does nothing.
    gamestate.ammocount = 10;
    EXPECT_TRUE(Offer(ITEM_AMMO25));
    EXPECT_EQ(gamestate.ammocount, isSecondEdition ? 35 : 10);
}

} // namespace
