/*
 * Drives CP_Sound with scripted keys under different sound hardware flags, then checks the cursor,
 * the item states and the chosen modes. The hardware flags decide which rows are available, and
 * the cursor skips the others. SndMenu outlives a test, so the fixture restores it each time.
 */
#include "shell/menus/sound_menu.h"

#include <cstdlib>

#include "menu_fixture.h"
#include "sound/music.h"

namespace {

class SoundMenu : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The cursor can stop only at items 0, 2, 5, 7, 10 and 11, the ones that start as 1.
        constexpr int startStates[SOUND_MENU_ITEMS] = {1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1};
        for (int item = 0; item < SOUND_MENU_ITEMS; ++item)
            SndMenu[item].itemstate = static_cast<int16_t>(startStates[item]);
        SndItems.cursorpos = 0;
    }
    void TearDown() override {
        // Only the test that starts the sound service has one to shut down.
        if (SD_Started)
            SD_Shutdown();
        MenuTest::TearDown();
    }
};

TEST_F(SoundMenu, WithoutSoundHardwareOnlyTheFirstNoneIsAvailable) {
    AdLibPresent = SoundBlasterPresent = false;
    Keys({sc_DownArrow, sc_DownArrow, sc_UpArrow, sc_Escape}, 1000);
    CP_Sound(0);
    EXPECT_EQ(SndItems.cursorpos, 0);
    // Five of these items started as 1, so CP_Sound itself must have turned them off.
    for (int item = 1; item < SOUND_MENU_ITEMS; ++item)
        EXPECT_EQ(SndMenu[item].itemstate, 0) << item;
}

TEST_F(SoundMenu, AdLibWithoutASoundBlasterHasNoDigitizedSound) {
    AdLibPresent = true;
    SoundBlasterPresent = false;
    // Down from the effects' AdLib row passes the digitized rows to the music's.
    Keys({sc_DownArrow, sc_DownArrow, sc_Escape}, 1000);
    CP_Sound(0);
    EXPECT_EQ(SndItems.cursorpos, 10);
    EXPECT_EQ(SndMenu[5].itemstate, 0);
    EXPECT_EQ(SndMenu[7].itemstate, 0);
    EXPECT_EQ(SndMenu[11].itemstate, 1);
}

TEST_F(SoundMenu, ChoosesTheModesOfTheSoundService) {
    // The last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SD_Startup();
    ASSERT_TRUE(SD_Started);
    ASSERT_TRUE(AdLibPresent && SoundBlasterPresent);
    // Effects on AdLib, digitized sound on, music on, then music off again.
    Keys({sc_DownArrow, sc_Return, sc_DownArrow, sc_DownArrow, sc_Return, sc_DownArrow,
          sc_DownArrow, sc_Return, sc_UpArrow, sc_Return, sc_Escape},
         1000);
    // The cursor goes down through 2, 5, 7, 10 and 11, then up to 10, where it stays.
    CP_Sound(0);
    EXPECT_EQ(SoundMode, SDMODE_ADLIB);
    EXPECT_EQ(DigiMode, SDSMODE_SOUNDBLASTER);
    EXPECT_EQ(MusicMode, SMMODE_OFF);
    EXPECT_EQ(SndItems.cursorpos, 10);
}

} // namespace
