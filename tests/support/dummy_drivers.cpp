// Every test program draws and plays through SDL's dummy drivers, which need no display and no
// sound card, whether ctest or a person starts it.
#include <cstdlib>

namespace {

const bool driversChosen = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

} // namespace
