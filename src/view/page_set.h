// The view's access to the page file's pages: walls and doors (64 x 64 texels, column after column)
// and sprite shapes. Every page is checked the first time a frame uses it, so a damaged page file
// ends the game with a message instead of drawing from outside its pages.
#pragma once

#include <cstdint>
#include <span>

inline constexpr int WALLPAGESIZE = 64 * 64;

// The page table as the page file keeps it: `pages[p]` is page p's first byte and `pages[count]`
// lies just past the last one, so a page's size is the distance to the next.
struct PageSet {
    const uint8_t* const* pages = nullptr;
    int count = 0;
    int spriteStart = 0;
};

// A wall page: ends through Quit if `page` is not a page or is shorter than a wall texture.
const uint8_t* WallPage(const PageSet& set, int page);

// The bytes of a page, empty for an absent one; ends through Quit if `page` is not a page.
std::span<const uint8_t> PageBytes(const PageSet& set, int page);
