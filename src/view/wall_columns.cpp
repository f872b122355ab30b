#include "view/wall_columns.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// Columns are drawn in strips: the rows at which each column of a strip changes colour (at most
// 66 times: ceiling, 64 texels, floor) are noted first, then the strip is written row by row.
constexpr int STRIP = 64;

struct Change {
    int row;
    uint8_t column;
    uint8_t colour;
};

class StripWriter {
public:
    void Begin(int viewheight) {
        perRow_.assign(static_cast<size_t>(viewheight) + 1, 0);
        count_ = 0;
    }

    void Note(int row, int column, uint8_t colour) {
        changes_[count_++] = {row, static_cast<uint8_t>(column), colour};
        ++perRow_[row + 1];
    }

    void Write(const Canvas& view, int x0, int width) {
        SortByRow();
        uint8_t colours[STRIP] = {};
        const Change* change = sorted_.data();
        for (int row = 0; row < view.height; ++row) {
            for (const Change* rowEnd = sorted_.data() + perRow_[row + 1]; change != rowEnd;
                 ++change)
                colours[change->column] = change->colour;
            uint8_t* dst = view.Row(row) + x0;
            if (width == STRIP)
                std::memcpy(dst, colours, STRIP);
            else
                std::memcpy(dst, colours, static_cast<size_t>(width));
        }
    }

private:
    // Counting sort: perRow_[r + 1] held the count of row r, and becomes where row r ends.
    void SortByRow() {
        for (size_t r = 1; r < perRow_.size(); ++r)
            perRow_[r] += perRow_[r - 1];
        next_.assign(perRow_.begin(), perRow_.end() - 1);
        for (int i = 0; i < count_; ++i)
            sorted_[next_[changes_[i].row]++] = changes_[i];
    }

    std::vector<int> perRow_;
    std::vector<int> next_;
    // Each column changes colour at most 66 times: ceiling, 64 texels, floor.
    static constexpr int MAXCHANGES = STRIP * 66;
    std::array<Change, MAXCHANGES> changes_;
    std::array<Change, MAXCHANGES> sorted_;
    int count_ = 0;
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
