#include <SDL.h>

#include "base/tic_clock.h"
#include "view/frame.h"
#include "world/play_state.h"

namespace {

constexpr uint32_t MAXTICS = 10;

} // namespace

void CalcTics() {
    int64_t now = GetTimeCount();
    if (now < lasttimecount)
        lasttimecount = static_cast<int32_t>(now); // the clock went back
    const uint32_t ms = SDL_GetTicks();
    now = TicsFromMs(ms);
    tics = static_cast<uint32_t>(now - lasttimecount);
    if (tics == 0) {
        // Sleep until the next tic has begun: waking a millisecond early would find the clock
        // still in this tic and count it again.
        const int64_t wake = MsWhenTic(int64_t{lasttimecount} + 1);
        if (wake > ms)
            SDL_Delay(static_cast<uint32_t>(wake - ms));
        tics = 1;
        lasttimecount += 1;
        return;
    }
    lasttimecount += static_cast<int32_t>(tics);
    if (tics > MAXTICS)
        tics = MAXTICS; // the rest is lost, not carried over
}
