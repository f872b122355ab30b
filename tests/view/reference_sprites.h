// The sprite collection done the plain way, each step as the rules give it, sharing nothing with
// the view's own collection: which statics and actors are seen, where they project, what is
// written back into the actors, which items are handed to the pick-up, and the order in which
// the list is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/fixed.h"
#include "world/actors/actor.h"
#include "world/level/grids.h"
#include "world/level/statics.h"

namespace reference {

// The view variables the collection reads.
struct SpriteViewVars {
    fixed viewx = 0, viewy = 0;
    fixed viewsin = 0, viewcos = 0;
    int centerx = 0;
    int32_t scale = 0;
    int32_t heightnumerator = 0;
    int playerangle = 0; // the player's angledeg
};

// One entry of the list, as the rules keep it.
struct VisEntry {
    int projx;
    int projheight;
    int sprite;
    int flagset; // the low 16 bits of the owner's flags
};

// Collects from `statics` (the used slots, in order) and `actors` (the chain after the player, in
// order), writing into them as the view writes into the world's records; `pickup` is handed each
// item within reach. `spotvis` and `tilemap` are read only.
std::vector<VisEntry> CollectScaleds(const SpriteViewVars& v, std::vector<statstruct>& statics,
                                     std::vector<objstruct>& actors,
                                     const MapGrid<uint8_t>& spotvis,
                                     const MapGrid<uint8_t>& tilemap,
                                     const std::function<void(statstruct&)>& pickup);

// The entries' indices in the order they are drawn, far to near.
std::vector<int> DrawOrder(std::vector<VisEntry> list);

} // namespace reference
