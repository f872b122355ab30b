// Whole files read and replaced safely: a new file is written beside the old one, flushed to disk
// and renamed over it, so that a failure or a kill at any moment leaves either the old file or the
// new.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The whole content of a file, or nothing if it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const char* path);

// Replaces `path` with exactly `bytes`, keeping its permission bits (a new file gets 0644 less
// the umask); false, with the old file untouched, on any failure.
bool ReplaceWholeFile(const char* path, std::span<const uint8_t> bytes);

// Writes every byte to an open file, going on after a partial write; false on any failure.
bool WriteAll(int fd, std::span<const uint8_t> bytes);
