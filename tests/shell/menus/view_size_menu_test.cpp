/*
 * Runs CP_ChangeView on a table of scripted key sequences and compares the view size left
 * afterwards. Arrows change the size by one step, Return keeps the result and Escape brings back
 * the starting size.
 */
#include "shell/menus/view_size_menu.h"

#include <vector>

#include "engine/video/viewport.h"
#include "menu_fixture.h"
#include "view/view_setup.h"

namespace {

class ViewSizeMenu : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        NewViewSize(15);
    }
};

TEST_F(ViewSizeMenu, ReturnTakesTheSizeShownAndEscapeKeepsTheOldOne) {
    struct Case {
        const char* what;
        int start;
        std::vector<int> keys;
        int size;
    };
    // Steps beyond a limit are lost: from 20, the first Up gives 21 and the next two change
    // nothing; from 5, two Lefts end at 4.
    const Case cases[] = {
        {"two up",                      15, {sc_UpArrow, sc_RightArrow, sc_Return},          17},
        {"down",                        15, {sc_DownArrow, sc_Return},                       14},
        {"never above the full screen", 20, {sc_UpArrow, sc_UpArrow, sc_UpArrow, sc_Return}, 21},
        {"back from the full screen",   21, {sc_DownArrow, sc_Return},                       20},
        {"never below the smallest",    5,  {sc_LeftArrow, sc_LeftArrow, sc_Return},         4 },
        {"unchanged",                   15, {sc_Return},                                     15},
        {"escape",                      15, {sc_UpArrow, sc_UpArrow, sc_Escape},             15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewViewSize(c.start);
        uint32_t t = virtual_clock::Now() + 1000;
        for (int key : c.keys) {
            scripted_events::Tap(key, t, t + 40);
            t += 400;
        }
        CP_ChangeView(0);
        EXPECT_EQ(viewsize, c.size);
        // The last key is released 40 ms after its press, so this keeps it from still being down
        // when the next case starts.
        WaitKeyUp();
    }
}

} // namespace
