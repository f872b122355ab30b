#include "view/wall_columns.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Columns are drawn in strips: the rows at which each column of a strip changes colour (at most
// 66 times: ceiling, 64 texels, floor) are noted first, then the strip is written row by row.
constexpr int STRIP = 64;

struct Change {
    int next; // the next change on the same row, -1 for none
    uint8_t column;
    uint8_t colour;
};

class StripWriter {
public:
    void Begin(int viewheight) {
        firstOnRow_.assign(static_cast<size_t>(viewheight), -1);
        changes_.clear();
    }

    void Note(int row, int column, uint8_t colour) {
        changes_.push_back({firstOnRow_[row], static_cast<uint8_t>(column), colour});
        firstOnRow_[row] = static_cast<int>(changes_.size()) - 1;
    }

    void Write(const Canvas& view, int x0, int width) {
        uint8_t colours[STRIP] = {};
        for (int row = 0; row < view.height; ++row) {
            for (int c = firstOnRow_[row]; c >= 0; c = changes_[c].next)
                colours[changes_[c].column] = changes_[c].colour;
            uint8_t* dst = view.Row(row) + x0;
            if (width == STRIP)
                std::memcpy(dst, colours, STRIP);
            else
                std::memcpy(dst, colours, static_cast<size_t>(width));
        }
    }

private:
    std::vector<int> firstOnRow_;
    std::vector<Change> changes_;
};

// Notes the colour changes of one column, top to bottom.
void NoteColumn(StripWriter& strip, int column, int viewheight, int32_t wallheight,
                const uint8_t* texels, uint8_t ceiling, uint8_t floor) {
    const WallSpan span = WallSpanOf(wallheight, viewheight);
    int current = -1;
    auto note = [&](int row, uint8_t colour) {
        if (colour != current)
            strip.Note(row, column, colour);
        current = colour;
    };
    if (span.top > 0)
        note(0, ceiling);
    if (span.top < span.bottom) {
        const int h = wallheight >> 3;
        const int bottomRow = viewheight / 2 + h - 1; // the row of texel 63, maybe below the view
        // Texel 63 - k shows on the rows n above the bottom row with k = 32n / h, that is from
        // n = ceil(kh / 32) up; counting k down from the top row needs no further division.
        auto lowestRowOf = [h](int k) { return (k * h + 31) >> 5; };
        int k = 63 - WallTexel(bottomRow - span.top, h);
        for (int row = span.top; row < span.bottom;) {
            note(row, texels[63 - k]);
            row = bottomRow - lowestRowOf(k) + 1;
            const int n = bottomRow - row;
            while (k > 0 && lowestRowOf(k) > n)
                --k; // texels too thin to reach a row of their own are passed over
        }
    }
    if (span.bottom < viewheight)
        note(span.bottom, floor);
}

StripWriter strip;

} // namespace

void DrawWallColumns(const Canvas& view, const int32_t* wallheight,
                     const uint8_t* const* postsource, uint8_t ceiling, uint8_t floor) {
    for (int x0 = 0; x0 < view.width; x0 += STRIP) {
        const int width = std::min(STRIP, view.width - x0);
        strip.Begin(view.height);
        for (int c = 0; c < width; ++c)
            NoteColumn(strip, c, view.height, wallheight[x0 + c], postsource[x0 + c], ceiling,
                       floor);
        strip.Write(view, x0, width);
    }
}
