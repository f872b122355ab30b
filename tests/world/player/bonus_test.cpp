/*
 * Puts one item at a time in front of GetBonus and checks its effect on the game state, the
 * palette flash and the sound left playing. The tests work on global state: a fixture's SetUp
 * brings it to a known condition, a test sets the few fields it depends on, and the item record
 * itself reports the outcome, since its sprite becomes -1 when the item is taken. One fixture runs
 * silent and goes through Offer; the other listens for sounds and calls GetBonus directly. Where
 * the editions differ, isSecondEdition picks the expected value.
 */
#include "world/player/bonus.h"

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "engine/data/audio.h"
#include "engine/video/viewport.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "support/floor.h"
#include "support/silent_sound.h"
#include "world/hud/palette_flashes.h"
#include "world/hud/status_bar.h"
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
        // The palette counters are globals that outlive a fixture, so a flash from an earlier test
        // has to be ended here.
        ClearPaletteShifts();
    }
    // Offers an item of `kind`; true when it was taken.
    static bool Offer(int kind) {
        statstruct item{};
        // Any value but -1 would do, because -1 is the mark GetBonus leaves on a taken item.
        item.sprite = 30;
        item.itemkind = static_cast<uint8_t>(kind);
        bonuscount = 0;
        GetBonus(&item);
        bool taken = item.sprite == -1;
        // A taken item starts a flash of 18 and a refused one starts none. The counter is cleared
        // above so that an earlier offer cannot supply the 18.
        EXPECT_EQ(bonuscount, taken ? 18 : 0);
        return taken;
    }
};

TEST_F(Bonus, HealthItemsAreLeftWhenTheyCannotHelp) {
    // The refusals sit next to a health value at which the same item is accepted. Healing is
    // capped at 100: 25 points at health 99 give 100, not 124. Scraps have a lower limit of their
    // own, refused at 11 and taken at 10 for a single point.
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
    // The gun brings rounds of its own, but 99 is the cap, so the count stays where it was.
    EXPECT_EQ(gamestate.ammocount, 99);

    // With nine lives no life is added, yet the item is still taken: health goes from 1 to 100 and
    // the treasure count rises.
    gamestate.livesleft = 9;
    gamestate.healthpct = 1;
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
    // 39000 + 1000 lands exactly on the first threshold of 40000, which adds a life to the three
    // of a new game.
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
    // Set after the floor has been loaded, so that both values are known at the moment the item is
    // offered.
    playstate = PS_PLAYING;
    drunvaldflag = false;
    EXPECT_TRUE(Offer(ITEM_DRUNVALD));
    EXPECT_EQ(drunvaldflag, isSecondEdition);
    if (isSecondEdition) {
        // The player stands in tile (1, 1), whose centre lies 1.5 tiles or 0x18000 along, and the
        // caret in the map turns it to 90 degrees.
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

class BonusSounds : public sound_test::LastSoundTest {
protected:
    void SetUp() override {
        LastSoundTest::SetUp();
        viewsize = 21;
        ingame = true;
        NewGame(1, 0);
        // NewGame raises startgame, so the flag has to be cleared after it.
        startgame = false;
        playstate = PS_PLAYING;
    }
};

TEST_F(BonusSounds, EachItemSoundsAndGivesWhatItHolds) {
    // Both guns bring 6 rounds (10 + 6 = 16). The extra life brings 25 (10 + 25 = 35), fills the
    // health and counts as treasure without scoring.
    const struct {
        int kind, sound;
        int32_t score;
        int health, ammo, treasure;
    } items[] = {
  // kind               sound score health ammo treasure  (from health 10 and 10 rounds)
        {ITEM_SCRAPS,       61, 0,    11,  10, 0},
        {ITEM_HEAL4,        33, 0,    14,  10, 0},
        {ITEM_HEAL25,       34, 0,    35,  10, 0},
        {ITEM_HEAL10,       33, 0,    20,  10, 0},
        {ITEM_KEY3,         12, 0,    10,  10, 0},
        {ITEM_TREASURE100,  35, 100,  10,  10, 1},
        {ITEM_TREASURE500,  36, 500,  10,  10, 1},
        {ITEM_TREASURE1000, 37, 1000, 10,  10, 1},
        {ITEM_TREASURE5000, 45, 5000, 10,  10, 1},
        {ITEM_AMMO8,        31, 0,    10,  18, 0},
        {ITEM_AMMO4,        31, 0,    10,  14, 0},
        {ITEM_AUTOGUN,      30, 0,    10,  16, 0},
        {ITEM_RAPIDGUN,     38, 0,    10,  16, 0},
        {ITEM_LIFEUP,       44, 0,    100, 35, 1},
    };
    for (auto item : items) {
        // A new game for each row drops the score and treasure of the row before. Health and
        // ammunition are lowered after it because it sets both.
        NewGame(1, 0);
        gamestate.healthpct = 10;
        gamestate.ammocount = 10;
        // Without this, an item that made no sound could be credited with the sound of the row
        // before.
        SD_StopSound();
        statstruct check{};
        check.sprite = 30;
        check.itemkind = static_cast<uint8_t>(item.kind);
        GetBonus(&check);
        EXPECT_EQ(check.sprite, -1) << item.kind;
        EXPECT_EQ(SD_SoundPlaying(), item.sound) << item.kind;
        EXPECT_EQ(gamestate.curscore, item.score) << item.kind;
        EXPECT_EQ(gamestate.healthpct, item.health) << item.kind;
        EXPECT_EQ(gamestate.ammocount, item.ammo) << item.kind;
        EXPECT_EQ(gamestate.treasuregot, item.treasure) << item.kind;
    }
}

TEST_F(BonusSounds, TheLargeClipAndTheGoalItemOfTheSecondEdition) {
    if constexpr (isFirstEdition)
        GTEST_SKIP() << "the first edition has neither";
    gamestate.ammocount = 10;
    statstruct clip{};
    clip.itemkind = ITEM_AMMO25;
    GetBonus(&clip);
    EXPECT_EQ(SD_SoundPlaying(), 64);
    EXPECT_EQ(gamestate.ammocount, 35);

    // The clip's sound must be gone before the goal item is offered, or the check for 0 below
    // would read it.
    SD_StopSound();
    LoadFloor({"###", "#>#", "###"}); // the goal item notes where the player stands
    EffectsOn();
    statstruct goal{};
    goal.itemkind = ITEM_DRUNVALD;
    GetBonus(&goal);
    EXPECT_EQ(goal.sprite, -1);
    EXPECT_EQ(SD_SoundPlaying(), 0) << "the goal item is silent";
}

// The item's own sound comes first, so the extra life's sound is the one left playing.
TEST_F(BonusSounds, TreasureThatReachesAnExtraLifeEndsWithTheLifesSound) {
    // 39900 + 100 = 40000, so the treasure itself earns the life.
    gamestate.curscore = 39900;
    statstruct check{};
    check.itemkind = ITEM_TREASURE100;
    GetBonus(&check);
    EXPECT_EQ(gamestate.livesleft, 4);
    EXPECT_EQ(SD_SoundPlaying(), 44);
}

TEST_F(BonusSounds, TheRapidGunKeepsTheGrinForThirtyEightFaceUpdates) {
    // Both counters start away from their expected values, so the checks prove that the pick-up
    // writes them.
    facetimes = 0;
    facecount = 40;
    statstruct check{};
    check.itemkind = ITEM_RAPIDGUN;
    GetBonus(&check);
    EXPECT_EQ(facetimes, 38);
    EXPECT_EQ(facecount, 0);
}

} // namespace
