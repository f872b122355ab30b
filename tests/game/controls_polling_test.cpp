/*
 * Checks how PollControls turns keys, mouse, joystick or a recorded demo into one frame of
 * control. A test queues scripted events, moves the virtual clock to the end of the frame and
 * polls; the results are read from globals such as tics, controlx, controly and buttonstate. Held
 * keys, stick positions and lasttimecount carry over from one poll to the next, so the tables set
 * or release what an earlier case left. The demo tests build a recording in memory, point demoptr
 * and lastdemoptr into it and watch the clock as well. DemoEnd, which finds where a recording
 * stops, has its own test at the end.
 */
#include "game/controls_polling.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"
#include "world/play_state.h"
#include "world/player/controls.h"

namespace {

class ControlsPolling : public testing::Test {
protected:
    // The clock is set before lasttimecount is read from it, so the first frame starts at the
    // present tic: 10000 ms is tic 700 at 70 tics a second.
    void SetUp() override {
        scripted_events::Reset();
        IN_ClearKeysDown();
        demoplayback = false;
        playstate = PS_PLAYING;
        SetDefaultBindings();
        virtual_clock::Set(10000);
        lasttimecount = static_cast<int32_t>(GetTimeCount());
    }
    // Playback and bindings are globals, and a demo test leaves its pointers aimed at a vector
    // that is gone, so playback must be off before anything else polls.
    void TearDown() override {
        demoplayback = false;
        SetDefaultBindings();
    }

    // One frame of `frameTics` tics with the given keys held.
    void PollWithKeys(int frameTics, std::initializer_list<int> keys) {
        // Keys go down at the start of the frame, before the clock moves. They are not released
        // here: a key stays held in later polls until the test sends KeyUp.
        for (int key : keys)
            scripted_events::KeyDown(virtual_clock::Now(), key);
        // Counts from the tic at which the last poll ended, so that each frame lasts exactly
        // frameTics tics.
        virtual_clock::Set(static_cast<uint32_t>(MsWhenTic(lasttimecount + frameTics)));
        PollControls();
    }
};

// Walking gives 35 a tic and running 70, with up and left negative: three tics make -210 with the
// run key and -105 without.
TEST_F(ControlsPolling, ArrowsMoveByTheFramesTicsAndFasterWhenRunning) {
    PollWithKeys(3, {SDLK_UP, SDLK_LSHIFT});
    EXPECT_EQ(tics, 3u);
    EXPECT_EQ(controly, -210);
    EXPECT_EQ(buttonstate[CB_RUN], 1);

    scripted_events::KeyUp(virtual_clock::Now(), SDLK_LSHIFT);
    // Up is still held from the first frame, so controly stays at walking speed while the right
    // arrow adds controlx.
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

// The mouse and a joystick, as the controls menu switches them on; the mouse counts only while
// input is grabbed (here by the full screen).
class ControlsPollingDevices : public ControlsPolling {
protected:
    // The stick and the full screen are in place before IN_Startup runs. The screen is 320x200,
    // which makes (160, 100) the centre that PollAfterMouseMove measures from.
    void SetUp() override {
        ControlsPolling::SetUp();
        OpenTestScreen(320, 200, 8);
        scripted_events::AttachJoystick({.axes = 2, .buttons = 16});
        fullscreen = true;
        IN_Startup();
        mouseenabled = joystickenabled = true;
    }
    // Undoes the device settings, including the sensitivity that tests change, before the base
    // class restores the bindings.
    void TearDown() override {
        IN_Shutdown();
        fullscreen = false;
        mouseenabled = joystickenabled = false;
        mouseadjustment = 5;
        ControlsPolling::TearDown();
    }
    // One frame of `frameTics` tics after the mouse moved by (dx, dy) from the screen's centre.
    void PollAfterMouseMove(int frameTics, int dx, int dy) {
        // The event gives a position, not a distance. Moving by (0, 0) puts the mouse on the
        // centre, which is how other tests keep it from adding anything.
        scripted_events::MouseMoveTo(virtual_clock::Now(), 160 + dx, 100 + dy);
        PollWithKeys(frameTics, {});
    }
};

// Sideways the movement is dx * 10 / (13 - sensitivity), but forward and back it is dy * 20, so
// -13 at sensitivity 0 gives -260 / 13 = -20. The limit applies after that: 400 at sensitivity 9
// makes 1000, cut to 100 in one tic and 300 in three.
TEST_F(ControlsPollingDevices, TheMouseMovesBySensitivityUpToAHundredATic) {
    const struct {
        int sensitivity, frameTics, dx, dy, controlx, controly;
    } cases[] = {
        {9, 1, 40,  0,   100, 0  }, // 13 - 9 = 4: 40 * 10 / 4
        {0, 1, 26,  -13, 20,  -20}, // divided by 13
        {5, 2, -17, 3,   -21, 7  }, // toward zero: -170 / 8, 60 / 8
        {9, 1, 400, 0,   100, 0  }, // a flick in a one-tic frame gives at most 100
        {9, 3, 400, 0,   300, 0  },
    };
    for (const auto& c : cases) {
        mouseadjustment = c.sensitivity;
        PollAfterMouseMove(c.frameTics, c.dx, c.dy);
        EXPECT_EQ(controlx, c.controlx) << c.sensitivity << ": " << c.dx << "," << c.dy;
        EXPECT_EQ(controly, c.controly) << c.sensitivity << ": " << c.dx << "," << c.dy;
    }
}

// Past the dead zone the stick counts as fully pushed, 35 a tic however far it goes, so a high
// byte of 65 gives 70 in two tics and 64 gives nothing.
TEST_F(ControlsPollingDevices, TheJoystickTurnsPastItsDeadZoneAndItsButtonsPressTheirBindings) {
    const struct {
        int16_t x;
        int controlx;
    } axes[] = {
        {64 << 8,    0  },
        {65 << 8,    70 },
        {-(65 << 8), -70},
    };
    for (const auto& c : axes) {
        scripted_events::JoyAxis(virtual_clock::Now(), 0, c.x);
        PollWithKeys(2, {});
        EXPECT_EQ(controlx, c.controlx) << c.x;
    }
    // Centres the stick, which would otherwise stay at the last case's position.
    scripted_events::JoyAxis(virtual_clock::Now(), 0, 0);

    buttonjoy[5] = CB_FRWD; // no key moves by this button: only the joystick does
    scripted_events::JoyButton(virtual_clock::Now(), 4, true);
    scripted_events::JoyButton(virtual_clock::Now(), 5, true);
    // Button 4 sidesteps through its default binding. Button 5 was just bound to forward, giving 2
    // * -35 without any key.
    PollWithKeys(2, {});
    EXPECT_EQ(buttonstate[CB_SIDELEFT], 1);
    EXPECT_EQ(controly, -70);

    // Both buttons are still down; switching the joystick off must be enough to make them count
    // for nothing.
    joystickenabled = false;
    PollWithKeys(2, {});
    EXPECT_EQ(buttonstate[CB_SIDELEFT], 0);
    EXPECT_EQ(controly, 0);
}

// The run key doubles the stick as well as the arrows. In one tic, 70 + 70 is cut to 100; in two,
// -280 is cut to -200; in three, the stick alone makes 210, which is under the limit of 300. The
// last row has the arrows cancel and leaves the running stick's 70.
TEST_F(ControlsPollingDevices, TheDevicesAddUpAndTheSumStopsAtAHundredATic) {
    const struct {
        int frameTics;
        bool run, right, left;
        int16_t joyx;
        int controlx;
    } cases[] = {
        {1, false, true,  false, 0,      35  },
        {1, false, true,  true,  0,      0   }, // opposite keys cancel
        {1, false, true,  false, 32767,  70  },
        {1, true,  true,  false, 32767,  100 }, // 70 + 70
        {2, true,  false, true,  -32768, -200}, // 140 + 140
        {3, true,  false, false, 32767,  210 },
        {1, true,  true,  true,  32767,  70  },
    };
    for (const auto& c : cases) {
        uint32_t now = virtual_clock::Now();
        // Sends an event for each key, down or up, so that nothing stays held from the case
        // before.
        for (auto [key, held] : {
                 std::pair{SDLK_LSHIFT, c.run  },
                 std::pair{SDLK_RIGHT,  c.right},
                 std::pair{SDLK_LEFT,   c.left }
        })
            held ? scripted_events::KeyDown(now, key) : scripted_events::KeyUp(now, key);
        scripted_events::JoyAxis(now, 0, c.joyx);
        PollAfterMouseMove(c.frameTics, 0, 0);
        EXPECT_EQ(controlx, c.controlx) << c.frameTics << " tics, joystick " << c.joyx;
    }
}

// Pushing the stick forward is negative, like the up arrow. A mouse move of 400 passes the limit
// even at sensitivity 0, where 400 * 20 / 13 is 615, so the rows need not set one.
TEST_F(ControlsPollingDevices, MovingForwardOrBackStopsAtAHundredATicAsTurningDoes) {
    const struct {
        int frameTics;
        bool run, up, down;
        int16_t joyy;
        int mousedy;
        int controly;
    } cases[] = {
        {1, true,  true,  false, 0,      0,    -70 },
        {1, true,  true,  false, -32768, 0,    -100}, // 70 + 70
        {2, true,  false, true,  32767,  0,    200 }, // 140 + 140
        {1, false, false, false, 0,      400,  100 }, // a flick, at any sensitivity
        {3, false, false, false, 0,      -400, -300},
    };
    for (const auto& c : cases) {
        uint32_t now = virtual_clock::Now();
        for (auto [key, held] : {
                 std::pair{SDLK_LSHIFT, c.run },
                 std::pair{SDLK_UP,     c.up  },
                 std::pair{SDLK_DOWN,   c.down}
        })
            held ? scripted_events::KeyDown(now, key) : scripted_events::KeyUp(now, key);
        scripted_events::JoyAxis(now, 1, c.joyy);
        PollAfterMouseMove(c.frameTics, 0, c.mousedy);
        EXPECT_EQ(controly, c.controly)
            << c.frameTics << " tics, joystick " << c.joyy << ", mouse " << c.mousedy;
    }
}

// 16639 is 64 * 256 + 255, the last value whose high byte is 64. Because the shift rounds down,
// the negative side passes the dead zone right after -16384, not at -16640.
TEST_F(ControlsPollingDevices, EachJoystickAxisCountsByItsHighByteBeyondSixtyFour) {
    const struct {
        int axis;
        int16_t value;
        int controlx, controly;
    } cases[] = {
        {0, 16639,  0,   0  }, // 64
        {0, 16640,  70,  0  }, // 65
        {0, -16384, 0,   0  }, // -64
        {0, -16385, -70, 0  }, // -65: the shift rounds down
        {1, 16639,  0,   0  },
        {1, 16640,  0,   70 },
        {1, -16384, 0,   0  },
        {1, -16385, 0,   -70},
    };
    for (const auto& c : cases) {
        // Centres the other axis first, as the previous case may have left it pushed.
        scripted_events::JoyAxis(virtual_clock::Now(), 1 - c.axis, 0);
        scripted_events::JoyAxis(virtual_clock::Now(), c.axis, c.value);
        PollWithKeys(2, {});
        EXPECT_EQ(controlx, c.controlx) << c.axis << ": " << c.value;
        EXPECT_EQ(controly, c.controly) << c.axis << ": " << c.value;
    }
}

// The axes pull fully left and forward while the buttons say right and back. If the two were added
// they would cancel to 0; the expected 70 is the buttons' 2 * 35 alone.
TEST_F(ControlsPollingDevices, TheRightAndBackButtonsWinOverTheJoysticksAxes) {
    buttonjoy[6] = CB_RIGHT;
    buttonjoy[7] = CB_BKWRD;
    scripted_events::JoyAxis(virtual_clock::Now(), 0, -32768);
    scripted_events::JoyAxis(virtual_clock::Now(), 1, -32768);
    scripted_events::JoyButton(virtual_clock::Now(), 6, true);
    scripted_events::JoyButton(virtual_clock::Now(), 7, true);
    PollWithKeys(2, {});
    EXPECT_EQ(controlx, 70);
    EXPECT_EQ(controly, 70);
}

// A binding is used as an index into the buttons, so values outside 0 to 17, here 18 and -1, must
// press nothing.
TEST_F(ControlsPollingDevices, BindingsFromZeroToSeventeenPressTheirButtonsAndOthersNone) {
    constexpr int NONE = -1;
    const struct {
        bool mouse;
        int button; // SDL's number of a mouse button, or a joystick button
        int entry;  // of the binding table
        int32_t binding;
        int pressed;
    } cases[] = {
        {true,  SDL_BUTTON_LEFT,    0,  CB_KNIFE, CB_KNIFE},
        {true,  SDL_BUTTON_RIGHT,   1,  CB_KNIFE, CB_KNIFE}, // SDL numbers it after the middle one
        {true,  SDL_BUTTON_MIDDLE,  2,  17,       CB_RIGHT},
        {true,  SDL_BUTTON_LEFT,    0,  18,       NONE    },
        {true,  SDL_BUTTON_WHEELUP, 3,  CB_KNIFE, NONE    }, // the fourth entry is not polled
        {false, 0,                  0,  17,       CB_RIGHT},
        {false, 1,                  1,  18,       NONE    },
        {false, 2,                  2,  NONE,     NONE    },
        {false, 15,                 15, CB_KNIFE, CB_KNIFE}, // the last of the stick's 16
    };
    for (const auto& c : cases) {
        // Removes the binding of the previous case, which could otherwise press a second button.
        SetDefaultBindings();
        (c.mouse ? buttonmouse[c.entry] : buttonjoy[c.entry]) = c.binding;
        uint32_t now = virtual_clock::Now();
        c.mouse ? scripted_events::MouseButton(now, c.button, true)
                : scripted_events::JoyButton(now, c.button, true);
        PollAfterMouseMove(1, 0, 0);
        // Looks at the whole button table, so a stray press fails too. NONE is -1 and equals no
        // index, which demands that all buttons are up.
        for (int b = 0; b < NUMBUTTONS; ++b)
            EXPECT_EQ(buttonstate[b], b == c.pressed)
                << c.button << " as " << c.binding << ": " << b;
        now = virtual_clock::Now();
        // Released only after the check, since the poll has to see the button down, and before the
        // next case, which must start with none held.
        c.mouse ? scripted_events::MouseButton(now, c.button, false)
                : scripted_events::JoyButton(now, c.button, false);
    }
}

// A demo of `records` frames, each giving buttons, dx and dy, with the length field as given.
std::vector<uint8_t> Demo(std::initializer_list<DemoTic> records, int lengthField) {
    // Four header bytes with the length in the second and third, low byte first, then three bytes
    // a record. The length counts the header: two records make 4 + 2 * 3 = 10. It is passed in
    // rather than worked out, so a caller has to keep it in step with the records.
    std::vector<uint8_t> bytes = {3, static_cast<uint8_t>(lengthField),
                                  static_cast<uint8_t>(lengthField >> 8), 0};
    for (const DemoTic& tic : records) {
        bytes.push_back(tic.ticbuttons);
        bytes.push_back(static_cast<uint8_t>(tic.ticdx));
        bytes.push_back(static_cast<uint8_t>(tic.ticdy));
    }
    return bytes;
}

// Bit n of the first byte is button n: 0x81 sets bits 0 and 7, 0x02 sets bit 1. Movement is
// multiplied by the frame's four tics, so 25 gives 100, and -100 gives -400.
TEST_F(ControlsPolling, ADemoGivesFourTicFramesAndEndsAfterItsLastRecord) {
    std::vector<uint8_t> demo = Demo(
        {
            {0x81, 25,   -10},
            {0x02, -100, 0  }
    },
        10);
    demoplayback = true;
    demoptr = demo.data() + DEMO_HEADER_BYTES;
    // Both pointers reach into the local vector, which has to live until the last poll.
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
    // The poll that reads the last record also ends the demo; no further call is needed.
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
    // The start is tic 700, so the first frame is due at tic 704, which is 10057 ms. The second
    // record is there so that the late poll still has one to read.
    int32_t start = lasttimecount;
    PollControls(); // early: waits until the frame's four tics have passed
    EXPECT_EQ(virtual_clock::Now(), static_cast<uint32_t>(MsOfTics(start + 4)));

    virtual_clock::Advance(1000); // far behind: catches up with the clock
    PollControls();
    EXPECT_EQ(lasttimecount, GetTimeCount());
}

// 4 * 127 = 508 and 4 * -128 = -512 both pass the 400 that the devices could reach in four tics,
// so the limit is not applied to a demo. Buttons from 8 up have no bit in a record and must stay
// released, even with a key bound and held.
TEST_F(ControlsPolling, ARecordGivesItsEightButtonsAndItsWholeRangeUnclamped) {
    std::vector<uint8_t> demo = Demo(
        {
            {0xFF, 127, -128}
    },
        7);
    demoplayback = true;
    demoptr = demo.data() + DEMO_HEADER_BYTES;
    lastdemoptr = demo.data() + DemoEnd(demo);
    buttonscan[CB_WEAPONUP] = SDLK_w; // the devices are not read during playback
    PollWithKeys(1, {SDLK_w, SDLK_UP});

    EXPECT_EQ(controlx, 4 * 127);
    EXPECT_EQ(controly, 4 * -128);
    for (int i = 0; i < NUMBUTTONS; ++i)
        EXPECT_EQ(buttonstate[i], i < 8 ? 1 : 0) << i;
}

TEST_F(ControlsPolling, PlaybackSleepsOnlyWhenEarlyAndCatchesUpOnlyWhenATicLate) {
    // A frame is due at the first millisecond of its tic, rounded down: tic 7k + 1 begins a
    // millisecond after it, so catching up on time would count one tic too few. Catching up within
    // a tic finds the same tic again; tic 7k + 8 begins fifteen milliseconds after the frame of
    // 7k + 7 was due.
    const struct {
        int32_t due; // the frame's tic once its four are added
        int lateMs;
        uint32_t sleptMs;
        int32_t counted;
    } cases[] = {
        {70001, -1, 1, 70001},
        {70001, 0,  0, 70001},
        {70001, 13, 0, 70001},
        {70007, 15, 0, 70008},
    };
    for (auto c : cases) {
        std::vector<uint8_t> demo = Demo(
            {
                {0, 0, 0}
        },
            7);
        demoplayback = true;
        demoptr = demo.data() + DEMO_HEADER_BYTES;
        lastdemoptr = demo.data() + DemoEnd(demo);
        // The poll adds the frame's four tics to this and arrives at c.due.
        lasttimecount = c.due - 4;
        // Tic 70001 is due at 1000014 ms. Starting at 1000013 the poll sleeps one millisecond; at
        // 1000027 the clock still shows 70001. Tic 70007 is due at 1000100, and 15 ms later the
        // clock shows 70008, which the poll takes over.
        uint32_t start = static_cast<uint32_t>(MsOfTics(c.due) + c.lateMs);
        virtual_clock::Set(start);
        PollControls();
        EXPECT_EQ(tics, 4u);
        EXPECT_EQ(virtual_clock::Now() - start, c.sleptMs) << c.due << ", " << c.lateMs;
        EXPECT_EQ(lasttimecount, c.counted) << c.due << ", " << c.lateMs;
    }
}

// A length within the chunk is used as it is, even 9, which cuts a record. One that passes the
// chunk gives way to the whole records that fit: 13 bytes hold 4 + 3 * 3, while 12 hold only 4 + 2
// * 3 = 10.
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
        // Sets the low byte of the length alone, so the lengths in the table have to stay below
        // 256.
        demo[1] = static_cast<uint8_t>(c.length);
        EXPECT_EQ(DemoEnd(demo), c.end) << c.length << " in " << c.chunk;
    }
}

} // namespace
