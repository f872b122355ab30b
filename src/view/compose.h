// Composing the view's layers, in the order they are seen through: the walls with the flat ceiling
// and floor, the star sky, the textured floor and ceiling, the sprites far to near, the weather
// and the player's weapon. The frame gathers what the world holds into these and draws.
#pragma once

#include <cstdint>
#include <span>

#include "view/canvas.h"
#include "view/ray_caster.h"

// One sprite to draw this frame.
struct VisSprite {
    int projx;
    int projheight; // in wall-height units
    int sprite;
};

struct ViewLayers {
    Canvas view;
    RayView ray;
    WallScene walls;
    int32_t* wallheight = nullptr;        // one per view column, written by the walls
    const uint8_t** postsource = nullptr; // one per view column
    uint8_t ceiling = 0;
    uint8_t floor = 0;
    bool starSky = false;
    bool snow = false;
    bool rain = false;
    const uint16_t* floorPlane = nullptr; // the tiles' floor and ceiling pages; null for none
    fixed posx = 0, posy = 0;             // the player, whom the weather follows
};

// The walls, the sky and the textured floor; returns the frame's smallest wall height.
int DrawWorldLayers(const ViewLayers& layers);

// The sprites, sorted far to near; of two equally far the earlier one is drawn first.
void DrawSpriteLayer(const ViewLayers& layers, std::span<VisSprite> sprites);

void DrawWeatherLayer(const ViewLayers& layers);

// A sprite drawn over the whole view's height, centred: the weapon and the demo marker.
void DrawOverlaySprite(const ViewLayers& layers, int sprite);
