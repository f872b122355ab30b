/*
 * Takes SDL's audio lock on construction and releases it on destruction.
 */
#include "sound/audio_lock.h"

#include <SDL.h>

AudioLock::AudioLock() {
    SDL_LockAudio();
}

AudioLock::~AudioLock() {
    SDL_UnlockAudio();
}
