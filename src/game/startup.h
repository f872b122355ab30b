// Start-up and shut-down: the command line, the data files, SDL and every service in their order,
// then the attract loop or the one game asked for on the command line. Never returns.
#pragma once

[[noreturn]] void VarnaporMain(int argc, char** argv);

// Stops the services in the reverse of the order in which the game relies on them; each stop does
// nothing for a service that never started.
void ShutdownVex();
