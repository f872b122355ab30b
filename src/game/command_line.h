// The command line: fills the start-up settings, or prints the usage text and exits.
#pragma once

// Returns only when every argument was valid and no help was asked for; otherwise exits with
// status 1.
void CheckParameters(int argc, char** argv);
