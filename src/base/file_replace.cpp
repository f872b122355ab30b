/*
 * Reads and replaces files through raw POSIX descriptors. ReplaceWholeFile looks up the old mode,
 * fills a temporary beside the target with WriteAll, and renames it only once flush and close have
 * both succeeded; a failure before that leaves the target alone.
 */
#include "base/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::vector<uint8_t>> ReadWholeFile(const char* path) {
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    for (;;) {
        ssize_t got = read(fd, block, sizeof block);
        // A signal came before any byte did; the read is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.insert(bytes.end(), block, block + got);
    }
    close(fd);
    return bytes;
}

namespace {

constexpr mode_t NEW_FILE_MODE = 0644;

// The permission bits of the file being replaced, which its successor takes over whatever the
// umask: a player who keeps a file private keeps it so.
std::optional<mode_t> PermissionsOf(const char* path) {
    struct stat old;
    if (stat(path, &old) != 0)
        return std::nullopt;
    return old.st_mode & 07777;
}

} // namespace

bool ReplaceWholeFile(const char* path, std::span<const uint8_t> bytes) {
    std::string temporary = std::string(path) + ".new";
    std::optional<mode_t> mode = PermissionsOf(path);
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode.value_or(NEW_FILE_MODE));
    if (fd < 0)
        return false;
    // open cuts the mode by the umask and leaves that of a leftover temporary unchanged, so fchmod
    // sets it exactly.
    bool written = (!mode || fchmod(fd, *mode) == 0) && WriteAll(fd, bytes) && fsync(fd) == 0;
    // close comes first in the test, so the descriptor is released even after a failed write.
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), path) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Counting 0 as failure keeps the loop from spinning without progress.
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}
