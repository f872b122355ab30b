// The entry of one fuzzer: FUZZ_TARGET names the target function it runs. The files that a target
// writes go into a folder of its own, made at start-up.
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string folder = "/tmp/varnapor-fuzz-XXXXXX";
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FUZZ_TARGET(std::span<const uint8_t>(data, size));
    return 0;
}
