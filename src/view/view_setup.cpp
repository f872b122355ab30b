/*
 * Turns a view size into the globals that describe the view, and the player's position into the
 * point each frame is seen from. A size goes through ViewSizeRequest to a wanted rectangle,
 * through PlaceView to the one in use, and its width then gives the projection. CalcViewVariables
 * reads both the trigonometric tables and focallength, so BuildTables and a view size have to come
 * before it.
 */
#include "view/view_setup.h"

#include "base/build_settings.h"
#include "base/settings.h"
#include "base/trig.h"
#include "engine/video/drawing.h"
#include "engine/video/video_mode.h"
#include "engine/video/viewport.h"
#include "view/projection.h"
#include "view/sky_weather.h"
#include "world/actors/actor.h"
#include "world/hud/play_screen.h"

std::array<uint16_t, 64> horizwall;
std::array<uint16_t, 64> vertwall;

void BuildTables() {
    BuildTrigTables();
    if constexpr (withStarSky)
        Init3DPoints();
}

void SetupWalls() {
    constexpr auto tables = MakeWallPageTables();
    horizwall = tables.horizwall;
    vertwall = tables.vertwall;
}

void NewViewSize(int size) {
    viewsize = size;
    const auto request = ViewSizeRequest(size, screenWidth, screenHeight, scaleFactor);
    SetViewSize(request.width, request.height);
}

bool SetViewSize(unsigned width, unsigned height) {
    const auto v = PlaceView({width, height}, screenWidth, screenHeight, scaleFactor, bufferPitch);
    viewwidth = v.viewwidth;
    viewheight = v.viewheight;
    centerx = static_cast<int16_t>(v.centerx);
    shootdelta = v.shootdelta;
    viewscreenx = v.viewscreenx;
    viewscreeny = v.viewscreeny;
    screenofs = v.screenofs;
    // Comes last because the projection is worked out from the viewwidth stored above.
    CalcProjection(FOCALLENGTH);
    return true;
}

void CalcProjection(int32_t focal) {
    const auto p = CalcProjectionFor(viewwidth, focal, {pixelangle.get(), screenWidth});
    focallength = p.focallength;
    scale = p.scale;
    heightnumerator = p.heightnumerator;
}

void ShowViewSize(int size) {
    // DrawPlayBorder takes no arguments, so the globals are lent to the preview and put back
    // afterwards; the projection stays untouched.
    const int32_t oldsize = viewsize, oldwidth = viewwidth, oldheight = viewheight;
    // The rectangle as the size asks for it, not yet rounded to the view's grain. The size goes
    // with it, since the border tells the full-screen view by its size.
    const auto request = ViewSizeRequest(size, screenWidth, screenHeight, scaleFactor);
    viewsize = size;
    viewwidth = static_cast<int32_t>(request.width);
    viewheight = static_cast<int32_t>(request.height);
    if (size >= MAXVIEWSIZE)
        VL_BarScaledCoord(0, 0, viewwidth, viewheight, 0);
    else
        DrawPlayBorder();
    viewsize = oldsize;
    viewwidth = oldwidth;
    viewheight = oldheight;
}

void CalcViewVariables() {
    viewangle = player->angledeg;
    midangle = static_cast<int16_t>(viewangle * 10);
    viewsin = sintable[viewangle];
    viewcos = costable[viewangle];
    // The eye sits focallength behind the player. Since y grows southward, the sine is added:
    // facing north, at 90 degrees, viewy lies south of the player.
    viewx = player->posx - FixedMul(focallength, viewcos);
    viewy = player->posy + FixedMul(focallength, viewsin);
    focaltx = static_cast<int16_t>(viewx >> TILESHIFT);
    focalty = static_cast<int16_t>(viewy >> TILESHIFT);
}
