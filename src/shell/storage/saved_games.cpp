#include "shell/storage/saved_games.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/build_settings.h"
#include "base/bytes.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/maps.h"
#include "engine/data/pages.h"
#include "engine/input/ack.h"
#include "engine/input/input.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"
#include "shell/menus/message_boxes.h"
#include "shell/screens/level_ratios.h"
#include "world/actors/actor.h"
#include "world/actors/behaviours.h"
#include "world/actors/bosses.h"
#include "world/actors/damage.h"
#include "world/actors/finales.h"
#include "world/actors/movement.h"
#include "world/actors/sight.h"
#include "world/actors/spawning.h"
#include "world/actors/state_sequence.h"
#include "world/actors/state_tables.h"
#include "world/level/doors.h"
#include "world/level/floor_music.h"
#include "world/level/grids.h"
#include "world/level/level_setup.h"
#include "world/level/push_wall.h"
#include "world/level/statics.h"
#include "world/play_state.h"
#include "world/player/game_state.h"
#include "world/player/player_movement.h"

namespace {

constexpr int ACTOR_RECORD_BYTES = 73;
constexpr int32_t END_OF_ACTORS = -1;
constexpr uint16_t ACTOR_REFERENCE = 0x8000;

constexpr int PIC_FIRSTDISK = PIC_DISK1;

// The plane-1 code of a push-wall marker, and the plane-0 codes of areas.
constexpr uint16_t PUSHWALL_MARKER = 98;
constexpr uint16_t FIRST_AREA_CODE = MAP0_AREA;
constexpr uint16_t LAST_AREA_CODE = MAP0_AREA + 59;

constexpr int FIRST_EDITION_EPISODES = 6;
constexpr int FLOORS_PER_EPISODE = ByEdition(MAPSPEREPISODE, 21);

constexpr int16_t WORST_SKILL = 3;
constexpr int32_t LAST_WEAPON = WPN_RAPIDGUN;
constexpr int32_t LAST_ITEM = ITEM_DRUNVALD;
constexpr int32_t LAST_LOCK = LOCK_ELEVATOR;
constexpr int32_t LAST_MOTION = DM_SHUTTING;
constexpr int32_t LAST_ANGLE = 359;

// The tally's ratios reach at most 100 times the largest count of the game state.
constexpr int32_t MOST_RATIO = INT16_MAX * 100;

// The bits that play sets in an actor's flag word.
constexpr uint32_t ACTOR_FLAGS = 0xFF;
// The longest an enemy waits between noticing the player and fighting: a guard's.
constexpr int16_t MOST_REACTION_TICS = 255 / 4 + 1;

constexpr const char* CORRUPTED = "Your Save Game file is,\nshall we say, \"corrupted\".\n"
                                  "But I'll let you go on and\nplay anyway....";
constexpr const char* REFUSED = "This saved game cannot be\nloaded: the file is damaged\n"
                                "or from another game.";

// The penalties of a game whose checksum does not match.
constexpr int16_t PENALTY_LIVES = 1;
constexpr int16_t PENALTY_AMMO = 8;

int diskFrame = 0;

// An actor's record as stored. The list links carry no meaning in a file.
template <class IO> void ActorFields(IO& io, objstruct& ob, int32_t& state) {
    io(ob.awake), io(ob.ticsleft), io(ob.kind), io(state), io(ob.flagset), io(ob.stepleft);
    io(ob.heading), io(ob.posx), io(ob.posy), io(ob.cellx), io(ob.celly), io(ob.area);
    io(ob.projx), io(ob.projheight), io(ob.depth), io(ob.lateral), io(ob.angledeg);
    io(ob.lifepoints), io(ob.pace), io(ob.aux1), io(ob.aux2), io(ob.outofsight);
}
constexpr int ACTOR_LINK_BYTES = 8;

template <class IO> void StaticFields(IO& io, statstruct& s, int32_t& spot) {
    io(s.cellx), io(s.celly), io(s.sprite), io(spot), io(s.flagset), io(s.itemkind);
}

template <class IO> void DoorFields(IO& io, doorobjstruct& d) {
    io(d.cellx), io(d.celly), io(d.isvertical), io(d.lockkind), io(d.motion), io(d.opentics);
}

// Writes a file's bytes and carries the checksum over the blocks that it guards.
class SaveWriter {
public:
    template <class Write> void Guarded(Write write) {
        size_t start = out.Size();
        write(out);
        checksum = DoChecksum(std::span(out.Bytes()).subspan(start), checksum);
    }
    template <class Write> void Unguarded(Write write) { write(out); }

    ByteWriter out;
    int32_t checksum = 0;
};

// Reads a file's bytes and carries the checksum in the same way.
class LoadReader {
public:
    explicit LoadReader(std::span<const uint8_t> bytes) : in(bytes), all(bytes) {}
    template <class Read> void Guarded(Read read) {
        size_t start = in.Position();
        read(in);
        if (!in.Failed())
            checksum = DoChecksum(all.subspan(start, in.Position() - start), checksum);
    }
    template <class Read> void Unguarded(Read read) { read(in); }

    ByteReader in;
    std::span<const uint8_t> all;
    int32_t checksum = 0;
};

// A saved game as read, whole and checked, before it is put in place.
struct SavedActor {
    objstruct record{};
    const statestruct* state = nullptr;
};

struct SavedStatic {
    statstruct record{};
    int32_t spot = 0;
};

struct SavedGame {
    gamestatestruct game{};
    std::array<levelratiostruct, LEVELRATIOCOUNT> ratios{};
    std::array<uint8_t, MAPAREA> tiles{};
    std::array<uint16_t, MAPAREA> actorcodes{};
    std::array<uint8_t, NUMAREAS * NUMAREAS> connections{};
    std::array<uint8_t, NUMAREAS> reached{};
    std::vector<SavedActor> actors; // the player first
    uint16_t staticcount = 0;
    std::array<SavedStatic, MAXSTATS> statics{};
    std::array<uint16_t, MAXDOORS> doorpositions{};
    std::array<doorobjstruct, MAXDOORS> doors{};
    uint16_t pwallstate = 0;
    uint8_t pwalltile = 0;
    uint16_t pwallx = 0;
    uint16_t pwally = 0;
    uint8_t pwalldir = 0;
    uint16_t pwallpos = 0;
    int32_t storedChecksum = 0;
    int32_t musicoffset = 0;
    int32_t computedChecksum = 0;
};

// ---- Saving ----

// Where each live actor stands in the list: the number that the loaded game gives its record.
std::unordered_map<const objstruct*, uint16_t> ListPlaces() {
    std::unordered_map<const objstruct*, uint16_t> places;
    uint16_t place = 0;
    for (const objstruct* ob = player; ob; ob = ob->nextobj)
        places[ob] = place++;
    return places;
}

uint16_t ActorCode(actorcell cell, const std::unordered_map<const objstruct*, uint16_t>& places) {
    if (!cell.HasActor())
        return cell.Code();
    auto found = places.find(cell.Actor());
    return found == places.end() ? AT_EMPTY
                                 : static_cast<uint16_t>(ACTOR_REFERENCE | found->second);
}

void WriteActor(SaveWriter& save, objstruct ob, int32_t state) {
    save.Unguarded([&](ByteWriter& out) {
        ActorFields(out, ob, state);
        out.Zeros(ACTOR_LINK_BYTES);
    });
}

// The end of the actors: a mark over the bytes of the record written before it.
void WriteEndOfActors(SaveWriter& save) {
    std::vector<uint8_t> last(save.out.Bytes().end() - ACTOR_RECORD_BYTES, save.out.Bytes().end());
    save.out.I32(END_OF_ACTORS);
    save.out.Append(std::span(last).subspan(4));
}

int32_t EnemyStateReference(const statestruct* state) {
    return SavedStateNumber(state).value_or(0);
}

int32_t SpotReference(const statstruct& s) {
    if (s.spotptr)
        return static_cast<int32_t>(s.spotptr - spotvis.Data());
    return s.cellx * MAPSIZE + s.celly;
}

std::vector<uint8_t> SavedBytes(int x, int y) {
    SaveWriter save;
    DiskFlopAnim(x, y);
    save.Guarded([](ByteWriter& out) { Fields(out, gamestate); });
    DiskFlopAnim(x, y);
    save.Guarded([](ByteWriter& out) {
        for (auto& r : LevelRatios)
            Fields(out, r);
    });
    DiskFlopAnim(x, y);
    save.Guarded([](ByteWriter& out) { out.Append(std::span(tilemap.Data(), MAPAREA)); });

    DiskFlopAnim(x, y);
    auto places = ListPlaces();
    for (int cx = 0; cx < MAPSIZE; ++cx)
        for (int cy = 0; cy < MAPSIZE; ++cy)
            save.Guarded([&](ByteWriter& out) { out.U16(ActorCode(actorat[cx][cy], places)); });

    save.Unguarded([](ByteWriter& out) {
        for (const auto& row : areaconnect)
            out.Append(row);
        out.Append(areabyplayer);
    });

    DiskFlopAnim(x, y);
    WriteActor(save, *player, SavedPlayerStateNumber(player->curstate).value_or(0));
    DiskFlopAnim(x, y);
    for (objstruct* ob = player->nextobj; ob; ob = ob->nextobj)
        WriteActor(save, *ob, EnemyStateReference(ob->curstate));
    DiskFlopAnim(x, y);
    WriteEndOfActors(save);
    DiskFlopAnim(x, y);

    auto staticcount = static_cast<uint16_t>(laststatobj - statobjlist.data());
    save.Guarded([&](ByteWriter& out) { out.U16(staticcount); });
    DiskFlopAnim(x, y);
    for (statstruct s : statobjlist) {
        int32_t spot = SpotReference(s);
        save.Guarded([&](ByteWriter& out) { StaticFields(out, s, spot); });
    }

    DiskFlopAnim(x, y);
    save.Guarded([](ByteWriter& out) { out(doorposition); });
    DiskFlopAnim(x, y);
    save.Guarded([](ByteWriter& out) {
        for (auto& d : doorobjlist)
            DoorFields(out, d);
    });

    DiskFlopAnim(x, y);
    save.Guarded([](ByteWriter& out) { out.U16(pwallstate); });
    save.Unguarded([](ByteWriter& out) { out.U8(pwalltile); });
    save.Guarded([](ByteWriter& out) { out.U16(pwallx); });
    save.Guarded([](ByteWriter& out) { out.U16(pwally); });
    save.Unguarded([](ByteWriter& out) { out.U8(pwalldir); });
    save.Guarded([](ByteWriter& out) { out.U16(pwallpos); });

    save.out.I32(save.checksum);
    save.out.I32(lastgamemusicoffset);
    return save.out.Take();
}

// ---- Loading: reading and checking ----

bool FloorExists(const gamestatestruct& g) {
    int episodes = isFirstEdition ? FIRST_EDITION_EPISODES : 1;
    if (g.episodenum < 0 || g.episodenum >= episodes)
        return false;
    if (g.floornum < 0 || g.floornum >= FLOORS_PER_EPISODE)
        return false;
    int map = MapOfFloor(g);
    return map < MAPCOUNT && mapheaderseg[map].has_value();
}

bool InsideGrid(fixed x, fixed y) {
    constexpr fixed grid = MAPSIZE << TILESHIFT;
    return x >= 0 && x < grid && y >= 0 && y < grid;
}

// The tallies only count up, and the floor's time is what the tally and the victory screen turn
// into digit pictures; where a final boss died is where the replay puts the camera.
// A floor's secrets and treasures are counted one by one as they are found, so the counts keep
// room for every push wall and every static slot of the floor; the kills stop at their type's end
// by themselves. Only the four keys have bits.
bool GameStateFits(const gamestatestruct& g) {
    auto weapon = [](int32_t w) { return w >= WPN_KNIFE && w <= LAST_WEAPON; };
    bool tallies = g.secretsgot >= 0 && g.secretsgot <= INT16_MAX - MAPAREA && g.treasuregot >= 0 &&
                   g.treasuregot <= INT16_MAX - MAXSTATS && g.killsgot >= 0 && g.secretsmax >= 0 &&
                   g.treasuremax >= 0 && g.killsmax >= 0;
    return g.skill >= 0 && g.skill <= WORST_SKILL && FloorExists(g) && weapon(g.topweapon) &&
           weapon(g.curweapon) && weapon(g.pickedweapon) && PlayerFieldsPlayable(g) && tallies &&
           (g.keybits & ~0xF) == 0 && g.floortics >= 0 && InsideGrid(g.bosskillx, g.bosskilly);
}

// Ratios the tally could have recorded, so that the victory screen's sums cannot overflow and its
// time has digits to draw.
bool RatiosFit(const std::array<levelratiostruct, LEVELRATIOCOUNT>& ratios) {
    auto ratio = [](int32_t pct) { return pct >= 0 && pct <= MOST_RATIO; };
    return std::ranges::all_of(ratios, [&](const levelratiostruct& r) {
        return ratio(r.killpct) && ratio(r.secretpct) && ratio(r.treasurepct) && r.floorsecs >= 0 &&
               r.floorsecs <= MOST_FLOOR_SECONDS;
    });
}

// A wall, jamb or not, whose two faces the page file holds among its walls: the view draws each
// wall code from a pair of pages.
bool WallDrawn(uint8_t tile) {
    int wall = tile & ~TM_JAMBBIT;
    if (tile == TM_EMPTY || tile == TM_PUSHWALL || (tile & TM_DOORBIT))
        return true;
    return 2 * wall <= PMSpriteStart;
}

// A door code of the grids names a door of the table.
bool CodeFits(uint16_t code) {
    if (code & ~0xFF)
        return false;
    return !(code & TM_DOORBIT) || (code & ~TM_DOORBIT) < MAXDOORS;
}

// The kind that each run of the edition's states belongs to (a state may stand in two runs: a dead
// guard also lies as decoration), and whether its actors fly or drift through the grid without
// ever being entered into actorat.
struct StateRun {
    const statestruct* first;
    const statestruct* last;
    objkind_t kind;
    bool unmapped;
};

// clang-format off
const StateRun stateRuns[] = {
    // first              last                 kind            unmapped
    {&s_rocket,           &s_rocket,           KIND_ROCKET,    true},
    {&s_smoke1,           &s_smoke4,           KIND_INERT,     true},
    {&s_boom1,            &s_boom3,            KIND_ROCKET,    true},
    {&s_hrocket,          &s_hrocket,          KIND_HROCKET,   true},
    {&s_hsmoke1,          &s_hsmoke4,          KIND_INERT,     true},
    {&s_hboom1,           &s_hboom3,           KIND_HROCKET,   true},
    {&s_grdstand,         &s_grddie4,          KIND_GUARD,     false},
    {&s_grddie4,          &s_grddie4,          KIND_INERT,     false},
    {&s_vorrelchase1,     &s_tusketchase2,     KIND_GHOST,     false},
    {&s_dogpath1,         &s_dogdead,          KIND_DOG,       false},
    {&s_ofcstand,         &s_ofcdie5,          KIND_OFFICER,   false},
    {&s_mutstand,         &s_mutdie5,          KIND_MUTANT,    false},
    {&s_ssstand,          &s_ssdie4,           KIND_SS,        false},
    {&s_bossstand,        &s_bossshoot8,       KIND_BOSS,      false},
    {&s_brenwythstand,    &s_brenwythshoot8,   KIND_BRENWYTH,  false},
    {&s_morvixstand,      &s_morvixshoot2,     KIND_MORVIX,    false},
    {&s_needle1,          &s_needle4,          KIND_NEEDLE,    true},
    {&s_tazmerstand,      &s_tazmershoot2,     KIND_TAZMER,    false},
    {&s_fatstand,         &s_fatshoot6,        KIND_FAT,       false},
    {&s_fakestand,        &s_fakeshoot9,       KIND_FAKE,      false},
    {&s_fire1,            &s_fire2,            KIND_FIRE,      true},
    {&s_mechastand,       &s_mechashoot6,      KIND_MECHA,     false},
    {&s_varkulchase1,     &s_varkulshoot6,     KIND_VARKUL,    false},
    {&s_braskrun1,        &s_braskjump4,       KIND_BRASK,     false},
    {&s_korrigstand,      &s_korrigshoot8,     KIND_KORRIG,    false},
    {&s_uberstand,        &s_ubershoot7,       KIND_UBER,      false},
    {&s_dravostand,       &s_dravoshoot6,      KIND_DRAVO,     false},
    {&s_deathstand,       &s_deathshoot5,      KIND_DEATH,     false},
    {&s_angelstand,       &s_angeltired7,      KIND_ANGEL,     false},
    {&s_spark1,           &s_spark4,           KIND_SPARK,     true},
    {&s_spectrewait1,     &s_spectrewake,      KIND_SPECTRE,   false},
};
// clang-format on

// The run of an enemy's or a projectile's state, when the state is one of its kind's. A run of the
// other edition is not in the sequence and matches nothing.
const StateRun* RunOf(const statestruct* state, objkind_t kind) {
    std::span<const statestruct* const> sequence = StateSequence();
    auto place = [&](const statestruct* s) { return std::ranges::find(sequence, s); };
    auto at = place(state);
    auto run = std::ranges::find_if(stateRuns, [&](const StateRun& r) {
        auto first = place(r.first);
        auto last = place(r.last);
        return first != sequence.end() && last != sequence.end() && at >= first && at <= last &&
               kind == r.kind;
    });
    return run == std::end(stateRuns) ? nullptr : run;
}

// A state without a duration keeps no time; one with a duration counts down what is left of it,
// 0 only for an actor that a demo spawned at the end of its first state.
bool TimeFits(const objstruct& ob, const statestruct* state) {
    return state->duration == 0 ? ob.ticsleft == 0 : ob.ticsleft >= 0;
}

// An actor that stands or patrols is still looking out for the player: once it has noticed him
// it fights and never looks out again.
bool LooksOut(const statestruct* state) {
    return state->frameproc == T_Stand || state->frameproc == T_Path;
}

// Only the runner and the angel count in aux1: the runner its tiles to go, the angel its sparks.
bool CountFits(const objstruct& ob) {
    switch (ob.kind) {
    case KIND_BRASK:
        return ob.aux1 >= 0 && ob.aux1 <= RUNNER_TILES;
    case KIND_ANGEL:
        return ob.aux1 >= 0 && ob.aux1 <= ANGEL_SPARKS;
    default:
        return ob.aux1 == 0;
    }
}

int16_t MostHitPoints() {
    int16_t most = 0;
    for (const auto& skill : starthitpoints)
        most = std::max(most, std::ranges::max(skill));
    return most;
}

// A walker is at most a tile short of the cell it walks into, or waits at a door; its cell is
// always within one tile of where it stands (the runner starts on the player's cell, one north of
// its own).
bool PlaceFits(const objstruct& ob) {
    auto near = [](fixed position, uint16_t cell) {
        return std::abs((position >> TILESHIFT) - static_cast<int>(cell)) <= 1;
    };
    bool step = ob.stepleft <= TILEGLOBAL && ob.stepleft >= -MAXDOORS;
    return InsideGrid(ob.posx, ob.posy) && ob.cellx < MAPSIZE && ob.celly < MAPSIZE &&
           near(ob.posx, ob.cellx) && near(ob.posy, ob.celly) && step;
}

// Like the projectiles the player is never entered into actorat. Only a spectre is still worth
// points for its first death.
bool FlagsFit(const objstruct& ob, const statestruct* state, bool unmapped) {
    bool hostile = ob.flagset & OF_HOSTILE;
    return (ob.flagset & ~ACTOR_FLAGS) == 0 && ((ob.flagset & OF_UNMAPPED) != 0) == unmapped &&
           (!(ob.flagset & OF_PICKUP) || ob.kind == KIND_SPECTRE) && !(hostile && LooksOut(state));
}

// The player stands on the cell of his position, except in the victory walk, which backs him
// north of it; he walks no tile steps.
bool PlayerFits(const objstruct& ob, bool walksOff) {
    if (ob.kind != KIND_PLAYER || !InsideGrid(ob.posx, ob.posy) || ob.celly >= MAPSIZE)
        return false;
    fixed north = (static_cast<fixed>(ob.celly) << TILESHIFT) - VICTORY_WALK;
    bool onCell = walksOff ? north <= ob.posy && (ob.posy >> TILESHIFT) <= ob.celly
                           : ob.celly == (ob.posy >> TILESHIFT);
    return ob.cellx == (ob.posx >> TILESHIFT) && onCell && ob.stepleft == 0;
}

// An actor that has not yet noticed the player takes its fighting speed when it does: for most
// kinds a multiple of its speed until then, which must not outrun the fastest actor.
bool PaceFits(const objstruct& ob) {
    fixed most = ob.flagset & OF_HOSTILE ? MOST_PACE : MOST_PACE / SightingPaceFactor(ob.kind);
    return ob.pace >= 0 && ob.pace <= most;
}

// The fields that play gives an actor, each by itself and against its state and kind.
bool ActorFits(const objstruct& ob, const statestruct* state, bool isPlayer, bool inending) {
    const StateRun* run = isPlayer ? nullptr : RunOf(state, ob.kind);
    if (isPlayer ? !PlayerFits(ob, inending && state != &s_deathcam) : !run)
        return false;
    return FlagsFit(ob, state, isPlayer || run->unmapped) && TimeFits(ob, state) &&
           ob.heading >= HD_EAST && ob.heading <= HD_NONE && (isPlayer || PlaceFits(ob)) &&
           ob.angledeg >= 0 && ob.angledeg <= LAST_ANGLE && ob.lifepoints >= -MOST_SHOT_DAMAGE &&
           ob.lifepoints <= MostHitPoints() && PaceFits(ob) && CountFits(ob) && ob.aux2 >= 0 &&
           ob.aux2 <= MOST_REACTION_TICS && (ob.outofsight == 0 || ob.outofsight == 1);
}

std::optional<SavedActor> ReadActor(ByteReader& in, bool isPlayer, bool inending, bool& ended) {
    SavedActor actor;
    int32_t reference = 0;
    ActorFields(in, actor.record, reference);
    in.Skip(ACTOR_LINK_BYTES);
    ended = !isPlayer && actor.record.awake == END_OF_ACTORS;
    if (in.Failed())
        return std::nullopt;
    if (ended)
        return actor;
    actor.state =
        isPlayer ? PlayerStateFromSavedNumber(reference) : StateFromSavedNumber(reference);
    if (!actor.state || !ActorFits(actor.record, actor.state, isPlayer, inending))
        return std::nullopt;
    return actor;
}

bool ReadActors(ByteReader& in, SavedGame& saved) {
    bool ended = false;
    const bool inending = saved.game.inending;
    auto first = ReadActor(in, true, inending, ended);
    if (!first)
        return false;
    saved.actors.push_back(*first);
    while (saved.actors.size() <= MAXACTORS) {
        auto next = ReadActor(in, false, inending, ended);
        if (!next)
            return false;
        if (ended)
            return true;
        saved.actors.push_back(*next);
    }
    return false; // more actors than the pool holds
}

// What a row of the static table places: a pick-up takes its kind, and every static the row's
// own flag.
bool PlacedBy(const statinfostruct& row, const statstruct& r) {
    bool pickup = row.kind != ITEM_BLOCKER && row.kind != ITEM_DECOR;
    uint32_t flags = (pickup ? uint32_t{OF_PICKUP} : 0) | row.extraflags;
    return row.sprite == r.sprite && r.flagset == flags && (!pickup || r.itemkind == row.kind);
}

// A used slot is seen from its own cell, and holds what a map or a drop places there, or nothing
// once it has been taken.
bool StaticFits(const SavedStatic& s, int index, int used) {
    if (index >= used)
        return true;
    const statstruct& r = s.record;
    std::span<const statinfostruct> rows = StatInfo().first(NUMSTATINFO - 1);
    bool placed = r.sprite == -1 || std::ranges::any_of(rows, [&](const statinfostruct& row) {
                      return PlacedBy(row, r);
                  });
    return r.cellx < MAPSIZE && r.celly < MAPSIZE && s.spot == r.cellx * MAPSIZE + r.celly &&
           placed && r.itemkind <= LAST_ITEM;
}

bool DoorFits(const doorobjstruct& d) {
    return d.cellx < MAPSIZE && d.celly < MAPSIZE && (d.isvertical == 0 || d.isvertical == 1) &&
           d.lockkind <= LAST_LOCK && d.motion >= DM_OPEN && d.motion <= LAST_MOTION;
}

uint16_t CodeAt(const SavedGame& s, int x, int y) {
    return s.actorcodes[x * MAPSIZE + y];
}

// A door of the grid: its record lies at its cell. It stands fully open with its doorway free of
// its code; shut, opening or shutting, its code holds the doorway.
bool DoorAgrees(const SavedGame& s, int door, int x, int y) {
    const doorobjstruct& d = s.doors[door];
    if (d.cellx != x || d.celly != y)
        return false;
    uint16_t position = s.doorpositions[door];
    uint16_t code = CodeAt(s, x, y);
    // A body that fell in the doorway as the door shut lies there in place of the door's code.
    bool blocks = code == (AT_DOORBIT | door) || (code & ACTOR_REFERENCE);
    switch (d.motion) {
    case DM_OPEN:
        return position == DOOROPEN && (code == AT_EMPTY || (code & ACTOR_REFERENCE));
    case DM_SHUT:
        return position == 0 && blocks;
    case DM_OPENING:
        return position < DOOROPEN && blocks;
    default:
        return blocks;
    }
}

bool DoorsAgree(const SavedGame& s) {
    for (int x = 0; x < MAPSIZE; ++x) {
        for (int y = 0; y < MAPSIZE; ++y) {
            uint8_t tile = s.tiles[x * MAPSIZE + y];
            if ((tile & TM_DOORBIT) && !DoorAgrees(s, tile & ~TM_DOORBIT, x, y))
                return false;
        }
    }
    return true;
}

// A walker that waits for a door stands on its own cell, facing the door straight ahead of it.
bool WaitAgrees(const SavedGame& s, const objstruct& ob) {
    if (ob.stepleft >= 0)
        return true;
    int door = -(ob.stepleft + 1);
    const doorobjstruct& d = s.doors[door];
    tilestep step = headingstep[ob.heading];
    bool straight = (step.dx == 0) != (step.dy == 0);
    return straight && d.cellx == ob.cellx + step.dx && d.celly == ob.celly + step.dy &&
           s.tiles[d.cellx * MAPSIZE + d.celly] == (TM_DOORBIT | door);
}

// The player and every actor that blocks the way stand where walkers go: on open floor or in a
// doorway. Corpses and what flies or drifts may lie anywhere a body can.
bool GroundAgrees(const SavedGame& s, const objstruct& ob, bool isPlayer) {
    if (!isPlayer && (ob.flagset & (OF_UNMAPPED | OF_PASSABLE)))
        return true;
    uint8_t tile = s.tiles[ob.cellx * MAPSIZE + ob.celly];
    return tile == TM_EMPTY || (tile & TM_DOORBIT);
}

// The episode's end runs as the replay of a final boss's death, the camera standing in for the
// player, or as the victory walk from the exit, which needs its room north of the player inside
// the grid; the first edition's walk has the runner along, whose run ends the episode.
bool EndingAgrees(const SavedGame& s) {
    if (!s.game.inending)
        return true;
    const SavedActor& player = s.actors[0];
    if (player.state == &s_deathcam)
        return true;
    bool room = (static_cast<fixed>(player.record.celly) << TILESHIFT) >= VICTORY_WALK;
    bool runner = std::ranges::any_of(
        s.actors, [](const SavedActor& a) { return a.record.kind == KIND_BRASK; });
    return room && (runner || !isFirstEdition);
}

bool ActorsAgree(const SavedGame& s) {
    for (size_t i = 0; i < s.actors.size(); ++i) {
        const objstruct& ob = s.actors[i].record;
        if (!WaitAgrees(s, ob) || !GroundAgrees(s, ob, i == 0))
            return false;
    }
    return true;
}

// A moving wall has not yet finished its second tile, and both the tile it leaves and the one it
// enters lie inside the grid: the end of the move writes the wall into the second.
bool PushWallFits(const SavedGame& s) {
    if (s.pwalldir >= std::size(dirs) || s.pwallpos >= PWALLSTEPS || !CodeFits(s.pwalltile))
        return false;
    // The grid marks the two cells of a wall in motion and no others: the view draws every marked
    // cell with the moving wall's faces.
    auto marked = std::ranges::count(s.tiles, TM_PUSHWALL);
    if (s.pwallstate == 0)
        return marked == 0;
    if (marked != 2)
        return false;
    // The moving wall is one of the grid's walls, and lands as one.
    if (s.pwalltile == 0 || s.pwalltile == TM_PUSHWALL || (s.pwalltile & TM_DOORBIT) ||
        !WallDrawn(s.pwalltile))
        return false;
    const dirstepstruct step = dirs[s.pwalldir];
    const int nextx = s.pwallx + step.dx, nexty = s.pwally + step.dy;
    if (s.pwallstate >= PWALLMOVETICS || !InsideMap(s.pwallx, s.pwally) || !InsideMap(nextx, nexty))
        return false;
    // It covers the tile it leaves and the one it enters, and holds the second against walkers.
    return s.tiles[s.pwallx * MAPSIZE + s.pwally] == TM_PUSHWALL &&
           s.tiles[nextx * MAPSIZE + nexty] == TM_PUSHWALL &&
           CodeAt(s, nextx, nexty) == s.pwalltile;
}

// A door's code stands in actorat only in its own doorway: a walker that meets it elsewhere would
// wait for a door that never clears the way.
bool ReferencesFit(const SavedGame& s) {
    for (size_t cell = 0; cell < MAPAREA; ++cell) {
        uint16_t code = s.actorcodes[cell];
        if (code & ACTOR_REFERENCE) {
            if ((code & ~ACTOR_REFERENCE) >= s.actors.size())
                return false;
        } else if (!CodeFits(code) || ((code & AT_DOORBIT) && s.tiles[cell] != code)) {
            return false;
        }
    }
    return std::ranges::all_of(s.tiles,
                               [](uint8_t tile) { return CodeFits(tile) && WallDrawn(tile); });
}

std::optional<SavedGame> ReadSavedGame(std::span<const uint8_t> bytes) {
    LoadReader load(bytes);
    auto saved = std::make_optional<SavedGame>();
    SavedGame& s = *saved;

    load.Guarded([&](ByteReader& in) { Fields(in, s.game); });
    load.Guarded([&](ByteReader& in) {
        for (auto& r : s.ratios)
            Fields(in, r);
    });
    load.Guarded([&](ByteReader& in) { in(s.tiles); });
    for (uint16_t& code : s.actorcodes)
        load.Guarded([&](ByteReader& in) { code = in.U16(); });
    load.Unguarded([&](ByteReader& in) {
        in(s.connections);
        in(s.reached);
    });
    if (load.in.Failed() || !GameStateFits(s.game) || !RatiosFit(s.ratios) ||
        !ReadActors(load.in, s))
        return std::nullopt;

    load.Guarded([&](ByteReader& in) { s.staticcount = in.U16(); });
    for (auto& st : s.statics)
        load.Guarded([&](ByteReader& in) { StaticFields(in, st.record, st.spot); });
    load.Guarded([&](ByteReader& in) { in(s.doorpositions); });
    load.Guarded([&](ByteReader& in) {
        for (auto& d : s.doors)
            DoorFields(in, d);
    });
    load.Guarded([&](ByteReader& in) { s.pwallstate = in.U16(); });
    load.Unguarded([&](ByteReader& in) { s.pwalltile = in.U8(); });
    load.Guarded([&](ByteReader& in) { s.pwallx = in.U16(); });
    load.Guarded([&](ByteReader& in) { s.pwally = in.U16(); });
    load.Unguarded([&](ByteReader& in) { s.pwalldir = in.U8(); });
    load.Guarded([&](ByteReader& in) { s.pwallpos = in.U16(); });
    s.storedChecksum = load.in.I32();
    s.musicoffset = load.in.I32();
    s.computedChecksum = load.checksum;
    if (load.in.Failed() || !load.in.AtEnd() || s.staticcount > MAXSTATS || !PushWallFits(s) ||
        !ReferencesFit(s))
        return std::nullopt;
    for (int i = 0; i < MAXSTATS; ++i)
        if (!StaticFits(s.statics[i], i, s.staticcount))
            return std::nullopt;
    for (const auto& d : s.doors)
        if (!DoorFits(d))
            return std::nullopt;
    if (!DoorsAgree(s) || !ActorsAgree(s) || !EndingAgrees(s))
        return std::nullopt;
    return saved;
}

std::vector<uint8_t> ReadRestOfFile(FILE* file) {
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 4096> chunk;
    size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    return bytes;
}

// ---- Loading: putting the game in place ----

void PutActorCodes(const SavedGame& s) {
    for (int x = 0; x < MAPSIZE; ++x) {
        for (int y = 0; y < MAPSIZE; ++y) {
            uint16_t code = s.actorcodes[x * MAPSIZE + y];
            actorat[x][y] = code & ACTOR_REFERENCE
                                ? actorcell::Actor(&objlist[code & ~ACTOR_REFERENCE])
                                : actorcell::Code(static_cast<uint8_t>(code));
        }
    }
}

// Copies the stored fields over a record, keeping its list links.
void PutActor(objstruct& ob, const SavedActor& saved) {
    objstruct* next = ob.nextobj;
    objstruct* prev = ob.prevobj;
    ob = saved.record;
    ob.curstate = saved.state;
    ob.nextobj = next;
    ob.prevobj = prev;
}

void PutActors(const SavedGame& s, int x, int y) {
    InitActorList();
    DiskFlopAnim(x, y);
    PutActor(*player, s.actors[0]);
    for (size_t i = 1; i < s.actors.size(); ++i) {
        DiskFlopAnim(x, y);
        PutActor(*GetNewActor(), s.actors[i]);
    }
    DiskFlopAnim(x, y); // the end record
}

void PutStatics(const SavedGame& s, int x, int y) {
    DiskFlopAnim(x, y); // the count
    DiskFlopAnim(x, y); // the records
    for (int i = 0; i < MAXSTATS; ++i) {
        statobjlist[i] = s.statics[i].record;
        statobjlist[i].spotptr = i < s.staticcount ? spotvis.Data() + s.statics[i].spot : nullptr;
    }
    laststatobj = statobjlist.data() + s.staticcount;
}

void PutPushWall(const SavedGame& s) {
    pwallstate = s.pwallstate;
    pwalltile = s.pwalltile;
    pwallx = s.pwallx;
    pwally = s.pwally;
    pwalldir = s.pwalldir;
    pwallpos = s.pwallpos;
}

bool IsAreaCode(uint16_t code) {
    return code >= FIRST_AREA_CODE && code <= LAST_AREA_CODE;
}

// A push wall that has moved away leaves its marker cell without an area; it takes the area of
// a neighbour (west over south over north over east). Cells beyond the grid offer none.
void RepairPushWallFloors() {
    for (int y = 0; y < MAPSIZE; ++y) {
        for (int x = 0; x < MAPSIZE; ++x) {
            if (MapWord(1, x, y) != PUSHWALL_MARKER || tilemap[x][y] != 0 ||
                IsAreaCode(MapWord(0, x, y)))
                continue;
            uint16_t code = MapWord(0, x, y);
            for (auto [dx, dy] : {
                     std::pair{1,  0 },
                     {0,  -1},
                     {0,  1 },
                     {-1, 0 }
            }) {
                if (InsideMap(x + dx, y + dy) && MapWord(0, x + dx, y + dy) >= FIRST_AREA_CODE)
                    code = MapWord(0, x + dx, y + dy);
            }
            SetMapWord(0, x, y, code);
            SetMapWord(1, x, y, 0);
        }
    }
}

// A move by nothing: the player's cell and area follow his position, and the exit tile is tested.
// Once the episode's end has begun, that would begin it again on the exit; and the victory walk
// measures its way north from the exit's cell, which it has left behind. The cell is then kept.
void RefreshThePlayersCell() {
    if (!gamestate.inending) {
        Thrust(0, 0);
        return;
    }
    player->area = AreaOfWord(MapWord(0, player->cellx, player->celly));
}

void ApplyChecksumPenalties() {
    Message(CORRUPTED);
    IN_ClearKeysDown();
    IN_Ack();
    gamestate.startscore = gamestate.curscore = 0;
    gamestate.livesleft = PENALTY_LIVES;
    gamestate.topweapon = gamestate.curweapon = gamestate.pickedweapon = WPN_SIDEARM;
    gamestate.ammocount = PENALTY_AMMO;
}

void PutSavedGame(const SavedGame& s, int x, int y) {
    DiskFlopAnim(x, y);
    gamestate = s.game;
    DiskFlopAnim(x, y);
    LevelRatios = s.ratios;
    DiskFlopAnim(x, y);
    SetupGameLevel();
    DiskFlopAnim(x, y);

    std::copy(s.tiles.begin(), s.tiles.end(), tilemap.Data());
    DiskFlopAnim(x, y);
    PutActorCodes(s);
    for (int a = 0; a < NUMAREAS; ++a)
        std::copy_n(s.connections.begin() + a * NUMAREAS, NUMAREAS, areaconnect[a].begin());
    areabyplayer = s.reached;

    PutActors(s, x, y);
    PutStatics(s, x, y);
    DiskFlopAnim(x, y);
    doorposition = s.doorpositions;
    DiskFlopAnim(x, y);
    doorobjlist = s.doors;
    DiskFlopAnim(x, y);
    PutPushWall(s);

    if (gamestate.secretsgot)
        RepairPushWallFloors();
    RefreshThePlayersCell();
    lastgamemusicoffset = s.musicoffset < 0 ? 0 : s.musicoffset;
    if (s.storedChecksum != s.computedChecksum)
        ApplyChecksumPenalties();
}

} // namespace

int32_t DoChecksum(std::span<const uint8_t> block, int32_t checksum) {
    auto sum = static_cast<uint32_t>(checksum);
    for (size_t i = 0; i + 1 < block.size(); ++i)
        sum += block[i] ^ block[i + 1];
    return static_cast<int32_t>(sum);
}

void DiskFlopAnim(int x, int y) {
    if (x == 0 && y == 0)
        return;
    VWB_DrawPic(x, y, PIC_FIRSTDISK + diskFrame);
    VH_UpdateScreen();
    diskFrame ^= 1;
}

bool SaveTheGame(FILE* file, int x, int y) {
    std::vector<uint8_t> bytes = SavedBytes(x, y);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool LoadTheGame(FILE* file, int x, int y) {
    std::vector<uint8_t> bytes = ReadRestOfFile(file);
    std::optional<SavedGame> saved = ReadSavedGame(bytes);
    if (!saved) {
        loadedgame = false;
        Message(REFUSED);
        IN_ClearKeysDown();
        IN_Ack();
        return false;
    }
    PutSavedGame(*saved, x, y);
    return true;
}
