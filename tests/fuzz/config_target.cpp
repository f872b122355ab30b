#include <cstdlib>
#include <vector>

#include "fuzz/targets.h"
#include "shell/storage/config_file.h"

namespace fuzz {

void Config(std::span<const uint8_t> input) {
    ApplyConfig(input);
    // The settings taken are stored and read again unchanged.
    const std::vector<uint8_t> stored = EncodeConfig({});
    ApplyConfig(stored);
    if (EncodeConfig({}) != stored)
        std::abort();
}

} // namespace fuzz
