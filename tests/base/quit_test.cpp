/*
 * Runs Quit in death-test children and matches the order of its effects, its exit code and its
 * pause against one stream of text. QuitIn installs hooks that print a marker each, and a delay
 * listener that prints the virtual time, so a single pattern covers the shutdown, the message and
 * the wait. The cases differ in whether graphics count as loaded and whether there is a message.
 */
#include "base/quit.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/virtual_clock.h"

namespace {

bool graphicsLoaded = false;
bool GraphicsLoaded() {
    return graphicsLoaded;
}
// The hooks report on standard error, which a death test reads.
void WriteConfig() {
    std::fprintf(stderr, "[config written]");
}
void Shutdown() {
    std::fprintf(stderr, "[stopped]");
}

// Runs Quit in the death test's child with the given regime, showing standard output and the time
// that Quit paused for.
template <class F> void QuitIn(bool loaded, F quit) {
    // A death test matches standard error only, so standard output is sent there as well.
    dup2(2, 1);
    graphicsLoaded = loaded;
    SetQuitSteps(
        {.graphicsLoaded = GraphicsLoaded, .writeConfig = WriteConfig, .shutdown = Shutdown});
    // From a clock at 0, the time printed by the listener is the length of the pause.
    virtual_clock::Set(0);
    virtual_clock::SetDelayListener([](uint32_t now) {
        std::fprintf(stderr, "[paused until %u]", static_cast<unsigned>(now));
    });
    quit();
}

using QuitDeathTest = testing::Test;

TEST_F(QuitDeathTest, BeforeTheGraphicsAreLoadedStopsPrintsAndFailsAfterAShortPause) {
    // The first newline is the format's own and the second is added by Quit. Without a message, as
    // in the next case, there is no pause.
    EXPECT_EXIT(QuitIn(false, [] { Quit("Can't open %s!\n", "pagefile.jx6"); }),
                testing::ExitedWithCode(1),
                "^\\[stopped\\]Can't open pagefile.jx6!\n\n\\[paused until 800\\]$");
    EXPECT_EXIT(QuitIn(false, [] { Quit(); }), testing::ExitedWithCode(1), "^\\[stopped\\]$");
}

TEST_F(QuitDeathTest, AfterTheGraphicsAreLoadedANormalQuitSavesTheConfiguration) {
    EXPECT_EXIT(QuitIn(true, [] { Quit(); }), testing::ExitedWithCode(0),
                "^\\[config written\\]\\[stopped\\]$");
    EXPECT_EXIT(QuitIn(true, [] { Quit("%s", ""); }), testing::ExitedWithCode(0),
                "^\\[config written\\]\\[stopped\\]$");
}

TEST_F(QuitDeathTest, AfterTheGraphicsAreLoadedAnErrorPausesLongerAndSavesNothing) {
    EXPECT_EXIT(QuitIn(true, [] { Quit("Bad chunk %i", 7); }), testing::ExitedWithCode(1),
                "^\\[stopped\\]Bad chunk 7\n\\[paused until 1600\\]$");
}

TEST_F(QuitDeathTest, CutsALongMessageAt255Characters) {
    // Static, because a lambda without captures can still use it.
    static const std::string longName(400, 'x');
    // The newline right after 255 characters makes the pattern fail if a 256th is let through.
    std::string expected = "^\\[stopped\\]" + std::string(255, 'x') + "\n\\[paused";
    EXPECT_EXIT(QuitIn(true, [] { Quit("%s", longName.c_str()); }), testing::ExitedWithCode(1),
                expected);
}

} // namespace
