// What the video tests share: the screens they run on, and a way to listen to the delays of a fade
// or a dissolve.
//
// The screens every drawing test runs on: each depth, at the default size and at a size whose rows
// are padded (pitch wider than the width) and whose scale factor is 3.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/virtual_clock.h"

struct ScreenSize {
    uint32_t width;
    uint32_t height;
    int bits;
};

inline const ScreenSize screenSizes[] = {
    {640,  400, 8 },
    {640,  400, 16},
    {640,  400, 24},
    {640,  400, 32},
    {1366, 769, 8 },
    {1366, 769, 16},
    {1366, 769, 24},
    {1366, 769, 32},
};

inline std::string ScreenSizeName(const testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "x" +
           std::to_string(info.param.bits);
}

// Calls `onDelay` at every delay of the main thread while it lives (a fade sleeps before each
// step, a dissolve after each frame), after the listener that was there before.
class ListeningToDelays {
public:
    explicit ListeningToDelays(virtual_clock::DelayListener onDelay) {
        onDelay_ = onDelay;
        previous_ = virtual_clock::SetDelayListener(Both);
    }
    ~ListeningToDelays() { virtual_clock::SetDelayListener(previous_); }
    ListeningToDelays(const ListeningToDelays&) = delete;
    ListeningToDelays& operator=(const ListeningToDelays&) = delete;

private:
    static void Both(uint32_t now) {
        if (previous_)
            previous_(now);
        onDelay_(now);
    }
    static inline virtual_clock::DelayListener previous_ = nullptr;
    static inline virtual_clock::DelayListener onDelay_ = nullptr;
};
