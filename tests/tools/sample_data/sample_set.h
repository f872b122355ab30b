// The sample-data writer as the tests run it: the program built beside the test program.
#pragma once

#include <string>

#include "support/data_set.h"

// The path of varnapor-sample-data, which the build puts beside the test programs.
std::string SampleDataToolPath();

// Writes the full sample set of both editions into `folder`, with the writer's extra arguments;
// false if the writer failed or is missing.
bool WriteSampleSet(const std::string& folder, const std::string& arguments = "");

// A test suite that shares one sample set: a temporary folder, made the current one and written
// before the suite's first test, removed after its last. `written_` says whether the writer ran.
template <class Base> class WithSampleSet : public Base {
protected:
    static void SetUpTestSuite() {
        folder_ = new TemporaryFolder;
        written_ = WriteSampleSet(".");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    static inline TemporaryFolder* folder_ = nullptr;
    static inline bool written_ = false;
};
