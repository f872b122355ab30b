// How enemies walk: from tile centre to tile centre in eight directions, claiming the tile ahead
// before they set off, choosing a new heading only on arriving. The order of the random draws in
// the choosers is part of the rules: recorded demos replay only if it stays the same.
#pragma once

#include "world/actors/actor.h"

// The fastest pace that play gives an actor: the projectiles'. The slower ones are the walkers':
// a patrol's, a dog's or a ghost's, a sighted soldier's with its factor, a boss's, the runner's.
inline constexpr fixed MOST_PACE = 0x2000;

// Moves the actor `move` units along its heading, unless that would bring it within a tile of a
// player it can see (a ghost or spectre then hurts him instead).
void MoveObj(objstruct* actor, int32_t move);

// Claims the next tile in the actor's heading, opening a door on the way if it may; true when it
// may walk (or now waits for the door).
bool TryWalk(objstruct* actor);

// Direction choosers, called at a tile centre; they leave HD_NONE when no way is open.
void SelectChaseDir(objstruct* actor); // head for the player
void SelectDodgeDir(objstruct* actor); // zig-zag toward the player while in sight
void SelectRunDir(objstruct* actor);   // keep away from the player
void SelectPathDir(objstruct* actor);  // follow the patrol arrows

using chooserfunc = void (*)(objstruct* actor);

// What a walker does at a door it waits for, once the door stands open.
enum class DoorWait {
    None,              // never meets doors (they block it)
    RetryOutsideDemos, // claims the door tile again, except in demos, where it already stands in it
    RetryAlways,       // claims the door tile again, in demos too
};

// How one kind of walker goes along the tiles.
struct TileWalk {
    chooserfunc choose; // the heading at each tile centre
    DoorWait doors;
    // Looked at before each stretch of the walk with the move still to go; true ends the walk there
    // (the dog's leap).
    bool (*halts)(objstruct* actor, int32_t move) = nullptr;
    // Looks at the actor as it reaches a centre, before it is snapped there.
    void (*arriving)(const objstruct* actor) = nullptr;
};

// One frame of the tile walk: goes `pace` x `tics` along the heading, choosing anew at each tile
// centre and carrying the rest of the move into the new heading.
void WalkTiles(objstruct* actor, const TileWalk& walk);

// Pieces of the walk that the victory runner and the tests use on their own.
bool WaitForDoor(objstruct* actor, DoorWait doors); // false while the door is still opening
void SnapToTileCentre(objstruct* actor);

// The distance in tiles to the player: the larger of the column and row differences.
int TileDistanceToPlayer(const objstruct* actor);

// The angle in whole degrees from one actor to another, counter-clockwise from east, truncated.
// The first edition's throwers reckoned it in single precision, and their aim keeps that.
int AngleTo(const objstruct* from, const objstruct* to, bool singlePrecision = false);
