#include "game/controls_polling.h"

#include <gtest/gtest.h>

#include "base/tic_clock.h"
#include "engine/input/input.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"
#include "world/play_state.h"
#include "world/player/controls.h"

namespace {

class ControlsPolling : public testing::Test {
protected:
    void SetUp() override {
        scripted_events::Reset();
        IN_ClearKeysDown();
        demoplayback = false;
        playstate = PS_PLAYING;
        SetDefaultBindings();
        virtual_clock::Set(10000);
        lasttimecount = static_cast<int32_t>(GetTimeCount());
    }
    void TearDown() override { demoplayback = false; }

    // One frame of `frameTics` tics with the given keys held.
    void PollWithKeys(int frameTics, std::initializer_list<int> keys) {
        for (int key : keys)
            scripted_events::KeyDown(virtual_clock::Now(), key);
        virtual_clock::Set(static_cast<uint32_t>(MsWhenTic(lasttimecount + frameTics)));
        PollControls();
    }
};

TEST_F(ControlsPolling, ArrowsMoveByTheFramesTicsAndFasterWhenRunning) {
    PollWithKeys(3, {SDLK_UP, SDLK_LSHIFT});
    EXPECT_EQ(tics, 3u);
    EXPECT_EQ(controly, -210);
    EXPECT_EQ(buttonstate[CB_RUN], 1);

    scripted_events::KeyUp(virtual_clock::Now(), SDLK_LSHIFT);
    PollWithKeys(3, {SDLK_RIGHT});
    EXPECT_EQ(controly, -105);
    EXPECT_EQ(controlx, 105);
    EXPECT_EQ(buttonheld[CB_RUN], 1); // last frame's buttons
}

TEST_F(ControlsPolling, BoundKeysPressTheirButtons) {
    PollWithKeys(1, {SDLK_LCTRL, SDLK_SPACE, SDLK_3});
    EXPECT_EQ(buttonstate[CB_FIRE], 1);
    EXPECT_EQ(buttonstate[CB_OPEN], 1);
    EXPECT_EQ(buttonstate[CB_AUTOGUN], 1);
    EXPECT_EQ(buttonstate[CB_STRAFE], 0);
}

// A demo of `records` frames, each giving buttons, dx and dy, with the length field as given.
std::vector<uint8_t> Demo(std::initializer_list<DemoTic> records, int lengthField) {
    std::vector<uint8_t> bytes = {3, static_cast<uint8_t>(lengthField),
                                  static_cast<uint8_t>(lengthField >> 8), 0};
    for (const DemoTic& tic : records) {
        bytes.push_back(tic.ticbuttons);
        bytes.push_back(static_cast<uint8_t>(tic.ticdx));
        bytes.push_back(static_cast<uint8_t>(tic.ticdy));
    }
    return bytes;
}

TEST_F(ControlsPolling, ADemoGivesFourTicFramesAndEndsAfterItsLastRecord) {
    std::vector<uint8_t> demo = Demo(
        {
            {0x81, 25,   -10},
            {0x02, -100, 0  }
    },
        10);
    demoplayback = true;
    demoptr = demo.data() + DEMO_HEADER_BYTES;
    lastdemoptr = demo.data() + DemoEnd(demo);

    PollControls();
    EXPECT_EQ(tics, 4u);
    EXPECT_EQ(buttonstate[CB_FIRE], 1);
    EXPECT_EQ(buttonstate[CB_RAPIDGUN], 1);
    EXPECT_EQ(controlx, 100);
    EXPECT_EQ(controly, -40);
    EXPECT_EQ(playstate, PS_PLAYING);

    PollControls();
    EXPECT_EQ(buttonstate[CB_STRAFE], 1);
    EXPECT_EQ(controlx, -400);
    EXPECT_EQ(playstate, PS_COMPLETED);
}

TEST_F(ControlsPolling, PlaybackKeepsToTheClock) {
    std::vector<uint8_t> demo = Demo(
        {
            {0, 0, 0},
            {0, 0, 0}
    },
        10);
    demoplayback = true;
    demoptr = demo.data() + DEMO_HEADER_BYTES;
    lastdemoptr = demo.data() + DemoEnd(demo);
    int32_t start = lasttimecount;
    PollControls(); // early: waits until the frame's four tics have passed
    EXPECT_EQ(virtual_clock::Now(), static_cast<uint32_t>(MsOfTics(start + 4)));

    virtual_clock::Advance(1000); // far behind: catches up with the clock
    PollControls();
    EXPECT_EQ(lasttimecount, GetTimeCount());
}

TEST(DemoEnd, EndsAtTheLengthOrTheLastWholeRecordOfTheChunk) {
    const struct {
        int length;
        size_t chunk;
        size_t end;
    } cases[] = {
        {10, 10, 10}, // two records
        {10, 12, 10},
        {40, 13, 13}, // the length passes the chunk: three whole records
        {40, 12, 10}, // ... of which the third is cut short
        {9,  12, 9 }, // a length short of a whole record still ends there
    };
    for (auto c : cases) {
        std::vector<uint8_t> demo(c.chunk, 0);
        demo[1] = static_cast<uint8_t>(c.length);
        EXPECT_EQ(DemoEnd(demo), c.end) << c.length << " in " << c.chunk;
    }
}

} // namespace
