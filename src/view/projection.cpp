#include "view/projection.h"

#include <cmath>

namespace {

// One radian in fine angles, as the single-precision value the columns were always measured with.
constexpr double fineAnglesPerRadian = static_cast<double>(572.9578f);

} // namespace

ViewRequest ViewSizeRequest(int size, unsigned screenW, unsigned screenH, unsigned scaleFactor) {
    if (size >= MAXVIEWSIZE)
        return {screenW, screenH};
    if (size == MAXVIEWSIZE - 1)
        return {screenW, screenH - STATUSLINES * scaleFactor};
    const unsigned width = 16u * static_cast<unsigned>(size) * screenW / 320u;
    const auto height = static_cast<unsigned>(static_cast<int64_t>(screenH * 0.0025 * 16 * size));
    return {width, height};
}

ViewPlacement PlaceView(ViewRequest request, unsigned screenW, unsigned screenH,
                        unsigned scaleFactor, unsigned pitch) {
    ViewPlacement v{};
    v.viewwidth = static_cast<int>(request.width & ~15u);
    v.viewheight = static_cast<int>(request.height & ~1u);
    v.centerx = v.viewwidth / 2 - 1;
    v.shootdelta = v.viewwidth / 10;
    // A screen of odd height loses its last row at the full size; that view still belongs at the
    // top left, not above the screen where the status-bar rule would put it.
    const bool fullScreen =
        static_cast<unsigned>(v.viewheight) == screenH || request.height == screenH;
    if (!fullScreen) {
        v.viewscreenx = static_cast<int>(screenW - v.viewwidth) / 2;
        v.viewscreeny = static_cast<int>(screenH - STATUSLINES * scaleFactor - v.viewheight) / 2;
        v.screenofs = v.viewscreeny * static_cast<int32_t>(pitch) + v.viewscreenx;
    }
    return v;
}

Projection CalcProjectionFor(int viewwidth, fixed focal, std::span<int16_t> pixelangle) {
    Projection p{};
    p.focallength = focal;
    const fixed faceDist = focal + MINDIST;
    const int half = viewwidth / 2;
    p.scale = static_cast<int32_t>(half * static_cast<double>(faceDist) / 32768.0);
    p.heightnumerator = (p.scale << 16) >> 6;
    for (int i = 0; i < half; ++i) {
        const int32_t q = i * 65536 / viewwidth;
        const double angle = std::atan(static_cast<double>(q) / faceDist) * fineAnglesPerRadian;
        const auto a = static_cast<int16_t>(static_cast<float>(angle));
        pixelangle[half - 1 - i] = a;
        pixelangle[half + i] = static_cast<int16_t>(-a);
    }
    return p;
}
