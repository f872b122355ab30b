#include "base/trig.h"

#include <cmath>

std::array<int32_t, FINEQUADRANT> finetangent;
std::array<int32_t, SINTABLESIZE> sintable;
int32_t* const costable = sintable.data() + 90;

namespace {

// One fine angle in radians, the reciprocal of 572.9578.
constexpr double radiansPerFineAngle = 0.0017453291619000525;

// One degree in radians, as the single-precision step of the sine accumulator.
constexpr float radiansPerDegree = 0.017453292f;

void BuildFineTangents() {
    for (int i = 0; i < FINEQUADRANT / 2; ++i) {
        // Taken at the middle of the fine angle, so no entry is 0 or infinite.
        const double t = std::tan((i + 0.5) * radiansPerFineAngle);
        finetangent[i] = static_cast<int32_t>(t * 65536.0);
        finetangent[FINEQUADRANT - 1 - i] = static_cast<int32_t>(65536.0 / t);
    }
}

void BuildSines() {
    // The accumulator stays single precision: summing in it is what gives some entries (degree 47
    // among them) their values.
    float angle = 0.0f;
    for (int j = 0; j < 90; ++j) {
        const auto a = static_cast<int32_t>(std::sin(static_cast<double>(angle)) * 65536.0);
        sintable[j] = sintable[180 - j] = sintable[360 + j] = a;
        sintable[180 + j] = sintable[360 - j] = -a;
        angle += radiansPerDegree;
    }
    sintable[90] = 65536;
    sintable[270] = -65536;
}

} // namespace

void BuildTrigTables() {
    BuildFineTangents();
    BuildSines();
}
