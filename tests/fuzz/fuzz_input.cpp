#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <cstdio>

namespace fuzz {

std::vector<std::span<const uint8_t>> SplitInput(std::span<const uint8_t> input, size_t files) {
    std::vector<std::span<const uint8_t>> parts;
    for (size_t f = 0; f + 1 < files; ++f) {
        size_t length = 0;
        if (input.size() >= 2) {
            length = std::min<size_t>(input[0] | input[1] << 8, input.size() - 2);
            input = input.subspan(2);
        } else {
            input = {};
        }
        parts.push_back(input.first(length));
        input = input.subspan(length);
    }
    parts.push_back(input);
    return parts;
}

std::vector<uint8_t> JoinInput(const std::vector<std::vector<uint8_t>>& files) {
    std::vector<uint8_t> input;
    for (size_t f = 0; f < files.size(); ++f) {
        const std::vector<uint8_t>& file = files[f];
        if (f + 1 < files.size()) {
            input.push_back(static_cast<uint8_t>(file.size()));
            input.push_back(static_cast<uint8_t>(file.size() >> 8));
        }
        input.insert(input.end(), file.begin(), file.end());
    }
    return input;
}

void WriteInputFile(const std::string& name, std::span<const uint8_t> bytes) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        return;
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

} // namespace fuzz
