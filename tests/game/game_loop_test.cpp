#include "game/game_loop.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "base/build_settings.h"
#include "base/tic_clock.h"
#include "engine/video/video_tests.h"
#include "shell/screens/score_table.h"
#include "support/data_set.h"
#include "support/floor.h"
#include "support/play_screen_set.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"
#include "world/actors/actor.h"
#include "world/play_state.h"
#include "world/player/bonus.h"
#include "world/player/game_state.h"

namespace {

struct FloorCase {
    int floor, episode;
    int32_t ended;
    int next;
};

constexpr FloorCase firstEditionFloors[] = {
    {3, 2, PS_COMPLETED, 4},
    {4, 2, PS_SECRET,    9}, // the secret elevator leads to the secret floor
    {9, 2, PS_COMPLETED, 7}, // which leads back into its episode
    {9, 0, PS_COMPLETED, 1},
    {9, 5, PS_SECRET,    3},
    {0, 0, PS_SECRET,    9},
    {8, 0, PS_COMPLETED, 9},
    {9, 1, PS_COMPLETED, 1}, // each episode's way back
    {9, 3, PS_COMPLETED, 3},
    {9, 4, PS_COMPLETED, 5},
};

constexpr FloorCase secondEditionFloors[] = {
    {3,  0, PS_SECRET,    18},
    {18, 0, PS_COMPLETED, 4 },
    {11, 0, PS_SECRET,    19},
    {19, 0, PS_COMPLETED, 12},
    {7,  0, PS_SECRET,    7 },
    {7,  0, PS_COMPLETED, 8 },
    {2,  0, PS_SECRET,    2 }, // only floors 3 and 11 have a secret way out
    {4,  0, PS_SECRET,    4 },
    {10, 0, PS_SECRET,    10},
    {12, 0, PS_SECRET,    12},
    {18, 0, PS_SECRET,    18},
    {19, 0, PS_SECRET,    19},
    {3,  0, PS_COMPLETED, 4 },
    {11, 0, PS_COMPLETED, 12},
    {17, 0, PS_COMPLETED, 18},
};

TEST(NextFloor, FollowsTheSecretExitsAwayAndBack) {
    std::span<const FloorCase> cases;
    if constexpr (isFirstEdition)
        cases = firstEditionFloors;
    else
        cases = secondEditionFloors;
    for (const FloorCase& c : cases)
        EXPECT_EQ(NextFloor(c.floor, c.episode, c.ended), c.next)
            << "floor " << c.floor << " of episode " << c.episode << ", ended " << c.ended;
}

class DeathSequence : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        virtual_clock::Set(1000);
        OpenPlayScreenSet({
            "#######",
            "#.<...#",
            "#######",
        });
        LoadFloor(
            {
                "#######",
                "#.<.g.#",
                "#######",
            },
            {.extra = {{'g', AreaCode(1), 108}}});
        lasttimecount = static_cast<int32_t>(GetTimeCount());
        gamestate.keybits = 3;
        gamestate.healthpct = 0;
        gamestate.ammocount = 40;
        gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = WPN_RAPIDGUN;
    }
    void TearDown() override { CloseDataSet(); }
    TemporaryFolder folder;
};

TEST_F(DeathSequence, TurnsToAKillerStraightBehindClockwiseAndTakesALife) {
    killerobj = player->nextobj; // east of a player facing west
    gamestate.attackstep = 2;    // killed in the middle of a shot
    gamestate.attacktics = 3;
    gamestate.weaponpose = 2;
    Died();
    EXPECT_EQ(player->angledeg, 0);
    EXPECT_EQ(gamestate.livesleft, 2);
    EXPECT_EQ(gamestate.healthpct, 100);
    EXPECT_EQ(gamestate.keybits, 0);
    EXPECT_EQ(gamestate.ammocount, 8);
    EXPECT_EQ(gamestate.curweapon, WPN_SIDEARM);
    EXPECT_EQ(gamestate.topweapon, WPN_SIDEARM);
    EXPECT_EQ(gamestate.attackstep, 0);
    EXPECT_EQ(gamestate.attacktics, 0);
    EXPECT_EQ(gamestate.weaponpose, 0);
}

// Half a second into the turn, 35 tics have passed: 70 degrees turned, give or take the frame in
// flight. A killer straight behind turns the view clockwise.
TEST_F(DeathSequence, TheViewTurnsTwoDegreesATicTheShorterWay) {
    const struct {
        int start, turned; // degrees, anticlockwise positive
    } turns[] = {
        {180, -70},
        {90,  -70},
        {270, 70 },
    };
    killerobj = player->nextobj; // due east: the target is 0
    for (auto t : turns) {
        player->angledeg = static_cast<int16_t>(t.start);
        tics = 1;
        lasttimecount = static_cast<int32_t>(GetTimeCount()); // as play leaves it
        int seen = -1;
        scripted_events::At(virtual_clock::Now() + 500, [&seen] { seen = player->angledeg; });
        Died();
        EXPECT_EQ(player->angledeg, 0) << t.start;
        int turned = seen - t.start;
        turned += turned < -180 ? 360 : turned > 180 ? -360 : 0;
        EXPECT_NEAR(turned, t.turned, 6) << t.start;
    }
}

TEST_F(DeathSequence, WithoutLivesTheGameIsOverAndNothingIsReset) {
    killerobj = nullptr;
    gamestate.livesleft = 0;
    Died();
    EXPECT_EQ(player->angledeg, 0); // turned round: 180 + 180
    EXPECT_EQ(gamestate.livesleft, -1);
    EXPECT_EQ(gamestate.keybits, 3);
}

// A game on a floor of one room where every life ends on the second frame of play, after the
// player has scored 200 points.
class GameLoopDeaths : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        virtual_clock::Set(1000);
        OpenPlayScreenSet({"#####", "#>..#", "#####"});
        drunvaldflag = false;     // a goal item taken outside a game would send this one after it
        Scores = DefaultScores(); // the short game ends below every score, so no name is asked
    }
    void TearDown() override { CloseDataSet(); }

    static void EndTheLife(uint32_t) {
        if (!ingame || playstate != PS_PLAYING || gamestate.floortics == 0)
            return;
        lives.push_back({gamestate.floornum, gamestate.curscore, gamestate.healthpct});
        GivePoints(200);
        TakeDamage(200, nullptr);
    }
    struct Life {
        int floor;
        int32_t scoreAtStart;
        int health;
    };
    static inline std::vector<Life> lives;
    TemporaryFolder folder;
};

TEST_F(GameLoopDeaths, TheFloorIsPlayedAgainUntilNoLifeIsLeft) {
    for (int16_t left : {0, 1}) {
        NewGame(1, 0);
        gamestate.startscore = 300;
        gamestate.livesleft = left;
        lives.clear();
        {
            ListeningToDelays listening(EndTheLife);
            GameLoop();
        }
        ASSERT_EQ(lives.size(), static_cast<size_t>(left + 1)) << left << " lives left";
        for (const Life& life : lives) {
            EXPECT_EQ(life.floor, 0);
            EXPECT_EQ(life.scoreAtStart, 300);
            EXPECT_EQ(life.health, 100);
        }
        EXPECT_EQ(gamestate.livesleft, -1);
        EXPECT_EQ(playstate, PS_DIED);
    }
}

// The high scores count floors from 1.
TEST_F(GameLoopDeaths, AGameOverEntersTheScoreWithTheFloorReached) {
    NewGame(1, 0);
    gamestate.floornum = 0;
    gamestate.startscore = 20000;
    gamestate.livesleft = 0;
    lives.clear();
    scripted_events::Tap(SDLK_ESCAPE, 600000, 600050); // leaves the name as it is
    {
        ListeningToDelays listening(EndTheLife);
        GameLoop();
    }
    EXPECT_EQ(Scores[0].finalscore, 20200);
    EXPECT_EQ(Scores[0].floorreached, 1);
    Scores = DefaultScores();
}

} // namespace
