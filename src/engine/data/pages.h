// The page file: wall textures, sprites and digitized sounds, read whole into one block at
// start-up. Sprite pages and the sound-info page start at even offsets in the block.
#pragma once

#include <cstdint>
#include <vector>

#include "base/quit.h"

extern int ChunksInFile;  // pages in the file
extern int PMSpriteStart; // first sprite page
extern int PMSoundStart;  // first digitized-sound page; the last page lists the sounds
// Whether a pad byte precedes the sound-info page: a sound that ends there is one byte shorter.
extern bool PMSoundInfoPagePadded;

extern std::vector<uint8_t> PMPageData;
// Where each page begins in PMPageData, and one more entry just past the last page.
extern std::vector<uint8_t*> PMPages;

void PM_Startup();
void PM_Shutdown();

inline uint8_t* PM_GetPage(int page) {
    if (page < 0 || page >= ChunksInFile)
        Quit("PM_GetPage: Tried to access illegal page: %i", page);
    return PMPages[page];
}

// The distance to the next page in the block, pad byte included.
inline uint32_t PM_GetPageSize(int page) {
    if (page < 0 || page >= ChunksInFile)
        Quit("PM_GetPageSize: Tried to access illegal page: %i", page);
    return static_cast<uint32_t>(PMPages[page + 1] - PMPages[page]);
}
