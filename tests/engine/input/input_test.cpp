/*
 * Exercises the input layer from scripted SDL events to the state that the game reads: the
 * Keyboard table, LastScan, LastASCII, the button masks, the joystick deltas and CursorInfo.
 * Events are queued with a time, and RunTo moves the virtual clock there and has them processed.
 * Much of that state is global, so the fixture shuts the layer down and starts it again around
 * each test. Cases that end the program run in a child process through EXPECT_EXIT.
 */
#include "engine/input/input.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "base/quit.h"
#include "base/settings.h"
#include "support/quit_message.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"

namespace {

class Input : public testing::Test {
protected:
    // The settings have to be in place before IN_Startup, which reads the full-screen flag and the
    // joystick options. A test that changes one of them shuts down and starts up again.
    void SetUp() override {
        IN_Shutdown();
        virtual_clock::Set(0);
        fullscreen = false;
        param_joystickindex = 0;
        param_joystickhat = -1;
        GrabInput = false;
        Paused = false;
        IN_Startup();
    }
    void TearDown() override { IN_Shutdown(); }

    // Delivers everything scripted up to `ms`.
    static void RunTo(uint32_t ms) {
        // Events timed later than this stay queued, so a test can look at a key between its press
        // and its release.
        virtual_clock::Set(ms);
        IN_ProcessEvents();
    }
};

TEST_F(Input, KeepsKeysUnderTheirMainKeyboardTwins) {
    struct Case {
        int key;
        bool numLock;
        ScanCode kept;
    };
    // Num Lock decides only for the keypad's digits: keypad 8 is the up arrow without it and
    // itself with it, while keypad Enter is Return even with Num Lock on. Keypad 5 has no arrow
    // and stays itself either way.
    const Case cases[] = {
        {sc_RShift,      false, sc_LShift    },
        {sc_RControl,    false, sc_Control   },
        {sc_RAlt,        false, sc_Alt       },
        {sc_KeypadEnter, true,  sc_Return    },
        {sc_Keypad8,     false, sc_UpArrow   },
        {sc_Keypad2,     false, sc_DownArrow },
        {sc_Keypad4,     false, sc_LeftArrow },
        {sc_Keypad6,     false, sc_RightArrow},
        {sc_Keypad8,     true,  sc_Keypad8   },
        {sc_Keypad5,     false, sc_Keypad5   },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        IN_ClearKeysDown();
        scripted_events::SetModState(c.numLock ? KMOD_NUM : KMOD_NONE);
        // The clock runs on from case to case, so event times are taken relative to it.
        uint32_t t = virtual_clock::Now();
        scripted_events::KeyDown(t + 1, c.key);
        RunTo(t + 1);
        EXPECT_EQ(LastScan, c.kept);
        EXPECT_TRUE(Keyboard[c.kept]);
        // Where the key is its own twin, both names mean the same entry, which must be set.
        if (c.kept != c.key) {
            EXPECT_FALSE(Keyboard[c.key]);
        }
        scripted_events::KeyUp(t + 2, c.key);
        RunTo(t + 2);
        EXPECT_FALSE(Keyboard[c.kept]);
        EXPECT_EQ(LastScan, c.kept); // a release leaves the last key alone
    }
}

TEST_F(Input, GivesTheCharacterOfTheKeyWithShiftOrCapsLock) {
    struct Case {
        int key;
        SDLMod mod;
        char character; // 0: the one before stays
    };
    // Caps Lock acts as Shift on the digits too: 1 gives '!'. The grave accent and tilde come from
    // SDLK_AT, while SDLK_BACKQUOTE gives no character.
    const Case cases[] = {
        {SDLK_a,         KMOD_NONE,   'a' },
        {SDLK_a,         KMOD_CAPS,   'A' },
        {SDLK_z,         KMOD_LSHIFT, 'Z' },
        {SDLK_1,         KMOD_CAPS,   '!' },
        {SDLK_2,         KMOD_RSHIFT, '@' },
        {SDLK_0,         KMOD_NONE,   '0' },
        {SDLK_COMMA,     KMOD_LSHIFT, '<' },
        {SDLK_QUOTE,     KMOD_LSHIFT, '"' },
        {SDLK_AT,        KMOD_NONE,   '`' },
        {SDLK_AT,        KMOD_LSHIFT, '~' },
        {SDLK_BACKSLASH, KMOD_LSHIFT, '|' },
        {SDLK_RETURN,    KMOD_NONE,   '\r'},
        {SDLK_SPACE,     KMOD_CAPS,   ' ' },
        {SDLK_ESCAPE,    KMOD_NONE,   0   },
        {SDLK_BACKQUOTE, KMOD_NONE,   0   },
        {SDLK_UP,        KMOD_NONE,   0   },
        {SDLK_KP8,       KMOD_NUM,    0   },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A marker that no case produces, so a key without a character shows by leaving it in
        // place.
        LastASCII = '#';
        scripted_events::SetModState(c.mod);
        uint32_t t = virtual_clock::Now() + 1;
        scripted_events::Tap(c.key, t, t);
        RunTo(t);
        EXPECT_EQ(LastASCII, c.character ? c.character : '#');
    }
}

TEST_F(Input, HeldShiftKeyShiftsTheCharacter) {
    // Shift arrives here as a key event, not through the modifier state, and must still turn '/'
    // into '?'.
    scripted_events::KeyDown(10, SDLK_LSHIFT);
    scripted_events::Tap(SDLK_SLASH, 20, 30);
    RunTo(20);
    EXPECT_EQ(LastASCII, '?');
    EXPECT_EQ(LastScan, sc_Slash);
}

TEST_F(Input, EscapeIsAKeyWithoutACharacter) {
    LastASCII = 'q';
    scripted_events::Tap(SDLK_ESCAPE, 10, 20);
    RunTo(10);
    EXPECT_EQ(LastScan, sc_Escape);
    EXPECT_EQ(LastASCII, 'q');
}

TEST_F(Input, GrabKeysToggleTheGrabAndAreNoKeys) {
    for (int key : {sc_F12, sc_ScrollLock}) {
        SCOPED_TRACE(key);
        bool before = IN_IsInputGrabbed();
        uint32_t t = virtual_clock::Now() + 1;
        scripted_events::Tap(key, t, t + 1);
        // This covers the release as well, so the grab must toggle on one of the two events only;
        // toggling on both would bring back the old state.
        RunTo(t + 1);
        EXPECT_NE(IN_IsInputGrabbed(), before);
        EXPECT_EQ(scripted_events::InputGrabbed(), IN_IsInputGrabbed());
        EXPECT_EQ(LastScan, sc_None);
        EXPECT_EQ(LastASCII, 0);
        EXPECT_FALSE(Keyboard[key]);
    }
}

TEST_F(Input, PauseKeySetsPaused) {
    scripted_events::Tap(SDLK_PAUSE, 10, 20);
    RunTo(20);
    EXPECT_TRUE(Paused);
}

TEST_F(Input, KeyCodesBeyondTheTableAreDropped) {
    // SDLK_LAST tests the edge of SDL's range of key codes and 400 a code beyond it; neither may
    // leave a trace as a key or a character.
    scripted_events::Tap(400, 10, 20);
    scripted_events::Tap(SDLK_LAST, 10, 20);
    RunTo(20);
    EXPECT_EQ(LastScan, sc_None);
    EXPECT_EQ(LastASCII, 0);
}

// Writes to stderr because EXPECT_EXIT matches its pattern against what the child process prints
// there.
void SayConfigWritten() {
    std::fprintf(stderr, "configuration written\n");
}

// The two quit chords end the program the normal way: configuration written, status 0.
void EndAfterGraphicsLoaded() {
    // Called inside the EXPECT_EXIT statement, so these steps are set in the child process and do
    // not reach later tests.
    SetQuitSteps({.graphicsLoaded = [] { return true; },
                  .writeConfig = SayConfigWritten,
                  .shutdown = nullptr});
}

TEST_F(Input, AltF4QuitsNormallyWithEitherAlt) {
    for (int alt : {sc_Alt, sc_RAlt}) {
        SCOPED_TRACE(alt);
        // If the chord does not quit, the child goes on to exit with status 3, which fails the
        // expectation.
        EXPECT_EXIT(
            {
                EndAfterGraphicsLoaded();
                scripted_events::KeyDown(10, alt);
                scripted_events::KeyDown(20, sc_F4);
                RunTo(20);
                std::exit(3);
            },
            testing::ExitedWithCode(0), "configuration written");
    }
}

TEST_F(Input, F4AloneIsAKey) {
    scripted_events::Tap(sc_F4, 10, 20);
    RunTo(10);
    EXPECT_EQ(LastScan, sc_F4);
}

TEST_F(Input, ClosingTheWindowQuitsNormally) {
    // The clock is still at 0 and the close event is due at 10 ms, so the waiting call itself has
    // to let the time pass.
    EXPECT_EXIT(
        {
            EndAfterGraphicsLoaded();
            scripted_events::CloseWindow(10);
            IN_WaitAndProcessEvents();
            std::exit(3);
        },
        testing::ExitedWithCode(0), "configuration written");
}

TEST_F(Input, StartupSwitchesMouseMotionOffAndGrabsOnlyInFullScreen) {
    EXPECT_TRUE(scripted_events::EventIgnored(SDL_MOUSEMOTION));
    EXPECT_FALSE(IN_IsInputGrabbed());
    EXPECT_TRUE(MousePresent);
    EXPECT_FALSE(IN_JoyPresent());

    // The grab follows the full-screen flag at start-up, hence the restart.
    IN_Shutdown();
    fullscreen = true;
    IN_Startup();
    EXPECT_TRUE(IN_IsInputGrabbed());
    EXPECT_TRUE(scripted_events::InputGrabbed());
}

TEST_F(Input, StartupOpensTheJoystickOfTheCommandLine) {
    IN_Shutdown();
    scripted_events::AttachJoystick({.axes = 2, .buttons = 40, .hats = 2});
    IN_Startup();
    EXPECT_TRUE(IN_JoyPresent());
    // The joystick has 40 buttons, but only 32 are counted, as many as the button mask has bits.
    EXPECT_EQ(JoyNumButtons, 32);
    EXPECT_EQ(JoyNumHats, 2);

    IN_Shutdown();
    EXPECT_FALSE(scripted_events::JoystickOpen());
    EXPECT_FALSE(IN_JoyPresent());

    // An index of -1 means no joystick, even with one attached.
    param_joystickindex = -1;
    IN_Startup();
    EXPECT_FALSE(IN_JoyPresent());
}

TEST_F(Input, JoystickThatFailsToOpenIsNoJoystick) {
    IN_Shutdown();
    scripted_events::AttachJoystick({.opens = false});
    IN_Startup();
    EXPECT_FALSE(IN_JoyPresent());
    // Starts from 1 so that the zeros below prove that the call writes both values.
    int dx = 1, dy = 1;
    IN_GetJoyDelta(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(IN_JoyButtons(), 0u);
}

TEST_F(Input, HatOptionOutOfRangeQuits) {
    IN_Shutdown();
    // With two hats, 0 and 1 are valid and -1 stands for no hat, so -2 and 2 are the nearest
    // values outside the range on either side.
    for (int hat : {-2, 2}) {
        EXPECT_EXIT(
            {
                ShowQuitMessage();
                scripted_events::AttachJoystick({.hats = 2});
                param_joystickhat = hat;
                IN_Startup();
                std::exit(0);
            },
            testing::ExitedWithCode(1), "The joystickhat param must be between 0 and 1!");
    }
}

TEST_F(Input, JoystickDeltaIsTheAxesHighByteWithTheHatAdded) {
    struct Case {
        Sint16 x, y;
        int hatOption;
        Uint8 hat;
        int dx, dy;
    };
    // The hat adds 127 or -127 to the axis's high byte, and the sum is held to -128..127. An axis
    // of 32767 gives 127, and with the hat to the right 254, cut to 127; -32768 gives -128 and so
    // -1; 256 gives 1, and with the hat up -126. In the first case the option is -1, so the hat is
    // ignored.
    const Case cases[] = {
        {32767,  -32768, -1, SDL_HAT_RIGHTDOWN, 127,  -128},
        {32767,  0,      0,  SDL_HAT_RIGHT,     127,  0   },
        {-32768, 0,      0,  SDL_HAT_RIGHT,     -1,   0   },
        {0,      256,    0,  SDL_HAT_LEFTUP,    -127, -126},
        {-32768, 32767,  0,  SDL_HAT_LEFTDOWN,  -128, 127 },
        {0,      0,      1,  SDL_HAT_DOWN,      0,    0   }, // another hat than the one chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " hat " << int(c.hat));
        IN_Shutdown();
        scripted_events::AttachJoystick({.axes = 2, .buttons = 2, .hats = 2});
        param_joystickhat = c.hatOption;
        IN_Startup();
        // Nothing processes these events explicitly; reading the delta has to pick them up.
        scripted_events::JoyAxis(0, 0, c.x);
        scripted_events::JoyAxis(0, 1, c.y);
        scripted_events::JoyHat(0, 0, c.hat);
        int dx, dy;
        IN_GetJoyDelta(dx, dy);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
    }
}

TEST_F(Input, JoystickFineDeltaIsTheRawAxesClamped) {
    IN_Shutdown();
    scripted_events::AttachJoystick({});
    IN_Startup();
    // The fine delta does not take the high byte, which would make 100 a 0. It keeps 100 as it is
    // and cuts -3000 to -128.
    scripted_events::JoyAxis(0, 0, 100);
    scripted_events::JoyAxis(0, 1, -3000);
    int dx, dy;
    IN_GetJoyFineDelta(dx, dy);
    EXPECT_EQ(dx, 100);
    EXPECT_EQ(dy, -128);
}

TEST_F(Input, JoystickButtonsAreOneBitEach) {
    IN_Shutdown();
    scripted_events::AttachJoystick({.buttons = 40});
    IN_Startup();
    for (int button : {0, 3, 31, 35})
        scripted_events::JoyButton(10, button, true);
    RunTo(10);
    // Buttons 0, 3 and 31 give 1 + 8 + 0x80000000; button 35 has no bit in the mask and is
    // dropped.
    EXPECT_EQ(IN_JoyButtons(), 0x80000009u);
}

TEST_F(Input, MouseButtonsComeLeftRightMiddle) {
    struct Case {
        int button;
        uint32_t bits;
    };
    // SDL numbers the buttons left, middle, right, so the mask swaps the last two: right is 2 and
    // middle 4. The wheel directions keep their order as 8 and 16.
    const Case cases[] = {
        {SDL_BUTTON_LEFT,      1 },
        {SDL_BUTTON_RIGHT,     2 },
        {SDL_BUTTON_MIDDLE,    4 },
        {SDL_BUTTON_WHEELUP,   8 },
        {SDL_BUTTON_WHEELDOWN, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        uint32_t t = virtual_clock::Now() + 1;
        scripted_events::Click(c.button, t, t + 1);
        RunTo(t);
        EXPECT_EQ(IN_MouseButtons(), c.bits);
        RunTo(t + 1);
        EXPECT_EQ(IN_MouseButtons(), 0u);
    }
    scripted_events::MouseButton(virtual_clock::Now(), SDL_BUTTON_LEFT, true);
    // The left button is held at this point, so the 0 comes from the missing mouse alone.
    MousePresent = false;
    EXPECT_EQ(IN_MouseButtons(), 0u);
}

TEST_F(Input, CenterMouseWarpsToTheMiddleOfTheScreen) {
    // Puts the pointer away from the middle first, so that the warp makes a visible difference.
    scripted_events::MouseMoveTo(0, 3, 4);
    RunTo(0);
    IN_CenterMouse();
    int x, y;
    scripted_events::MousePosition(x, y);
    EXPECT_EQ(x, static_cast<int>(screenWidth / 2));
    EXPECT_EQ(y, static_cast<int>(screenHeight / 2));
    EXPECT_EQ(scripted_events::WarpCount(), 1);
}

TEST_F(Input, ReadControlTakesArrowsOverDiagonalKeysAxisByAxis) {
    struct Case {
        std::initializer_list<int> held;
        int movex, movey;
        ctrldir_t dir;
    };
    // A diagonal key sets both axes and an arrow then overrides its own axis: Home gives (-1, -1),
    // and the right arrow turns that into (1, -1). Between opposites, up beats down and left beats
    // right; between Home and End, Home's upward step wins.
    const Case cases[] = {
        {{},                              0,  0,  CDIR_NONE     },
        {{sc_Home, sc_RightArrow},        1,  -1, CDIR_NORTHEAST},
        {{sc_PgUp},                       1,  -1, CDIR_NORTHEAST},
        {{sc_End},                        -1, 1,  CDIR_SOUTHWEST},
        {{sc_PgDn, sc_UpArrow},           1,  -1, CDIR_NORTHEAST},
        {{sc_UpArrow, sc_DownArrow},      0,  -1, CDIR_NORTH    },
        {{sc_LeftArrow, sc_RightArrow},   -1, 0,  CDIR_WEST     },
        {{sc_DownArrow},                  0,  1,  CDIR_SOUTH    },
        {{sc_Home, sc_End, sc_LeftArrow}, -1, -1, CDIR_NORTHWEST},
    };
    for (const Case& c : cases) {
        IN_ClearKeysDown();
        // Sets the table directly, without events, so the keys reach the reading untranslated.
        for (int key : c.held)
            Keyboard[key] = true;
        CursorInfo ci{};
        IN_ReadControl(0, ci);
        EXPECT_EQ(ci.movex, c.movex);
        EXPECT_EQ(ci.movey, c.movey);
        EXPECT_EQ(ci.motionx, c.movex * 127);
        EXPECT_EQ(ci.motiony, c.movey * 127);
        EXPECT_EQ(ci.ctrldir, c.dir);
    }
}

TEST_F(Input, ReadControlButtonsAreTheLeftCtrlAndAlt) {
    // Right Ctrl is kept under sc_Control, so it counts as button 0 just like the left one.
    scripted_events::KeyDown(10, sc_RControl);
    scripted_events::KeyDown(10, sc_Alt);
    // Only the clock moves here; IN_ReadControl processes the events that are due.
    virtual_clock::Set(10);
    CursorInfo ci{};
    // Set beforehand to show that the reading clears the two buttons for which the keyboard has no
    // key.
    ci.pressed2 = ci.pressed3 = true;
    IN_ReadControl(0, ci);
    EXPECT_TRUE(ci.pressed0);
    EXPECT_TRUE(ci.pressed1);
    EXPECT_FALSE(ci.pressed2);
    EXPECT_FALSE(ci.pressed3);
}

} // namespace
