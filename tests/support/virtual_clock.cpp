/*
 * Defines SDL_GetTicks and SDL_Delay in the program itself, so that main-thread calls use `now`
 * while other threads reach SDL's own functions through dlsym.
 */
#include "support/virtual_clock.h"

#include <atomic>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>

namespace {

// Taken during static initialisation, which runs on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<uint32_t> now{0};
void (*delayListener)(uint32_t) = nullptr;

bool OnMainThread() {
    return std::this_thread::get_id() == mainThread;
}

// The static belongs to each F, so two functions of the same signature would share the first one's
// address.
template <class F> F RealSdl(const char* name) {
    static void* symbol = dlsym(RTLD_NEXT, name);
    return reinterpret_cast<F>(symbol);
}

} // namespace

namespace virtual_clock {

uint32_t Now() {
    return now;
}
void Set(uint32_t ms) {
    now = ms;
}
void Advance(uint32_t ms) {
    now += ms;
}
DelayListener SetDelayListener(DelayListener listener) {
    DelayListener previous = delayListener;
    delayListener = listener;
    return previous;
}

} // namespace virtual_clock

extern "C" Uint32 SDL_GetTicks(void) {
    if (OnMainThread())
        return now;
    static auto real = RealSdl<Uint32 (*)(void)>("SDL_GetTicks");
    return real();
}

extern "C" void SDL_Delay(Uint32 ms) {
    if (OnMainThread()) {
        now += ms;
        if (delayListener)
            delayListener(now);
        return;
    }
    static auto real = RealSdl<void (*)(Uint32)>("SDL_Delay");
    real(ms);
}
