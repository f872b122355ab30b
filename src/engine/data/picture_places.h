// Where the game draws each picture that has a fixed place or size: the status bar and its fields,
// the screens drawn in parts, the tally, the high scores and the menus. A data set whose picture
// would not fit its place is refused at start-up, so that drawing it later never leaves the
// screen. The screens drawn whole need no place: they are expanded to exactly 320 x 200.
#pragma once

#include <optional>
#include <span>

#include "engine/data/graphics.h"

// A picture drawn at a fixed place, and the role it plays there.
struct PicturePlaceFault {
    int picture;
    const char* role;
};

// The first picture whose size does not fit where it is drawn; `sizes` holds one record for each
// picture, from FIRSTPICCHUNK on.
std::optional<PicturePlaceFault> FindMisplacedPicture(std::span<const PicSize> sizes);
