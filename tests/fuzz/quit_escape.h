// Readers end the program through Quit when their data is damaged, which is a correct outcome for
// a fuzzed input but would end the fuzzer with it. While a reader runs under RunUntilQuit, Quit's
// shutdown step unwinds back to the caller instead, so that a Quit ends only the input and every
// owner on the way frees what it holds.
#pragma once

#include "base/quit.h"

namespace fuzz {

struct QuitUnwinding {};

// Quit unwinds while at least one reader runs under RunUntilQuit; the innermost one catches it.
class QuitUnwinds {
public:
    QuitUnwinds();
    ~QuitUnwinds();
    QuitUnwinds(const QuitUnwinds&) = delete;
    QuitUnwinds& operator=(const QuitUnwinds&) = delete;
};

// Runs `reader`; true when it ended through Quit.
template <class Reader> bool RunUntilQuit(Reader&& reader) {
    QuitUnwinds unwinds;
    try {
        reader();
    } catch (const QuitUnwinding&) {
        return true;
    }
    return false;
}

} // namespace fuzz
