#include "engine/video/signon.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/build_settings.h"

namespace {

using Picture = std::array<uint8_t, SIGNONWIDTH * SIGNONHEIGHT>;

// Colours of the game palette used here.
constexpr uint8_t BLACK = 0;
constexpr uint8_t WHITE = 15;
constexpr uint8_t NIGHT_TOP = 159;    // the darkest blue: also the start-up message's bar
constexpr uint8_t NIGHT_BOTTOM = 148; // the blue near the horizon
constexpr uint8_t STONE_LIGHT = 21;
constexpr uint8_t STONE = 25;
constexpr uint8_t STONE_DARK = 28;
constexpr uint8_t STONE_DEEP = 30;
constexpr uint8_t MORTAR = 31;
constexpr uint8_t PANEL = 29;
constexpr uint8_t LAMP_OFF = 8;
constexpr uint8_t WINDOW_LIT = 14;
constexpr uint8_t WINDOW_GLOW = 165;
constexpr uint8_t MOON = 64;
constexpr uint8_t MOON_SHADE = 66;
constexpr uint8_t GOLD = 70;
constexpr uint8_t GOLD_DARK = 75;
constexpr uint8_t LABEL = 23;

// Where the start-up screen draws its meters and marks (320 x 200 units).
constexpr int meterX[] = {49, 89, 129};
constexpr int METER_BOTTOM = 163; // the lowest bar's top row; bars are 6 x 5, 8 rows apart
constexpr int METER_BARS = 10;
constexpr int MARK_X = 164; // marks are 12 x 2
constexpr int markY[] = {82, 105, 128, 151};

// A 5 x 7 letter: seven rows of five columns, '#' set.
struct Glyph {
    char letter;
    std::string_view rows[7];
};

constexpr Glyph glyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

const Glyph* GlyphOf(char letter) {
    for (const Glyph& glyph : glyphs) {
        if (glyph.letter == letter)
            return &glyph;
    }
    return nullptr;
}

// Drawing on the picture; everything outside it is dropped.
class Canvas {
public:
    explicit Canvas(Picture& picture) : picture_(picture) {}

    void Plot(int x, int y, uint8_t colour) {
        if (x >= 0 && x < SIGNONWIDTH && y >= 0 && y < SIGNONHEIGHT)
            picture_[y * SIGNONWIDTH + x] = colour;
    }

    uint8_t At(int x, int y) const { return picture_[y * SIGNONWIDTH + x]; }

    void Bar(int x, int y, int width, int height, uint8_t colour) {
        for (int row = y; row < y + height; row++) {
            for (int column = x; column < x + width; column++)
                Plot(column, row, colour);
        }
    }

    // A raised or sunken frame one pixel wide around the rectangle's edge.
    void Bevel(int x, int y, int width, int height, uint8_t light, uint8_t dark) {
        Bar(x, y, width, 1, light);
        Bar(x, y, 1, height, light);
        Bar(x, y + height - 1, width, 1, dark);
        Bar(x + width - 1, y, 1, height, dark);
    }

    void Disc(int cx, int cy, int radius, uint8_t colour) {
        for (int y = -radius; y <= radius; y++) {
            for (int x = -radius; x <= radius; x++) {
                if (x * x + y * y <= radius * radius)
                    Plot(cx + x, cy + y, colour);
            }
        }
    }

    // Text in the 5 x 7 letters, each pixel a size x size block, letters one column apart.
    void Text(int x, int y, std::string_view text, uint8_t colour, int size = 1) {
        for (char letter : text) {
            if (const Glyph* glyph = GlyphOf(letter)) {
                for (int row = 0; row < 7; row++) {
                    for (int column = 0; column < 5; column++) {
                        if (glyph->rows[row][column] == '#')
                            Bar(x + column * size, y + row * size, size, size, colour);
                    }
                }
            }
            x += 6 * size;
        }
    }

    static int TextWidth(std::string_view text, int size = 1) {
        return static_cast<int>(text.size()) * 6 * size - size;
    }

private:
    Picture& picture_;
};

// The night: a dithered blue falling to the horizon, stars, the moon and far hills.
void DrawSky(Canvas& canvas) {
    constexpr int bayer[4][4] = {
        {0,  8,  2,  10},
        {12, 4,  14, 6 },
        {3,  11, 1,  9 },
        {15, 7,  13, 5 }
    };
    constexpr int HORIZON = 150;
    constexpr int shades = NIGHT_TOP - NIGHT_BOTTOM;
    for (int y = 0; y < SIGNONHEIGHT; y++) {
        int level = std::min(y, HORIZON) * shades * 16 / HORIZON; // in sixteenths of a shade
        for (int x = 0; x < SIGNONWIDTH; x++) {
            int shade = (level + bayer[y % 4][x % 4]) / 16;
            canvas.Plot(x, y, static_cast<uint8_t>(NIGHT_TOP - std::min(shade, shades)));
        }
    }
    canvas.Plot(0, 0, NIGHT_TOP);

    uint32_t seed = 0x2F6B1D3Du;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (int i = 0; i < 140; i++) {
        int x = static_cast<int>(next() % SIGNONWIDTH);
        int y = static_cast<int>(next() % 110);
        uint8_t colour = next() % 5 == 0 ? WHITE : (next() % 2 ? 23 : 26);
        canvas.Plot(x, y, colour);
    }
    for (auto [x, y] : {
             std::pair{118, 12},
             {203, 30},
             {300, 58},
             {152, 44}
    }) {
        canvas.Plot(x - 1, y, 24);
        canvas.Plot(x + 1, y, 24);
        canvas.Plot(x, y - 1, 24);
        canvas.Plot(x, y + 1, 24);
        canvas.Plot(x, y, WHITE);
    }

    // A faint halo, dithered into the sky, then the moon.
    for (int y = -17; y <= 17; y++) {
        for (int x = -17; x <= 17; x++) {
            if (x * x + y * y <= 17 * 17 && (x + y) % 2 == 0)
                canvas.Plot(40 + x, 22 + y, static_cast<uint8_t>(canvas.At(40 + x, 22 + y) - 2));
        }
    }
    canvas.Disc(40, 22, 11, MOON);
    for (auto [x, y, r] : {
             std::tuple{36, 18, 2},
             {43, 27, 3},
             {34, 27, 1},
             {45, 17, 1}
    })
        canvas.Disc(x, y, r, MOON_SHADE);
}

// A stone block pattern over a rectangle, with light and dark faces.
void Masonry(Canvas& canvas, int x, int y, int width, int height) {
    canvas.Bar(x, y, width, height, STONE);
    for (int row = 0; row < height; row++) {
        for (int column = 0; column < width; column++) {
            int course = row / 6;
            int offset = course % 2 ? 6 : 0;
            bool joint = row % 6 == 5 || (column + offset) % 12 == 11;
            bool lit = row % 6 == 0 || (column + offset) % 12 == 0;
            canvas.Plot(x + column, y + row, joint ? MORTAR : lit ? STONE_LIGHT + 1 : STONE);
        }
    }
}

// Teeth along the top edge of a wall or tower whose top is at y.
void Battlements(Canvas& canvas, int x, int y, int width, int tooth) {
    for (int i = 0; i * tooth * 2 < width; i++) {
        int left = x + i * tooth * 2;
        int w = std::min(tooth, x + width - left);
        canvas.Bar(left, y - tooth, w, tooth, STONE);
        canvas.Bar(left, y - tooth, w, 1, STONE_LIGHT);
        canvas.Bar(left + w - 1, y - tooth, 1, tooth, STONE_DEEP);
    }
}

// An arched window, lit from inside.
void Window(Canvas& canvas, int x, int y, int width, int height) {
    canvas.Bar(x - 1, y - 1, width + 2, height + 2, STONE_DEEP);
    canvas.Bar(x, y + width / 2, width, height - width / 2, WINDOW_LIT);
    canvas.Disc(x + width / 2, y + width / 2, width / 2, WINDOW_LIT);
    canvas.Bar(x, y + height - 2, width, 2, WINDOW_GLOW);
}

// An arched gate with its portcullis let down, and a torch burning on each side.
void Gate(Canvas& canvas, int x, int y, int width, int height) {
    const int radius = width / 2;
    canvas.Disc(x + radius, y + radius, radius + 2, STONE_LIGHT);
    canvas.Bar(x - 2, y + radius, width + 4, height - radius, STONE_LIGHT);
    canvas.Disc(x + radius, y + radius, radius, BLACK);
    canvas.Bar(x, y + radius, width, height - radius, BLACK);
    // The portcullis shows only inside the arch.
    for (int row = y; row < y + height; row++) {
        for (int column = x; column < x + width; column++) {
            bool grid = (column - x) % 4 == 2 || (row - y) % 6 == 0;
            if (grid && canvas.At(column, row) == BLACK)
                canvas.Plot(column, row, STONE_DARK);
        }
    }
    for (int side : {x - 7, x + width + 4}) {
        canvas.Bar(side + 1, y + 12, 1, 6, STONE_DEEP);
        canvas.Bar(side, y + 9, 3, 3, WINDOW_GLOW);
        canvas.Plot(side + 1, y + 8, WINDOW_LIT);
        canvas.Plot(side + 1, y + 7, WINDOW_LIT);
    }
}

void Tower(Canvas& canvas, int x, int top, int width, int bottom) {
    Masonry(canvas, x, top, width, bottom - top);
    Battlements(canvas, x - 2, top, width + 4, 5);
    canvas.Bar(x - 2, top, width + 4, 3, STONE_DARK);
    canvas.Bar(x - 2, top, width + 4, 1, STONE_LIGHT);
    canvas.Bar(x + width - 2, top + 3, 2, bottom - top - 3, STONE_DEEP);
}

void DrawFortress(Canvas& canvas) {
    // The curtain wall behind the panel.
    Masonry(canvas, 0, 62, SIGNONWIDTH, 126);
    Battlements(canvas, 0, 62, SIGNONWIDTH, 4);
    for (int x = 80; x < 260; x += 44)
        Window(canvas, x, 70, 4, 6);

    // The keep, rising behind the wall at the centre.
    Masonry(canvas, 140, 44, 40, 18);
    Battlements(canvas, 138, 44, 44, 4);
    Window(canvas, 157, 48, 6, 10);

    // Two towers: a slender one at the left, a broad one with a banner at the right.
    Tower(canvas, 4, 40, 16, 188);
    Window(canvas, 10, 56, 4, 8);
    Window(canvas, 10, 96, 4, 8);
    Tower(canvas, 272, 30, 40, 188);
    Window(canvas, 282, 44, 6, 12);
    Window(canvas, 296, 44, 6, 12);
    Window(canvas, 289, 88, 6, 12);
    Gate(canvas, 282, 156, 20, 32);
    canvas.Bar(291, 4, 1, 21, STONE_LIGHT); // the banner's pole
    for (int y = 0; y < 8; y++)
        canvas.Bar(292, 5 + y, 12 - y / 2 - (y % 3 == 0 ? 1 : 0), 1, y < 4 ? 40 : 42);
}

void DrawTitle(Canvas& canvas) {
    constexpr std::string_view title = ByEdition<std::string_view>("KARNHOLD", "MORROWGATE");
    constexpr int size = 3;
    const int width = Canvas::TextWidth(title, size);
    const int x = (SIGNONWIDTH - width) / 2 + 8;
    canvas.Text(x + 2, 10 + 2, title, BLACK, size);
    canvas.Text(x, 10, title, GOLD_DARK, size);
    // A lighter top half of each letter gives the gold its gleam.
    for (int y = 10; y < 10 + 3 * size; y++) {
        for (int column = x; column < x + width; column++) {
            if (canvas.At(column, y) == GOLD_DARK)
                canvas.Plot(column, y, GOLD);
        }
    }
}

// The panel of the start-up screen: three meters, each ten bar slots, and four lamps.
void DrawPanel(Canvas& canvas) {
    constexpr int left = 28, top = 72, width = 240, height = 114;
    canvas.Bar(left + 3, top + 3, width, height, STONE_DEEP); // its shadow on the wall
    canvas.Bar(left, top, width, height, PANEL);
    canvas.Bevel(left, top, width, height, STONE_LIGHT, MORTAR);
    canvas.Bevel(left + 3, top + 3, width - 6, height - 6, MORTAR, STONE_LIGHT - 2);

    canvas.Text(40, 79, "RAMPARTS", LABEL);
    canvas.Bar(40, 88, 103, 1, STONE_DARK);
    constexpr std::string_view meterNames[] = {"GATE", "WALL", "KEEP"};
    for (int m = 0; m < 3; m++) {
        int x = meterX[m];
        int slotsTop = METER_BOTTOM - 8 * (METER_BARS - 1) - 1;
        canvas.Bar(x - 2, slotsTop - 1, 10, 8 * METER_BARS + 1, MORTAR);
        for (int i = 0; i < METER_BARS; i++)
            canvas.Bar(x - 1, METER_BOTTOM - 8 * i - 1, 8, 7, BLACK);
        canvas.Text(x + 3 - Canvas::TextWidth(meterNames[m]) / 2, 172, meterNames[m], LABEL);
    }

    canvas.Bar(150, 82, 1, 88, MORTAR);
    canvas.Bar(151, 82, 1, 88, STONE_LIGHT - 2);

    constexpr std::string_view markNames[] = {"MOUSE", "JOYSTICK", "FM SYNTH", "DIGITAL"};
    for (int i = 0; i < 4; i++) {
        canvas.Bar(MARK_X - 2, markY[i] - 2, 16, 6, MORTAR);
        canvas.Bar(MARK_X - 1, markY[i] - 1, 14, 4, BLACK);
        canvas.Bar(MARK_X, markY[i], 12, 2, LAMP_OFF);
        canvas.Text(184, markY[i] - 3, markNames[i], LABEL);
    }
}

// The strip where start-up writes its message, in the colour of the top-left pixel.
void DrawMessageStrip(Canvas& canvas) {
    canvas.Bar(0, 188, SIGNONWIDTH, 12, NIGHT_TOP);
    canvas.Bar(0, 188, SIGNONWIDTH, 1, STONE_DEEP);
}

Picture DrawSignon() {
    Picture picture{};
    Canvas canvas(picture);
    DrawSky(canvas);
    DrawFortress(canvas);
    DrawTitle(canvas);
    DrawPanel(canvas);
    DrawMessageStrip(canvas);
    return picture;
}

} // namespace

std::array<uint8_t, SIGNONWIDTH* SIGNONHEIGHT> signon = DrawSignon();
