/*
 * Drives the functions that change the global gamestate (points, lives, damage, ammunition,
 * weapons and floor time) and compares its fields with worked values. The plain fixture hides the
 * status bar and silences sound, so only the numbers matter. A derived fixture shows the bar and
 * reads pixels back from the screen buffer to learn which picture was drawn, and another listens
 * for the last sound. The final test needs no fixture: it writes a record to bytes and reads it
 * back, which pins the layout of the saved form.
 */
#include "world/player/game_state.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/bytes.h"
#include "engine/data/audio.h"
#include "engine/data/graphics_chunks.h"
#include "engine/video/viewport.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "sound/sound_names.h"
#include "support/data_set.h"
#include "support/play_screen_set.h"
#include "support/silent_sound.h"
#include "support/test_screen.h"
#include "world/actors/actor.h"
#include "world/hud/palette_flashes.h"
#include "world/hud/status_bar.h"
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
        // NewGame raises startgame, as the first test shows, so the flag is lowered after the
        // call.
        startgame = false;
        playstate = PS_PLAYING;
        ClearPaletteShifts();
    }
};

TEST_F(GameState, ANewGameStartsWithThreeLivesAndTheSidearm) {
    // The arguments differ from the 1 and 0 used in SetUp, so values left over from there would
    // fail the checks.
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
    // 39950 + 100 = 40050 passes 40000, so one life is added and the next threshold moves up to
    // 80000.
    gamestate.curscore = 39950;
    GivePoints(100);
    EXPECT_EQ(gamestate.livesleft, 4);
    EXPECT_EQ(gamestate.nextlifeat, 80000);

    GivePoints(100000); // 140050: two more thresholds
    EXPECT_EQ(gamestate.livesleft, 6);
    EXPECT_EQ(gamestate.nextlifeat, 160000);

    // Nine lives is the cap: a further one leaves the count unchanged.
    gamestate.livesleft = 9;
    GiveExtraMan();
    EXPECT_EQ(gamestate.livesleft, 9);
}

TEST_F(GameState, TheFloorTimeStopsAtItsLargestCountInsteadOfWrapping) {
    gamestate.floortics = 100;
    CountFloorTics(42000);
    EXPECT_EQ(gamestate.floortics, 42100);
    // Adding 10 to a count 3 below the maximum would overflow a signed integer, which is undefined
    // behaviour in C++, so the count has to be limited instead of simply summed.
    gamestate.floortics = INT32_MAX - 3;
    CountFloorTics(10);
    EXPECT_EQ(gamestate.floortics, INT32_MAX);
}

TEST_F(GameState, DamageIsQuarteredAtTheLowestSkillAndKillsAtZero) {
    // Skill 0 takes a quarter of the points, rounded down: 3 / 4 = 0, 7 / 4 = 1 and 8 / 4 = 2.
    // Skill 1 takes them whole. The flash follows the reduced damage, so a hit that rounds to 0
    // causes none.
    const struct {
        int skill, points, health, flash;
    } hits[] = {
        {0, 3, 100, 0},
        {0, 4, 99,  1},
        {0, 7, 99,  1},
        {0, 8, 98,  2},
        {1, 3, 97,  3},
        {1, 7, 93,  7}
    };
    for (auto hit : hits) {
        gamestate.skill = static_cast<int16_t>(hit.skill);
        gamestate.healthpct = 100;
        // Cleared for each row so that the flash read below belongs to this hit alone.
        damagecount = 0;
        TakeDamage(hit.points, nullptr);
        EXPECT_EQ(gamestate.healthpct, hit.health);
        EXPECT_EQ(damagecount, hit.flash);
    }
    EXPECT_EQ(playstate, PS_PLAYING);

    objstruct* killer = &objlist[5];
    // Health is 93 after the last row, so 200 points would go far below zero; the result is held
    // at 0.
    TakeDamage(200, killer);
    EXPECT_EQ(gamestate.healthpct, 0);
    EXPECT_EQ(playstate, PS_DIED);
    EXPECT_EQ(killerobj, killer);
}

TEST_F(GameState, ALifeEndsWhenTheDamageReachesTheHealthLeft) {
    // Health 10 is struck just below, exactly at and just above what is left. Equality already
    // kills, and the surplus of the third row does not make the health negative.
    const struct {
        int health, points, after;
        bool dies;
    } hits[] = {
        {10, 9,  1, false},
        {10, 10, 0, true },
        {10, 11, 0, true },
    };
    for (auto hit : hits) {
        gamestate.healthpct = static_cast<int16_t>(hit.health);
        playstate = PS_PLAYING;
        // Reset for each row, because the check below expects the attacker to be recorded as
        // killer only when the hit is fatal.
        killerobj = nullptr;
        TakeDamage(hit.points, &objlist[3]);
        EXPECT_EQ(gamestate.healthpct, hit.after) << hit.points;
        EXPECT_EQ(playstate == PS_DIED, hit.dies) << hit.points;
        EXPECT_EQ(killerobj == &objlist[3], hit.dies) << hit.points;
    }
}

TEST_F(GameState, AnExtraLifeComesAtExactlyEachThreshold) {
    // The score has to reach a threshold, not pass it: 39999 + 0 gives nothing and 39999 + 1 gives
    // a life. One award can cross several: 0 + 80000 meets both 40000 and 80000, so the lives go
    // from 3 to 5 and the next threshold is 120000.
    const struct {
        int32_t score, points;
        int lives;
        int32_t next;
    } awards[] = {
        {39999, 0,     3, 40000 },
        {39999, 1,     4, 80000 },
        {0,     79999, 4, 80000 },
        {0,     80000, 5, 120000},
    };
    for (auto a : awards) {
        // Restores three lives and the first threshold, which the row before may have moved.
        NewGame(1, 0);
        gamestate.curscore = a.score;
        GivePoints(a.points);
        EXPECT_EQ(gamestate.livesleft, a.lives) << a.score << " + " << a.points;
        EXPECT_EQ(gamestate.nextlifeat, a.next) << a.score << " + " << a.points;
    }
    // One below the cap is still raised, which complements the test at nine above.
    gamestate.livesleft = 8;
    GiveExtraMan();
    EXPECT_EQ(gamestate.livesleft, 9);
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
    // A nonzero attackstep stands for an attack in progress, during which the new rounds must not
    // change the weapon in hand.
    gamestate.attackstep = 2;
    GiveAmmo(4);
    EXPECT_EQ(gamestate.curweapon, WPN_KNIFE);

    // The count goes back to 0 because the case under test is an empty gun being refilled. With no
    // attack running, the picked gun replaces the knife.
    gamestate.ammocount = 0;
    gamestate.attackstep = 0;
    GiveAmmo(98);
    EXPECT_EQ(gamestate.curweapon, WPN_AUTOGUN);
    // 98 + 5 = 103 is cut to 99.
    GiveAmmo(5);
    EXPECT_EQ(gamestate.ammocount, 99);
}

TEST_F(GameState, AWeaponNoBetterThanTheBestOnlyAddsAmmunition) {
    // A new game has 8 rounds and every weapon given adds 6: 14 here, then 20 and 26 further down.
    // The weaker gun in between must not lower topweapon.
    GiveWeapon(WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.topweapon, WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.curweapon, WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.ammocount, 14);
    GiveWeapon(WPN_AUTOGUN);
    EXPECT_EQ(gamestate.topweapon, WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.ammocount, 20);

    // The best weapon again leaves the knife in hand.
    gamestate.curweapon = gamestate.pickedweapon = WPN_KNIFE;
    GiveWeapon(WPN_RAPIDGUN);
    EXPECT_EQ(gamestate.curweapon, WPN_KNIFE);
    EXPECT_EQ(gamestate.pickedweapon, WPN_KNIFE);
    EXPECT_EQ(gamestate.ammocount, 26);
}

// With the status bar on the screen: at 640 x 400 its cells are 16 pixels wide and its lines 2
// pixels high, and each small latched picture is filled with its own chunk number.
class GameStateOnTheBar : public GameState {
protected:
    void SetUp() override {
        OpenPlayScreenSet({"###", "#>#", "###"});
        // The base SetUp runs with viewsize 21, which hides the bar while the new game starts. It
        // therefore has to come before the bar is shown with 19.
        GameState::SetUp();
        viewsize = 19;
    }
    void TearDown() override {
        // godmode is a global, so leaving it set would spare the player damage in later tests.
        godmode = 0;
        CloseDataSet();
    }
    // Samples one pixel inside the face picture, in cell 17 and 4 lines down the bar: x = 276, y =
    // 328. As the pictures are filled with their own chunk number, the pixel tells which one was
    // drawn.
    static int Face() { return BufferAt(16 * 17 + 4, 320 + 2 * 4); }
    TemporaryFolder folder;
};

TEST_F(GameStateOnTheBar, TheSecondEditionShowsTheBigHitFaceForMoreThanThirtyPoints) {
    constexpr int BIGHITFACE = 147;
    constexpr int ROW1 = PIC_FIRSTFACE + 3; // health 84 to 69, pose 0
    // ByEdition takes the first edition's value and then the second's, so the first edition is
    // expected to show the ordinary face for the same health.
    constexpr int BIG = ByEdition(ROW1, BIGHITFACE);
    constexpr int GOD = ByEdition(PIC_FIRSTFACE + 9, 142); // the first edition takes the damage
    constexpr int GODHEALTH = ByEdition(50, 100);
    // The limit applies to the damage after the skill has reduced it: 123 / 4 = 30 keeps the
    // ordinary face and 124 / 4 = 31 brings the big one. A fatal hit of 100 shows the dead face
    // even though it is over 30.
    const struct {
        int skill, points;
        bool god;
        int view;
        int health, face;
    } hits[] = {
        {1, 30,  false, 19, 70,        ROW1        },
        {1, 31,  false, 19, 69,        BIG         },
        {0, 123, false, 19, 70,        ROW1        }, // a quarter: 30
        {0, 124, false, 19, 69,        BIG         },
        {1, 100, false, 19, 0,         PIC_DEADFACE},
        {1, 50,  true,  19, GODHEALTH, GOD         },
        {1, 31,  false, 21, 69,        ROW1        }, // the full view, between floors
    };
    for (auto hit : hits) {
        gamestate.skill = static_cast<int16_t>(hit.skill);
        gamestate.healthpct = 100;
        godmode = hit.god;
        viewsize = hit.view;
        ingame = hit.view != 21;
        // The fatal row leaves the game in PS_DIED, so the state is set again for each hit.
        playstate = PS_PLAYING;
        facecount = 50;
        TakeDamage(hit.points, nullptr);
        EXPECT_EQ(gamestate.healthpct, hit.health) << hit.points;
        EXPECT_EQ(Face(), hit.face) << hit.points;
        // Only the big hit face restarts the face counter; otherwise the 50 set above must survive
        // the hit.
        EXPECT_EQ(facecount, hit.face == BIGHITFACE ? 0 : 50) << hit.points;
    }
}

TEST_F(GameStateOnTheBar, AmmunitionForAnEmptyGunShowsTheGunBackInHand) {
    // Reads a pixel inside the weapon picture, in cell 32 and 8 lines down: x = 516, y = 336.
    auto weapon = [] { return BufferAt(16 * 32 + 4, 320 + 2 * 8); };
    gamestate.ammocount = 0;
    gamestate.curweapon = WPN_KNIFE;
    gamestate.pickedweapon = WPN_AUTOGUN;
    DrawWeapon();
    // An assertion that stops the test, because the change checked below means nothing unless the
    // knife was on the bar first.
    ASSERT_EQ(weapon(), PIC_FIRSTWEAPON + WPN_KNIFE);
    GiveAmmo(4);
    EXPECT_EQ(weapon(), PIC_FIRSTWEAPON + WPN_AUTOGUN);
}

class GameStateSounds : public sound_test::LastSoundTest {
protected:
    void SetUp() override {
        LastSoundTest::SetUp();
        viewsize = 21;
        ingame = true;
        NewGame(1, 0);
        startgame = false;
    }
};

TEST_F(GameStateSounds, AnExtraLifeSoundsAlsoWhenNoLifeIsAdded) {
    // At nine lives the sound is the one sign that the award happened, since the count stays put.
    for (int lives : {3, 9}) {
        SD_StopSound();
        gamestate.livesleft = static_cast<int16_t>(lives);
        GiveExtraMan();
        EXPECT_EQ(SD_SoundPlaying(), SND_EXTRALIFE) << lives;
        EXPECT_EQ(gamestate.livesleft, lives == 9 ? 9 : lives + 1);
    }
}

TEST(GameStateRecord, IsSavedAsSeventyOneBytesInFieldOrder) {
    // The values have a different number in each byte, so the checks reveal both position and byte
    // order. The low byte comes first: skill 0x0102 puts 0x02 in byte 0, and floortics fills bytes
    // 58 to 61 from 0x0D up to 0x0A. The flag takes the last byte, 70, of the 71.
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
    // The same Fields call serves reader and writer, so a record survives the round trip only if
    // both visit the fields in one order.
    Fields(reader, back);
    EXPECT_EQ(back.floortics, g.floortics);
    EXPECT_TRUE(back.inending);
}

} // namespace
