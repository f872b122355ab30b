/*
 * Checks what spawning leaves behind: the new actor's fields, its claim in actorat, the kill
 * counts and, for some bosses, the length of a death frame. Actors arrive either from map codes
 * while LoadActorFloor reads the floor, and are then found with ActorOn, or from a direct spawn
 * call, which leaves them in newobj. Spawning also writes outside the actor, to the map word under
 * a lurker, to gamestate and to the shared state tables. Tests that change the loaded-game flag,
 * the sound settings or a state's duration put them back for the tests that follow.
 */
#include "world/actors/spawning.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/build_settings.h"
#include "sound/sound.h"
#include "world/actors/actor_floor.h"
#include "world/actors/state_tables.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {
// The floor code of a lurk spot. A guard placed on it starts with OF_LURKING.
constexpr uint16_t LURK = 106;
}

TEST(Spawning, AGuardOnALurkSpotTakesTheAreaOfItsWestNeighbour) {
    LoadActorFloor(
        {
            "#######", "#>.3L2#", "#.....#", "#######"
    },
        {{'L', LURK, mapcode::GUARD_STAND}});
    // The legend gives 'L' both a floor code and a guard, so the guard is spawned during loading.
    // Areas lie on both sides, 3 to the west and 2 to the east, and the west one wins.
    objstruct* guard = ActorOn(4, 1);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->area, 3);
    // The lurk code is replaced in the map too, so the tile then belongs to area 3 like its
    // neighbour.
    EXPECT_EQ(MapWord(0, 4, 1), AreaCode(3));
    EXPECT_TRUE(guard->flagset & OF_LURKING);
    EXPECT_EQ(guard->lifepoints, 25);
    EXPECT_EQ(guard->heading, HD_EAST);
    EXPECT_EQ(guard->curstate, &s_grdstand);
}

TEST(Spawning, ALurkSpotWithNoAreaBesideItNamesNoArea) {
    LoadActorFloor(
        {
            "#####", "#>..#", "#####", "#L###"
    },
        {{'L', LURK, mapcode::GUARD_STAND}});
    objstruct* guard = ActorOn(1, 3);
    ASSERT_NE(guard, nullptr);
    // With no area around it the guard gets 255 and the map word keeps the lurk code.
    EXPECT_EQ(guard->area, 255);
    EXPECT_EQ(MapWord(0, 1, 3), LURK);
}

TEST(Spawning, APatrolClaimsTheTileAheadAtOnce) {
    LoadActorFloor({"#####", "#>..#", "#...#", "#####"});
    int kills = gamestate.killsmax;
    SpawnPatrol(FOE_GUARD, 2, 2, 1); // facing north
    EXPECT_EQ(newobj->cellx, 2);
    EXPECT_EQ(newobj->celly, 1);
    // The fine position stays in the middle of the tile it is leaving, (2, 2), while its cell and
    // its actorat entry already name (2, 1). Until it arrives, the two disagree by up to a tile.
    EXPECT_EQ(newobj->posy, 2 * 0x10000 + 0x8000);
    EXPECT_EQ(actorat[2][1].Actor(), newobj);
    EXPECT_TRUE(actorat[2][2].IsEmpty());
    EXPECT_EQ(newobj->heading, HD_NORTH);
    EXPECT_EQ(newobj->awake, 1);
    EXPECT_EQ(gamestate.killsmax, kills + 1);
}

TEST(Spawning, AStandingDogIsNotPlaced) {
    LoadActorFloor({"#####", "#>..#", "#####"});
    int count = objcount;
    SpawnStand(FOE_DOG, 2, 1, 0);
    EXPECT_EQ(objcount, count);
    EXPECT_TRUE(actorat[2][1].IsEmpty());
}

TEST(Spawning, ALoadedGameKeepsItsSavedKillCounts) {
    LoadActorFloor({"#####", "#>..#", "#####"});
    // The count is set after loading the floor and stands for a saved total. Counting the SS again
    // would make it 8.
    gamestate.killsmax = 7;
    loadedgame = true;
    SpawnStand(FOE_SS, 2, 1, 0);
    loadedgame = false;
    EXPECT_EQ(gamestate.killsmax, 7);
    EXPECT_EQ(newobj->lifepoints, 100);
}

TEST(Spawning, BossesStandLurkingWithTheirDifficultysHitPoints) {
    struct Case {
        int skill;
        int16_t hitpoints;
    };
    for (Case c : {
             // ByEdition takes the first edition's value first. The numbers are the easiest and
             // hardest entries of the boss spawned below: 850 and 2400, or 1450 and 2000.
             Case{0, ByEdition<int16_t>(850,  1450)},
             Case{3, ByEdition<int16_t>(2400, 2000)}
    }) {
        LoadActorFloor({"#####", "#>..#", "#####"}, {}, c.skill);
        if constexpr (isFirstEdition)
            SpawnMorvixs(3, 1);
        else
            SpawnAngel(3, 1);
        EXPECT_EQ(newobj->lifepoints, c.hitpoints) << c.skill;
        EXPECT_EQ(newobj->flagset, OF_TARGETABLE | OF_LURKING);
        EXPECT_EQ(newobj->pace, ByEdition(512, 0));
        EXPECT_EQ(gamestate.killsmax, 1);
    }
}

TEST(Spawning, EachEnemyStartsWithTheHitPointsOfItsDifficulty) {
    struct Row {
        enemy_t which;
        std::array<int16_t, NUMSKILLS> bySkill;
    };
    // clang-format off
    const Row rows[] = {
        {FOE_GUARD,    {25, 25, 25, 25}},
        {FOE_OFFICER,  {50, 50, 50, 50}},
        {FOE_SS,       {100, 100, 100, 100}},
        {FOE_DOG,      {1, 1, 1, 1}},
        {FOE_BOSS,     {850, 950, 1050, 1200}},
        {FOE_MORVIX,   {850, 950, 1550, 2400}},
        {FOE_FAKE,     {200, 300, 400, 500}},
        {FOE_VARKUL,   {800, 950, 1050, 1200}},
        {FOE_MUTANT,   {45, 55, 55, 65}},
        {FOE_GHOST1,   {25, 25, 25, 25}},
        {FOE_GHOST2,   {25, 25, 25, 25}},
        {FOE_GHOST3,   {25, 25, 25, 25}},
        {FOE_GHOST4,   {25, 25, 25, 25}},
        {FOE_BRENWYTH, {850, 950, 1050, 1200}},
        {FOE_TAZMER,   {850, 950, 1050, 1200}},
        {FOE_FAT,      {850, 950, 1050, 1200}},
        {FOE_SPECTRE,  {5, 10, 15, 25}},
        {FOE_ANGEL,    {1450, 1550, 1650, 2000}},
        {FOE_KORRIG,   {850, 950, 1050, 1200}},
        {FOE_UBER,     {1050, 1150, 1250, 1400}},
        {FOE_DRAVO,    {950, 1050, 1150, 1300}},
        {FOE_DEATH,    {1250, 1350, 1450, 1600}},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), static_cast<size_t>(NUMENEMIES));
    for (const Row& row : rows)
        for (int skill = 0; skill < NUMSKILLS; ++skill)
            EXPECT_EQ(starthitpoints[skill][row.which], row.bySkill[skill])
                << row.which << " at skill " << skill;
}

TEST(Spawning, GhostsCountAsKilledFromTheStart) {
    if constexpr (!isFirstEdition)
        GTEST_SKIP() << "first-edition ghosts";
    LoadActorFloor({"#####", "#>..#", "#####"});
    SpawnGhosts(FOE_GHOST2, 3, 1);
    EXPECT_EQ(newobj->curstate, &s_tusketchase1);
    EXPECT_EQ(newobj->kind, KIND_GHOST);
    EXPECT_EQ(newobj->flagset, OF_LURKING);
    // A ghost raises the total and the number killed together, so it never holds the kill ratio
    // below full.
    EXPECT_EQ(gamestate.killsmax, 1);
    EXPECT_EQ(gamestate.killsgot, 1);
}

TEST(Spawning, ABossSpawnTimesItsDeathCryFrameByTheDigitizedSound) {
    // The spawn functions write into a state table shared by all actors, so a duration outlives
    // the floor it was set on. That is why tableValue is read first and written back before each
    // new setting and at the end.
    struct Case {
        void (*spawn)(int tilex, int tiley);
        statestruct* cryState;
        int16_t digitized;
    };
    const std::vector<Case> cases =
        isFirstEdition ? std::vector<Case>{{SpawnMorvixs, &s_morvixdie2, 140},
                                           {SpawnTazmer, &s_tazmerdie2, 140},
                                           {SpawnFat, &s_fatdie2, 140},
                                           {SpawnVarkul, &s_varkuldie2, 140}}
                       : std::vector<Case>{{SpawnAngel, &s_angeldie11, 105},
                                           {SpawnDeath, &s_deathdie2, 105},
                                           {SpawnKorrig, &s_korrigdie01, 105},
                                           {SpawnDravo, &s_dravodie2, 70},
                                           {SpawnUber, &s_uberdie01, 70}};
    const SDSMode savedMode = DigiMode;
    const bool savedBlaster = SoundBlasterPresent;
    for (const Case& c : cases) {
        const int16_t tableValue = c.cryState->duration;
        LoadActorFloor({"#######", "#>....#", "#######"});
        SoundBlasterPresent = true;
        DigiMode = SDSMODE_SOUNDBLASTER;
        c.spawn(2, 1);
        EXPECT_EQ(c.cryState->duration, c.digitized);

        // Without digitized sound the first edition cuts the frame short; the second writes
        // nothing, so the frame keeps what it held.
        c.cryState->duration = tableValue;
        DigiMode = SDSMODE_OFF;
        // Each spawn of a case uses a tile of its own, since the earlier bosses are still standing
        // on the floor.
        c.spawn(3, 1);
        EXPECT_EQ(c.cryState->duration, ByEdition<int16_t>(5, tableValue));

        c.cryState->duration = tableValue;
        SoundBlasterPresent = false;
        DigiMode = SDSMODE_SOUNDBLASTER;
        c.spawn(4, 1);
        // With the mode set but no Sound Blaster present, the first edition still uses the
        // digitized length, as it goes by DigiMode alone. The second needs both and leaves the
        // table's value.
        EXPECT_EQ(c.cryState->duration, ByEdition<int16_t>(c.digitized, tableValue));
        c.cryState->duration = tableValue;
    }
    DigiMode = savedMode;
    SoundBlasterPresent = savedBlaster;
}

TEST(Spawning, ALurkSpotTakesTheFirstAreaWestSouthNorthEast) {
    struct Case {
        char west, south, north, east; // a digit is that area, l another lurk spot
        uint16_t code;
    };
    // Each of the first four rows walls off one more neighbour, so the next in the order is taken.
    // A neighbouring lurk spot is no area and is passed over, while area 0 is a real area and must
    // not be read as none.
    for (Case c : {
             Case{'3', '2', '4', '5', AreaCode(3)},
             Case{'#', '2', '4', '5', AreaCode(2)},
             Case{'#', '#', '4', '5', AreaCode(4)},
             Case{'#', '#', '#', '5', AreaCode(5)},
             Case{'l', '#', '4', '5', AreaCode(4)},
             Case{'0', '2', '4', '5', AreaCode(0)},
    }) {
        LoadActorFloor(
            {
                "#####", std::string("#>") + c.north + ".#",
                std::string("#") + c.west + "L" + c.east + "#", std::string("#.") + c.south + ".#",
                "#####"
        },
            {{'L', LURK, mapcode::GUARD_STAND}, {'l', LURK, 0}});
        // The lurk spot is at (2, 2), with its four neighbours filled in from the case. The legend
        // gives 'l' no actor, so that spot stays a bare lurk code.
        objstruct* guard = ActorOn(2, 2);
        ASSERT_NE(guard, nullptr);
        EXPECT_EQ(MapWord(0, 2, 2), c.code) << c.west << c.south << c.north << c.east;
        EXPECT_EQ(guard->area, c.code - AreaCode(0));
    }
}
