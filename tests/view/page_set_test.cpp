/*
 * Checks that asking for a wall page that is too short, or for a page number out of range, ends
 * the program with exit code 1 and a message.
 */
#include "view/page_set.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/quit_message.h"

TEST(PageSet, ShortOrMissingWallPagesEndTheGame) {
    std::vector<uint8_t> block(WALLPAGESIZE + 100);
    // Two pages need three pointers: the last marks the end, which leaves page 1 its 100 bytes.
    const uint8_t* pages[] = {block.data(), block.data() + WALLPAGESIZE,
                              block.data() + block.size()};
    const PageSet set{pages, 2, 1};
    EXPECT_EQ(WallPage(set, 0), block.data());
    EXPECT_EQ(PageBytes(set, 1).size(), 100u);
    EXPECT_EXIT((ShowQuitMessage(), WallPage(set, 1)), testing::ExitedWithCode(1),
                "Wall page 1 holds 100 bytes");
    EXPECT_EXIT((ShowQuitMessage(), WallPage(set, -1)), testing::ExitedWithCode(1),
                "PM_GetPage: Tried to access illegal page: -1");
    EXPECT_EXIT((ShowQuitMessage(), PageBytes(set, 2)), testing::ExitedWithCode(1),
                "illegal page: 2");
}
