/*
 * Drives the waits for a key or button with events scripted at given milliseconds on a virtual
 * clock. A wait moves that clock on by itself, so the time after the call shows which event ended
 * it. The cases show that a key counts when it goes down, a button when it is let go, and that
 * what was already held before a wait has to be pressed anew.
 */
#include "engine/input/ack.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"

namespace {

class Ack : public testing::Test {
protected:
    void SetUp() override {
        IN_Shutdown();
        virtual_clock::Set(0);
        fullscreen = false;
        param_joystickindex = 0;
        param_joystickhat = -1;
        scripted_events::AttachJoystick({.buttons = 16});
        IN_Startup();
    }
    void TearDown() override { IN_Shutdown(); }
};

TEST_F(Ack, ButtonHeldAtTheStartCountsOnlyWhenPressedAgainAndReleased) {
    scripted_events::MouseButton(0, SDL_BUTTON_LEFT, true);
    scripted_events::MouseButton(100, SDL_BUTTON_LEFT, false);
    // The button held at 0 ms is let go at 100 ms without effect; this second click ends the wait
    // on its release at 300 ms, which leaves no event pending.
    scripted_events::Click(SDL_BUTTON_LEFT, 200, 300);
    IN_Ack();
    EXPECT_EQ(virtual_clock::Now(), 300u);
    EXPECT_EQ(scripted_events::Pending(), 0);
}

TEST_F(Ack, KeyDownBeforeTheWaitDoesNotCountButANewOneDoes) {
    scripted_events::Tap(sc_Space, 0, 50);
    scripted_events::Tap(sc_A, 500, 600);
    IN_Ack();
    EXPECT_EQ(virtual_clock::Now(), 500u);
    EXPECT_EQ(LastScan, sc_A); // not consumed
}

TEST_F(Ack, TimedWaitEndsOnAKeyOrWhenTheDelayRunsOut) {
    scripted_events::Tap(sc_Return, 300, 400);
    EXPECT_TRUE(IN_UserInput(70));
    EXPECT_EQ(virtual_clock::Now(), 300u);

    // 1000 ms is tic 70, so a wait of 70 tics from here runs to tic 140.
    virtual_clock::Set(1000);
    EXPECT_FALSE(IN_UserInput(70));
    EXPECT_EQ(virtual_clock::Now(), 2000u); // the first millisecond of tic 140
}

TEST_F(Ack, TimedWaitOfNoTicsLooksOnce) {
    virtual_clock::Set(10);
    EXPECT_FALSE(IN_UserInput(0));
    // Even a wait of no tics lets 5 ms pass.
    EXPECT_EQ(virtual_clock::Now(), 15u);
}

TEST_F(Ack, OnlyTheFirstFourteenJoystickButtonsAcknowledge) {
    struct Case {
        int button;
        bool acknowledges;
    };
    for (Case c : {
             Case{0,  true },
             Case{13, true },
             Case{14, false},
             Case{15, false}
    }) {
        SCOPED_TRACE(c.button);
        uint32_t t = virtual_clock::Now();
        scripted_events::JoyButton(t + 100, c.button, true);
        scripted_events::JoyButton(t + 200, c.button, false);
        EXPECT_EQ(IN_UserInput(35), c.acknowledges);
        // A button that counts ends the wait on its release at t + 200. Otherwise the 35 tics run
        // out, which is 500 ms at 70 tics a second.
        EXPECT_EQ(virtual_clock::Now(), c.acknowledges ? t + 200 : t + 500);
    }
}

TEST_F(Ack, GrabKeysNeverAcknowledge) {
    scripted_events::Tap(sc_F12, 100, 110);
    scripted_events::Tap(sc_ScrollLock, 200, 210);
    EXPECT_FALSE(IN_UserInput(35));
}

TEST_F(Ack, CheckAckAfterStartSeesOnlyNewPresses) {
    scripted_events::JoyButton(0, 1, true);
    IN_StartAck();
    EXPECT_FALSE(IN_CheckAck());
    scripted_events::JoyButton(10, 1, false);
    virtual_clock::Set(10);
    EXPECT_FALSE(IN_CheckAck());
    scripted_events::JoyButton(20, 1, true);
    // The check at 20 ms finds the new press and then waits for this release, so it returns at 40
    // ms.
    scripted_events::JoyButton(40, 1, false);
    virtual_clock::Set(20);
    EXPECT_TRUE(IN_CheckAck());
    EXPECT_EQ(virtual_clock::Now(), 40u);
}

TEST_F(Ack, WaitForKeyTakesAKeyAlreadyThereAtOnce) {
    scripted_events::Tap(sc_Y, 0, 10);
    IN_ProcessEvents();
    scripted_events::Tap(sc_N, 300, 310);
    EXPECT_EQ(IN_WaitForKey(), sc_Y);
    EXPECT_EQ(LastScan, sc_None);
    EXPECT_EQ(IN_WaitForKey(), sc_N);
    EXPECT_EQ(virtual_clock::Now(), 300u);
    // IN_WaitForKey cleared only the scan code, so the character of the same press of N is still
    // there and no time passes.
    EXPECT_EQ(IN_WaitForASCII(), 'n');
    scripted_events::Tap(sc_Escape, 400, 410); // no character: waits on
    scripted_events::Tap(sc_7, 500, 510);
    EXPECT_EQ(IN_WaitForASCII(), '7');
    EXPECT_EQ(virtual_clock::Now(), 500u);
}

} // namespace
