/*
 * Settles which data set is used and ties the file services together. CheckForEpisodes stores the
 * extensions that the graphics and audio setups later join to their stems through DataFileName, so
 * it has to run before CA_Startup. CA_LoadFile and CA_WriteFile report failure to their caller,
 * while CA_CannotOpen and CA_DamagedFile end the program through Quit.
 */
#include "engine/data/data_files.h"

#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/build_settings.h"
#include "base/file_replace.h"
#include "base/quit.h"
#include "base/settings.h"
#include "engine/data/audio.h"
#include "engine/data/graphics.h"
#include "engine/data/maps.h"

char extension[5] = "";
char graphext[5] = "";
char audioext[5] = "";
int numEpisodesMissing = 0;
std::array<uint8_t, BUFFERSIZE> bufferseg;

namespace {

struct FirstEditionDataSet {
    const char* extension;
    int episodesMissing;
};

// Probed in this order: the fullest set present wins.
constexpr FirstEditionDataSet firstEditionDataSets[] = {
    {"jx6", 0},
    {"jx3", 3},
    {"jx1", 5},
};

constexpr const char* secondEditionMissions[] = {"drv", "dr2", "dr3"};

// Only the page file is probed; a set without its graphics or audio files passes here and ends the
// program in CA_Startup.
bool PageFilePresent(const char* ext) {
    struct stat status {};
    return stat(DataFileName("vswap.", ext).c_str(), &status) == 0;
}

void SetExtensions(const char* data, const char* shared) {
    std::snprintf(extension, sizeof extension, "%s", data);
    std::snprintf(graphext, sizeof graphext, "%s", shared);
    std::snprintf(audioext, sizeof audioext, "%s", shared);
}

} // namespace

void CheckForEpisodes() {
    if constexpr (isFirstEdition) {
        for (const FirstEditionDataSet& set : firstEditionDataSets) {
            if (PageFilePresent(set.extension)) {
                SetExtensions(set.extension, set.extension);
                numEpisodesMissing = set.episodesMissing;
                return;
            }
        }
        Quit("NO KARNHOLD 3-D DATA FILES to be found!");
    } else {
        if (param_mission < 1 || param_mission > 3)
            Quit("UNSUPPORTED MISSION!");
        const char* ext = secondEditionMissions[param_mission - 1];
        if (!PageFilePresent(ext))
            Quit("NO MORROWGATE DATA FILES TO BE FOUND!");
        // Graphics and audio are shared between missions: mission 2 gets "dr2" for the page and
        // map files but "drv" for these.
        SetExtensions(ext, "drv");
        numEpisodesMissing = 0;
    }
}

std::string DataFileName(const char* stem, const char* ext) {
    return std::string(stem) + ext;
}

void CA_Startup() {
    CAL_SetupMapFile();
    CAL_SetupGrFile();
    CAL_SetupAudioFile();
    mapon = -1;
}

void CA_Shutdown() {
    CAL_ShutdownMapFile();
    CAL_ShutdownGrFile();
    CAL_ShutdownAudioFile();
}

std::optional<std::vector<uint8_t>> CA_LoadFile(const char* filename) {
    auto bytes = ReadWholeFile(filename);
    if (!bytes || bytes->empty())
        return std::nullopt;
    return bytes;
}

bool CA_WriteFile(const char* filename, std::span<const uint8_t> bytes) {
    int fd = open(filename, O_CREAT | O_WRONLY, 0644);
    if (fd < 0)
        return false;
    // An empty span still creates the file, yet counts as not written.
    bool written = !bytes.empty() && WriteAll(fd, bytes);
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    return close(fd) == 0 && written;
}

void CA_CannotOpen(const char* name) {
    Quit("Can't open %s!\n", name);
}

void CA_DamagedFile(const std::string& name, const char* format, ...) {
    char what[160];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(what, sizeof what, format, arguments);
    va_end(arguments);
    // The finished text is passed as an argument, so a percent sign in it is not taken for a
    // format; text beyond 159 characters has been cut.
    Quit("%s is damaged: %s", name.c_str(), what);
}
