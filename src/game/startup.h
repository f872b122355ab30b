// Start-up and shut-down: the command line, the data files, SDL and every service in their order,
// then the attract loop or the one game asked for on the command line. Never returns.
#pragma once

[[noreturn]] void VarnaporMain(int argc, char** argv);

// Stops the services in the order text windows, sound, page file, input, video, data files. Each
// stop does nothing for a service that never started, since a quit can come at any point of
// start-up.
void ShutdownVex();
