// Quit prints its message on standard output; a death test reads standard error. Call this first
// inside the statement of an EXPECT_EXIT whose message is checked.
#pragma once

#include <unistd.h>

inline void ShowQuitMessage() {
    dup2(2, 1);
}
