/*
 * Parses fuzzed bytes as a single sprite, or writes them as a page file and reads its walls,
 * sprites and sounds in turn. Each read has its own RunUntilQuit, so a Quit ends that read alone.
 */
#include <cstdio>

#include "engine/data/audio.h"
#include "engine/data/data_files.h"
#include "engine/data/pages.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/quit_escape.h"
#include "fuzz/targets.h"
#include "sound/digitized.h"
#include "view/page_set.h"
#include "view/sprites.h"

namespace fuzz {

void Sprite(std::span<const uint8_t> input) {
    ParseSprite(input);
}

void PageFile(std::span<const uint8_t> input) {
    std::snprintf(extension, sizeof extension, "fz");
    WriteInputFile(DataFileName("vswap.", extension), input);
    if (!RunUntilQuit(PM_Startup)) {
        // Built after startup, since the page globals are read here once.
        const PageSet pages{PMPages.data(), ChunksInFile, PMSpriteStart};
        for (int page = 0; page < PMSpriteStart; ++page)
            RunUntilQuit([&] { WallPage(pages, page); });
        // Sprites count from PMSpriteStart: with starts of 10 and 13, sprites 0 to 2 are loaded.
        for (int sprite = 0; PMSpriteStart + sprite < PMSoundStart; ++sprite)
            RunUntilQuit([&] { LoadSpriteShape(pages, sprite); });
        if (!RunUntilQuit(SDL_SetupDigi))
            for (int digi = 0; digi < SOUNDCOUNT; ++digi)
                RunUntilQuit([digi] { SD_PrepareSound(digi); });
    }
    SD_FreeDigitized();
    PM_Shutdown();
}

} // namespace fuzz
