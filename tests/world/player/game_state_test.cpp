#include "world/player/game_state.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "engine/video/viewport.h"
#include "support/silent_sound.h"
#include "world/actors/actor.h"
#include "world/hud/palette_flashes.h"
#include "world/play_state.h"

namespace {

// The status bar is hidden while the view covers the screen, so nothing is drawn.
class GameState : public testing::Test {
protected:
    void SetUp() override {
        viewsize = 21;
        ingame = true;
        SilenceSound(); // the extra life's sound plays nothing
        NewGame(1, 0);
        startgame = false;
        playstate = PS_PLAYING;
        ClearPaletteShifts();
    }
};

TEST_F(GameState, ANewGameStartsWithThreeLivesAndTheSidearm) {
    NewGame(3, 2);
    EXPECT_EQ(gamestate.skill, 3);
    EXPECT_EQ(gamestate.episodenum, 2);
    EXPECT_EQ(gamestate.livesleft, 3);
    EXPECT_EQ(gamestate.healthpct, 100);
    EXPECT_EQ(gamestate.ammocount, 8);
    EXPECT_EQ(gamestate.nextlifeat, 40000);
    EXPECT_EQ(gamestate.curweapon, WPN_SIDEARM);
    EXPECT_TRUE(startgame);
}

TEST_F(GameState, EveryFortyThousandPointsGiveALifeUpToNine) {
    gamestate.curscore = 39950;
    GivePoints(100);
    EXPECT_EQ(gamestate.livesleft, 4);
    EXPECT_EQ(gamestate.nextlifeat, 80000);

    GivePoints(100000); // 140050: two more thresholds
    EXPECT_EQ(gamestate.livesleft, 6);
    EXPECT_EQ(gamestate.nextlifeat, 160000);

    gamestate.livesleft = 9;
    GiveExtraMan();
    EXPECT_EQ(gamestate.livesleft, 9);
}

TEST_F(GameState, DamageIsQuarteredAtTheLowestSkillAndKillsAtZero) {
    const struct {
        int skill, points, health, flash;
    } hits[] = {
        {0, 7, 99,  1},
        {0, 3, 100, 0},
        {1, 7, 93,  7}
    };
    for (auto hit : hits) {
        gamestate.skill = static_cast<int16_t>(hit.skill);
        gamestate.healthpct = 100;
        damagecount = 0;
        TakeDamage(hit.points, nullptr);
        EXPECT_EQ(gamestate.healthpct, hit.health);
        EXPECT_EQ(damagecount, hit.flash);
    }
    EXPECT_EQ(playstate, PS_PLAYING);

    objstruct* killer = &objlist[5];
    TakeDamage(200, killer);
    EXPECT_EQ(gamestate.healthpct, 0);
    EXPECT_EQ(playstate, PS_DIED);
    EXPECT_EQ(killerobj, killer);
}

TEST_F(GameState, NoDamageDuringTheEpisodeEndButTheAttackerIsRemembered) {
    gamestate.inending = true;
    objstruct* attacker = &objlist[5];
    TakeDamage(50, attacker);
    EXPECT_EQ(gamestate.healthpct, 100);
    EXPECT_EQ(LastAttacker, attacker);
    EXPECT_EQ(damagecount, 0);
}

TEST_F(GameState, AmmunitionBringsTheChosenGunBackUnlessAnAttackRuns) {
    gamestate.ammocount = 0;
    gamestate.curweapon = WPN_KNIFE;
    gamestate.pickedweapon = WPN_AUTOGUN;
    gamestate.attackstep = 2;
    GiveAmmo(4);
    EXPECT_EQ(gamestate.curweapon, WPN_KNIFE);

    gamestate.ammocount = 0;
    gamestate.attackstep = 0;
    GiveAmmo(98);
    EXPECT_EQ(gamestate.curweapon, WPN_AUTOGUN);
    GiveAmmo(5);
    EXPECT_EQ(gamestate.ammocount, 99);
}

TEST_F(GameState, AWeaponNoBetterThanTheBestOnlyAddsAmmunition) {
    GiveWeapon(WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.topweapon, WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.curweapon, WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.ammocount, 14);
    GiveWeapon(WPN_AUTOGUN);
    EXPECT_EQ(gamestate.topweapon, WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.ammocount, 20);
}

TEST(GameStateRecord, IsSavedAsSeventyOneBytesInFieldOrder) {
    gamestatestruct g{};
    g.skill = 0x0102;
    g.floortics = 0x0A0B0C0D;
    g.inending = true;
    ByteWriter writer;
    Fields(writer, g);
    ASSERT_EQ(writer.Size(), static_cast<size_t>(GAMESTATE_BYTES));
    const auto& bytes = writer.Bytes();
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[58], 0x0D);
    EXPECT_EQ(bytes[61], 0x0A);
    EXPECT_EQ(bytes[70], 1);

    gamestatestruct back{};
    ByteReader reader(bytes);
    Fields(reader, back);
    EXPECT_EQ(back.floortics, g.floortics);
    EXPECT_TRUE(back.inending);
}

} // namespace
