#include "view/reference_drawer.h"

#include <algorithm>

namespace reference {

void ClearView(const Canvas& view, uint8_t ceiling, uint8_t floor) {
    for (int row = 0; row < view.height; ++row)
        std::fill_n(view.Row(row), view.width, row < view.height / 2 ? ceiling : floor);
}

void ScalePost(const Canvas& view, int x, const uint8_t* texels, int32_t wallheight) {
    const int h = wallheight >> 3;
    const int half = view.height / 2;
    const int step = h > 0 ? h : 100;
    int texel = 63;
    int counter = h;
    int row = half + h - 1;
    auto nextRow = [&] {
        counter -= 32;
        while (counter <= 0) {
            counter += step;
            --texel;
        }
    };
    while (row >= view.height) {
        nextRow();
        --row;
    }
    if (texel < 0)
        return;
    const int top = std::max(0, half - h);
    if (row < top)
        return;
    for (;;) {
        view.Row(row)[x] = texels[texel];
        nextRow();
        if (texel < 0)
            break;
        if (--row < top)
            break;
    }
}

} // namespace reference
