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
// to deliver events when their time comes.
void SetDelayListener(void (*listener)(uint32_t now));

} // namespace virtual_clock
