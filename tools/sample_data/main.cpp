// varnapor-sample-data DIR [--episodes 1|3|6]: writes the sample data set into DIR: the first
// edition's six episodes (or the one- or three-episode set on request) and the second edition
// with its three missions.
#include "data_set.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string folder;
    int episodes = 6;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--episodes") == 0 && i + 1 < argc) {
            episodes = std::atoi(argv[++i]);
        } else if (folder.empty() && argv[i][0] != '-') {
            folder = argv[i];
        } else {
            folder.clear();
            break;
        }
    }
    if (folder.empty() || (episodes != 1 && episodes != 3 && episodes != 6)) {
        std::puts("usage: varnapor-sample-data DIR [--episodes 1|3|6]");
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!WriteFirstEditionSet(folder, episodes) ||
        (episodes == 6 && !WriteSecondEditionSet(folder))) {
        std::printf("varnapor-sample-data: could not write the data set into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
