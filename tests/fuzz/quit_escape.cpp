/*
 * Counts the running readers, so that nested ones share the unwinding Quit step and only the last
 * to finish removes it.
 */
#include "fuzz/quit_escape.h"

namespace fuzz {

namespace {

int readersRunning = 0;

[[noreturn]] void UnwindFromQuit() {
    throw QuitUnwinding{};
}

} // namespace

QuitUnwinds::QuitUnwinds() {
    if (readersRunning++ == 0)
        SetQuitSteps(
            {.graphicsLoaded = nullptr, .writeConfig = nullptr, .shutdown = UnwindFromQuit});
}

QuitUnwinds::~QuitUnwinds() {
    if (--readersRunning == 0)
        SetQuitSteps({});
}

} // namespace fuzz
