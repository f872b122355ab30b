// The data-file service: the names of the data files, the start-up and shut-down of the map,
// graphics and audio files together, and the small file helpers they share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// File-name extensions without the point, at most 4 characters. `extension` names the page file
// and the map files, `graphext` the graphics files, `audioext` the audio files. Chosen by
// CheckForEpisodes before any data file is opened.
extern char extension[5];
extern char graphext[5];
extern char audioext[5];

// In the first edition, how many of the six episodes the data set found lacks (0, 3 or 5); the
// graphics header is that many entries shorter. Always 0 in the second edition.
extern int numEpisodesMissing;

// Scratch space for one small load at a time (a compressed plane or graphics chunk of at most this
// many bytes, an AdLib effect's header); its content is valid only during that load.
inline constexpr size_t BUFFERSIZE = 4096;
extern std::array<uint8_t, BUFFERSIZE> bufferseg;

// Chooses the data set and the extensions: in the first edition by which page file is present
// (six, three or one episode), in the second by the mission option. Ends the program when the data
// set is missing or the mission unknown.
void CheckForEpisodes();

// A data file's name: its stem ("maphead.") and an extension.
std::string DataFileName(const char* stem, const char* ext);

// Opens the map, graphics and audio files, in that order; afterwards no map is cached.
void CA_Startup();
// Closes the data files and frees the graphics chunks and the cached effect set.
void CA_Shutdown();

// The whole file, or nothing when it cannot be opened, is empty, or cannot be read to its end.
std::optional<std::vector<uint8_t>> CA_LoadFile(const char* filename);

// Writes the bytes over the start of the file, creating it (mode 0644) if needed; a longer old
// file keeps its tail. False when the file cannot be opened or not every byte is written.
bool CA_WriteFile(const char* filename, std::span<const uint8_t> bytes);

// Ends the program: "Can't open <name>!".
[[noreturn]] void CA_CannotOpen(const char* name);

// Ends the program because a data file holds what it cannot: "<file> is damaged: <what>".
[[noreturn]] void CA_DamagedFile(const std::string& name, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
