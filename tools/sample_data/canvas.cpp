/*
 * Paints into a row-by-row buffer of palette indices and can reorder the result into planes. Each
 * shape comes down to Fill, which clips its rectangle once, or Set, which tests each pixel, so
 * callers may draw partly or wholly outside the canvas. Colours given as Rgb are matched to the
 * palette by Nearest before they are stored. Later drawing covers earlier drawing.
 */
#include "canvas.h"

#include "letters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void Canvas::Fill(int x, int y, int w, int h, uint8_t c) {
    for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width, x + w); ++i)
            pixels[size_t(j) * width + i] = c;
}

void Canvas::Panel(int x, int y, int w, int h, Rgb c, int bevel) {
    Fill(x, y, w, h, c);
    uint8_t light = Nearest(Lit(c, 1.45)), dark = Nearest(Lit(c, 0.55));
    // Each pass draws a ring one pixel further in; the dark edges come last and so own the top
    // right and bottom left corners.
    for (int b = 0; b < bevel; ++b) {
        Fill(x + b, y + b, w - 2 * b, 1, light);
        Fill(x + b, y + b, 1, h - 2 * b, light);
        Fill(x + b, y + h - 1 - b, w - 2 * b, 1, dark);
        Fill(x + w - 1 - b, y + b, 1, h - 2 * b, dark);
    }
}

void Canvas::Frame(int x, int y, int w, int h, uint8_t c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, uint8_t c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    // dy is kept negative so that one error term serves both axes. From (0,0) to (3,1) the pixels
    // are (0,0), (1,0), (2,1) and (3,1).
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::Disc(double cx, double cy, double rx, double ry, Rgb c, double shade) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // Measured from the pixel's centre in units of the radii, so that d is 1 on the rim.
            double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            double d = u * u + v * v;
            if (d > 1)
                continue;
            // Light from the upper left: brighter towards it, darker towards the far rim.
            double light = 1 + shade * (-0.45 * u - 0.45 * v) - shade * 0.3 * d;
            Set(x, y, Lit(c, light));
        }
}

void Canvas::Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
    // An ordered dither spreads the few palette shades between the two colours evenly, so that
    // the gradient shows no bands.
    constexpr int bayer[4][4] = {
        {0,  8,  2,  10},
        {12, 4,  14, 6 },
        {3,  11, 1,  9 },
        {15, 7,  13, 5 }
    };
    for (int j = 0; j < h; ++j) {
        Rgb c = Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0);
        for (int i = 0; i < w; ++i) {
            // The offset runs from -16 to 14 and follows canvas coordinates, not the rectangle's,
            // so that neighbouring gradients keep one pattern.
            int d = (bayer[(y + j) & 3][(x + i) & 3] - 8) * 2;
            Set(x + i, y + j, Rgb{c.r + d, c.g + d, c.b + d});
        }
    }
}

int Canvas::TextWidth(std::string_view text, int scale) {
    int width = 0;
    for (unsigned char c : text) {
        InkSpan ink = Ink(Letter(c));
        width += (c == ' ' ? 3 : ink.right - ink.left + 1) * scale;
    }
    // Drops the gap after the last character. Text keeps it in its return value, which is
    // therefore larger by `scale` for text that is not empty.
    return width > 0 ? width - scale : 0;
}

int Canvas::Text(int x, int y, std::string_view text, uint8_t c, int scale, uint8_t shadow) {
    int start = x;
    for (unsigned char ch : text) {
        LetterShape shape = Letter(ch);
        InkSpan ink = Ink(shape);
        if (ch == ' ') {
            x += 3 * scale;
            continue;
        }
        // Pass 0 lays the shadow one pixel right and down, pass 1 the letter over it. Bit 4 of a
        // row is its leftmost column.
        for (int pass = shadow ? 0 : 1; pass < 2; ++pass)
            for (int r = 0; r < 7; ++r)
                for (int col = ink.left; col < ink.right; ++col)
                    if (shape[r] & (0x10 >> col))
                        Fill(x + (col - ink.left) * scale + (pass ? 0 : 1),
                             y + r * scale + (pass ? 0 : 1), scale, scale, pass ? c : shadow);
        x += (ink.right - ink.left + 1) * scale;
    }
    return x - start;
}

void Canvas::CentredText(int y, std::string_view text, uint8_t c, int scale, uint8_t shadow) {
    Text((width - TextWidth(text, scale)) / 2, y, text, c, scale, shadow);
}

void Canvas::Blit(const Canvas& from, int x, int y, int transparent) {
    for (int j = 0; j < from.height; ++j)
        for (int i = 0; i < from.width; ++i) {
            uint8_t c = from.At(i, j);
            // The default of -1 matches no palette index, so everything is copied.
            if (c != transparent)
                Set(x + i, y + j, c);
        }
}

std::vector<uint8_t> Canvas::Planar() const {
    std::vector<uint8_t> out(pixels.size());
    // Each plane takes every fourth column: in an 8 by 2 picture, pixel (5, 1) goes to 1 * 2 * 2 +
    // 1 * 2 + 1 = 7.
    int quarter = width / 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[size_t(x % 4) * quarter * height + size_t(y) * quarter + x / 4] = At(x, y);
    return out;
}
