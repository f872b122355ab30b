// SDL's blit of a whole 8-bit frame onto a 32-bit surface: the one cost that no frame of the game
// can avoid, against which the benchmarks measure their own work.
#pragma once

#include <SDL.h>

#include <chrono>

class FrameBlit {
public:
    FrameBlit(int width, int height)
        : source_(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0)),
          target_(
              SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0)) {}
    ~FrameBlit() {
        SDL_FreeSurface(source_);
        SDL_FreeSurface(target_);
    }
    FrameBlit(const FrameBlit&) = delete;
    FrameBlit& operator=(const FrameBlit&) = delete;

    void Blit() { SDL_BlitSurface(source_, nullptr, target_, nullptr); }

private:
    SDL_Surface* source_;
    SDL_Surface* target_;
};

// The seconds that one call of `work` takes.
template <class Work> double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
