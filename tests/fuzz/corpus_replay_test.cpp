// Replays the kept inputs of every fuzz target: hand-made seeds and the inputs that once found a
// fault. Each must run through its target without a crash or a sanitizer report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/targets.h"
#include "sound/sound.h"
#include "support/data_set.h"

namespace fuzz {

// Names the parameter in the test's listing.
void PrintTo(const NamedTarget& target, std::ostream* out) {
    *out << target.name;
}

} // namespace fuzz

namespace {

std::vector<uint8_t> ReadInput(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class KeptFuzzInputs : public testing::TestWithParam<fuzz::NamedTarget> {
protected:
    void TearDown() override { SD_Shutdown(); }
};

TEST_P(KeptFuzzInputs, RunThroughTheirTarget) {
    const std::filesystem::path corpus =
        std::filesystem::path(VARNAPOR_FUZZ_CORPUS) / GetParam().name;
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        inputs.push_back(entry.path());
    ASSERT_FALSE(inputs.empty()) << "no kept inputs in " << corpus;
    TemporaryFolder folder;
    for (const auto& path : inputs) {
        SCOPED_TRACE(path.filename().string());
        const std::vector<uint8_t> input = ReadInput(path);
        GetParam().run(input);
    }
}

std::string TargetName(const testing::TestParamInfo<fuzz::NamedTarget>& target) {
    return target.param.name;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptFuzzInputs, testing::ValuesIn(fuzz::targets), TargetName);

} // namespace
