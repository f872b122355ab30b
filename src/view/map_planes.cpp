/*
 * Gives the view the current map's number and its third plane of words.
 */
#include "view/map_planes.h"

#include "base/build_settings.h"
#include "engine/data/maps.h"

int CurrentMap() {
    return mapon;
}

const uint16_t* FloorCeilingPlane() {
    if constexpr (withFloorCeilingTextures)
        return mapsegs[2].data();
    else
        return nullptr;
}
