/*
 * Builds the edition's table of static kinds at compile time and keeps the floor's statics in a
 * fixed list. InitStaticList empties the list, SpawnStatic appends an object by its table row, and
 * PlaceItemType finds a row by item kind and takes a free slot before it appends. They share
 * laststatobj, the end of the used part, which must be reset before a new floor's statics are
 * placed.
 */
#include "world/level/statics.h"

#include <span>

#include "base/quit.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

std::array<statstruct, MAXSTATS> statobjlist;
statstruct* laststatobj = statobjlist.data();

namespace {

// Row r is placed by plane-1 code r + 23 and shows sprite r + 2. The editions share the first 48
// rows but for three kinds; the second adds four of its own. Both end with the dropped
// ammunition, which shows the picture of the full clip, and the end mark.

// The kinds of the three rows that differ: first edition, then second.
constexpr jx_stat_t DECOR_OR_BLOCKER = ByEdition(ITEM_DECOR, ITEM_BLOCKER);
constexpr jx_stat_t BLOCKER_OR_DECOR = ByEdition(ITEM_BLOCKER, ITEM_DECOR);

// Rows 0..47.
constexpr statinfostruct sharedStatInfo[] = {
  // sprite kind  extra flags   row
    {2,  ITEM_DECOR,        0          }, // 0
    {3,  ITEM_BLOCKER,      0          }, // 1
    {4,  ITEM_BLOCKER,      0          }, // 2
    {5,  ITEM_BLOCKER,      OF_EXTRA100}, // 3
    {6,  ITEM_DECOR,        OF_EXTRA100}, // 4
    {7,  ITEM_BLOCKER,      0          }, // 5
    {8,  ITEM_HEAL4,        0          }, // 6
    {9,  ITEM_BLOCKER,      0          }, // 7
    {10, ITEM_BLOCKER,      0          }, // 8
    {11, ITEM_DECOR,        0          }, // 9
    {12, ITEM_BLOCKER,      0          }, // 10
    {13, ITEM_BLOCKER,      0          }, // 11
    {14, ITEM_BLOCKER,      0          }, // 12
    {15, ITEM_BLOCKER,      0          }, // 13
    {16, ITEM_DECOR,        OF_EXTRA100}, // 14
    {17, DECOR_OR_BLOCKER,  0          }, // 15
    {18, ITEM_BLOCKER,      0          }, // 16
    {19, ITEM_BLOCKER,      0          }, // 17
    {20, ITEM_BLOCKER,      0          }, // 18
    {21, ITEM_DECOR,        0          }, // 19
    {22, ITEM_KEY1,         0          }, // 20
    {23, ITEM_KEY2,         0          }, // 21
    {24, ITEM_BLOCKER,      0          }, // 22
    {25, ITEM_DECOR,        0          }, // 23
    {26, ITEM_HEAL10,       0          }, // 24
    {27, ITEM_HEAL25,       0          }, // 25
    {28, ITEM_AMMO8,        0          }, // 26
    {29, ITEM_AUTOGUN,      0          }, // 27
    {30, ITEM_RAPIDGUN,     0          }, // 28
    {31, ITEM_TREASURE100,  0          }, // 29
    {32, ITEM_TREASURE500,  0          }, // 30
    {33, ITEM_TREASURE1000, 0          }, // 31
    {34, ITEM_TREASURE5000, 0          }, // 32
    {35, ITEM_LIFEUP,       OF_EXTRA100}, // 33
    {36, ITEM_SCRAPS,       0          }, // 34
    {37, ITEM_BLOCKER,      0          }, // 35
    {38, ITEM_BLOCKER,      0          }, // 36
    {39, ITEM_BLOCKER,      0          }, // 37
    {40, ITEM_SCRAPS,       0          }, // 38
    {41, ITEM_BLOCKER,      0          }, // 39
    {42, BLOCKER_OR_DECOR,  0          }, // 40
    {43, ITEM_DECOR,        0          }, // 41
    {44, ITEM_DECOR,        0          }, // 42
    {45, ITEM_DECOR,        0          }, // 43
    {46, DECOR_OR_BLOCKER,  0          }, // 44
    {47, ITEM_BLOCKER,      0          }, // 45
    {48, ITEM_BLOCKER,      0          }, // 46
    {49, ITEM_DECOR,        0          }, // 47
};

// Rows 48..51 of the second edition.
constexpr statinfostruct secondEditionStatInfo[] = {
    {50, ITEM_BLOCKER,  0}, // 48
    {51, ITEM_AMMO25,   0}, // 49
    {52, ITEM_BLOCKER,  0}, // 50
    {53, ITEM_DRUNVALD, 0}, // 51
};

// The last two rows of both.
constexpr statinfostruct lastStatInfo[] = {
    {28, ITEM_AMMO4, 0}, // the item a killed enemy drops
    {-1, ITEM_DECOR, 0}, // end mark
};

// The sum is 48 + 2 = 50 rows in the first edition and 48 + 4 + 2 = 54 in the second. A missing
// row would otherwise leave a zeroed entry after the end mark.
static_assert(std::size(sharedStatInfo) + (isSecondEdition ? std::size(secondEditionStatInfo) : 0) +
                  std::size(lastStatInfo) ==
              NUMSTATINFO);

// The lambda append shares next by reference, so each block goes on where the last one stopped.
// The dropped ammunition is therefore row 48 in the first edition and row 52 in the second.
constexpr std::array<statinfostruct, NUMSTATINFO> statinfo = [] {
    std::array<statinfostruct, NUMSTATINFO> table{};
    auto next = table.begin();
    auto append = [&](std::span<const statinfostruct> rows) {
        for (const statinfostruct& row : rows)
            *next++ = row;
    };
    append(sharedStatInfo);
    if constexpr (isSecondEdition)
        append(secondEditionStatInfo);
    append(lastStatInfo);
    return table;
}();

// The slot keeps a pointer into spotvis, not a copy, so it sees each later change of that cell.
void SetPlace(statstruct& slot, int tilex, int tiley) {
    slot.cellx = static_cast<uint8_t>(tilex);
    slot.celly = static_cast<uint8_t>(tiley);
    slot.spotptr = &spotvis[tilex][tiley];
}

// The range test relies on the four treasure kinds standing together in jx_stat_t. The extra life
// counts too, because taking one also raises treasuregot.
bool IsTreasure(int kind) {
    return (kind >= ITEM_TREASURE100 && kind <= ITEM_TREASURE5000) || kind == ITEM_LIFEUP;
}

} // namespace

std::span<const statinfostruct> StatInfo() {
    return statinfo;
}

// The old slots keep their contents; they merely fall outside the used part.
void InitStaticList() {
    laststatobj = statobjlist.data();
}

// Here type is a table row, not a map code: row 26, which is code 49, places ITEM_AMMO8.
void SpawnStatic(int tilex, int tiley, int type) {
    const statinfostruct& info = StatInfo()[type];
    statstruct& slot = *laststatobj;
    slot.sprite = info.sprite;
    SetPlace(slot, tilex, tiley);

    switch (info.kind) {
    case ITEM_BLOCKER:
        // Of the kinds placed here, blockers alone write to actorat; decorations and pick-ups
        // leave the tile's cell as it was.
        actorat[tilex][tiley] = actorcell::Code(AT_BLOCKER);
        slot.flagset = 0;
        break;
    case ITEM_DECOR:
        slot.flagset = 0;
        break;
    // A saved game stores treasuremax with the rest of the record, so counting again during a load
    // would raise it twice. The field itemkind is set in this branch alone and has a meaning only
    // together with OF_PICKUP.
    default:
        // Every other kind is a pick-up, the dropped ammunition too when a map places it.
        if (IsTreasure(info.kind) && !loadedgame)
            ++gamestate.treasuremax;
        slot.flagset = OF_PICKUP;
        slot.itemkind = static_cast<uint8_t>(info.kind);
        break;
    }
    // This has to follow the switch, where each case assigns flagset afresh and would wipe out the
    // extra bits.
    slot.flagset |= info.extraflags;

    // The test comes after the step, so filling the last slot already quits: a map can place 399
    // statics, and the 400th slot is left for a drop.
    ++laststatobj;
    if (laststatobj == statobjlist.data() + MAXSTATS)
        Quit("Too many static objects!\n");
}

void PlaceItemType(int itemtype, int tilex, int tiley) {
    const statinfostruct* info = nullptr;
    for (const statinfostruct& row : StatInfo()) {
        if (row.sprite == -1)
            break;
        // The first matching row wins: ITEM_SCRAPS has rows 34 and 38, so a drop shows sprite 36.
        // A kind without a row, such as ITEM_KEY3, ends in Quit.
        if (row.kind == itemtype) {
            info = &row;
            break;
        }
    }
    if (!info)
        Quit("PlaceItemType: couldn't find type!");

    // Slots of taken items, marked by sprite -1, are used again first, so the list grows only when
    // it has no gap.
    statstruct* slot = statobjlist.data();
    while (slot != laststatobj && slot->sprite != -1)
        ++slot;
    if (slot == laststatobj) {
        if (laststatobj == statobjlist.data() + MAXSTATS)
            return; // every slot is taken: the drop vanishes
        ++laststatobj;
    }

    slot->sprite = info->sprite;
    SetPlace(*slot, tilex, tiley);
    // Unlike SpawnStatic, this leaves treasuremax alone, so a dropped item does not raise the
    // floor's total.
    slot->flagset = OF_PICKUP | info->extraflags;
    slot->itemkind = static_cast<uint8_t>(itemtype);
}
