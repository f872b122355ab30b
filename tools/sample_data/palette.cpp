/*
 * Holds the 256 palette colours as 6-bit levels and maps colours to palette entries and back.
 * PaletteColour widens an entry to 8 bits; Nearest goes the other way through a lookup table that
 * is built once, on the first call, by comparing each coarse colour with the entries that may be
 * chosen. Lit and Mix do the shading arithmetic on 8-bit colours before that lookup. TintedPalette
 * returns to 6-bit levels to write out a whole palette.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Six-bit levels r, g, b of the 256 entries.
constexpr uint32_t levels[256] = {
    0x000000, 0x00002A, 0x002A00, 0x002A2A, 0x2A0000, 0x2A002A, 0x2A1500, 0x2A2A2A, 0x151515,
    0x15153F, 0x153F15, 0x153F3F, 0x3F1515, 0x3F153F, 0x3F3F15, 0x3F3F3F, 0x3B3B3B, 0x373737,
    0x343434, 0x303030, 0x2D2D2D, 0x2A2A2A, 0x262626, 0x232323, 0x1F1F1F, 0x1C1C1C, 0x191919,
    0x151515, 0x121212, 0x0E0E0E, 0x0B0B0B, 0x080808, 0x3F0000, 0x3B0000, 0x380000, 0x350000,
    0x320000, 0x2F0000, 0x2C0000, 0x290000, 0x260000, 0x220000, 0x1F0000, 0x1C0000, 0x190000,
    0x160000, 0x130000, 0x100000, 0x3F3636, 0x3F2E2E, 0x3F2727, 0x3F1F1F, 0x3F1717, 0x3F1010,
    0x3F0808, 0x3F0000, 0x3F2A17, 0x3F2610, 0x3F2208, 0x3F1E00, 0x391B00, 0x331800, 0x2D1500,
    0x271300, 0x3F3F36, 0x3F3F2E, 0x3F3F27, 0x3F3F1F, 0x3F3E17, 0x3F3D10, 0x3F3D08, 0x3F3D00,
    0x393600, 0x333100, 0x2D2B00, 0x272700, 0x212100, 0x1C1B00, 0x161500, 0x101000, 0x343F17,
    0x313F10, 0x2D3F08, 0x283F00, 0x243900, 0x203300, 0x1D2D00, 0x182700, 0x363F36, 0x2F3F2E,
    0x273F27, 0x203F1F, 0x183F17, 0x103F10, 0x083F08, 0x003F00, 0x003F00, 0x003B00, 0x003800,
    0x003500, 0x013200, 0x012F00, 0x012C00, 0x012900, 0x012600, 0x012200, 0x011F00, 0x011C00,
    0x011900, 0x011600, 0x011300, 0x011000, 0x363F3F, 0x2E3F3F, 0x273F3F, 0x1F3F3E, 0x173F3F,
    0x103F3F, 0x083F3F, 0x003F3F, 0x003939, 0x003333, 0x002D2D, 0x002727, 0x002121, 0x001C1C,
    0x001616, 0x001010, 0x172F3F, 0x102C3F, 0x082A3F, 0x00273F, 0x002339, 0x001F33, 0x001B2D,
    0x001727, 0x36363F, 0x2E2F3F, 0x27273F, 0x1F203F, 0x17183F, 0x10103F, 0x08093F, 0x00013F,
    0x00003F, 0x00003B, 0x000038, 0x000035, 0x000032, 0x00002F, 0x00002C, 0x000029, 0x000026,
    0x000022, 0x00001F, 0x00001C, 0x000019, 0x000016, 0x000013, 0x000010, 0x0A0A0A, 0x3F380D,
    0x3F3509, 0x3F3306, 0x3F3002, 0x3F2D00, 0x2D083F, 0x2A003F, 0x260039, 0x200033, 0x1D002D,
    0x180027, 0x140021, 0x11001C, 0x0D0016, 0x0A0010, 0x3F363F, 0x3F2E3F, 0x3F273F, 0x3F1F3F,
    0x3F173F, 0x3F103F, 0x3F083F, 0x3F003F, 0x380039, 0x320033, 0x2D002D, 0x270027, 0x210021,
    0x1B001C, 0x160016, 0x100010, 0x3F3A37, 0x3F3834, 0x3F3631, 0x3F352F, 0x3F332C, 0x3F3129,
    0x3F2F27, 0x3F2E24, 0x3F2C20, 0x3F291C, 0x3F2718, 0x3C2517, 0x3A2316, 0x372215, 0x342014,
    0x321F13, 0x2F1E12, 0x2D1C11, 0x2A1A10, 0x28190F, 0x27180E, 0x24170D, 0x22160C, 0x20140B,
    0x1D130A, 0x1B1209, 0x171008, 0x150F07, 0x120E06, 0x100C06, 0x0E0B05, 0x0A0803, 0x180019,
    0x001919, 0x001818, 0x000007, 0x00000B, 0x0C0904, 0x120012, 0x140014, 0x00000D, 0x070707,
    0x131313, 0x171717, 0x101010, 0x0C0C0C, 0x0D0D0D, 0x363D3D, 0x2E3A3A, 0x273737, 0x1D3232,
    0x123030, 0x082D2D, 0x082C2C, 0x002929, 0x002626, 0x002323, 0x002121, 0x001F1F, 0x001E1E,
    0x001D1D, 0x001C1C, 0x001B1B, 0x260022,
};

// Rounds down: 63 gives 255 and 42 gives 170, but 1 gives 4 (from 4.05). TintedPalette relies on
// this direction when it converts back.
int Level8(uint32_t level6) {
    return static_cast<int>(level6 * 255 / 63);
}

bool Choosable(int index) {
    // 0 stays free so that pictures can rely on it being black; 255 is a sprite's transparent mark
    // in some tools, and the border colours belong to the play screen.
    return index != 166 && index != 167 && index != 255 && !(index >= 124 && index <= 127);
}

// A table over 5-bit-per-channel colours, filled on first use.
const std::vector<uint8_t>& NearestTable() {
    // A function-local static is initialised once, even when several threads call at the same
    // time. The first caller pays for 32768 colours times 256 entries; later calls only read.
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(32 * 32 * 32);
        for (int i = 0; i < 32 * 32 * 32; ++i) {
            Rgb c{((i >> 10) & 31) * 255 / 31, ((i >> 5) & 31) * 255 / 31, (i & 31) * 255 / 31};
            int best = 0;
            // -1 marks that no entry has been measured yet, so the first choosable one is taken
            // whatever its distance.
            long bestDistance = -1;
            for (int p = 0; p < 256; ++p) {
                if (!Choosable(p))
                    continue;
                Rgb q = PaletteColour(p);
                // Brightness and the two colour differences, the colour weighted more, so
                // that a shaded colour keeps its hue rather than turning grey.
                long dy = (3 * (c.r - q.r) + 6 * (c.g - q.g) + (c.b - q.b)) / 10;
                // These differences cancel out when all channels shift equally. Being off by 10 in
                // every channel costs 4 * 10 * 10 = 400 from brightness alone; off by 10 in red
                // alone gives dy 3 and du and dv of -10, so 36 + 200 = 236.
                long du = (c.b - c.r) - (q.b - q.r), dv = (c.g - c.r) - (q.g - q.r);
                long dw = (c.b - c.g) - (q.b - q.g);
                long d = 4 * dy * dy + du * du + dv * dv + dw * dw;
                // Strictly less, so the lowest index wins among equal colours: entries 7 and 21
                // are both 2A2A2A, and 21 is therefore never returned.
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = p;
                }
            }
            t[i] = static_cast<uint8_t>(best);
        }
        return t;
    }();
    return table;
}

int Clamp8(int v) {
    return std::clamp(v, 0, 255);
}

} // namespace

Rgb PaletteColour(int index) {
    // The mask keeps the read inside the table by wrapping: 256 reads entry 0 and -1 reads entry
    // 255.
    uint32_t v = levels[index & 255];
    return {Level8(v >> 16), Level8((v >> 8) & 0xFF), Level8(v & 0xFF)};
}

uint8_t Nearest(Rgb c) {
    // Clamping must come before the shift, or an over-bright or negative channel would index
    // outside the table. Eight neighbouring levels share a cell: 200 to 207 all become 25, which
    // the table treats as 205.
    int r = Clamp8(c.r) >> 3, g = Clamp8(c.g) >> 3, b = Clamp8(c.b) >> 3;
    return NearestTable()[(r << 10) | (g << 5) | b];
}

Rgb Lit(Rgb c, double light) {
    // Adding 0.5 rounds to the nearest level. A light above 1 brightens until the clamp: 200 at
    // 1.5 would be 300 and becomes 255.
    auto scale = [&](int v) { return Clamp8(static_cast<int>(v * light + 0.5)); };
    return {scale(c.r), scale(c.g), scale(c.b)};
}

Rgb Mix(Rgb a, Rgb b, double t) {
    // t 0 gives x and t 1 gives y; 100 toward 200 at 0.25 gives 125. t itself is not limited, only
    // the result.
    auto mix = [&](int x, int y) { return Clamp8(static_cast<int>(x + (y - x) * t + 0.5)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

std::vector<uint8_t> TintedPalette(int n) {
    std::vector<uint8_t> out;
    for (int i = 0; i < 256; ++i) {
        Rgb c = PaletteColour(i);
        // n 0 is the game palette; the others lean toward dawn colours, a little more each.
        double warm = n * 0.02;
        // Rounds up to undo the rounding down in Level8, so n 0 reproduces the table exactly:
        // level 1 became 4, and (4 * 63 + 254) / 255 is 1 again, where plain division would give
        // 0.
        int levels[3] = {(c.r * 63 + 254) / 255, (c.g * 63 + 254) / 255, (c.b * 63 + 254) / 255};
        // Red rises and blue falls by 2 percent per step while green stays. At n 5 a level of 42
        // becomes 46 in red and 37 in blue; the limits keep both within six bits.
        levels[0] = std::min(63, int(levels[0] * (1 + warm)));
        levels[2] = std::max(0, int(levels[2] * (1 - warm)));
        for (int l : levels)
            out.push_back(uint8_t(l));
    }
    return out;
}
