/*
 * Moves actors over the tile grid and picks their headings. WalkTiles drives it: it asks a chooser
 * for a heading, moves through MoveObj, and chooses again at each tile centre. The choosers try
 * headings in order of preference through TryWalk, which claims the next tile, so cellx and celly
 * run ahead of the position while a walker is under way. The field stepleft ties the parts
 * together: positive, it is the distance left to the claimed centre; negative, it names a door to
 * wait for.
 */
#include "world/actors/movement.h"

#include "base/quit.h"
#include "base/random.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/play_state.h"
#include "world/player/game_state.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int32_t MINACTORDIST = 0x10000; // no closer to a player it can see, on both axes
constexpr int MAP1_ARROW = 90;            // plane-1 code of the arrow pointing east
constexpr int GHOST_TOUCH_DAMAGE_PER_TIC = 2;

// Open ground for a walker: nothing there, or an actor that does not block (a corpse).
bool Walkable(actorcell cell) {
    return cell.IsEmpty() || (cell.HasActor() && !(cell.Actor()->flagset & OF_TARGETABLE));
}

// Kinds that treat any door that is not fully open as a wall.
bool AvoidsDoors(objkind_t kind) {
    return kind == KIND_DOG || kind == KIND_FAKE || kind == KIND_GHOST || kind == KIND_SPECTRE;
}

bool IsGhostly(objkind_t kind) {
    return kind == KIND_GHOST || kind == KIND_SPECTRE;
}

// Moves only the cell, the area and the distance to go; the position follows over later frames
// through MoveObj.
void Claim(objstruct* actor, tilestep step) {
    actor->cellx = static_cast<uint16_t>(actor->cellx + step.dx);
    actor->celly = static_cast<uint16_t>(actor->celly + step.dy);
    actor->stepleft = TILEGLOBAL;
    actor->area = AreaOfWord(MapWord(0, actor->cellx, actor->celly));
}

bool TryStraight(objstruct* actor, tilestep step) {
    int x = actor->cellx + step.dx;
    int y = actor->celly + step.dy;
    actorcell cell = actorat.At(x, y);
    if (Walkable(cell)) {
        Claim(actor, step);
        return true;
    }
    // An actor in the cell is ruled out first, so that below this point the cell is known to hold
    // a code, and one with the door bit set.
    if (cell.HasActor() || AvoidsDoors(actor->kind) || !(cell.Code() & AT_DOORBIT))
        return false;
    int door = cell.Code() & ~AT_DOORBIT;
    OpenDoor(door);
    // The door number is stored negative and shifted by one, so that door 0 becomes -1 and cannot
    // be taken for a distance of 0. Door 4 becomes -5, and WaitForDoor turns it back.
    actor->stepleft = -(door + 1);
    // Demos were recorded with the walker stepping into the doorway at once (keeping its old
    // area); outside demos it waits on its own tile.
    if (demoplayback) {
        actor->cellx = static_cast<uint16_t>(x);
        actor->celly = static_cast<uint16_t>(y);
    }
    return true;
}

// Both tiles beside the diagonal must be open too, so a walker never cuts a corner. Doors are not
// opened on this path: a door cell simply blocks the step.
bool TryDiagonal(objstruct* actor, tilestep step) {
    int x = actor->cellx;
    int y = actor->celly;
    if (!Walkable(actorat.At(x + step.dx, y + step.dy)) || !Walkable(actorat.At(x + step.dx, y)) ||
        !Walkable(actorat.At(x, y + step.dy)))
        return false;
    Claim(actor, step);
    return true;
}

// A failed try leaves the tried heading in the actor, which is why each chooser ends by setting
// HD_NONE when nothing worked.
bool TryHeading(objstruct* actor, heading_t heading) {
    actor->heading = heading;
    return TryWalk(actor);
}

// Positive means that the player is to the east, and in DeltaY to the south.
int DeltaX(const objstruct* actor) {
    return static_cast<int>(player->cellx) - static_cast<int>(actor->cellx);
}
int DeltaY(const objstruct* actor) {
    return static_cast<int>(player->celly) - static_cast<int>(actor->celly);
}

// The last resort of the chase and the run: a sweep of three headings only, north to west or west
// to north. Recorded demos depend on its being no wider.
bool TrySweep(objstruct* actor, heading_t excluded) {
    constexpr std::array<heading_t, 3> northFirst = {HD_NORTH, HD_NORTHWEST, HD_WEST};
    constexpr std::array<heading_t, 3> westFirst = {HD_WEST, HD_NORTHWEST, HD_NORTH};
    // The number is drawn on every call, whatever the sweep then finds, so calling this more or
    // less often changes the random sequence.
    const auto& order = US_RndT() > 128 ? northFirst : westFirst;
    for (heading_t heading : order)
        if (heading != excluded && TryHeading(actor, heading))
            return true;
    return false;
}

} // namespace

int TileDistanceToPlayer(const objstruct* actor) {
    return std::max(std::abs(DeltaX(actor)), std::abs(DeltaY(actor)));
}

int AngleTo(const objstruct* from, const objstruct* to, bool singlePrecision) {
    constexpr double turn = 6.283185314;
    // These digits decide whole degrees, because the result is truncated. The factor is a shade
    // under 180 / pi, so a target due north gives 89 in double precision, while rounding the
    // radians to float gives 90. Tidying the constants would change recorded aim.
    constexpr double degreesPerRadian = 57.29577945088761;
    // Taken as from minus to, because y grows southward and the angle must grow counter-clockwise.
    double dy = static_cast<double>(from->posy - to->posy);
    double dx = static_cast<double>(to->posx - from->posx);
    if (singlePrecision) {
        float angle = static_cast<float>(std::atan2(dy, dx));
        if (angle < 0)
            angle = static_cast<float>(turn + angle);
        return static_cast<int>(angle * degreesPerRadian);
    }
    double angle = std::atan2(dy, dx);
    if (angle < 0)
        angle += turn;
    return static_cast<int>(angle * degreesPerRadian);
}

void MoveObj(objstruct* actor, int32_t move) {
    // The unsigned cast also catches a negative heading, which would otherwise index before the
    // start of the step table.
    if (static_cast<uint32_t>(actor->heading) > HD_NONE)
        Quit("MoveObj: bad dir!");
    if (actor->heading == HD_NONE)
        return;
    tilestep step = headingstep[actor->heading];
    fixed oldx = actor->posx;
    fixed oldy = actor->posy;
    // A diagonal step adds the full move on both axes, so crossing a tile takes the same time in
    // all eight directions.
    actor->posx += step.dx * move;
    actor->posy += step.dy * move;
    if (AreaConnected(actor->area) && std::abs(actor->posx - player->posx) <= MINACTORDIST &&
        std::abs(actor->posy - player->posy) <= MINACTORDIST && !actor->outofsight) {
        if (IsGhostly(actor->kind))
            TakeDamage(GHOST_TOUCH_DAMAGE_PER_TIC * static_cast<int>(tics), actor);
        // The move is undone and stepleft left alone, so position and distance still agree and the
        // actor can go on from here once the player moves off.
        actor->posx = oldx;
        actor->posy = oldy;
        return;
    }
    actor->stepleft -= move;
}

bool TryWalk(objstruct* actor) {
    // An inert actor claims its tile without a look at the grid, so nothing stops it.
    if (actor->kind == KIND_INERT) {
        if (static_cast<uint32_t>(actor->heading) < HD_NONE)
            Claim(actor, headingstep[actor->heading]);
        else
            Claim(actor, headingstep[HD_NONE]);
        return true;
    }
    if (static_cast<uint32_t>(actor->heading) > HD_NONE)
        Quit("Walk: Bad dir");
    if (actor->heading == HD_NONE)
        return false;
    tilestep step = headingstep[actor->heading];
    if (step.dx == 0 || step.dy == 0)
        return TryStraight(actor, step);
    return TryDiagonal(actor, step);
}

void SelectChaseDir(objstruct* actor) {
    heading_t old = actor->heading;
    heading_t reverse = opposite[old];
    int dx = DeltaX(actor);
    int dy = DeltaY(actor);
    heading_t d1 = dx > 0 ? HD_EAST : dx < 0 ? HD_WEST : HD_NONE;
    heading_t d2 = dy > 0 ? HD_SOUTH : dy < 0 ? HD_NORTH : HD_NONE;
    // The longer axis goes first. With the player 3 tiles east and 5 north, the order is north,
    // then east; when both are equal, east or west comes first.
    if (std::abs(dy) > std::abs(dx))
        std::swap(d1, d2);
    // Turning back is struck out here and tried only after the direct ways, the old heading and
    // the sweep have failed.
    if (d1 == reverse)
        d1 = HD_NONE;
    if (d2 == reverse)
        d2 = HD_NONE;
    for (heading_t heading : {d1, d2, old})
        if (heading != HD_NONE && TryHeading(actor, heading))
            return;
    if (TrySweep(actor, reverse))
        return;
    if (reverse != HD_NONE && TryHeading(actor, reverse))
        return;
    actor->heading = HD_NONE;
}

void SelectDodgeDir(objstruct* actor) {
    heading_t reverse = opposite[actor->heading];
    // At first contact the actor may turn straight round; clearing the flag limits this to one
    // choice.
    if (actor->flagset & OF_FIRSTCONTACT) {
        actor->flagset &= ~OF_FIRSTCONTACT;
        reverse = HD_NONE;
    }
    int dx = DeltaX(actor);
    int dy = DeltaY(actor);
    std::array<heading_t, 5> d{};
    d[1] = dx > 0 ? HD_EAST : HD_WEST;
    d[3] = dx > 0 ? HD_WEST : HD_EAST;
    d[2] = dy > 0 ? HD_SOUTH : HD_NORTH;
    d[4] = dy > 0 ? HD_NORTH : HD_SOUTH;
    // Unlike the chase, this puts the shorter axis first, and the draw below then swaps the two in
    // half the cases. With the player 5 east and 2 south, the order is south, east, north, west,
    // or after the swap east, south, west, north.
    if (std::abs(dx) > std::abs(dy)) {
        std::swap(d[1], d[2]);
        std::swap(d[3], d[4]);
    }
    if (US_RndT() < 128) {
        std::swap(d[1], d[2]);
        std::swap(d[3], d[4]);
    }
    // The diagonal is tried before the rest but filled in last, because it is looked up from the
    // pair as the swaps left it.
    d[0] = diagonal[d[1]][d[2]];
    for (heading_t heading : d)
        if (heading != HD_NONE && heading != reverse && TryHeading(actor, heading))
            return;
    if (reverse != HD_NONE && TryHeading(actor, reverse))
        return;
    actor->heading = HD_NONE;
}

void SelectRunDir(objstruct* actor) {
    int dx = DeltaX(actor);
    int dy = DeltaY(actor);
    heading_t d1 = dx >= 0 ? HD_WEST : HD_EAST;
    heading_t d2 = dy >= 0 ? HD_NORTH : HD_SOUTH;
    // The axis with the greater distance comes first. With the player 3 east and 5 north, the
    // actor tries south, then west. No reverse heading is ruled out here.
    if (std::abs(dy) > std::abs(dx))
        std::swap(d1, d2);
    if (TryHeading(actor, d1) || TryHeading(actor, d2) || TrySweep(actor, HD_NONE))
        return;
    actor->heading = HD_NONE;
}

void SelectPathDir(objstruct* actor) {
    int code = MapWord(1, actor->cellx, actor->celly);
    // Arrow codes follow the order of the headings, so 90 gives heading 0, east. On any other code
    // the old heading stays, and the walker goes straight on between arrows.
    if (code >= MAP1_ARROW && code < MAP1_ARROW + HD_NONE)
        actor->heading = static_cast<heading_t>(code - MAP1_ARROW);
    // Has to come before TryWalk, which may replace it with a negative door number; set
    // afterwards, it would wipe out the wait.
    actor->stepleft = TILEGLOBAL;
    if (!TryWalk(actor))
        actor->heading = HD_NONE;
}

bool WaitForDoor(objstruct* actor, DoorWait doors) {
    if (doors == DoorWait::None || actor->stepleft >= 0)
        return true;
    int door = -actor->stepleft - 1;
    // Asked again on each call while the actor waits, not just when it first met the door.
    OpenDoor(door);
    if (doorobjlist[door].motion != DM_OPEN)
        return false;
    actor->stepleft = TILEGLOBAL;
    if (doors == DoorWait::RetryAlways || !demoplayback)
        TryWalk(actor);
    return true;
}

void SnapToTileCentre(objstruct* actor) {
    // The cell is the claimed tile, so this places the actor at the end of its step: cell 5 gives
    // 0x58000.
    actor->posx = (static_cast<fixed>(actor->cellx) << TILESHIFT) + TILEHALF;
    actor->posy = (static_cast<fixed>(actor->celly) << TILESHIFT) + TILEHALF;
}

void WalkTiles(objstruct* actor, const TileWalk& walk) {
    if (actor->heading == HD_NONE) {
        walk.choose(actor);
        if (actor->heading == HD_NONE)
            return;
    }
    int32_t move = actor->pace * static_cast<int32_t>(tics);
    while (move) {
        if (walk.halts && walk.halts(actor, move))
            return;
        if (!WaitForDoor(actor, walk.doors))
            return;
        // A move that ends exactly on the centre counts as arriving. With 0x1800 to go and 0x1000
        // left to the centre, the actor snaps there, chooses anew and carries on with 0x800.
        if (move < actor->stepleft) {
            MoveObj(actor, move);
            return;
        }
        if (walk.arriving)
            walk.arriving(actor);
        SnapToTileCentre(actor);
        // Saved before the chooser runs, because claiming the next tile overwrites stepleft.
        int32_t reached = actor->stepleft;
        walk.choose(actor);
        if (actor->heading == HD_NONE)
            return;
        move -= reached;
    }
}
