/*
 * Draws one frame of the 3-D view and puts it on the screen. ThreeDRefresh locks the screen
 * buffer, points vbuf at the view's corner, recomputes the view variables, and has GatherLayers
 * copy them and the world's state into one ViewLayers. The layer functions then paint from that
 * bundle, back to front, before the buffer is unlocked and Present shows it. The order matters:
 * GatherLayers reads vbuf and the view variables, so both must be set first.
 */
#include "view/frame.h"

#include <vector>

#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/data/maps.h"
#include "engine/data/pages.h"
#include "engine/input/dissolve.h"
#include "engine/input/input.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "view/projection.h"
#include "view/scaled_objects.h"
#include "view/view_setup.h"
#include "world/actors/actor.h"
#include "world/hud/play_screen.h"
#include "world/level/doors.h"
#include "world/level/grids.h"
#include "world/level/push_wall.h"
#include "world/play_state.h"
#include "world/player/bonus.h"
#include "world/player/game_state.h"

uint8_t* vbuf = nullptr;
int32_t vbufPitch = 0;

// clang-format off
const std::array<uint8_t, ByEdition(60, 21)> vgaCeiling = [] {
    if constexpr (isFirstEdition)
        return std::array<uint8_t, 60>{
            29,  29,  29,  29,  29,  29,  29,  29,  29,  191,
            78,  78,  78,  29,  141, 78,  29,  45,  29,  141,
            29,  29,  29,  29,  29,  45,  221, 29,  29,  152,
            29,  157, 45,  221, 221, 157, 45,  77,  29,  221,
            125, 29,  45,  45,  221, 215, 29,  29,  29,  45,
            29,  29,  29,  29,  221, 221, 125, 221, 221, 221,
        };
    else
        return std::array<uint8_t, 21>{
            111, 79,  29,  222, 223, 46,  127, 158, 174, 127,
            29,  222, 223, 222, 223, 222, 225, 220, 46,  29,  220,
        };
}();
// clang-format on

namespace {

constexpr unsigned FIZZLEFRAMES = 20;

// This and doorlocks outlive GatherLayers because ViewLayers holds only pointers into them; the
// next frame reuses both.
std::vector<const uint8_t*> postsource;
std::array<uint8_t, MAXDOORS> doorlocks;

uint8_t CeilingColour() {
    // Episode 1 with mapon 2 gives index 12, which is colour 78 in the 60-entry table; an index
    // outside the table gives colour 0.
    const int index = gamestate.episodenum * 10 + mapon;
    return index >= 0 && index < static_cast<int>(vgaCeiling.size()) ? vgaCeiling[index] : 0;
}

// The tiles' floor and ceiling pages, in the map's third plane; null where there is none.
const uint16_t* FloorCeilingPlane() {
    if constexpr (withFloorCeilingTextures)
        return mapsegs[2].data();
    else
        return nullptr;
}

bool FloorHas(int32_t flag) {
    return (ffDataTopRight & flag) != 0;
}

// The frame's view as the layers see it, from the view variables and the world.
ViewLayers GatherLayers() {
    ViewLayers l;
    l.view = {vbuf, vbufPitch, viewwidth, viewheight};
    l.ray = {viewx,     viewy,      viewsin,         viewcos,         midangle,
             viewwidth, viewheight, heightnumerator, pixelangle.get()};
    // The caster looks lock kinds up by door number alone, so they are copied out of the door
    // objects into a plain array.
    for (int i = 0; i < MAXDOORS; ++i)
        doorlocks[i] = doorobjlist[i].lockkind;
    l.walls.tilemap = &tilemap;
    l.walls.spotvis = &spotvis;
    l.walls.doorposition = doorposition.data();
    l.walls.doorlock = doorlocks.data();
    l.walls.pwall = {pwallx, pwally, pwalldir, pwallpos, pwalltile};
    l.walls.pages = {PMPages.data(), ChunksInFile, PMSpriteStart};
    // Resizing can move the storage, so it has to come before data() is taken below.
    postsource.resize(static_cast<size_t>(viewwidth));
    l.wallheight = wallheight.get();
    l.postsource = postsource.data();
    l.ceiling = CeilingColour();
    l.floor = FLOORCOLOUR;
    l.starSky = withStarSky && FloorHas(MF_STARSKY);
    l.snow = withSnow && FloorHas(MF_SNOW);
    l.rain = withRain && FloorHas(MF_RAIN);
    l.floorPlane = FloorCeilingPlane();
    l.posx = player->posx;
    l.posy = player->posy;
    return l;
}

// The dissolve runs once, as fizzlein is cleared after it. Without the new lasttimecount, the next
// CalcTics would count the dissolve as up to 10 tics.
void Present() {
    if (fizzlein) {
        FizzleFade(screenBuffer, 0, 0, screenWidth, screenHeight, FIZZLEFRAMES, false);
        fizzlein = false;
        lasttimecount = static_cast<int32_t>(GetTimeCount()); // the dissolve is no game time
    } else {
        VH_UpdateScreen();
    }
}

} // namespace

void ThreeDRefresh() {
    // The caster only ever sets marks, so those of the last frame must be cleared before the walls
    // are cast.
    spotvis.Fill(0);
    spotvis.Set(player->cellx, player->celly, 1); // what stands on the player's tile is seen
    uint8_t* pixels = VL_LockSurface(screenBuffer);
    if (!pixels)
        return;
    vbuf = pixels + screenofs;
    vbufPitch = static_cast<int32_t>(bufferPitch);
    CalcViewVariables();

    const ViewLayers layers = GatherLayers();
    // Goes first because the walls write the column heights that the bundle shares with the later
    // layers.
    DrawWorldLayers(layers);
    DrawScaleds(layers, GetBonus);
    DrawWeatherLayer(layers);
    DrawPlayerWeapon(layers);
    if (Keyboard[sc_Tab] && viewsize == MAXVIEWSIZE && gamestate.curweapon != -1)
        ShowActStatus();

    // The pixel pointer ends with the lock, so vbuf is reset and Present works on the surface
    // itself.
    VL_UnlockSurface(screenBuffer);
    vbuf = nullptr;
    Present();
}
