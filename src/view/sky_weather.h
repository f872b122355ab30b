// The star sky with its moon, and falling snow or rain, all drawn from one fixed set of 400
// points. Which of them a program has is a build setting, and whether a floor shows them is a bit
// of its map flags.
#pragma once

#include <cstdint>

#include "base/fixed.h"
#include "view/canvas.h"

// What the sky and the weather need to know of the frame.
struct SkyView {
    fixed viewsin = 0, viewcos = 0;
    int32_t heightnumerator = 0;
    const int32_t* wallheight = nullptr; // one per view column
    fixed posx = 0, posy = 0;            // the player
};

// The common fall phase of snow and rain, lowered every frame that draws them; only its low 16
// bits matter.
extern uint32_t rainpos;

// Fills the point set the same way in every run.
void Init3DPoints();

// The night sky over the view's upper half. With `overWalls`, the walls are already drawn (with a
// black ceiling), and the sky shows only where no wall covers it: the same picture as the sky
// drawn first and the walls over it.
void DrawStarSky(const Canvas& view, const SkyView& v, bool overWalls);

// Flakes and streaks near the player, over everything drawn so far.
void DrawSnow(const Canvas& view, const SkyView& v);
void DrawRain(const Canvas& view, const SkyView& v);
