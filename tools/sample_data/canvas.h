// A picture being painted: palette indices in rows, with the few drawing operations that the
// pictures, walls and sprites of the set are made of.
#pragma once

#include "palette.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // row after row

    Canvas() = default;
    Canvas(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t At(int x, int y) const { return Inside(x, y) ? pixels[size_t(y) * width + x] : 0; }
    void Set(int x, int y, uint8_t c) {
        if (Inside(x, y))
            pixels[size_t(y) * width + x] = c;
    }
    void Set(int x, int y, Rgb c) { Set(x, y, Nearest(c)); }

    void Fill(int x, int y, int w, int h, uint8_t c);
    void Fill(int x, int y, int w, int h, Rgb c) { Fill(x, y, w, h, Nearest(c)); }
    // A raised panel: the face in c, a light edge top and left, a dark one bottom and right.
    void Panel(int x, int y, int w, int h, Rgb c, int bevel = 1);
    void Frame(int x, int y, int w, int h, uint8_t c);
    void Line(int x0, int y0, int x1, int y1, uint8_t c);
    void Disc(double cx, double cy, double rx, double ry, Rgb c, double shade = 0);
    // A vertical gradient from top to bottom over the rectangle.
    void Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom);

    // Text in the letter shapes at `scale`, with a one-pixel shadow when shadow is not 0.
    // Returns the width drawn.
    int Text(int x, int y, std::string_view text, uint8_t c, int scale = 1, uint8_t shadow = 0);
    static int TextWidth(std::string_view text, int scale = 1);
    void CentredText(int y, std::string_view text, uint8_t c, int scale = 1, uint8_t shadow = 0);

    void Blit(const Canvas& from, int x, int y, int transparent = -1);

    // The planar layout in which the graphics file stores pictures (width a multiple of 4).
    std::vector<uint8_t> Planar() const;
};
