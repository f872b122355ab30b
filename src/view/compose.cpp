#include "view/compose.h"

#include <algorithm>

#include "view/floor_ceiling.h"
#include "view/sky_weather.h"
#include "view/sprites.h"
#include "view/wall_columns.h"

namespace {

SkyView SkyOf(const ViewLayers& l) {
    return {l.ray.viewsin, l.ray.viewcos, l.ray.heightnumerator, l.wallheight, l.posx, l.posy};
}

} // namespace

int DrawWorldLayers(const ViewLayers& l) {
    const int minWallHeight = CastWalls(l.ray, l.walls, {l.wallheight, l.postsource});
    // The sky's black fills the ceiling, and its stars show where no wall covers them.
    DrawWallColumns(l.view, l.wallheight, l.postsource, l.starSky ? uint8_t{0} : l.ceiling,
                    l.floor);
    if (l.starSky)
        DrawStarSky(l.view, SkyOf(l), true);
    if (l.floorPlane) {
        const FloorView f{l.ray.viewx,           l.ray.viewy,  l.ray.viewsin, l.ray.viewcos,
                          l.ray.heightnumerator, l.wallheight, minWallHeight};
        DrawFloorAndCeiling(l.view, f, l.floorPlane, l.walls.pages);
    }
    return minWallHeight;
}

namespace {

// Far to near, equal heights in the order they were found. An insertion sort keeps that order
// without the scratch memory a library stable sort takes each frame, and the list is short.
void SortFarToNear(std::span<VisSprite> sprites) {
    for (size_t i = 1; i < sprites.size(); ++i) {
        VisSprite sprite = sprites[i];
        size_t j = i;
        for (; j > 0 && sprites[j - 1].projheight > sprite.projheight; --j)
            sprites[j] = sprites[j - 1];
        sprites[j] = sprite;
    }
}

} // namespace

void DrawSpriteLayer(const ViewLayers& l, std::span<VisSprite> sprites) {
    SortFarToNear(sprites);
    for (const auto& s : sprites)
        ScaleShape(l.view, l.wallheight, LoadSpriteShape(l.walls.pages, s.sprite), s.projx,
                   s.projheight);
}

void DrawWeatherLayer(const ViewLayers& l) {
    if (l.snow)
        DrawSnow(l.view, SkyOf(l));
    if (l.rain)
        DrawRain(l.view, SkyOf(l));
}

void DrawOverlaySprite(const ViewLayers& l, int sprite) {
    SimpleScaleShape(l.view, LoadSpriteShape(l.walls.pages, sprite), l.view.width / 2,
                     l.view.height + 1);
}
