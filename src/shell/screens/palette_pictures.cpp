/*
 * Puts pictures on the screen first and fades their own palette in afterwards. The screen should
 * already be dark when these run, or the picture shows for a moment in the colours of the previous
 * palette.
 */
#include "shell/screens/palette_pictures.h"

#include <utility>

#include "engine/data/graphics.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"

namespace {

constexpr int LOWER_HALF_Y = 80;
constexpr int FADE_STEPS = 30;

} // namespace

void ShowPictureHalves(int upper, int lower, int palette) {
    for (auto [picture, y] : {
             std::pair{upper, 0           },
             std::pair{lower, LOWER_HALF_Y}
    }) {
        CA_CacheGrChunk(picture);
        VWB_DrawPic(0, y, picture);
        UNCACHEGRCHUNK(picture);
    }
    VH_UpdateScreen();
    FadeInToPaletteChunk(palette);
}

void FadeInToPaletteChunk(int chunk) {
    Palette palette{};
    VL_ConvertPalette(CA_CachePaletteChecked(chunk), palette, 256);
    VL_FadeIn(0, 255, palette, FADE_STEPS);
    UNCACHEGRCHUNK(chunk);
}
