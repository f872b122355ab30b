#include "world/hud/palette_flashes.h"

#include <algorithm>
#include <array>

#include "engine/video/palette.h"
#include "world/play_state.h"

int32_t damagecount;
int32_t bonuscount;
bool palshifted;

namespace {

constexpr int NUMREDSHIFTS = 6;
constexpr int REDSTEPS = 8;
constexpr int NUMWHITESHIFTS = 3;
constexpr int WHITESTEPS = 20;
constexpr int WHITETICS = 6;
constexpr int DAMAGETICS = 10; // damage per red step

std::array<Palette, NUMREDSHIFTS> redshifts;
std::array<Palette, NUMWHITESHIFTS> whiteshifts;

// Moves a colour level `step` of `steps` of the way toward `target` (the division truncates).
uint8_t Toward(int level, int target, int step, int steps) {
    return static_cast<uint8_t>(level + (target - level) * step / steps);
}

// One step of a flash from its counter, and the counter after this frame.
int StepOf(int32_t& count, int ticsPerStep, int steps) {
    if (!count)
        return 0;
    int step = std::min(count / ticsPerStep + 1, steps);
    count = std::max<int32_t>(count - static_cast<int32_t>(tics), 0);
    return step;
}

} // namespace

void InitRedShifts() {
    for (int i = 1; i <= NUMREDSHIFTS; ++i) {
        for (int c = 0; c < 256; ++c) {
            const SDL_Color& base = gamepal[c];
            SDL_Color& shifted = redshifts[i - 1][c];
            shifted.r = Toward(base.r, 256, i, REDSTEPS);
            shifted.g = Toward(base.g, 0, i, REDSTEPS);
            shifted.b = Toward(base.b, 0, i, REDSTEPS);
            shifted.unused = 0;
        }
    }
    for (int i = 1; i <= NUMWHITESHIFTS; ++i) {
        for (int c = 0; c < 256; ++c) {
            const SDL_Color& base = gamepal[c];
            SDL_Color& shifted = whiteshifts[i - 1][c];
            shifted.r = Toward(base.r, 256, i, WHITESTEPS);
            shifted.g = Toward(base.g, 248, i, WHITESTEPS);
            shifted.b = Toward(base.b, 0, i, WHITESTEPS);
            shifted.unused = 0;
        }
    }
}

void StartBonusFlash() {
    bonuscount = NUMWHITESHIFTS * WHITETICS;
}

void StartDamageFlash(int damage) {
    damagecount += damage;
}

void UpdatePaletteShifts() {
    int white = StepOf(bonuscount, WHITETICS, NUMWHITESHIFTS);
    int red = StepOf(damagecount, DAMAGETICS, NUMREDSHIFTS);

    if (red > 0) {
        VL_SetPalette(redshifts[red - 1], false);
        palshifted = true;
    } else if (white > 0) {
        VL_SetPalette(whiteshifts[white - 1], false);
        palshifted = true;
    } else if (palshifted) {
        VL_SetPalette(gamepal, false);
        palshifted = false;
    }
}

void FinishPaletteShifts() {
    if (palshifted) {
        palshifted = false;
        VL_SetPalette(gamepal, true);
    }
}

void ClearPaletteShifts() {
    damagecount = bonuscount = 0;
    palshifted = false;
}
