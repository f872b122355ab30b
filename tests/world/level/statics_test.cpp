/*
 * Checks the list of static objects and the table that describes them. SpawnStatic appends a table
 * row's object at map set-up, while PlaceItemType looks up the row for an item kind and drops it
 * during play, reusing freed slots. Both work on the global statobjlist and laststatobj, so the
 * fixture resets these and the related globals before each of its tests. The last test needs no
 * such state and compares the table itself, row by row, for the edition being built.
 */
#include "world/level/statics.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/quit_message.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

namespace {

// The rows whose kind differs between the editions, and the dropped ammunition's own row.
constexpr int ROW_DIFFERING = 15;
// This row comes last before the end mark, and its sprite does not follow the row + 2 rule of the
// others.
constexpr int ROW_AMMO4 = ByEdition(48, 52);
constexpr int ROW_TREASURE100 = 29;
constexpr int ROW_LIFEUP = 33;
constexpr int ROW_DECOR = 0;

class Statics : public testing::Test {
protected:
    void SetUp() override {
        gamestate = gamestatestruct{};
        // The treasure test leaves this set, so it has to be reset here for the tests that follow
        // in this fixture.
        loadedgame = false;
        actorat.Fill(actorcell{});
        for (statstruct& slot : statobjlist)
            slot = statstruct{};
        // After this laststatobj is back at the start of the list and Used() gives 0, so the first
        // static spawned goes to slot 0.
        InitStaticList();
    }
    int Used() const { return static_cast<int>(laststatobj - statobjlist.data()); }
};

TEST_F(Statics, ObstaclesBlockTheirTileAndDecorationsDoNot) {
    SpawnStatic(3, 4, ROW_DECOR);
    SpawnStatic(5, 6, ROW_DIFFERING);
    EXPECT_TRUE(actorat[3][4].IsEmpty());
    // Row 15 is a decoration in the first edition and an obstacle in the second.
    EXPECT_EQ(actorat[5][6].Is(AT_BLOCKER), isSecondEdition);
    EXPECT_EQ(statobjlist[0].flagset, 0u);
    EXPECT_EQ(statobjlist[1].sprite, ROW_DIFFERING + 2);
    // The static points at the visibility entry of its own tile, indexed by column and then row
    // like actorat.
    EXPECT_EQ(statobjlist[0].spotptr, &spotvis[3][4]);
    EXPECT_EQ(Used(), 2);
}

TEST_F(Statics, TreasureCountsAtSetUpButNotWhileASavedGameIsRestored) {
    // The four treasures and the extra life; no other row of the table counts.
    const std::set<int> treasureRows = {29, 30, 31, 32, 33};
    // The last row is the end mark and is left out. The list starts empty, so row n lands in slot
    // n, which the checks of statobjlist[ROW_LIFEUP] below rely on.
    for (int row = 0; row < NUMSTATINFO - 1; ++row) {
        const int before = gamestate.treasuremax;
        SpawnStatic(row % MAPSIZE, 1, row);
        EXPECT_EQ(gamestate.treasuremax - before, treasureRows.contains(row) ? 1 : 0) << row;
    }
    EXPECT_EQ(statobjlist[ROW_LIFEUP].flagset, OF_PICKUP | OF_EXTRA100);
    EXPECT_EQ(statobjlist[ROW_LIFEUP].itemkind, ITEM_LIFEUP);

    loadedgame = true;
    SpawnStatic(1, 3, ROW_TREASURE100);
    SpawnStatic(1, 4, ROW_LIFEUP);
    // Still the five counted above: while a game is being restored, neither the treasure nor the
    // extra life adds to the total.
    EXPECT_EQ(gamestate.treasuremax, 5);
}

TEST_F(Statics, MapPlacedDroppedAmmunitionIsAnOrdinaryPickUp) {
    // Whatever an earlier floor left in the slot must not decide what the item is.
    statobjlist[0].flagset = 0xDEAD;
    statobjlist[0].itemkind = ITEM_KEY1;
    SpawnStatic(2, 2, ROW_AMMO4);
    // 28 is also the sprite of row 26, the ITEM_AMMO8 clip.
    EXPECT_EQ(statobjlist[0].sprite, 28);
    // The whole flag word is compared, so bits left over from the old value would fail here.
    EXPECT_EQ(statobjlist[0].flagset, OF_PICKUP);
    EXPECT_EQ(statobjlist[0].itemkind, ITEM_AMMO4);
}

TEST_F(Statics, AFloorHoldsAtMost399) {
    // Map set-up may fill all slots but one; the last is kept for things dropped during play.
    for (int i = 0; i < MAXSTATS - 1; ++i)
        SpawnStatic(i % MAPSIZE, i / MAPSIZE, ROW_DECOR);
    EXPECT_EQ(Used(), MAXSTATS - 1);
    // The parentheses make the comma expression a single macro argument. It runs in a child
    // process, so the exit does not touch this process or its list.
    EXPECT_EXIT((ShowQuitMessage(), SpawnStatic(0, 7, ROW_DECOR)), testing::ExitedWithCode(1),
                "Too many static objects!");
}

TEST_F(Statics, DropsFillTheLowestHoleThenTheLastSlotThenVanish) {
    for (int i = 0; i < MAXSTATS - 1; ++i)
        SpawnStatic(i % MAPSIZE, i / MAPSIZE, ROW_DECOR);
    // A sprite of -1 marks a slot as free. The higher hole is made first, so taking slot 3 before
    // slot 7 shows that the search goes by position and not by the order in which slots were
    // freed.
    statobjlist[7].sprite = -1;
    statobjlist[3].sprite = -1;

    PlaceItemType(ITEM_AMMO4, 10, 11);
    EXPECT_EQ(statobjlist[3].sprite, 28);
    EXPECT_EQ(statobjlist[3].flagset, OF_PICKUP);
    EXPECT_EQ(statobjlist[3].itemkind, ITEM_AMMO4);
    EXPECT_EQ(statobjlist[3].cellx, 10);
    // A dropped item does not block its tile.
    EXPECT_TRUE(actorat[10][11].IsEmpty());

    PlaceItemType(ITEM_KEY1, 12, 13);
    EXPECT_EQ(statobjlist[7].itemkind, ITEM_KEY1);

    PlaceItemType(ITEM_AMMO4, 14, 15);
    // With both holes filled, the drop is appended in slot MAXSTATS - 1, which SpawnStatic could
    // not use.
    EXPECT_EQ(Used(), MAXSTATS);
    EXPECT_EQ(statobjlist[MAXSTATS - 1].cellx, 14);

    PlaceItemType(ITEM_AMMO4, 16, 17); // no room: silently not placed
    EXPECT_EQ(Used(), MAXSTATS);
    // Column and row are folded into one number, so (16, 17) becomes 1617.
    for (const statstruct& slot : statobjlist)
        EXPECT_NE(slot.cellx * 100 + slot.celly, 1617);
}

TEST_F(Statics, OnAFullListOnlyAPickedUpItemsSlotTakesADrop) {
    // The holes are the first slot, one in the middle and the last, so a search that starts late
    // or stops early is caught.
    for (int hole : {0, 250, MAXSTATS - 1}) {
        InitStaticList();
        for (int i = 0; i < MAXSTATS - 1; ++i)
            SpawnStatic(i % MAPSIZE, i / MAPSIZE, ROW_DECOR);
        PlaceItemType(ITEM_AMMO4, 20, 20); // the 400th slot
        ASSERT_EQ(Used(), MAXSTATS);

        // Picking an item up frees its slot without shortening the list, so Used() stays at
        // MAXSTATS throughout.
        statobjlist[hole].sprite = -1; // picked up
        PlaceItemType(ITEM_KEY1, 30, 31);
        EXPECT_EQ(statobjlist[hole].itemkind, ITEM_KEY1) << hole;
        EXPECT_EQ(statobjlist[hole].cellx, 30) << hole;
        EXPECT_EQ(Used(), MAXSTATS) << hole;

        PlaceItemType(ITEM_AMMO4, 40, 41); // full again: vanishes
        for (const statstruct& slot : statobjlist)
            EXPECT_FALSE(slot.cellx == 40 && slot.celly == 41) << hole;
    }
}

// The kind is looked up in the table, and ITEM_KEY3 is in no row of it. That ends the program,
// unlike a full list, where the drop is silently skipped.
TEST_F(Statics, DroppingAKindWithoutARowEndsTheProgram) {
    EXPECT_EXIT((ShowQuitMessage(), PlaceItemType(ITEM_KEY3, 1, 1)), testing::ExitedWithCode(1),
                "PlaceItemType: couldn't find type!");
}

} // namespace

TEST(StatInfo, EachRowHasTheKindSpriteAndFlagsTheMapExpects) {
    struct KindRows {
        jx_stat_t kind;
        std::vector<int> rows;
    };
    // These rows are the same in both editions except for the dropped ammunition; the rest are
    // added below for the edition being built.
    std::vector<KindRows> kinds = {
        {ITEM_SCRAPS,       {34, 38}   },
        {ITEM_HEAL4,        {6}        },
        {ITEM_HEAL25,       {25}       },
        {ITEM_KEY1,         {20}       },
        {ITEM_KEY2,         {21}       },
        {ITEM_HEAL10,       {24}       },
        {ITEM_AMMO8,        {26}       },
        {ITEM_AUTOGUN,      {27}       },
        {ITEM_RAPIDGUN,     {28}       },
        {ITEM_TREASURE100,  {29}       },
        {ITEM_TREASURE500,  {30}       },
        {ITEM_TREASURE1000, {31}       },
        {ITEM_TREASURE5000, {32}       },
        {ITEM_LIFEUP,       {33}       },
        {ITEM_AMMO4,        {ROW_AMMO4}},
    };
    if constexpr (isFirstEdition)
        kinds.insert(kinds.end(), {
                                      {ITEM_DECOR,   {0, 4, 9, 14, 15, 19, 23, 41, 42, 43, 44, 47}                                               },
                                      {ITEM_BLOCKER, {1,  2,  3,  5,  7,  8,  10, 11, 12, 13, 16,
                                                      17, 18, 22, 35, 36, 37, 39, 40, 45, 46}}
        });
    else
        kinds.insert(kinds.end(),
                     {
                         {ITEM_DECOR,    {0, 4, 9, 14, 19, 23, 40, 41, 42, 43, 47}                                             },
                         {ITEM_BLOCKER,  {1,  2,  3,  5,  7,  8,  10, 11, 12, 13, 15, 16,
                                         17, 18, 22, 35, 36, 37, 39, 44, 45, 46, 48, 50}},
                         {ITEM_AMMO25,   {49}                                                                                  },
                         {ITEM_DRUNVALD, {51}                                                                                  }
        });
    std::span<const statinfostruct> info = StatInfo();
    // The rows run from 0 to ROW_AMMO4 with the end mark after them: 48 + 2 = 50 in the first
    // edition, 52 + 2 = 54 in the second.
    ASSERT_EQ(static_cast<int>(info.size()), ROW_AMMO4 + 2);
    // Records which rows the lists above cover, so that a row added to the table but not to the
    // lists is reported at the end.
    std::vector<bool> seen(info.size());
    for (const KindRows& k : kinds)
        for (int row : k.rows) {
            EXPECT_EQ(info[row].kind, k.kind) << row;
            EXPECT_EQ(info[row].sprite, row == ROW_AMMO4 ? 28 : row + 2) << row;
            bool extra = row == 3 || row == 4 || row == 14 || row == 33;
            EXPECT_EQ(info[row].extraflags, extra ? OF_EXTRA100 : 0u) << row;
            seen[row] = true;
        }
    const statinfostruct& end = info.back();
    EXPECT_EQ(end.sprite, -1);
    EXPECT_EQ(end.kind, ITEM_DECOR);
    EXPECT_EQ(end.extraflags, 0u);
    // The end mark is in none of the lists and has just been checked on its own.
    seen.back() = true;
    for (size_t row = 0; row < seen.size(); ++row)
        EXPECT_TRUE(seen[row]) << "row " << row << " has no kind";
}
