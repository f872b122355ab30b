// The sprites of the set: a painter for every sprite number of each edition (the statics, the
// enemies in their eight views and their walking, shooting, pain and death frames, the bosses,
// projectiles and the player's weapons), and the encoder of the sprite page's shape format.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <vector>

inline constexpr uint8_t SPRITE_CLEAR = 255; // the canvas value that a sprite leaves see-through

int SpriteCount(bool firstEdition);

// The player's own figure, for the screens: standing (frame 0), cheering (1) or falling (2 to 5).
Canvas PaintHero(int frame);
Canvas PaintSprite(bool firstEdition, int sprite);

// A 64 x 64 canvas as a sprite page: the columns that hold anything, and in each the runs of
// texels between see-through rows.
std::vector<uint8_t> SpritePage(const Canvas& shape);
