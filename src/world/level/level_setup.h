// Turns the current floor's map planes into the world: the tile grids, the corner flag words, the
// doors, statics, enemies and the player, in the order the map lists them.
#pragma once

// Sets the floor of `gamestate` up from the map files. Also run before every demo and inside the
// loading of a saved game, which then overwrites most of what it builds.
void SetupGameLevel();

// The part of the set-up that reads only the cached planes: grids, doors, objects, lurk spots.
// A floor without a player start ends the program.
void BuildFloorFromPlanes();
