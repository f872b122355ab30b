/*
 * Finds the sample-data writer beside the running program and runs it through the shell; only exit
 * status 0 counts as success.
 */
#include "tools/sample_data/sample_set.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

std::string SampleDataToolPath() {
    std::array<char, 4096> self{};
    ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    // readlink adds no terminator, so its count gives the length.
    return (std::filesystem::path(std::string(self.data(), n > 0 ? n : 0)).parent_path() /
            "varnapor-sample-data")
        .string();
}

bool WriteSampleSet(const std::string& folder, const std::string& arguments) {
    std::string command = SampleDataToolPath() + " " + folder + " " + arguments + " > /dev/null";
    return std::system(command.c_str()) == 0;
}
