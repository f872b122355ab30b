#include "game/startup.h"

#include "base/quit.h"
#include "game/command_line.h"

void ShutdownVex() {}

void VarnaporMain(int argc, char** argv) {
    SetQuitSteps({.graphicsLoaded = nullptr, .writeConfig = nullptr, .shutdown = ShutdownVex});
    CheckParameters(argc, argv);
    Quit("The data files could not be read.");
}
