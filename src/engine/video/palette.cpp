/*
 * Keeps the palette in force in curpal and passes every change to SDL through PutInForce, which
 * hides the difference between 8-bit and deeper screens. A fade takes a snapshot of curpal in
 * palette1, shows mixtures of it and the target through palette2, and then sets the final palette
 * exactly. Each step goes through VL_SetPalette, so curpal follows the fade as it runs. Fades
 * block the caller until they finish, and screenfaded records which kind ended last.
 */
#include "engine/video/palette.h"

#include <algorithm>

#include "base/build_settings.h"
#include "base/quit.h"
#include "base/settings.h"
#include "engine/video/video_mode.h"

namespace {

// The game palette as 6-bit levels, 0xRRGGBB.
constexpr std::array<uint32_t, 256> gameLevels = [] {
    // The array position is the palette index, and each byte holds a level from 0 to 63, so the
    // order must not change.
    std::array<uint32_t, 256> levels = {
        0x000000, 0x00002A, 0x002A00, 0x002A2A, 0x2A0000, 0x2A002A, 0x2A1500, 0x2A2A2A, // 0-7
        0x151515, 0x15153F, 0x153F15, 0x153F3F, 0x3F1515, 0x3F153F, 0x3F3F15, 0x3F3F3F, // 8-15
        0x3B3B3B, 0x373737, 0x343434, 0x303030, 0x2D2D2D, 0x2A2A2A, 0x262626, 0x232323, // 16-23
        0x1F1F1F, 0x1C1C1C, 0x191919, 0x151515, 0x121212, 0x0E0E0E, 0x0B0B0B, 0x080808, // 24-31
        0x3F0000, 0x3B0000, 0x380000, 0x350000, 0x320000, 0x2F0000, 0x2C0000, 0x290000, // 32-39
        0x260000, 0x220000, 0x1F0000, 0x1C0000, 0x190000, 0x160000, 0x130000, 0x100000, // 40-47
        0x3F3636, 0x3F2E2E, 0x3F2727, 0x3F1F1F, 0x3F1717, 0x3F1010, 0x3F0808, 0x3F0000, // 48-55
        0x3F2A17, 0x3F2610, 0x3F2208, 0x3F1E00, 0x391B00, 0x331800, 0x2D1500, 0x271300, // 56-63
        0x3F3F36, 0x3F3F2E, 0x3F3F27, 0x3F3F1F, 0x3F3E17, 0x3F3D10, 0x3F3D08, 0x3F3D00, // 64-71
        0x393600, 0x333100, 0x2D2B00, 0x272700, 0x212100, 0x1C1B00, 0x161500, 0x101000, // 72-79
        0x343F17, 0x313F10, 0x2D3F08, 0x283F00, 0x243900, 0x203300, 0x1D2D00, 0x182700, // 80-87
        0x363F36, 0x2F3F2E, 0x273F27, 0x203F1F, 0x183F17, 0x103F10, 0x083F08, 0x003F00, // 88-95
        0x003F00, 0x003B00, 0x003800, 0x003500, 0x013200, 0x012F00, 0x012C00, 0x012900, // 96-103
        0x012600, 0x012200, 0x011F00, 0x011C00, 0x011900, 0x011600, 0x011300, 0x011000, // 104-111
        0x363F3F, 0x2E3F3F, 0x273F3F, 0x1F3F3E, 0x173F3F, 0x103F3F, 0x083F3F, 0x003F3F, // 112-119
        0x003939, 0x003333, 0x002D2D, 0x002727, 0x002121, 0x001C1C, 0x001616, 0x001010, // 120-127
        0x172F3F, 0x102C3F, 0x082A3F, 0x00273F, 0x002339, 0x001F33, 0x001B2D, 0x001727, // 128-135
        0x36363F, 0x2E2F3F, 0x27273F, 0x1F203F, 0x17183F, 0x10103F, 0x08093F, 0x00013F, // 136-143
        0x00003F, 0x00003B, 0x000038, 0x000035, 0x000032, 0x00002F, 0x00002C, 0x000029, // 144-151
        0x000026, 0x000022, 0x00001F, 0x00001C, 0x000019, 0x000016, 0x000013, 0x000010, // 152-159
        0x0A0A0A, 0x3F380D, 0x3F3509, 0x3F3306, 0x3F3002, 0x3F2D00, 0x2D083F, 0x2A003F, // 160-167
        0x260039, 0x200033, 0x1D002D, 0x180027, 0x140021, 0x11001C, 0x0D0016, 0x0A0010, // 168-175
        0x3F363F, 0x3F2E3F, 0x3F273F, 0x3F1F3F, 0x3F173F, 0x3F103F, 0x3F083F, 0x3F003F, // 176-183
        0x380039, 0x320033, 0x2D002D, 0x270027, 0x210021, 0x1B001C, 0x160016, 0x100010, // 184-191
        0x3F3A37, 0x3F3834, 0x3F3631, 0x3F352F, 0x3F332C, 0x3F3129, 0x3F2F27, 0x3F2E24, // 192-199
        0x3F2C20, 0x3F291C, 0x3F2718, 0x3C2517, 0x3A2316, 0x372215, 0x342014, 0x321F13, // 200-207
        0x2F1E12, 0x2D1C11, 0x2A1A10, 0x28190F, 0x27180E, 0x24170D, 0x22160C, 0x20140B, // 208-215
        0x1D130A, 0x1B1209, 0x171008, 0x150F07, 0x120E06, 0x100C06, 0x0E0B05, 0x0A0803, // 216-223
        0x180019, 0x001919, 0x001818, 0x000007, 0x00000B, 0x0C0904, 0x120012, 0x140014, // 224-231
        0x00000D, 0x070707, 0x131313, 0x171717, 0x101010, 0x0C0C0C, 0x0D0D0D, 0x363D3D, // 232-239
        0x2E3A3A, 0x273737, 0x1D3232, 0x123030, 0x082D2D, 0x082C2C, 0x002929, 0x002626, // 240-247
        0x002323, 0x002121, 0x001F1F, 0x001E1E, 0x001D1D, 0x001C1C, 0x001B1B, 0x260022, // 248-255
    };
    // The second edition's two dark greens stand where the first has two violets.
    if constexpr (isSecondEdition) {
        levels[166] = 0x000E00;
        levels[167] = 0x000A00;
    }
    return levels;
}();

// Scales 0..63 to the full 0..255: 63 gives 255, 42 gives 170 and 21 gives 85. Larger levels would
// exceed a byte and wrap in the cast.
constexpr Uint8 EightBits(int level) {
    return static_cast<Uint8>(level * 255 / 63);
}

constexpr Palette PaletteOfLevels(const std::array<uint32_t, 256>& levels) {
    Palette palette{};
    // The shift binds tighter than the mask, so each channel is brought down to the low byte
    // before it is cut out. Entry 1, 0x00002A, becomes (0, 0, 170).
    for (size_t i = 0; i < levels.size(); i++)
        palette[i] = {EightBits(levels[i] >> 16 & 0xFF), EightBits(levels[i] >> 8 & 0xFF),
                      EightBits(levels[i] & 0xFF), 0};
    return palette;
}

constexpr Uint32 FADE_DELAY_MS = 8;

Palette palette1; // the palette at the start of a fade
Palette palette2; // the step of the fade being shown

// Puts entries first..first + count - 1 of `palette` in force. On an 8-bit screen the screen's
// physical palette changes and nothing is blitted; on a deeper one the buffer's colours change and
// reach the screen with the next blit.
void PutInForce(const SDL_Color* palette, int first, int count, bool update) {
    // SDL asks for a non-const pointer, hence the cast. It also expects the colours to start with
    // the one for entry `first`, so the pointer is moved on while `first` is still passed as the
    // index.
    SDL_Color* colors = const_cast<SDL_Color*>(palette) + first;
    if (screenBits == 8) {
        SDL_SetPalette(screen, SDL_PHYSPAL, colors, first, count);
        return;
    }
    SDL_SetPalette(curSurface, SDL_LOGPAL, colors, first, count);
    if (update) {
        // The pixels in the buffer have not changed, but they must be blitted again for their
        // indices to be translated through the new colours.
        SDL_BlitSurface(curSurface, nullptr, screen, nullptr);
        SDL_Flip(screen);
    }
}

// On a double-buffered deeper screen the flip paces the steps by itself.
void DelayFadeStep() {
    // PutInForce returns before the flip on an 8-bit screen, so the delay is needed there even
    // with double buffering.
    if (!usedoublebuffering || screenBits == 8)
        SDL_Delay(FADE_DELAY_MS);
}

// The operands are promoted to int, so a falling channel works too: from 200 to 100, step 1 of 3
// gives 200 - 33 = 167. Step 0 gives `from` unchanged.
Uint8 Between(Uint8 from, Uint8 to, int step, int steps) {
    return static_cast<Uint8>(from + (to - from) * step / steps);
}

// Shows steps 0..steps - 1 of the way from palette1 towards `target`, for entries start..end.
void FadeSteps(int start, int end, const Palette& target, int steps) {
    // Entries outside start..end keep their starting colours during the steps, since the whole of
    // palette2 is set each time.
    palette2 = palette1;
    for (int i = 0; i < steps; i++) {
        for (int j = start; j <= end; j++) {
            // Every step is worked out from the fixed palette1. Starting from curpal, which the
            // previous step has overwritten, would compound the changes and bend the fade.
            palette2[j].r = Between(palette1[j].r, target[j].r, i, steps);
            palette2[j].g = Between(palette1[j].g, target[j].g, i, steps);
            palette2[j].b = Between(palette1[j].b, target[j].b, i, steps);
        }
        DelayFadeStep();
        // The last step shown is steps - 1, one short of the target; the caller sets the final
        // colours itself.
        VL_SetPalette(palette2, true);
    }
}

} // namespace

const Palette gamepal = PaletteOfLevels(gameLevels);
Palette curpal;
bool screenfaded;

// curpal is updated before SDL is told, so VL_GetColor and VL_GetPalette report the palette last
// set here, without asking the screen.
void VL_SetPalette(std::span<const SDL_Color, 256> palette, bool forceupdate) {
    std::copy(palette.begin(), palette.end(), curpal.begin());
    PutInForce(curpal.data(), 0, 256, forceupdate);
}

// Takes 8-bit channel values, unlike VL_FadeOut, whose colour is given in levels of 0 to 63.
void VL_FillPalette(int red, int green, int blue) {
    Palette flat;
    flat.fill({static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue), 0});
    VL_SetPalette(flat, true);
}

// The channels are 8-bit values, and `color` must be within 0..255 because it indexes curpal
// unchecked. On a deeper screen even this one entry costs a full blit and flip.
void VL_SetColor(int color, int red, int green, int blue) {
    curpal[color] = {static_cast<Uint8>(red), static_cast<Uint8>(green), static_cast<Uint8>(blue),
                     0};
    PutInForce(curpal.data(), color, 1, true);
}

void VL_GetColor(int color, int* red, int* green, int* blue) {
    *red = curpal[color].r;
    *green = curpal[color].g;
    *blue = curpal[color].b;
}

void VL_GetPalette(std::span<SDL_Color, 256> palette) {
    std::copy(curpal.begin(), curpal.end(), palette.begin());
}

void VL_ConvertPalette(std::span<const uint8_t> source, std::span<SDL_Color> destination,
                       int count) {
    // A count of zero or less leaves the destination untouched. It also has to be ruled out before
    // the casts below, which would turn a negative count into a huge one.
    if (count <= 0)
        return;
    // Each colour takes three source bytes, so 256 colours need 768. Both sizes are checked before
    // the loop writes anything.
    if (source.size() < static_cast<size_t>(count) * 3 ||
        destination.size() < static_cast<size_t>(count))
        Quit("A palette of %i colours is cut short.", count);
    for (int i = 0; i < count; i++) {
        destination[i].r = EightBits(source[3 * i]);
        destination[i].g = EightBits(source[3 * i + 1]);
        destination[i].b = EightBits(source[3 * i + 2]);
    }
}

void VL_FadeIn(int start, int end, std::span<const SDL_Color, 256> palette, int steps) {
    Palette target;
    // The target is copied before the steps begin because the caller's span may view curpal, which
    // every step overwrites.
    std::copy(palette.begin(), palette.end(), target.begin());
    // This wait comes on top of one per step: where DelayFadeStep delays, a fade of 30 steps lasts
    // at least 31 * 8 = 248 ms.
    SDL_Delay(FADE_DELAY_MS);
    palette1 = curpal;
    FadeSteps(start, end, target, steps);
    // Lands exactly on the target and sets all 256 entries, so colours outside start..end change
    // here at once. With zero steps the loop is skipped and this is the whole change.
    VL_SetPalette(target, true);
    screenfaded = false;
}

void VL_FadeOut(int start, int end, int red, int green, int blue, int steps) {
    // Converted once here, so that the steps and the final fill use the same 8-bit colour.
    SDL_Color colour = {EightBits(red), EightBits(green), EightBits(blue), 0};
    Palette target;
    target.fill(colour);
    SDL_Delay(FADE_DELAY_MS);
    palette1 = curpal;
    FadeSteps(start, end, target, steps);
    // The fill covers the whole palette, whatever range was faded, and takes the converted
    // channels rather than the levels passed in.
    VL_FillPalette(colour.r, colour.g, colour.b);
    screenfaded = true;
}
