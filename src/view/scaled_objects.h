// What the view sees of the world beside the walls: the statics and actors on tiles the rays
// reached, projected, handed to the pick-up when within reach, and drawn far to near; and the
// player's weapon over it all.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "view/compose.h"

struct statstruct;

inline constexpr size_t MAXVISABLE = 249; // sprites drawn in one frame at most

// The sprites to draw this frame, in the order they were found; those found once it is full are
// dropped.
class VisList {
public:
    bool Full() const { return count_ == MAXVISABLE; }
    void Add(const VisSprite& sprite) {
        if (!Full())
            entries_[count_++] = sprite;
    }
    std::span<VisSprite> Sprites() { return {entries_.data(), count_}; }

private:
    std::array<VisSprite, MAXVISABLE> entries_;
    size_t count_ = 0;
};

// Lists the statics, then the actors, on the tiles the rays reached this frame. It writes what it
// finds back into the actors it sees (awake, the on-screen flag, depth, side, column and height),
// which the world reads in the next frame, and gives each pick-up item within reach to `pickup`.
void CollectScaleds(VisList& list, void (*pickup)(statstruct*));

// Collects the statics and actors and draws them far to near.
void DrawScaleds(const ViewLayers& layers, void (*pickup)(statstruct*));

void DrawPlayerWeapon(const ViewLayers& layers);
