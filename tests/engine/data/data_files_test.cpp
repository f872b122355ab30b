/*
 * Checks whole-file reading and writing, the fatal exit for a file that cannot be opened, and the
 * choice of file extensions from the vswap files present. Tests that create files declare a
 * TemporaryFolder first and then use bare relative names. CheckForEpisodes leaves its choice in
 * globals, which the tests read back after each call.
 */
#include "engine/data/data_files.h"

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/settings.h"
#include "support/data_set.h"
#include "support/quit_message.h"

namespace {

// The stream is a temporary, so the file is written and closed before Touch returns and
// CheckForEpisodes can look for it.
void Touch(const std::string& file) {
    std::ofstream(file) << "x";
}

} // namespace

TEST(DataFileHelpers, LoadFileGivesTheWholeFileOrNothing) {
    TemporaryFolder folder;
    EXPECT_FALSE(CA_LoadFile("missing"));
    OverwriteFile("empty", {});
    EXPECT_FALSE(CA_LoadFile("empty"));
    OverwriteFile("three", {1, 2, 3});
    EXPECT_EQ(CA_LoadFile("three"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(DataFileHelpers, WriteFileOverwritesTheStartOfALongerFile) {
    TemporaryFolder folder;
    OverwriteFile("twenty", std::vector<uint8_t>(20, 9));
    const std::vector<uint8_t> ten(10, 1);
    EXPECT_TRUE(CA_WriteFile("twenty", ten));
    std::vector<uint8_t> expected(20, 9);
    // Bytes 0 to 9 are replaced and bytes 10 to 19 keep their 9: the write does not truncate an
    // existing file.
    std::fill_n(expected.begin(), 10, 1);
    EXPECT_EQ(ReadFile("twenty"), expected);
    EXPECT_FALSE(CA_WriteFile("no-such-folder/file", ten));
    EXPECT_FALSE(CA_WriteFile("nothing", {})) << "writing nothing is a failure";
}

TEST(DataFileHelpers, WriteFileReportsAShortWrite) {
    // /dev/full takes no byte.
    const std::vector<uint8_t> ten(10, 1);
    EXPECT_FALSE(CA_WriteFile("/dev/full", ten));
}

TEST(DataFileHelpersDeathTest, CannotOpenTakesTheNameAsText) {
    // The name contains printf conversions. Used as a format, it would make %s and %n take
    // arguments nobody passed, so it has to appear in the message unchanged.
    EXPECT_EXIT((ShowQuitMessage(), CA_CannotOpen("vswap.%s%n")), testing::ExitedWithCode(1),
                "Can't open vswap.%s%n!");
}

TEST(DataSetChoice, TakesTheEditionsExtensions) {
    TemporaryFolder folder;
    if constexpr (isFirstEdition) {
        Touch("vswap.jx1");
        Touch("vswap.jx3");
        // With both jx1 and jx3 present the larger set is chosen. The second call, after jx6
        // appears, must replace every result of this one.
        CheckForEpisodes();
        EXPECT_STREQ(extension, "jx3");
        EXPECT_EQ(numEpisodesMissing, 3);
        Touch("vswap.jx6");
        CheckForEpisodes();
        EXPECT_STREQ(extension, "jx6");
        EXPECT_STREQ(graphext, "jx6");
        EXPECT_STREQ(audioext, "jx6");
        EXPECT_EQ(numEpisodesMissing, 0);
    } else {
        Touch("vswap.dr2");
        param_mission = 2;
        CheckForEpisodes();
        // The setting is a global that outlives this test, so it goes back to 1 before the checks.
        param_mission = 1;
        EXPECT_STREQ(extension, "dr2");
        EXPECT_STREQ(graphext, "drv");
        EXPECT_STREQ(audioext, "drv");
    }
}

TEST(DataSetChoiceDeathTest, EndsTheProgramWithoutItsData) {
    TemporaryFolder folder;
    if constexpr (isFirstEdition) {
        EXPECT_EXIT((ShowQuitMessage(), CheckForEpisodes()), testing::ExitedWithCode(1),
                    "NO KARNHOLD 3-D DATA FILES to be found!");
    } else {
        Touch("vswap.drv");
        // The assignment runs in the child process of the death test, so param_mission keeps its
        // value in the parent.
        EXPECT_EXIT((ShowQuitMessage(), param_mission = 4, CheckForEpisodes()),
                    testing::ExitedWithCode(1), "UNSUPPORTED MISSION!");
        EXPECT_EXIT((ShowQuitMessage(), param_mission = 3, CheckForEpisodes()),
                    testing::ExitedWithCode(1), "NO MORROWGATE DATA FILES TO BE FOUND!");
    }
}
