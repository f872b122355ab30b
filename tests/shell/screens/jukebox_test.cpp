#include "shell/screens/jukebox.h"

#include <gtest/gtest.h>

#include "engine/data/data_files.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "shell/screens/hardware_screen.h"
#include "sound/sound.h"
#include "support/data_set.h"
#include "support/scripted_events.h"
#include "support/test_screen.h"
#include "support/virtual_clock.h"

namespace {

class StartupScreens : public testing::Test {
protected:
    void SetUp() override {
        WriteDataSet(SmallDataSet());
        CheckForEpisodes();
        scripted_events::Reset();
        virtual_clock::Set(0);
        OpenTestScreen(320, 200, 8);
        IN_Startup();
        CA_Startup();
    }
    void TearDown() override {
        AdLibPresent = SoundBlasterPresent = false;
        CA_Shutdown();
        IN_Shutdown();
    }

    TemporaryFolder folder;
};

TEST_F(StartupScreens, TheJukeboxShowsNothingWithoutAMusicDevice) {
    AdLibPresent = SoundBlasterPresent = false;
    uint32_t start = virtual_clock::Now();
    DoJukebox();
    EXPECT_EQ(virtual_clock::Now(), start);
    EXPECT_EQ(BufferAt(160, 100), 0);
}

TEST_F(StartupScreens, TheJukeboxPlaysTheChosenSongsUntilEscape) {
    AdLibPresent = true;
    scripted_events::Tap(SDLK_DOWN, 1000, 1100);
    scripted_events::Tap(SDLK_RETURN, 3000, 3100);
    scripted_events::Tap(SDLK_RETURN, 5000, 5100); // the same title again restarts it
    scripted_events::Tap(SDLK_ESCAPE, 7000, 7100);
    DoJukebox();
    EXPECT_GE(virtual_clock::Now(), 7000u); // left with Escape, not before
}

TEST_F(StartupScreens, TheHardwareScreenMarksTheDevicesFound) {
    struct Case {
        bool adlib, blaster;
        bool at128, at151;
    };
    const Case cases[] = {
        {false, false, false, false},
        {true,  false, true,  false},
        {true,  true,  false, true },
    };
    for (const Case& c : cases) {
        OpenTestScreen(320, 200, 8);
        AdLibPresent = c.adlib;
        SoundBlasterPresent = c.blaster;
        IntroScreen();
        EXPECT_EQ(BufferAt(164, 128) == 14, c.at128);
        EXPECT_EQ(BufferAt(164, 151) == 14, c.at151);
        EXPECT_NE(BufferAt(49, 163), 0); // the meters are always lit
        EXPECT_NE(BufferAt(129, 163 - 8 * 9), 0);
    }
}

} // namespace
