/*
 * Turns SDL's unsigned 32-bit millisecond count into 64-bit game tics.
 */
#include "base/tic_clock.h"

#include <SDL.h>

int64_t GetTimeCount() {
    return TicsFromMs(SDL_GetTicks());
}
