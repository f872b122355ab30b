// The program's one way out. Every fatal failure ends here with a message; the control panel's quit
// item ends here without one.
#pragma once

// What Quit needs to know and do but cannot see from here; start-up fills it in.
struct QuitSteps {
    bool (*graphicsLoaded)() = nullptr; // true once the picture-size table is loaded
    void (*writeConfig)() = nullptr;    // saves settings and high scores on a normal quit
    void (*shutdown)() = nullptr;       // stops every service that was started
};

void SetQuitSteps(const QuitSteps& steps);

// With a message (printf-style; an empty one counts as none): stops the services, prints it, pauses
// and exits with status 1. Without one, after the graphics were loaded: writes the configuration,
// stops the services and exits with status 0; before that, exits with status 1.
[[noreturn]] void Quit(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void Quit();

// For allocations that must succeed: "Out of memory at file:line".
#define CHECKMALLOCRESULT(pointer)                                                                 \
    do {                                                                                           \
        if (!(pointer))                                                                            \
            Quit("Out of memory at %s:%i", __FILE__, __LINE__);                                    \
    } while (false)
