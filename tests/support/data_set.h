// Small data sets of this build's edition for tests: every data file, built with the encoders and
// written into a temporary folder that is the current directory while the test runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "encoders/map_files.h"
#include "encoders/page_file.h"

// A fresh folder that is the current directory until it is removed again, with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

struct DataSet {
    std::vector<std::optional<MapSource>> maps; // map n at entry n
    uint16_t rlewtag = MAP_FILE_DEFAULT_RLEW_TAG;
    std::vector<std::optional<std::vector<uint8_t>>> graphics; // chunk c at entry c
    int graphicsHeaderEntries = -1;                            // all chunks and the end
    std::vector<std::vector<uint8_t>> audio;                   // chunk c at entry c
    PageFileSource pages;
};

// The pixel value of every small picture of SmallDataSet: its own chunk number.
inline constexpr int SMALL_PICTURE_WIDTH = 8;
inline constexpr int SMALL_PICTURE_HEIGHT = 2;
// Sizes of the page file of SmallDataSet.
inline constexpr int SMALL_WALL_PAGES = 10;
inline constexpr int SMALL_SPRITE_PAGES = 3;
inline constexpr int SMALL_SOUND_PAGES = 2;

// A whole, well-formed data set: maps 0 and 1 (the second made of data that does not compress);
// every graphics chunk of the edition (pictures 8 x 2 filled with their chunk number, but the
// credits screen 320 x 200, with the pixel at (x, y) being (x + y) & 0xFF; fonts whose glyph for
// character c is c % 5 + 1 wide; palettes, demos and articles); every audio chunk; and a page
// file of walls, sprites and sounds.
DataSet SmallDataSet();

// One plane of map `map`, plane `plane` of SmallDataSet.
std::vector<uint16_t> SmallMapPlane(int map, int plane);

// The credits screen's pixels, row after row.
std::vector<uint8_t> SmallScreenRows();

// Writes every file of the set under the extensions, by default this edition's first data set.
void WriteDataSet(const DataSet& set, const std::string& extension = "",
                  const std::string& sharedExtension = "");

// Writes the set into the current folder and starts the data files on it.
void OpenDataSet(const DataSet& set);
// Chooses the extensions that WriteDataSet uses by default and opens the page file and the data
// files of the current folder, so that the caches can be used.
void StartDataFiles();
// Undoes OpenDataSet: closes the files and frees what was cached.
void CloseDataSet();

// Replaces a file of the current folder with the given bytes.
void OverwriteFile(const std::string& name, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFile(const std::string& name);
