/*
 * Checks the permission bits that ReplaceWholeFile leaves on a file it replaces and on one it
 * creates, with the umask set by the test.
 */
#include "base/file_replace.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/data_set.h"

namespace {

mode_t PermissionsOf(const char* path) {
    struct stat info {};
    EXPECT_EQ(stat(path, &info), 0) << path;
    return info.st_mode & 07777;
}

// Whatever the umask of the run that replaces it.
TEST(FileReplace, TheNewContentKeepsTheOldFilesPermissions) {
    TemporaryFolder folder;
    const std::vector<uint8_t> before = {1, 2, 3}, after = {4, 5};
    for (mode_t mode : {0600, 0640, 0644, 0755}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(ReplaceWholeFile("kept", before));
        ASSERT_EQ(chmod("kept", mode), 0);
        // This mask would turn a newly created 0644 file into 0600, so the old mode survives only
        // if it is carried over. It is restored before the assertion, which would otherwise leave
        // the test with the mask still in force.
        const mode_t mask = umask(0077);
        const bool replaced = ReplaceWholeFile("kept", after);
        umask(mask);
        ASSERT_TRUE(replaced);
        EXPECT_EQ(PermissionsOf("kept"), mode);
        EXPECT_EQ(ReadWholeFile("kept"), after);
    }
}

TEST(FileReplace, ANewFileIsReadableByAllAndWritableByItsOwner) {
    TemporaryFolder folder;
    const mode_t mask = umask(0022);
    ASSERT_TRUE(ReplaceWholeFile("new", std::vector<uint8_t>{7}));
    umask(mask);
    EXPECT_EQ(PermissionsOf("new"), 0644);
}

} // namespace
