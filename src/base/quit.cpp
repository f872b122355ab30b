/*
 * Ends the program by one of three paths that QuitWith picks from the message and the
 * graphicsLoaded step. Each stops the services before exiting; only the path with graphics and no
 * message saves the configuration and returns status 0.
 */
#include "base/quit.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

namespace {

QuitSteps steps;

constexpr Uint32 EARLY_PAUSE_MS = 800; // before the graphics are loaded
constexpr Uint32 LATE_PAUSE_MS = 1600;

void Shutdown() {
    if (steps.shutdown)
        steps.shutdown();
}

[[noreturn]] void QuitWith(const char* message) {
    bool hasMessage = message[0] != '\0';
    // A step that was never set counts as graphics not loaded, so Quit works before SetQuitSteps.
    if (!steps.graphicsLoaded || !steps.graphicsLoaded()) {
        Shutdown();
        if (hasMessage) {
            std::printf("%s\n", message);
            std::fflush(stdout);
            SDL_Delay(EARLY_PAUSE_MS);
        }
        std::exit(1);
    }
    if (!hasMessage) {
        if (steps.writeConfig)
            steps.writeConfig();
        Shutdown();
        std::exit(0);
    }
    Shutdown();
    std::printf("%s\n", message);
    std::fflush(stdout);
    SDL_Delay(LATE_PAUSE_MS);
    std::exit(1);
}

} // namespace

void SetQuitSteps(const QuitSteps& newSteps) {
    steps = newSteps;
}

void Quit(const char* format, ...) {
    char message[256] = ""; // longer messages are cut at 255 characters
    // A null format leaves the message empty.
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(message, sizeof message, format, arguments);
        va_end(arguments);
    }
    QuitWith(message);
}

void Quit() {
    QuitWith("");
}
