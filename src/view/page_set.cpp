/*
 * Turns page numbers into checked bytes: WallPage takes its range from PageBytes, then requires at
 * least 4096 bytes.
 */
#include "view/page_set.h"

#include "base/quit.h"

std::span<const uint8_t> PageBytes(const PageSet& set, int page) {
    if (page < 0 || page >= set.count)
        Quit("PM_GetPage: Tried to access illegal page: %i", page);
    // For the last page, page + 1 reads the table's closing entry.
    return {set.pages[page], set.pages[page + 1]};
}

const uint8_t* WallPage(const PageSet& set, int page) {
    const auto bytes = PageBytes(set, page);
    if (bytes.size() < WALLPAGESIZE)
        Quit("Wall page %i holds %zu bytes, fewer than a wall texture", page, bytes.size());
    return bytes.data();
}
