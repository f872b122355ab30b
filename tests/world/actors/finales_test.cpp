#include "world/actors/finales.h"

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "support/data_set.h"
#include "support/test_screen.h"
#include "world/actors/actor_floor.h"
#include "world/actors/damage.h"
#include "world/actors/spawning.h"
#include "world/actors/state_tables.h"
#include "world/hud/play_screen.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

TEST(Finales, TheRunnerCountsSixTileCentresFromSouthOfTheExitThenJumpsAndEndsTheGame) {
    LoadActorFloor({"########", "#......#", "#......#", "#......#", "#......#", "#.^....#",
                    "#......#", "########"});
    SpawnBraskVictory();
    objstruct* runner = newobj;
    EXPECT_EQ(runner->cellx, 2);
    EXPECT_EQ(runner->celly, 6);
    EXPECT_EQ(runner->posy, player->posy);
    PutPlayer(6, 6); // the player's own walk takes him out of the runner's way
    playstate = PS_PLAYING;
    tics = 1;
    int frames = 0;
    while (runner->curstate != &s_braskjump1) {
        RunActors(1);
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(runner->cellx, 2);
    EXPECT_EQ(runner->celly, 1); // south of the exit, then five tiles north
    EXPECT_EQ(runner->posy, 1 * 0x10000 + 0x8000);
    RunActors(3 * 14 + 299);
    EXPECT_EQ(playstate, PS_PLAYING);
    RunActors(1);
    EXPECT_EQ(playstate, PS_WON);
}

TEST(Finales, TheAngelsLastDeathFrameWinsTheGame) {
    LoadActorFloor({"#####", "#>..#", "#####"});
    playstate = PS_PLAYING;
    A_Victory(player);
    EXPECT_EQ(playstate, PS_WON);
}

TEST(Finales, TheReplayCameraBacksOffFromTheBossUntilThePlayerFits) {
    struct Case {
        bool wall;     // a wall in (4, 1), between the boss and where the player stood
        fixed cameraX; // the boss stands at x = 6.5 tiles
    };
    // At 1.25 tiles the player's box (0x5800 either side) lies in tiles 4 and 5. Past a wall in 4
    // it must clear the wall's west face: 2.875 tiles, the first sixteenth that does.
    for (Case c : {
             Case{false, 0x68000 - 0x14000},
             Case{true,  0x68000 - 0x2E000}
    }) {
        LoadActorFloor({"##########", "#>.......#", "#........#", "##########"});
        if (c.wall)
            actorat[4][1] = actorcell::Code(1);
        objstruct* boss = GetNewActor();
        boss->posx = 0x68000;
        boss->posy = 0x18000;
        gamestate.bosskillx = 0x18000; // due west of the boss
        gamestate.bosskilly = 0x18000;
        PlaceReplayCamera(boss);
        EXPECT_EQ(player->angledeg, 0); // facing east, toward the boss
        EXPECT_EQ(player->posx, c.cameraX) << c.wall;
        EXPECT_EQ(player->posy, 0x18000);
        EXPECT_EQ(player->cellx, c.cameraX >> 16);
        EXPECT_EQ(plux, c.cameraX >> 8);
    }
}

TEST(Finales, AFinalBossDiesAgainSeenFromWhereThePlayerStoodAndThenTheEpisodeEnds) {
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "the first edition's replay";
    TemporaryFolder folder;
    OpenDataSet(SmallDataSet()); // the big letters of the message
    OpenTestScreen(320, 200, 8);
    LoadActorFloor({"##########", "#>.......#", "#........#", "##########"});
    SpawnMorvixs(6, 1);
    objstruct* boss = newobj;
    KillActor(boss);
    PutPlayer(8, 2); // he has moved on since
    boss->curstate = &s_morvixdie6;
    playstate = PS_PLAYING;
    A_StartDeathCam(boss);
    EXPECT_TRUE(gamestate.inending);
    EXPECT_TRUE(fizzlein);
    EXPECT_EQ(player->curstate, &s_deathcam);
    EXPECT_EQ(boss->curstate, &s_morvixdeathcam);
    // The message's big letters start at the left edge, seven rows of eight pixels down, on a
    // view faded to the border colour.
    bool borderAbove = true;
    for (int x = 0; x < 320; ++x)
        borderAbove &= BufferAt(x, 55) == bordercol;
    EXPECT_TRUE(borderAbove);
    EXPECT_NE(BufferAt(0, 56), bordercol);
    EXPECT_EQ(player->posy, 0x18000); // back on the line from the boss to where he stood
    EXPECT_EQ(player->posx, 0x68000 - 0x14000);
    EXPECT_EQ(playstate, PS_PLAYING);
    tics = 1;
    int frames = 0;
    bool criedAgain = false;
    while (playstate == PS_PLAYING) {
        RunActors(1);
        criedAgain |= boss->curstate == &s_morvixdie3;
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_TRUE(criedAgain);
    EXPECT_EQ(playstate, PS_WON);
    CloseDataSet();
}

TEST(Finales, TheAngelsDeathPlaysOutAndWinsTheGame) {
    if constexpr (!isSecondEdition)
        GTEST_SKIP() << "the second edition's angel";
    LoadActorFloor({"#####", "#>..#", "#####"});
    SpawnAngel(3, 1);
    objstruct* angel = newobj;
    KillActor(angel);
    playstate = PS_PLAYING;
    tics = 1;
    int frames = 0;
    while (playstate == PS_PLAYING) {
        RunActors(1);
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(angel->curstate, &s_angeldie9);
    // The death frames, the last one's 130 tics included; without digitized sound the cry's frame
    // keeps its tic.
    EXPECT_EQ(frames, 1 + 1 + 7 * 10 + 130);
}
