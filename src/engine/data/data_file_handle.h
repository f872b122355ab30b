// A data file kept open for the whole run and read at given offsets. Every read is checked: a read
// that the file cannot satisfy ends the program with a message naming the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class DataFileHandle {
public:
    DataFileHandle() = default;
    DataFileHandle(const DataFileHandle&) = delete;
    DataFileHandle& operator=(const DataFileHandle&) = delete;
    ~DataFileHandle() { Close(); }

    // Opens the file read-only, or ends the program with "Can't open <name>!".
    void Open(std::string name);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Name() const { return name_; }
    int64_t Size() const { return size_; }

    // Fills `into` from `offset`; a range outside the file ends the program, `what` saying which
    // part of the file was being read.
    void ReadAt(int64_t offset, std::span<uint8_t> into, const char* what) const;

private:
    int fd_ = -1;
    int64_t size_ = 0;
    std::string name_;
};
