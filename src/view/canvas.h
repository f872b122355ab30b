// A rectangle of 8-bit pixels inside a larger buffer: the view within the screen buffer.
#pragma once

#include <cstdint>

struct Canvas {
    uint8_t* pixels = nullptr; // the top-left pixel
    int pitch = 0;             // bytes from one row to the next
    int width = 0;
    int height = 0;

    uint8_t* Row(int row) const { return pixels + static_cast<std::ptrdiff_t>(row) * pitch; }
};
