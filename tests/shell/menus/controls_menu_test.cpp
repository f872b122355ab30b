/*
 * Runs the controls menu and the mouse slider directly and checks which items become available and
 * where the slider's value ends. Cursor and value live in globals, so a second call within a test
 * goes on from where the first one stopped.
 */
#include "shell/menus/controls_menu.h"

#include "menu_fixture.h"
#include "shell/menus/bindings_menu.h"
#include "world/player/controls.h"

namespace {

class ControlsMenu : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The device items start unavailable, so an item found available later was switched on by
        // the menu itself.
        for (int item = 0; item < CTL_CUSTOMIZE; ++item)
            CtlMenu[item].itemstate = 0;
        CtlItems.cursorpos = -1;
        mouseadjustment = 5;
    }
};

TEST_F(ControlsMenu, WithoutDevicesOnlyTheBindingsCanBeReached) {
    MousePresent = false;
    // With a single available item, Up has nowhere else to go and comes back to it.
    Keys({sc_UpArrow, sc_Escape}, 1000);
    CP_Control(0);
    EXPECT_EQ(CtlItems.cursorpos, CTL_CUSTOMIZE);
    for (int item = 0; item < CTL_CUSTOMIZE; ++item)
        EXPECT_EQ(CtlMenu[item].itemstate, 0) << item;
}

TEST_F(ControlsMenu, SwitchingTheMouseOpensItsSensitivityAndResetsTheBindingsCursor) {
    CusItems.cursorpos = 6;
    Keys({sc_Return, sc_Escape}, 1000, 1000);
    CP_Control(0);
    EXPECT_TRUE(mouseenabled);
    EXPECT_EQ(CtlMenu[CTL_MOUSESENS].itemstate, 1);
    EXPECT_EQ(CusItems.cursorpos, -1);

    KeysNow({sc_Return, sc_Escape}, 2000);
    CP_Control(0);
    EXPECT_FALSE(mouseenabled);
    EXPECT_EQ(CtlMenu[CTL_MOUSESENS].itemstate, 0);
}

TEST_F(ControlsMenu, TheSliderStopsAtItsEndsAndEscapeRestoresIt) {
    // From 5, four steps reach 9 and the fifth changes nothing.
    Keys({sc_RightArrow, sc_RightArrow, sc_RightArrow, sc_RightArrow, sc_RightArrow, sc_Return},
         1000);
    MouseSensitivity(0);
    EXPECT_EQ(mouseadjustment, 9);

    KeysNow({sc_LeftArrow, sc_DownArrow, sc_UpArrow, sc_Escape}, 1000);
    MouseSensitivity(0);
    EXPECT_EQ(mouseadjustment, 9);

    // Goes on from the restored 9: two steps down give 7, and Space accepts like Return.
    KeysNow({sc_LeftArrow, sc_LeftArrow, sc_Space}, 1000);
    MouseSensitivity(0);
    EXPECT_EQ(mouseadjustment, 7);
}

TEST_F(ControlsMenu, HoldingADirectionStepsTheSliderOncePerTwentyTics) {
    // Held for 800 ms: the first step at once, then one after each 20 tics (286 ms).
    scripted_events::KeyDown(1000, sc_LeftArrow);
    // Steps fall at about 1000, 1286 and 1572 ms; the next would come at 1858, after the release.
    // Three steps from 5 leave 2.
    scripted_events::KeyUp(1800, sc_LeftArrow);
    Keys({sc_Return}, 2500);
    MouseSensitivity(0);
    EXPECT_EQ(mouseadjustment, 2);
}

} // namespace
