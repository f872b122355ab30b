/*
 * Checks how one reading merges keyboard, mouse and joystick into a single CursorInfo. The
 * keyboard's reading is the base; a mouse direction or button goes over it, and the joystick adds
 * its direction and buttons only where the mouse gave neither. Input is scripted at the current
 * virtual time, and the settings that switch the devices on are globals which the fixture sets and
 * restores.
 */
#include "engine/input/cursor.h"

#include <gtest/gtest.h>

#include "base/settings.h"
#include "engine/input/input.h"
#include "support/scripted_events.h"
#include "support/virtual_clock.h"

namespace {

class ReadAny : public testing::Test {
protected:
    void SetUp() override {
        IN_Shutdown();
        virtual_clock::Set(0);
        fullscreen = true; // grabs input
        param_joystickindex = 0;
        param_joystickhat = -1;
        scripted_events::AttachJoystick({.axes = 2, .buttons = 4});
        IN_Startup();
        mouseenabled = joystickenabled = true;
    }
    void TearDown() override {
        IN_Shutdown();
        mouseenabled = joystickenabled = false;
    }

    // Starts from a zeroed CursorInfo, so nothing carries over from an earlier reading.
    static CursorInfo Read() {
        CursorInfo ci{};
        ReadAnyControl(ci);
        return ci;
    }
    static int CentreX() { return static_cast<int>(screenWidth / 2); }
    static int CentreY() { return static_cast<int>(screenHeight / 2); }
};

TEST_F(ReadAny, MousePushedPastSixtyPixelsIsADirectionAndIsRecentred) {
    struct Case {
        int dx, dy;
        ctrldir_t dir;
    };
    // The limit is exclusive: 60 pixels off centre is still no direction, 61 is one. At (61, -90)
    // both axes are past it and x decides.
    const Case cases[] = {
        {0,   -61, CDIR_NORTH},
        {0,   -60, CDIR_NONE },
        {0,   61,  CDIR_SOUTH},
        {-61, 0,   CDIR_WEST },
        {61,  -90, CDIR_EAST }, // horizontal wins
        {60,  60,  CDIR_NONE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        int warps = scripted_events::WarpCount();
        scripted_events::MouseMoveTo(virtual_clock::Now(), CentreX() + c.dx, CentreY() + c.dy);
        EXPECT_EQ(Read().ctrldir, c.dir);
        // The comparison adds 1 when a direction was given and 0 when not, so the pointer is
        // warped just once for a push and left alone otherwise.
        EXPECT_EQ(scripted_events::WarpCount(), warps + (c.dir != CDIR_NONE));
        IN_CenterMouse();
    }
}

TEST_F(ReadAny, MouseIsReadOnlyWhenEnabledAndGrabbed) {
    scripted_events::MouseMoveTo(0, CentreX(), CentreY() - 100);
    scripted_events::MouseButton(0, SDL_BUTTON_LEFT, true);
    GrabInput = false;
    EXPECT_EQ(Read().ctrldir, CDIR_NONE);
    EXPECT_FALSE(Read().pressed0);
    GrabInput = true;
    mouseenabled = false;
    EXPECT_EQ(Read().ctrldir, CDIR_NONE);
    EXPECT_FALSE(Read().pressed0);
    mouseenabled = true;
    // The readings that ignored the mouse did not recentre it either, so the pointer is still 100
    // pixels above the centre here.
    EXPECT_EQ(Read().ctrldir, CDIR_NORTH);
}

TEST_F(ReadAny, MouseButtonReplacesTheOtherButtonsAndEndsTheReading) {
    scripted_events::KeyDown(0, sc_Control);
    scripted_events::MouseButton(0, SDL_BUTTON_RIGHT, true);
    scripted_events::MouseButton(0, SDL_BUTTON_MIDDLE, true);
    // Axis 1 fully up and button 3 would give north and pressed3 if the joystick were read.
    scripted_events::JoyAxis(0, 1, -32768);
    scripted_events::JoyButton(0, 3, true);
    CursorInfo ci = Read();
    EXPECT_FALSE(ci.pressed0); // left Ctrl's press is overwritten
    EXPECT_TRUE(ci.pressed1);
    EXPECT_TRUE(ci.pressed2);
    EXPECT_FALSE(ci.pressed3);
    EXPECT_EQ(ci.ctrldir, CDIR_NONE); // the joystick is not read
}

TEST_F(ReadAny, JoystickGivesDirectionAndButtonsWhenTheMouseGaveNoDirection) {
    scripted_events::KeyDown(0, sc_DownArrow);
    // The axis value has a high byte of -61, a push to the left. It replaces the keyboard's
    // direction, south, but not its movey.
    scripted_events::JoyAxis(0, 0, -61 * 256);
    scripted_events::JoyButton(0, 2, true);
    scripted_events::JoyButton(0, 3, true);
    CursorInfo ci = Read();
    EXPECT_EQ(ci.ctrldir, CDIR_WEST);
    EXPECT_EQ(ci.movey, 1); // the keyboard's reading stays beside it
    EXPECT_FALSE(ci.pressed0);
    EXPECT_TRUE(ci.pressed2);
    EXPECT_TRUE(ci.pressed3);

    // The joystick is still pushed left, yet the mouse's direction wins.
    scripted_events::MouseMoveTo(0, CentreX() + 100, CentreY());
    EXPECT_EQ(Read().ctrldir, CDIR_EAST);
}

// The joystick has four buttons but none is held, so the press from Alt survives while the
// direction comes from the axis.
TEST_F(ReadAny, JoystickWithoutButtonsKeepsTheKeyboardButtons) {
    scripted_events::KeyDown(0, sc_Alt);
    scripted_events::JoyAxis(0, 1, 61 * 256);
    CursorInfo ci = Read();
    EXPECT_TRUE(ci.pressed1);
    EXPECT_EQ(ci.ctrldir, CDIR_SOUTH);
    joystickenabled = false;
    EXPECT_EQ(Read().ctrldir, CDIR_NONE);
}

} // namespace
