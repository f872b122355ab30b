/*
 * Paints every picture of the graphics file in code, from flat fills, gradients, discs, stone
 * textures and text. PaintPicture makes a canvas of the size the role asks for and hands it to one
 * painter chosen by the role's art, with the param or text selecting the variant. Colours are
 * mixed as Rgb and stored as palette indices, mostly through Nearest. Several painters use fixed
 * coordinates, so the role's size has to suit them. Backgrounds are shared by value between
 * painters, so that small pictures blend into the larger ones they are drawn over.
 */
#include "art.h"

#include "random.h"
#include "sprites.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace colours;

// Used as raw indices, with no lookup: entry 0 of the palette is 000000 and entry 15 is 3F3F3F.
const uint8_t BLACK = 0, WHITE = 15;
// The colours the game draws behind these pictures: the menus' window background of each
// edition, and the border colour behind the tally, victory and collapse pictures.
uint8_t MenuBackground(bool first) {
    return first ? 45 : 157;
}
// Has to be a raw index, because Nearest skips entries 124 to 127 and could not return this one
// for any colour.
constexpr uint8_t BORDER = 127;

uint8_t C(Rgb c) {
    return Nearest(c);
}

// Rough stone: blocks of slightly different greys with dark mortar.
void StoneBlocks(Canvas& c, int x0, int y0, int w, int h, Rgb base, int seed, int bw = 16,
                 int bh = 8) {
    Dice dice(seed);
    for (int row = 0; row * bh < h; ++row) {
        int shift = (row % 2) * bw / 2;
        // Odd rows start half a block later. Column -1 fills the gap this leaves: with blocks 16
        // wide it begins 8 pixels left of x0 and is clipped to its right half. Without it those
        // rows would have a bare left edge.
        for (int col = -1; col * bw < w; ++col) {
            Rgb tone = Lit(base, 0.8 + 0.35 * dice.Unit());
            int bx = x0 + col * bw + shift, by = y0 + row * bh;
            for (int y = by; y < std::min(by + bh, y0 + h); ++y)
                for (int x = std::max(bx, x0); x < std::min(bx + bw, x0 + w); ++x) {
                    // Mortar is the top row and left column of a block, so neighbours share one
                    // line instead of doubling it. A block clipped at x0 shows no left mortar, as
                    // its true edge lies outside.
                    bool mortar = y == by || x == bx;
                    double grain = 0.92 + 0.16 * dice.Unit();
                    c.Set(x, y, mortar ? Lit(base, 0.45) : Lit(tone, grain));
                }
        }
    }
}

// The fortress's emblem, our own: a tower over a wave, in a shield.
void Emblem(Canvas& c, int cx, int cy, int size, Rgb field, Rgb charge) {
    for (int y = 0; y < size; ++y) {
        double t = double(y) / size;
        // Straight sides for the upper 60 percent, then an elliptical curve to the tip. At size 40
        // the half width is 16 at first and 11 in row 32, where t is 0.8 and the root is 0.71.
        int half = int(size * 0.42 * (t < 0.6 ? 1 : std::sqrt(std::max(0.0, 1 - (t - 0.6) / 0.4))));
        c.Fill(cx - half, cy - size / 2 + y, 2 * half, 1, field);
    }
    int tw = size / 4, th = size / 2;
    c.Fill(cx - tw / 2, cy - th / 2, tw, th, charge);
    // Three battlements, at the left, middle and right of the tower. The minimum of 1 matters for
    // small emblems: at size 12 the tower is 3 wide and a quarter of that is 0.
    for (int i = 0; i < 3; ++i)
        c.Fill(cx - tw / 2 - 1 + i * (tw / 2), cy - th / 2 - 2, std::max(1, tw / 4), 2, charge);
    for (int x = -size / 3; x < size / 3; ++x)
        c.Set(cx + x, cy + th / 2 + 1 + int(std::sin(x * 0.9) * 1.2), charge);
}

void Title(Canvas& c, int part, bool first) {
    // A night sky over a fortress on a cliff, the name across the top.
    int full = 200, offset = part == 2 ? 80 : 0;
    // The whole screen is painted for each part and then a window is copied out, so the upper and
    // lower halves meet without a seam. Part 2 starts at row 80; the others start at the top.
    Canvas whole(320, full);
    whole.Gradient(0, 0, 320, 150, {4, 6, 30}, {90, 50, 100});
    Dice dice(7);
    for (int i = 0; i < 120; ++i)
        whole.Set(dice.Below(320), dice.Below(110), dice.Chance(0.3) ? WHITE : uint8_t(17));
    whole.Disc(272, 96, 13, 13, {230, 226, 200}, 0.4);
    // The sea, with the moon's light on it, and the cliff the fortress stands on.
    whole.Gradient(0, 150, 320, 50, {20, 30, 70}, {6, 10, 30});
    // The remainders give each third row a ragged start and end around the moon's column, 272. In
    // row 152 the start is 262 + 2 - 4 = 260 and the end is 284 - 4 = 280.
    for (int y = 152; y < 200; y += 3)
        for (int x = 262 + (y * 7) % 9 - 4; x < 284 - (y * 5) % 7; x += 2)
            whole.Set(x, y, Rgb{200, 200, 170});
    for (int x = 40; x < 280; ++x) {
        // 0 at either end of the cliff, rising to 1 forty pixels in. At x 60 it is 0.5, so the
        // rock spans rows 147 to 179; the lower edge reaches full depth sooner than the upper one.
        double edge = std::min(x - 40, 280 - x) / 40.0;
        int top = 150 - int(6 * std::min(1.0, edge));
        int bottom = 150 + int(40 * std::min(1.0, edge * 1.5));
        for (int y = top; y < bottom; ++y)
            whole.Set(x, y,
                      Lit({84, 70, 60}, 0.5 + 0.35 * std::sin(x * 0.35 + y * 0.2) * 0.5 +
                                            0.3 * (1 - double(y - top) / 50)));
    }
    StoneBlocks(whole, 80, 92, 160, 60, {70, 66, 80}, 3, 10, 6);
    // Painted after the wall so that the towers stand in front of it. The two inner ones rise to
    // row 64, the outer ones to 80, and each uses its own x as seed to get a different stone
    // pattern.
    for (int t : {70, 120, 190, 240}) {
        int top = t == 120 || t == 190 ? 64 : 80;
        StoneBlocks(whole, t, top, 18, 150 - top, {80, 74, 88}, t, 6, 5);
        for (int m = 0; m < 18; m += 6)
            whole.Fill(t + m, top - 4, 4, 4, Rgb{80, 74, 88});
    }
    for (int i = 0; i < 14; ++i)
        whole.Fill(88 + i * 11, 110 + (i % 3) * 12, 3, 5, Rgb{250, 210, 90});
    whole.Text(24, 14, "VARNAPOR", C({250, 200, 60}), 5, C({90, 30, 10}));
    whole.CentredText(56, first ? "THE FORTRESS OF THE GREY COAST" : "THE DROWNED VAULTS",
                      C({220, 220, 240}), 1, BLACK);
    whole.CentredText(180, "A GAME OF STONE, STEEL AND NERVE", C({190, 170, 150}), 1, BLACK);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.Set(x, y, whole.At(x, y + offset));
}

void Credits(Canvas& c) {
    c.Gradient(0, 0, 320, 200, {30, 20, 14}, {70, 44, 26});
    c.Frame(6, 6, 308, 188, C(gold));
    c.Frame(8, 8, 304, 184, C({120, 90, 30}));
    c.CentredText(18, "VARNAPOR", C(gold), 3, BLACK);
    const char* lines[] = {"DESIGNED, DRAWN AND SCORED",
                           "BY THE VARNAPOR DEVELOPERS",
                           "",
                           "ENGINE AND WORLD",
                           "SOUND AND MUSIC",
                           "FLOORS AND SPRITES",
                           "",
                           "ALL OF IT MADE IN CODE",
                           "THANK YOU FOR PLAYING"};
    int y = 56;
    for (const char* line : lines) {
        c.CentredText(y, line, C({236, 220, 190}), 1, BLACK);
        y += 14;
    }
    Emblem(c, 48, 28, 22, banner, gold);
    Emblem(c, 272, 28, 22, banner, gold);
}

void StatusBar(Canvas& c) {
    StoneBlocks(c, 0, 0, 320, 40, {90, 92, 100}, 11, 20, 10);
    c.Frame(0, 0, 320, 40, C({40, 40, 48}));
    // Wells for the fields: floor, score, lives, face, health, ammunition, keys, weapon.
    struct Field {
        int x, w;
        const char* label;
    };
    const Field fields[] = {
        {16,  16, "FLOOR" },
        {48,  48, "SCORE" },
        {112, 8,  "LIVES" },
        {168, 24, "HEALTH"},
        {216, 16, "AMMO"  }
    };
    // The black part of a well is 16 high and a multiple of 8 wide, to match the 8 by 16 cells
    // from Digit: the score's 48 pixels hold six. Changing one means changing the other.
    for (const Field& f : fields) {
        c.Fill(f.x - 2, 14, f.w + 4, 20, C({24, 24, 32}));
        c.Fill(f.x, 16, f.w, 16, BLACK);
        int lw = Canvas::TextWidth(f.label);
        c.Text(f.x + f.w / 2 - lw / 2, 4, f.label, C({230, 224, 200}), 1, BLACK);
    }
    // These wells use the same colour that Key, Weapon and the status face fill their backgrounds
    // with, so those pictures show no edge when drawn on the bar.
    c.Fill(134, 2, 28, 36, C({24, 24, 32})); // face
    c.Fill(238, 2, 12, 36, C({24, 24, 32})); // keys
    c.Fill(254, 6, 52, 28, C({24, 24, 32})); // weapon
}

void Digit(Canvas& c, int d) {
    c.Fill(0, 0, 8, 16, BLACK);
    if (d < 10)
        c.Text(1, 1, std::string(1, char('0' + d)), C({250, 240, 200}), 1, 0);
    // Runs from the bottom up because it reads and writes the same canvas. Row 14 reads row 7 and
    // row 2 reads row 1, so a source row is never overwritten before its last use; from the top
    // down, row 3 would read an already changed row 2.
    if (d < 10) // taller: stretch the 7 rows to 14
        for (int y = 15; y >= 1; --y)
            for (int x = 0; x < 8; ++x)
                c.Set(x, y, c.At(x, (y - 1) / 2 + 1));
}

void Key(Canvas& c, int k) {
    c.Fill(0, 0, 8, 16, C({24, 24, 32}));
    // Stops after the background, which gives the empty key slot. Otherwise 1 is gold and any
    // other value silver.
    if (k == 0)
        return;
    Rgb metal = k == 1 ? gold : silver;
    c.Disc(4, 4, 3, 3, metal, 0.6);
    c.Fill(3, 3, 2, 2, C({24, 24, 32}));
    c.Fill(3, 7, 2, 8, metal);
    c.Fill(5, 11, 2, 1, metal);
    c.Fill(5, 13, 2, 1, metal);
}

void Weapon(Canvas& c, int w) {
    c.Fill(0, 0, 48, 24, C({24, 24, 32}));
    Rgb steel{150, 156, 170}, dark{60, 62, 70};
    switch (w) {
    case 0: // knife
        c.Fill(8, 11, 10, 3, wood);
        c.Fill(18, 10, 2, 5, dark);
        // The blade narrows in one step: its first ten columns are 3 high from row 11, the last
        // ten 2 high from row 12, so the lower edge stays straight.
        for (int x = 0; x < 20; ++x)
            c.Fill(20 + x, 11 + x / 10, 1, 3 - x / 10, steel);
        break;
    case 1: // sidearm
        c.Fill(14, 8, 22, 5, steel);
        c.Fill(14, 13, 6, 8, wood);
        c.Fill(36, 9, 3, 3, dark);
        break;
    case 2: // repeating carbine
        c.Fill(4, 9, 36, 5, steel);
        c.Fill(4, 14, 8, 6, wood);
        c.Fill(20, 14, 4, 7, dark);
        c.Fill(40, 10, 4, 2, dark);
        break;
    default: // rotary gun
        for (int b = 0; b < 3; ++b)
            c.Fill(12, 7 + b * 3, 32, 2, Lit(steel, 1.1 - b * 0.15));
        c.Fill(4, 6, 10, 12, dark);
        c.Fill(8, 18, 6, 5, wood);
        break;
    }
}

// A face in a given state of health: row 0 is unhurt, row 6 near death; the pose looks ahead,
// left or right.
void Face(Canvas& c, int param, uint8_t background) {
    c.Fill(0, 0, c.width, c.height, background);
    // Param 14 gives row 4 and pose 2: a face half way to the grey tone, looking right, with 12
    // wound marks. The special faces from 21 up exceed the seven rows and get their row set below,
    // but keep the pose from the remainder.
    int row = std::min(param / 3, 6), pose = param % 3;
    bool dead = param == 21, grin = param == 22;
    bool other = param >= 23;
    // The dead face uses row 7, one past the worst living row, for the greyest skin and 21 wound
    // marks. The grin and the other faces use row 0 and so have none.
    if (dead || grin || other)
        row = dead ? 7 : 0;
    // Positions scale with the canvas, since the status bar, the difficulty menu and the
    // intermission all draw through here. The eyes and mouth keep a fixed pixel size.
    double w = c.width, h = c.height;
    Rgb skinTone = Mix(skin, {150, 150, 140}, row / 8.0);
    if (other && param % 2 == 1)
        skinTone = Mix(skin, {240, 230, 120}, 0.4); // the god-mode glow
    c.Disc(w / 2, h * 0.55, w * 0.42, h * 0.42, skinTone, 0.5);
    c.Fill(int(w * 0.12), int(h * 0.08), int(w * 0.76), int(h * 0.2), Rgb{90, 60, 30}); // hair
    int look = pose == 1 ? -1 : pose == 2 ? 1 : 0;
    int eyeY = int(h * 0.45);
    for (int side : {-1, 1}) {
        int ex = int(w / 2 + side * w * 0.18);
        if (dead) {
            c.Line(ex - 2, eyeY - 2, ex + 2, eyeY + 2, BLACK);
            c.Line(ex - 2, eyeY + 2, ex + 2, eyeY - 2, BLACK);
        } else {
            c.Fill(ex - 2, eyeY - 1, 5, 3, WHITE);
            // The iris is 2 wide in a white 5 wide, so a shift of one pixel either way still
            // leaves it inside.
            c.Fill(ex - 1 + look, eyeY - 1, 2, 3, C({40, 60, 120}));
        }
    }
    int mouthY = int(h * 0.72);
    if (grin)
        for (int x = -4; x <= 4; ++x)
            c.Set(int(w / 2) + x, mouthY + (x * x) / 8, BLACK);
    else
        c.Fill(int(w / 2) - 3, mouthY, 7, row >= 4 ? 2 : 1, C({120, 40, 40}));
    // Wounds grow with the health row.
    Dice dice(param * 31 + 5);
    // The dice are seeded by param, so the marks are placed afresh for each face rather than added
    // to those of the row before. Marks may coincide, which makes row * 3 an upper limit.
    for (int i = 0; i < row * 3; ++i)
        c.Set(int(w * 0.2) + dice.Below(int(w * 0.6)), int(h * 0.3) + dice.Below(int(h * 0.55)),
              C({170, 20, 20}));
}

void Heading(Canvas& c, const std::string& text, int small, bool first) {
    c.Fill(0, 0, c.width, c.height, BLACK);
    if (!small) {
        c.Panel(0, 0, c.width, c.height, {110, 40, 30}, 2);
        // Double size only if it leaves 4 pixels free on each side; otherwise the text drops to
        // single size.
        int scale = Canvas::TextWidth(text, 2) <= c.width - 8 ? 2 : 1;
        c.Text((c.width - Canvas::TextWidth(text, scale)) / 2, (c.height - 7 * scale) / 2, text,
               C(gold), scale, BLACK);
    } else {
        // Covers the black fill with the menu's own background, so a small heading looks like text
        // printed straight on the window.
        c.Fill(0, 0, c.width, c.height, MenuBackground(first));
        c.Text((c.width - Canvas::TextWidth(text)) / 2, (c.height - 7) / 2, text,
               C({250, 230, 120}), 1, BLACK);
    }
}

void Banner(Canvas& c, const std::string& text, int style) {
    Rgb base = style == 1 ? Rgb{40, 50, 110} : style == 0 ? Rgb{70, 40, 30} : Rgb{100, 20, 20};
    c.Panel(0, 0, c.width, c.height, base, 3);
    // Triple size makes letters 21 rows high, hence the height test as well as the 8 pixel margin
    // on each side. At height 30 the text starts in row 4.
    int scale = Canvas::TextWidth(text, 3) <= c.width - 16 && c.height >= 30 ? 3 : 2;
    c.Text((c.width - Canvas::TextWidth(text, scale)) / 2, (c.height - 7 * scale) / 2, text,
           C(gold), scale, BLACK);
}

// A panel with its label; style 1 is the victory screen's code box, whose code the game prints a
// pixel in from the left and eight down, so the label stands at the right beside a dark field.
void Plaque(Canvas& c, const std::string& text, int style) {
    c.Panel(0, 0, c.width, c.height, {60, 60, 80}, 1);
    std::string t = text;
    // Drops characters from the end until the label fits with 2 pixels to spare on each side. The
    // empty check ends the loop on a plaque too narrow for any letter.
    while (!t.empty() && Canvas::TextWidth(t) > c.width - 4)
        t.pop_back();
    if (style == 1) {
        c.Fill(1, 6, 36, 12, C({16, 16, 24}));
        c.Text(c.width - Canvas::TextWidth(t) - 4, (c.height - 7) / 2, t, C({230, 230, 230}));
        return;
    }
    c.Text((c.width - Canvas::TextWidth(t)) / 2, (c.height - 7) / 2, t, C({230, 230, 230}));
}

void Cursor(Canvas& c, int frame, bool first) {
    c.Fill(0, 0, c.width, c.height, MenuBackground(first));
    Rgb glow = frame ? Rgb{255, 220, 60} : Rgb{220, 120, 20};
    // Rows widen from 2 to 12 pixels and shrink again, all starting at column 3, which makes an
    // arrow pointing right. Rows 5 and 6 both have half 5, so the tip is two rows thick.
    for (int y = 0; y < 12; ++y) {
        int half = y < 6 ? y : 11 - y;
        c.Fill(3, 2 + y, half * 2 + 2, 1, Lit(glow, 0.8 + 0.04 * y));
    }
}

void Radio(Canvas& c, int on, bool first) {
    c.Fill(0, 0, c.width, c.height, MenuBackground(first));
    c.Disc(6, 6, 5, 5, {90, 90, 110}, 0.5);
    c.Disc(6, 6, 3, 3, on ? Rgb{255, 210, 40} : Rgb{20, 20, 30}, 0.4);
}

void DifficultyFace(Canvas& c, int level, bool first) {
    // Multiplying by 4 moves health row and pose together: levels 0 to 3 give params 0, 4, 8 and
    // 12, so rows 0, 1, 2 and 4 with the eyes ahead, left, right and ahead again.
    Face(c, level * 4, MenuBackground(first));
    if (level == 3)
        for (int x = 4; x < 20; x += 3)
            c.Line(x, 29, x + 2, 25, C({200, 20, 20}));
}

void Episode(Canvas& c, int e) {
    const Rgb tones[] = {
        {70,  80,  100},
        {100, 60,  40 },
        {50,  90,  60 },
        {90,  60,  110},
        {120, 100, 50 },
        {40,  40,  50 }
    };
    // There are six tones and no range check, so e must be 0 to 5.
    c.Panel(0, 0, 48, 24, tones[e], 2);
    // The word, and beside it the part's number on its shield.
    c.Text(4, 8, "PART", C(gold), 1, BLACK);
    Emblem(c, 38, 16, 12, Lit(tones[e], 0.5), gold);
}

void Disk(Canvas& c, int frame) {
    c.Fill(0, 0, 16, 16, C({40, 40, 90}));
    c.Fill(3, 1, 10, 5, C({200, 200, 210}));
    c.Fill(4 + frame * 4, 2, 2, 3, C({40, 40, 90}));
    c.Fill(3, 9, 10, 6, C({220, 220, 220}));
}

void ArticleFrame(Canvas& c, int part) {
    // The part goes into the seed so that the four sides do not repeat the same stones.
    StoneBlocks(c, 0, 0, c.width, c.height, {96, 86, 70}, 40 + part, 16, 8);
    if (part == 3) {
        c.Fill(0, 2, c.width, c.height - 4, C({236, 226, 190})); // a light strip for the counter
        c.Frame(0, 2, c.width, c.height - 4, C({96, 86, 70}));
    }
}

void BigFace(Canvas& c, int frame) {
    // Params 0 and 1 are both in the unhurt row, so the frames differ only in the direction of the
    // eyes and the strip added below. The border index keeps the picture's edge invisible on the
    // tally screen.
    Face(c, frame ? 1 : 0, BORDER);
    if (frame) // breathing: the chest rises a little
        c.Fill(4, c.height - 3, c.width - 8, 3, C({60, 80, 60}));
}

void BigLetter(Canvas& c, char ch) {
    c.Fill(0, 0, c.width, c.height, BORDER);
    int w = Canvas::TextWidth(std::string(1, ch), 2);
    c.Text((c.width - w) / 2, 1, std::string(1, ch), C({250, 220, 90}), 2, BLACK);
}

// A figure scaled onto a picture, its see-through texels left out.
void Figure(Canvas& c, const Canvas& sprite, int x, int y, int size) {
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            // Picks the nearest texel of a 64 by 64 sprite. At size 80 every fourth texel or so is
            // doubled, and the last column, 79, reads texel 63.
            uint8_t v = sprite.At(i * 64 / size, j * 64 / size);
            if (v != SPRITE_CLEAR)
                c.Set(x + i, y + j, v);
        }
}

void Victory(Canvas& c) {
    c.Gradient(0, 0, c.width, c.height, {40, 40, 110}, {230, 150, 70});
    c.Fill(0, c.height - 12, c.width, 12, C({50, 40, 30}));
    // The figure's 80 rows end 4 above the bottom, so its lowest rows overlap the 12-row ground
    // strip and it stands on the ground instead of behind it.
    Figure(c, PaintHero(0), -8, c.height - 84, 80);
}

void Collapse(Canvas& c, int frame) {
    c.Fill(0, 0, c.width, c.height, BORDER);
    // Hero poses 2 to 5 serve the four frames, standing on the canvas's bottom edge.
    Figure(c, PaintHero(2 + frame), -4, c.height - 80, 80);
}

// The second edition's ending, a picture story: the casket recovered, the last page, the
// commander's room (its captions are printed over the dark strip at the bottom), then six scenes
// of the way home.
void Ending(Canvas& c, int n) {
    // The water starts at half the brightness of the sky's lowest colour, which ties the two
    // together at the horizon. It covers all 200 rows, so it must run before anything else in a
    // scene.
    auto sea = [&](Rgb sky0, Rgb sky1, int horizon) {
        c.Gradient(0, 0, 320, horizon, sky0, sky1);
        c.Gradient(0, horizon, 320, 200 - horizon, Lit(sky1, 0.5), {6, 10, 30});
    };
    switch (n) {
    case 0: // the casket, glowing in the vault
        c.Gradient(0, 0, 320, 200, {10, 10, 20}, {40, 30, 20});
        c.Disc(160, 110, 90, 60, {70, 60, 30}, 0.2);
        c.Fill(110, 100, 100, 50, C(gold));
        c.Fill(110, 92, 100, 10, C(Lit(gold, 0.7)));
        c.Disc(160, 125, 10, 10, {60, 140, 255}, 0.3);
        c.CentredText(172, "THE CASKET IS OURS", C({250, 240, 210}), 2, BLACK);
        break;
    case 1: // the last page
        c.Gradient(0, 0, 320, 200, {20, 10, 10}, {0, 0, 0});
        c.CentredText(80, "THE END", C(gold), 4, BLACK);
        c.CentredText(130, "THANK YOU FOR PLAYING", C({220, 220, 220}), 1, BLACK);
        break;
    case 2: // the commander's room
        c.Gradient(0, 0, 320, 180, {90, 60, 40}, {50, 30, 20});
        for (int x = 0; x < 320; x += 40)
            c.Fill(x, 0, 3, 180, C({60, 40, 26}));
        c.Fill(40, 30, 80, 60, C({60, 90, 140}));
        c.Fill(44, 34, 72, 52, C({110, 150, 200}));
        c.Fill(150, 120, 150, 14, C(wood));
        c.Disc(225, 80, 16, 18, skin, 0.5);
        c.Fill(205, 98, 40, 24, C({40, 50, 80}));
        c.Fill(0, 180, 320, 20, BLACK);
        break;
    case 3: // dawn over the water
        sea({250, 150, 80}, {250, 210, 150}, 120);
        // Centred on the horizon row and painted after the sea, so its lower half lies over the
        // water.
        c.Disc(160, 120, 24, 24, {255, 240, 180}, 0.1);
        break;
    case 4: // the ship puts out
        sea({120, 150, 200}, {220, 220, 230}, 120);
        c.Fill(120, 100, 90, 16, C({60, 40, 30}));
        c.Fill(160, 50, 4, 50, C(wood));
        // The sail narrows downward, from 30 pixels at the top to 1 in its last row, 30 - 117 / 4.
        for (int y = 0; y < 40; ++y)
            c.Fill(164, 54 + y, 30 - y * 3 / 4, 1, C({240, 240, 230}));
        break;
    case 5: // the fortress behind, smoking
        sea({70, 70, 90}, {150, 130, 120}, 130);
        StoneBlocks(c, 40, 80, 90, 50, {60, 56, 70}, 9, 10, 6);
        // Each puff sits 6 right of and 10 above the one before and is larger, so the smoke drifts
        // and spreads as it rises.
        for (int i = 0; i < 6; ++i)
            c.Disc(70 + i * 6, 70 - i * 10, 8 + i * 2, 6 + i, {90, 90, 90}, 0.4);
        break;
    case 6: // gulls over open sea
        sea({90, 150, 230}, {200, 220, 250}, 140);
        for (int g = 0; g < 5; ++g) {
            // The remainder scatters the heights without dice: the five gulls fly at rows 50, 87,
            // 84, 81 and 78.
            int x = 60 + g * 45, y = 50 + (g * 37) % 40;
            c.Line(x - 6, y - 3, x, y, WHITE);
            c.Line(x, y, x + 6, y - 3, WHITE);
        }
        break;
    case 7: // a harbour at dusk
        sea({80, 40, 90}, {240, 140, 90}, 130);
        // A house gains in height what its roof rises, so all of them stand on row 130, the
        // horizon. The windows at row 110 fit even the lowest, whose roof is at 100.
        for (int h = 0; h < 8; ++h)
            c.Fill(20 + h * 36, 100 - (h % 3) * 10, 24, 30 + (h % 3) * 10, C({40, 30, 40}));
        for (int h = 0; h < 8; ++h)
            c.Fill(28 + h * 36, 110, 4, 4, C({255, 220, 120}));
        break;
    default: // home: a lit window at night
        c.Gradient(0, 0, 320, 200, {10, 10, 40}, {30, 20, 60});
        c.Fill(100, 60, 120, 140, C({60, 44, 30}));
        c.Fill(140, 90, 40, 40, C({255, 220, 130}));
        // The bars are in the wall's colour and go on after the lit pane, splitting it into four.
        c.Fill(158, 90, 4, 40, C({60, 44, 30}));
        c.Fill(140, 108, 40, 4, C({60, 44, 30}));
        break;
    }
}

void Hidden(Canvas& c, int part) {
    Canvas whole(320, 200);
    whole.Gradient(0, 0, 320, 200, {10, 40, 30}, {10, 10, 20});
    whole.CentredText(40, "YOU FOUND THE BACK ROOM", C({200, 250, 200}), 2, BLACK);
    whole.CentredText(80, "THE DEVELOPERS SAY HELLO", C({200, 220, 250}), 1, BLACK);
    Emblem(whole, 160, 140, 40, {30, 80, 40}, gold);
    // Cuts a part out of the full screen as Title does, but here any part other than 0 is the
    // lower one, starting at row 80.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.Set(x, y, whole.At(x, y + (part ? 80 : 0)));
}

void Backdrop(Canvas& c) {
    c.Fill(0, 0, 320, 200, C({64, 10, 8}));
    for (int y = 0; y < 200; y += 4)
        c.Fill(0, y, 320, 1, C({44, 6, 4}));
}

void Rating(Canvas& c) {
    c.Panel(0, 0, c.width, c.height, {240, 240, 240}, 2);
    c.CentredText(8, "FIT FOR", C({20, 20, 20}));
    c.CentredText(20, "BRAVE", C({20, 20, 20}), 2);
    c.CentredText(40, "PLAYERS", C({20, 20, 20}), 2);
    c.CentredText(64, "TENSE COMBAT", C({120, 20, 20}));
}

} // namespace

Canvas PaintPicture(const PictureRole& role, bool firstEdition) {
    // Paints by fixed coordinates expect matching sizes: 320 by 200 for full screens, 320 by 40
    // for the status bar, 8 by 16 for digits and keys.
    Canvas c(role.width, role.height);
    // Every Art value has a case and there is no default, which lets a compiler warn when a new
    // value is left out. A role whose art was not set paints as a plaque, the default in
    // PictureRole.
    switch (role.art) {
    case Art::title:
        Title(c, role.param, firstEdition);
        break;
    case Art::credits:
        Credits(c);
        break;
    case Art::rating:
        Rating(c);
        break;
    case Art::statusBar:
        StatusBar(c);
        break;
    case Art::weapon:
        Weapon(c, role.param);
        break;
    case Art::key:
        Key(c, role.param);
        break;
    case Art::digit:
        Digit(c, role.param);
        break;
    case Art::face:
        // The colour of the status bar's face well; the menu and intermission faces pass their own
        // backgrounds instead.
        Face(c, role.param, C({24, 24, 32}));
        break;
    case Art::banner:
        Banner(c, role.text, role.param);
        break;
    case Art::heading:
        Heading(c, role.text, role.param, firstEdition);
        break;
    case Art::cursor:
        Cursor(c, role.param, firstEdition);
        break;
    case Art::radio:
        Radio(c, role.param, firstEdition);
        break;
    case Art::difficultyFace:
        DifficultyFace(c, role.param, firstEdition);
        break;
    case Art::episode:
        Episode(c, role.param);
        break;
    case Art::disk:
        Disk(c, role.param);
        break;
    case Art::articleFrame:
        ArticleFrame(c, role.param);
        break;
    case Art::bigFace:
        BigFace(c, role.param);
        break;
    case Art::bigLetter:
        BigLetter(c, char(role.param));
        break;
    case Art::victory:
        Victory(c);
        break;
    case Art::collapse:
        Collapse(c, role.param);
        break;
    case Art::ending:
        Ending(c, role.param);
        break;
    case Art::hidden:
        Hidden(c, role.param);
        break;
    case Art::backdrop:
        Backdrop(c);
        break;
    case Art::scoreMark:
        c.Fill(0, 0, c.width, c.height, C(gold));
        break;
    case Art::plaque:
        Plaque(c, role.text, role.param);
        break;
    }
    return c;
}
