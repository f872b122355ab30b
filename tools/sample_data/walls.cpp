/*
 * Paints wall, flat and door pages as 64 x 64 canvases. PaintWall turns a page number into a door
 * kind, a flat pattern or a wall code; for a wall code DesignOf picks a material and a feature,
 * Base lays the material and Feature draws over it, so that order matters. The painters work in
 * full colour on a Texture that PaintWall owns, and their dice are local, so calls share no state.
 * At the end PaintWall dims the odd page of a wall or door pair and stores the field with x and y
 * swapped.
 */
#include "art.h"

#include "random.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace colours;

enum class Material { stone, brick, wood, blueStone, metal, rock, greenStone, sandstone, gilded };
enum class Feature {
    none,
    moss,
    cracks,
    banner,
    torch,
    ivy,
    lamp,
    shelves,
    painting,
    rivets,
    grating,
    pipes,
    stripes,
    elevator,
    switchOff,
    switchOn
};

struct WallDesign {
    Material material;
    Feature feature;
};

// The switch names the codes that have a design of their own; the others fall through to the
// ranges below, which give the plain material. Code 8 has no case, is above 7 and not above 13, so
// it becomes plain brick.
WallDesign DesignOf(int code) {
    switch (code) {
    case 2:
        return {Material::stone, Feature::moss};
    case 3:
        return {Material::stone, Feature::cracks};
    case 4:
        return {Material::stone, Feature::banner};
    case 5:
        return {Material::stone, Feature::torch};
    case 9:
        return {Material::brick, Feature::cracks};
    case 10:
        return {Material::brick, Feature::ivy};
    case 11:
        return {Material::brick, Feature::banner};
    case 12:
        return {Material::brick, Feature::lamp};
    case 15:
        return {Material::wood, Feature::cracks};
    case 16:
        return {Material::wood, Feature::none};
    case 17:
        return {Material::wood, Feature::shelves};
    case 18:
        return {Material::wood, Feature::painting};
    case 21:
        return {Material::metal, Feature::switchOff};
    case 22:
        return {Material::metal, Feature::switchOn};
    case 23:
        return {Material::metal, Feature::elevator};
    case 25:
        return {Material::blueStone, Feature::moss};
    case 26:
        return {Material::blueStone, Feature::cracks};
    case 27:
        return {Material::blueStone, Feature::banner};
    case 28:
        return {Material::blueStone, Feature::torch};
    case 31:
        return {Material::metal, Feature::rivets};
    case 32:
        return {Material::metal, Feature::grating};
    case 33:
        return {Material::metal, Feature::pipes};
    case 34:
        return {Material::metal, Feature::stripes};
    case 37:
        return {Material::rock, Feature::moss};
    case 38:
        return {Material::rock, Feature::cracks};
    case 39:
        return {Material::rock, Feature::torch};
    case 40:
        return {Material::rock, Feature::lamp};
    case 43:
        return {Material::greenStone, Feature::moss};
    case 44:
        return {Material::greenStone, Feature::cracks};
    case 45:
        return {Material::greenStone, Feature::banner};
    case 46:
        return {Material::greenStone, Feature::torch};
    case 49:
        return {Material::sandstone, Feature::cracks};
    case 50:
        return {Material::sandstone, Feature::ivy};
    case 51:
        return {Material::sandstone, Feature::banner};
    case 52:
        return {Material::sandstone, Feature::lamp};
    case 53:
        return {Material::gilded, Feature::none};
    default:
        break;
    }
    // The limits are tested in rising order and each test relies on the ones before it having
    // failed, so a new range must go in at its place in the order.
    if (code <= 7)
        return {Material::stone, Feature::none};
    if (code <= 13)
        return {Material::brick, Feature::none};
    if (code <= 20)
        return {Material::wood, Feature::none};
    if (code <= 29)
        return {Material::blueStone, Feature::none};
    if (code <= 35)
        return {Material::metal, Feature::none};
    if (code <= 41)
        return {Material::rock, Feature::none};
    if (code <= 47)
        return {Material::greenStone, Feature::none};
    // Reached by 48, 54 and 55 among the codes that PaintWall sends here, since it takes 56 and
    // above as flats.
    return {Material::sandstone, Feature::none};
}

// A texel field, then stored column by column.
struct Texture {
    Rgb t[64][64]; // [x][y]
    // Texels outside the field are dropped, which lets the painters overrun the edges: a crack may
    // wander off the side and an ivy leaf may land at x = -2.
    void Set(int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < 64 && y < 64)
            t[x][y] = c;
    }
    void Fill(int x, int y, int w, int h, Rgb c) {
        for (int i = x; i < x + w; ++i)
            for (int j = y; j < y + h; ++j)
                Set(i, j, c);
    }
};

// Lays rows of bw x bh blocks in running bond. Each block gets one tone and each texel a little
// noise on top; variation is the full spread of the tones, so 0.25 runs from 0.875 for a draw of 0
// to 1.125 for a draw of 1.
void Blocks(Texture& tx, Rgb base, int bw, int bh, int seed, double variation, Rgb mortar) {
    Dice dice(seed);
    for (int row = 0; row < 64 / bh; ++row) {
        // Odd rows move right by half a block: 8 for a width of 16, 10 for a width of 21, as the
        // division drops the half.
        int shift = (row % 2) * bw / 2;
        // Starting at column -1 fills the gap that the shift opens at the left edge: with bw 16
        // and shift 8 that block spans x = -8 to 7.
        for (int col = -1; col <= 64 / bw; ++col) {
            Rgb tone = Lit(base, 1 - variation / 2 + variation * dice.Unit());
            for (int y = row * bh; y < row * bh + bh; ++y)
                for (int x = col * bw + shift; x < col * bw + shift + bw; ++x) {
                    if (x < 0 || x >= 64)
                        continue;
                    int lx = x - (col * bw + shift), ly = y - row * bh;
                    Rgb c = Lit(tone, 0.9 + 0.2 * dice.Unit());
                    if (ly == 1 || lx == 1)
                        c = Lit(c, 1.15); // a lit upper edge on each block
                    if (ly == bh - 1 || lx == bw - 1)
                        c = Lit(c, 0.8);
                    // Tested last, so the joint along the top and left of a block replaces
                    // whatever noise or edge light was worked out before.
                    if (ly == 0 || lx == 0)
                        c = mortar;
                    tx.Set(x, y, c);
                }
        }
    }
}

void Planks(Texture& tx, Rgb base, int seed) {
    Dice dice(seed);
    for (int x = 0; x < 64; ++x) {
        int plank = x / 8;
        // The remainder cycles through 0, 1 and 2 from board to board, giving tones of 0.85, 0.95
        // and 1.05, so neighbours always differ.
        Rgb tone = Lit(base, 0.85 + 0.1 * ((plank * 7) % 3));
        for (int y = 0; y < 64; ++y) {
            // The board number shifts the phase, so the grain breaks at each joint; the inner sine
            // bends the lines across the board. The factor stays between 0.78 and 1.02.
            double grain = 0.9 + 0.12 * std::sin(y * 0.4 + plank * 2 + std::sin(x * 0.8) * 2);
            Rgb c = Lit(tone, grain * (0.95 + 0.05 * dice.Unit()));
            if (x % 8 == 0)
                c = Lit(base, 0.4);
            tx.Set(x, y, c);
        }
    }
    // A nail near the top and the bottom of each board, at x = 3, 11 and so on up to 59.
    for (int y : {4, 59})
        for (int x = 3; x < 64; x += 8)
            tx.Set(x, y, {50, 40, 30});
}

void Plates(Texture& tx, Rgb base, int seed) {
    Dice dice(seed);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y) {
            // Each 32-texel plate darkens towards its lower edge, then starts bright again at the
            // next one.
            Rgb c = Lit(base, 0.92 + 0.08 * dice.Unit() - 0.15 * (y % 32) / 32.0);
            if (x % 32 == 0 || y % 32 == 0)
                c = Lit(base, 0.5);
            // Comes after the dark joint, so where the two cross, as at x = 0, y = 1, the bright
            // line wins.
            if (x % 32 == 1 || y % 32 == 1)
                c = Lit(base, 1.3);
            tx.Set(x, y, c);
        }
    // The bolts sit 4 texels from a plate's start and at 28 within it; 36 and 60 are the same
    // places in the second plate.
    for (int bx : {4, 28, 36, 60})
        for (int by : {4, 28, 36, 60})
            tx.Set(bx, by, Lit(base, 1.6));
}

// Picks the painter, block size and colours for a material. A new Material needs a case here, or
// the field stays as it was passed in.
void Base(Texture& tx, Material m, int seed) {
    switch (m) {
    case Material::stone:
        Blocks(tx, stone, 16, 16, seed, 0.25, {60, 58, 56});
        break;
    case Material::brick:
        Blocks(tx, brick, 16, 8, seed, 0.2, {90, 84, 78});
        break;
    case Material::wood:
        Planks(tx, wood, seed);
        break;
    case Material::blueStone:
        Blocks(tx, {100, 146, 150}, 32, 16, seed, 0.2, {40, 46, 70});
        break;
    case Material::metal:
        Plates(tx, metal, seed);
        break;
    case Material::rock:
        Blocks(tx, {140, 104, 66}, 21, 13, seed, 0.45, {60, 50, 40});
        break;
    case Material::greenStone:
        Blocks(tx, {84, 116, 66}, 16, 16, seed, 0.3, {40, 56, 44});
        break;
    case Material::sandstone:
        Blocks(tx, {196, 168, 116}, 32, 8, seed, 0.15, {140, 116, 80});
        break;
    case Material::gilded:
        Blocks(tx, {150, 120, 50}, 16, 16, seed, 0.2, {90, 70, 20});
        break;
    }
}

void Emblem(Texture& tx, int cx, int cy) {
    for (int y = -8; y <= 8; ++y)
        for (int x = -6; x <= 6; ++x)
            if (std::abs(x) <= 6 - std::max(0, y - 2) * 6 / 6)
                tx.Set(cx + x, cy + y, gold);
    tx.Fill(cx - 2, cy - 5, 4, 9, banner);
    tx.Fill(cx - 3, cy - 7, 2, 2, banner);
    tx.Fill(cx + 1, cy - 7, 2, 2, banner);
}

// Draws over what Base has laid and leaves the other texels as they are. The function shares its
// name with the enum class, so after this point a plain Feature means the function and the type
// needs the word enum in front; Feature::moss still works, because lookup before :: ignores
// functions.
void Feature(Texture& tx, enum Feature f, int seed) {
    Dice dice(seed);
    switch (f) {
    case Feature::none:
        break;
    case Feature::moss:
        for (int i = 0; i < 380; ++i) {
            int x = dice.Below(64), y = 40 + dice.Below(24) - dice.Below(20);
            tx.Set(x, y, Lit({50, 110, 40}, 0.6 + 0.5 * dice.Unit()));
        }
        break;
    case Feature::cracks:
        for (int crack = 0; crack < 3; ++crack) {
            int x = 10 + dice.Below(44), y = dice.Below(20);
            // Each crack goes down one row per step and sideways by at most one, so it stays a
            // connected line of 40 texels.
            for (int s = 0; s < 40; ++s) {
                tx.Set(x, y, {30, 28, 26});
                y += 1;
                x += dice.Range(-1, 1);
            }
        }
        break;
    case Feature::banner:
        tx.Fill(18, 0, 28, 50, banner);
        for (int x = 18; x < 46; ++x) {
            tx.Set(x, 0, gold);
            // The lower hem grows from 50 at both sides to 56 at x = 31 and 32, which gives the
            // cloth a blunt point in the middle.
            int tip = 50 + (x < 32 ? x - 18 : 45 - x) / 2;
            for (int y = 50; y < tip; ++y)
                tx.Set(x, y, banner);
        }
        // The darker side hems come after the gold rod line and cover its two outermost texels at
        // each end.
        tx.Fill(18, 0, 2, 50, Lit(banner, 0.7));
        tx.Fill(44, 0, 2, 50, Lit(banner, 0.7));
        Emblem(tx, 32, 24);
        break;
    case Feature::torch:
        tx.Fill(29, 30, 6, 14, {60, 40, 20});
        tx.Fill(27, 28, 10, 3, {90, 90, 90});
        // The flame rises from row 27 to row 18 and narrows by one on each side every three rows:
        // 7 wide at the base, 1 at the tip.
        for (int y = 0; y < 10; ++y)
            for (int x = -3 + y / 3; x <= 3 - y / 3; ++x)
                tx.Set(32 + x, 27 - y, y < 4 ? Rgb{255, 240, 120} : Rgb{250, 140, 30});
        break;
    case Feature::ivy:
        for (int strand = 0; strand < 6; ++strand) {
            int x = dice.Below(64);
            // The limit is drawn again for every row, not once per strand, so past row 30 a strand
            // may end at any row. Drawing it once would change the lengths and all later draws.
            for (int y = 0; y < 30 + dice.Below(30); ++y) {
                tx.Set(x, y, {40, 100, 40});
                if (dice.Chance(0.3))
                    tx.Set(x + dice.Range(-2, 2), y, {70, 150, 60});
                x += dice.Range(-1, 1);
            }
        }
        break;
    case Feature::lamp:
        tx.Fill(26, 20, 12, 16, {40, 40, 44});
        tx.Fill(28, 22, 8, 12, {255, 230, 150});
        tx.Fill(30, 24, 4, 8, {255, 255, 220});
        break;
    case Feature::shelves:
        for (int y : {14, 30, 46}) {
            tx.Fill(4, y, 56, 3, {70, 44, 24});
            // Books are 3 wide and start 4 or 5 apart, which leaves a gap between them; the last
            // can start at 57 and so ends at 59, level with the end of the board.
            for (int x = 6; x < 58; x += 4 + dice.Below(2))
                tx.Fill(x, y - 9 + dice.Below(3), 3, 9 - dice.Below(3),
                        Lit({150, 40 + dice.Below(80), 40 + dice.Below(60)}, 0.8));
        }
        break;
    case Feature::painting:
        tx.Fill(12, 12, 40, 32, {150, 110, 30});
        tx.Fill(15, 15, 34, 26, {70, 110, 160});
        // The ground covers the lower part of the sky, and the hill then stands on its top edge at
        // row 32.
        tx.Fill(15, 32, 34, 9, {60, 110, 60});
        for (int x = 0; x < 12; ++x)
            tx.Fill(26 + x, 32 - x / 2, 1, x / 2, {90, 90, 100});
        break;
    case Feature::rivets:
        for (int y = 6; y < 64; y += 12)
            for (int x = 6; x < 64; x += 12)
                tx.Set(x, y, {220, 220, 230});
        break;
    case Feature::grating:
        tx.Fill(10, 10, 44, 44, {20, 20, 24});
        // Upright and cross bars are drawn in turn, so at a crossing the later one lies on top,
        // which makes the bars look woven.
        for (int i = 12; i < 54; i += 4) {
            tx.Fill(i, 10, 2, 44, {110, 116, 124});
            tx.Fill(10, i, 44, 1, {80, 84, 92});
        }
        break;
    case Feature::pipes:
        // Three pipes start at x = 12, 28 and 44. Across the 6 texels the light goes 0.6, 0.75,
        // 0.9, 0.9, 0.75, 0.6, which makes them look round.
        for (int p = 0; p < 3; ++p)
            for (int y = 0; y < 64; ++y)
                for (int w = 0; w < 6; ++w)
                    tx.Set(12 + p * 16 + w, y,
                           Lit({120, 90, 60}, 0.6 + 0.15 * (w < 3 ? w : 5 - w)));
        break;
    case Feature::stripes:
        for (int x = 0; x < 64; ++x)
            for (int y = 52; y < 64; ++y)
                tx.Set(x, y, ((x + y) / 6) % 2 ? Rgb{230, 190, 30} : Rgb{30, 30, 30});
        break;
    case Feature::elevator:
        tx.Fill(8, 8, 48, 48, {90, 100, 110});
        tx.Fill(10, 10, 44, 44, {130, 140, 150});
        for (int y = 12; y < 52; y += 8)
            tx.Fill(12, y, 40, 1, {100, 110, 120});
        break;
    case Feature::switchOff:
    case Feature::switchOn: {
        tx.Fill(20, 14, 24, 36, {50, 50, 56});
        tx.Fill(22, 16, 20, 32, {150, 150, 160});
        // One flag moves the lever and sets the colours: off has the knob at the top with red, on
        // has it at the bottom with green.
        bool on = f == Feature::switchOn;
        tx.Fill(30, on ? 32 : 20, 4, 12, {40, 40, 40});
        tx.Fill(28, on ? 42 : 18, 8, 4, on ? Rgb{40, 220, 60} : Rgb{230, 40, 30});
        tx.Fill(24, 8, 16, 4, on ? Rgb{40, 220, 60} : Rgb{230, 40, 30});
        break;
    }
    }
}

// Floor and ceiling patterns for the second edition's flats.
void Flat(Texture& tx, int n) {
    Dice dice(900 + n);
    switch (n % 8) {
    case 0:
        Blocks(tx, {96, 94, 90}, 32, 32, n, 0.15, {60, 58, 56});
        break; // flagstones
    case 1:
        Planks(tx, {120, 80, 50}, n);
        break; // boards
    case 2:    // tiles
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 64; ++y)
                tx.Set(x, y, ((x / 16) + (y / 16)) % 2 ? Rgb{150, 140, 120} : Rgb{90, 60, 50});
        break;
    case 3:
        Blocks(tx, {110, 92, 74}, 21, 21, n, 0.4, {70, 58, 48});
        break; // cobbles
    case 4:
        Plates(tx, {90, 100, 110}, n);
        break; // metal deck
    case 5:    // rug
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 64; ++y) {
                bool border = x < 4 || y < 4 || x > 59 || y > 59;
                // The sum of the distances from the centre is constant along a diamond, so the
                // remainder gives nested diamond rings, 3 texels thick and 16 apart.
                bool diamond = (std::abs(x - 32) + std::abs(y - 32)) % 16 < 3;
                tx.Set(x, y,
                       border    ? Rgb{200, 160, 60}
                       : diamond ? Rgb{220, 200, 120}
                                 : Rgb{130, 30, 30});
            }
        break;
    case 6: // beams
        Planks(tx, {90, 60, 36}, n);
        for (int y = 0; y < 64; ++y)
            tx.Fill(28, y, 8, 1, {60, 40, 24});
        break;
    default: // plaster
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 64; ++y)
                tx.Set(x, y, Lit({170, 164, 150}, 0.9 + 0.1 * dice.Unit()));
        for (int i = 0; i < 64; ++i)
            tx.Set(i, 63 - i, {140, 136, 124});
        break;
    }
}

// The doors, the door frames, the elevator door and the locked door; `vertical` is the shaded
// side.
void Door(Texture& tx, int kind) {
    if (kind == 1) { // frame: a grey stone jamb
        Blocks(tx, {100, 100, 104}, 64, 16, 77, 0.1, {60, 60, 64});
        tx.Fill(26, 0, 12, 64, {70, 70, 76});
        // One texel narrower on each side than the fill before it, which leaves a dark edge along
        // the post.
        tx.Fill(27, 0, 10, 64, {120, 120, 126});
        // The frame has no leaf, so it leaves before the leaf shading and the dark top and bottom
        // edges.
        return;
    }
    Rgb leaf = kind == 0 ? Rgb{120, 80, 44} : kind == 2 ? Rgb{120, 130, 140} : Rgb{70, 80, 96};
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            tx.Set(x, y, Lit(leaf, 0.9 + 0.1 * std::sin(x * 0.7)));
    if (kind == 0) { // wooden door with iron bands and a handle
        for (int y : {8, 30, 52})
            tx.Fill(0, y, 64, 4, {50, 50, 56});
        tx.Fill(52, 28, 4, 8, {200, 190, 80});
    } else if (kind == 2) { // elevator: sliding steel with a lit arrow
        tx.Fill(31, 0, 2, 64, {40, 40, 44});
        // The arrow points up: row 10 is 8 wide from x = 28 and row 17 is 15 wide from x = 25. It
        // is drawn after the centre gap and covers it.
        for (int y = 0; y < 8; ++y)
            tx.Fill(28 - y / 2 + 0, 10 + y, 8 + y, 1, {80, 220, 90});
    } else { // locked: blue iron with a keyhole plate
        for (int x = 4; x < 64; x += 12)
            tx.Fill(x, 0, 2, 64, {40, 46, 60});
        // The plate goes over the bars and the keyhole over the plate, so these fills must keep
        // their order.
        tx.Fill(24, 22, 16, 20, {200, 170, 60});
        tx.Fill(30, 26, 4, 6, {20, 20, 20});
        tx.Fill(31, 32, 2, 6, {20, 20, 20});
    }
    tx.Fill(0, 0, 64, 2, Lit(leaf, 0.5));
    tx.Fill(0, 62, 64, 2, Lit(leaf, 0.5));
}

} // namespace

// Pages come in pairs, the even one lit and the odd one dimmed, except for the flats. Pages 0 to
// 109 are walls, 110 to 125 flats, and from 126 on doors.
Canvas PaintWall(int page) {
    Texture tx{};
    bool shaded = page % 2 == 1;
    constexpr int wallPages = 126;
    if (page >= wallPages) {
        int door = page - wallPages; // 0,1 door; 2,3 frame; 4,5 elevator; 6,7 locked
        // Half the offset is the kind, held at 3: page 130 has offset 4 and gives the elevator,
        // and anything from 132 on is the locked door.
        int kind = door / 2 == 0 ? 0 : door / 2 == 1 ? 1 : door / 2 == 2 ? 2 : 3;
        Door(tx, kind);
    } else {
        // Both pages of a pair get the same code, and with it the same design and seeds: pages 40
        // and 41 are both code 21.
        int code = page / 2 + 1;
        if (code >= 56) {
            Flat(tx, page - 110);
            // Each flat has a single page, so an odd number here is a pattern of its own and must
            // not be dimmed.
            shaded = false;
        } else {
            WallDesign d = DesignOf(code);
            // The factors 13 and 17 give the material and the feature different seeds for the same
            // code.
            Base(tx, d.material, code * 13);
            Feature(tx, d.feature, code * 17);
        }
    }
    // Stored column by column: the canvas's row x holds column x.
    Canvas c(64, 64);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            c.Set(y, x, Lit(tx.t[x][y], shaded ? 0.72 : 1.0));
    return c;
}
