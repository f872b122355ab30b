/*
 * Writes a byte buffer to a file in one go and reports whether all of it arrived.
 */
#include "encoders/data_file_writer.h"

#include <cstdio>

bool WriteDataFile(const std::string& folder, const std::string& name,
                   std::span<const uint8_t> bytes) {
    std::string path = folder.empty() ? name : folder + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first so that it happens even after a short write.
    return std::fclose(file) == 0 && written;
}
