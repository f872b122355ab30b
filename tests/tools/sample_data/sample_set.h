// The sample-data writer as the tests run it: the program built beside the test program.
#pragma once

#include <string>

// The path of varnapor-sample-data, which the build puts beside the test programs.
std::string SampleDataToolPath();

// Writes the full sample set of both editions into `folder`, with the writer's extra arguments;
// false if the writer failed or is missing.
bool WriteSampleSet(const std::string& folder, const std::string& arguments = "");
