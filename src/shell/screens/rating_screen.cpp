/*
 * Fades out what was showing, builds the rating page while the palette is dark, fades it in, waits
 * for the time or a key, and fades out again, so the next screen starts from black.
 */
#include "shell/screens/rating_screen.h"

#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/input/ack.h"
#include "engine/video/drawing.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"

namespace {

constexpr int RATING_BACKGROUND = 130;
constexpr int RATING_TICS = 490; // 7 s

} // namespace

void PG13() {
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    VWB_Bar(0, 0, 320, 200, RATING_BACKGROUND);
    CA_CacheGrChunk(PIC_RATING);
    VWB_DrawPic(216, 110, PIC_RATING);
    UNCACHEGRCHUNK(PIC_RATING);
    VH_UpdateScreen();
    VL_FadeIn(0, 255, gamepal, 30);
    IN_UserInput(RATING_TICS);
    VL_FadeOut(0, 255, 0, 0, 0, 30);
}
