#include "world/hud/palette_flashes.h"

#include <algorithm>
#include <array>
#include <span>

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

// The colour each flash moves toward; 256 lies one past the brightest level.
struct Tint {
    int r, g, b;
};

// Palette i of `shifts` moves every colour of the game palette (i + 1) / steps of the way to the
// tint.
void BuildShifts(std::span<Palette> shifts, Tint tint, int steps) {
    for (size_t i = 0; i < shifts.size(); ++i) {
        int step = static_cast<int>(i) + 1;
        for (int c = 0; c < 256; ++c) {
            const SDL_Color& base = gamepal[c];
            SDL_Color& shifted = shifts[i][c];
            shifted.r = Toward(base.r, tint.r, step, steps);
            shifted.g = Toward(base.g, tint.g, step, steps);
            shifted.b = Toward(base.b, tint.b, step, steps);
            shifted.unused = 0;
        }
    }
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
    BuildShifts(redshifts, {256, 0, 0}, REDSTEPS);
    BuildShifts(whiteshifts, {256, 248, 0}, WHITESTEPS);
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
