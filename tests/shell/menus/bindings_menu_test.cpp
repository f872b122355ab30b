#include "shell/menus/bindings_menu.h"

#include <map>
#include <string>

#include "menu_fixture.h"
#include "world/player/controls.h"

namespace {

class BindingsScreen : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        CusItems.cursorpos = -1;
        SetDefaultBindings();
    }
};

TEST(KeyNames, NameEveryCodeOfTheTable) {
    // The printable codes 33 to 126 by their own character; the percent sign by "?".
    const std::string printable = "!\"#$?&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                  "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    // clang-format off
    const std::map<int, std::string> named = {
        {8, "BkSp"}, {9, "Tab"}, {13, "Return"}, {19, "Pause"}, {27, "Esc"}, {32, "Space"},
        {271, "Enter"}, {273, "Up"}, {274, "Down"}, {275, "Right"}, {276, "Left"}, {277, "Ins"},
        {278, "Home"}, {279, "End"}, {280, "PgUp"}, {281, "PgDn"}, {282, "F1"}, {283, "F2"},
        {284, "F3"}, {285, "F4"}, {286, "F5"}, {287, "F6"}, {288, "F7"}, {289, "F8"},
        {290, "F9"}, {291, "F10"}, {292, "F11"}, {293, "F12"}, {300, "NumLk"}, {301, "CapsLk"},
        {302, "ScrlLk"}, {303, "RShft"}, {304, "Shift"}, {305, "RCtrl"}, {306, "Ctrl"},
        {307, "RAlt"}, {308, "Alt"}, {316, "PrtSc"},
    };
    // clang-format on
    ASSERT_EQ(printable.size(), 94u);
    for (int code = -1; code <= 323; ++code) {
        std::string name = "?"; // every other code, and those beyond the table
        if (code >= 33 && code <= 126)
            name = printable.substr(code - 33, 1);
        else if (named.contains(code))
            name = named.at(code);
        EXPECT_EQ(IN_GetScanName(code), name) << code;
    }
    EXPECT_STREQ(IN_GetScanName(100000), "?");
}

TEST_F(BindingsScreen, BindsAKeyToTheColumnsAction) {
    // The cursor starts on the keys row, as the mouse and the joystick are off.
    Keys({sc_Return, sc_Return, sc_G, sc_Escape, sc_Escape}, 1000);
    CustomControls(0);
    EXPECT_EQ(CusItems.cursorpos, 6);
    EXPECT_EQ(buttonscan[CB_RUN], sc_G);
}

TEST_F(BindingsScreen, EscapeCancelsOnlyTheCapture) {
    int open = buttonscan[CB_OPEN];
    Keys({sc_Return, sc_RightArrow, sc_Return, sc_Escape, sc_Escape, sc_Escape}, 1000);
    CustomControls(0);
    EXPECT_EQ(buttonscan[CB_OPEN], open);
}

int strayKeyAt = 0;
virtual_clock::DelayListener scriptListener = nullptr;
void StrayKey(uint32_t now) {
    scriptListener(now);
    if (strayKeyAt && now >= static_cast<uint32_t>(strayKeyAt)) {
        LastScan = 400;
        strayKeyAt = 0;
    }
}

TEST_F(BindingsScreen, TakesNoKeyCodeBeyondTheKeyTable) {
    // Down to the movement row, to its second column (east), a capture, a code of no key, then H.
    Keys({sc_DownArrow, sc_Return, sc_RightArrow, sc_Return}, 1000);
    strayKeyAt = 3000;
    Keys({sc_H, sc_Escape, sc_Escape}, 3400);
    scriptListener = listenerChain;
    listenerChain = StrayKey;
    CustomControls(0);
    EXPECT_EQ(dirscan[1], sc_H);
}

TEST_F(BindingsScreen, AMouseButtonTakesTheActionFromTheButtonThatHadIt) {
    mouseenabled = true;
    GrabInput = true;
    buttonmouse = {CB_FIRE, CB_STRAFE, CB_OPEN, -1};
    // The box starts on Open (the mouse row has no Run), Left wraps it to Strafe; the middle
    // button starts the capture and, still held, is its answer.
    Keys({sc_Return, sc_LeftArrow}, 1000);
    scripted_events::Click(SDL_BUTTON_MIDDLE, 2000, 2300);
    Keys({sc_Escape, sc_Escape}, 3000);
    CustomControls(0);
    EXPECT_EQ(CusItems.cursorpos, 0);
    EXPECT_EQ(buttonmouse[0], CB_FIRE);
    EXPECT_EQ(buttonmouse[1], -1);
    EXPECT_EQ(buttonmouse[2], CB_STRAFE);
}

TEST_F(BindingsScreen, ReturnStartsNoCaptureOnTheJoystickRow) {
    IN_Shutdown();
    scripted_events::AttachJoystick({});
    IN_Startup();
    joystickenabled = true;
    buttonjoy.fill(-1);
    // Return enters the row on Run but does not capture; joystick button 2 does, and answers.
    Keys({sc_Return, sc_Return}, 1000);
    scripted_events::JoyButton(2000, 2, true);
    scripted_events::JoyButton(2300, 2, false);
    Keys({sc_Escape, sc_Escape}, 3000);
    CustomControls(0);
    EXPECT_EQ(CusItems.cursorpos, 3);
    EXPECT_EQ(buttonjoy[2], CB_RUN);
    EXPECT_EQ(buttonjoy[0], -1);
    EXPECT_EQ(buttonjoy[1], -1);
}

} // namespace
