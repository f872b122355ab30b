#include "engine/video/signon.h"

#include <gtest/gtest.h>

TEST(Signon, TheMessageStripHasTheTopLeftPixelsColour) {
    // Start-up covers the strip with a bar of that colour and writes its prompt on it, so the bar
    // must not show against the picture.
    for (int y = 189; y < 200; y++) {
        for (int x = 0; x < 320; x++)
            ASSERT_EQ(signon[y * 320 + x], signon[0]) << x << ", " << y;
    }
}
