// The entry of one fuzzer: FUZZ_TARGET names the target function it runs. The files that a target
// writes go into a folder of its own, made at start-up and removed when the fuzzer ends.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "fuzz/targets.h"

namespace {

std::string folder = "/tmp/varnapor-fuzz-XXXXXX";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0)
        std::abort();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::inputLeadsOn = true;
    fuzz::FUZZ_TARGET(std::span<const uint8_t>(data, size));
    return fuzz::inputLeadsOn ? 0 : -1; // -1 keeps the input out of the corpus
}
