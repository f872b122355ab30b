/*
 * Keeps one descriptor and the size measured at opening; ReadAt checks each range against that
 * size, then loops over partial reads.
 */
#include "engine/data/data_file_handle.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/data_files.h"

void DataFileHandle::Open(std::string name) {
    Close();
    name_ = std::move(name);
    fd_ = open(name_.c_str(), O_RDONLY);
    if (fd_ < 0)
        CA_CannotOpen(name_.c_str());
    struct stat status {};
    // When fstat fails the size stays 0, so ReadAt refuses any non-empty range.
    size_ = fstat(fd_, &status) == 0 ? status.st_size : 0;
}

void DataFileHandle::Close() {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

void DataFileHandle::ReadAt(int64_t offset, std::span<uint8_t> into, const char* what) const {
    // Subtracting keeps the check from overflowing: with 100 bytes and offset 90, 10 bytes pass
    // and 11 do not.
    if (offset < 0 || offset > size_ || static_cast<int64_t>(into.size()) > size_ - offset)
        CA_DamagedFile(name_, "%s lies outside the file", what);
    size_t done = 0;
    while (done < into.size()) {
        ssize_t got = pread(fd_, into.data() + done, into.size() - done, offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended early; without this case the loop would never finish.
        if (got <= 0)
            CA_DamagedFile(name_, "%s cannot be read", what);
        done += static_cast<size_t>(got);
    }
}
