/*
 * Paints three columns of bars, then walks a table that pairs a screen row with a device test and
 * draws a mark wherever the test holds. The tests run during the call, so device detection must be
 * finished by then.
 */
#include "shell/screens/hardware_screen.h"

#include <array>

#include "base/build_settings.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "sound/sound.h"

namespace {

constexpr std::array<int, 3> meterX = {49, 89, 129};
constexpr int METER_BARS = 10;
constexpr int METER_BOTTOM = 163;
constexpr int METER_STEP = 8;
constexpr int METER_TOP_COLOR = ByEdition(108, 79); // the lowest bar; each one up is one less

constexpr int MARK_X = 164;
constexpr int MARK_COLOR = 14;

struct Mark {
    int y;
    bool (*lit)();
};
constexpr std::array<Mark, 4> marks = {
    {
     {82, [] { return MousePresent; }},
     {105, [] { return IN_JoyPresent(); }},
     {128, [] { return AdLibPresent && !SoundBlasterPresent; }},
     {151, [] { return SoundBlasterPresent; }},
     }
};

} // namespace

void IntroScreen() {
    // Bars stand 8 lines apart and are 5 high, which leaves 3 lines between them; the tenth starts
    // at 163 - 72 = 91.
    for (int x : meterX)
        for (int i = 0; i < METER_BARS; ++i)
            VWB_Bar(x, METER_BOTTOM - METER_STEP * i, 6, 5, METER_TOP_COLOR - i);
    for (const Mark& mark : marks)
        if (mark.lit())
            VWB_Bar(MARK_X, mark.y, 12, 2, MARK_COLOR);
}
