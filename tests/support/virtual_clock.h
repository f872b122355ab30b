// A clock that moves only when the test (or the game, by sleeping) moves it. It stands in for SDL's
// millisecond clock and delay at link time, for the main thread; other threads (SDL's audio thread)
// keep the real ones.
#pragma once

#include <cstdint>

namespace virtual_clock {

uint32_t Now();
void Set(uint32_t ms);
void Advance(uint32_t ms);

// Called on every SDL_Delay of the main thread, after the clock has moved: scripted input uses it
// to deliver events when their time comes. Returns the listener it replaces, so that a test that
// listens for itself can put it back.
using DelayListener = void (*)(uint32_t now);
DelayListener SetDelayListener(DelayListener listener);

} // namespace virtual_clock
