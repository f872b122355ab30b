#include "shell/screens/jukebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include "base/build_settings.h"
#include "engine/data/audio.h"
#include "engine/data/data_files.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "shell/screens/hardware_screen.h"
#include "sound/music.h"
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
        SD_MusicOff();
        MusicMode = SMMODE_OFF;
        AdLibPresent = SoundBlasterPresent = false;
        CA_Shutdown();
        IN_Shutdown();
    }

    TemporaryFolder folder;
};

// The song whose chunk the music service loaded since the last call, or NOSONG; the chunk is let
// go again, as a song plays from its own copy.
song_t TakeSongStarted() {
    song_t started = NOSONG;
    for (song_t song = 0; song < MUSICCOUNT; ++song) {
        std::vector<uint8_t>& chunk = audiosegs[MUSICCHUNK + song];
        if (chunk.empty())
            continue;
        EXPECT_EQ(started, NOSONG) << "two songs started";
        started = song;
        chunk.clear();
    }
    return started;
}

// A visit from `startMs` on that chooses every title of the page shown in turn, from the one under
// the cursor (the menu keeps its cursor from one visit to the next) round to the one before it;
// returns the songs they started.
std::vector<song_t> ChooseEveryTitle(uint32_t startMs, int titles) {
    TakeSongStarted();
    virtual_clock::Set(startMs);
    std::vector<song_t> songs;
    uint32_t t = startMs + 1000;
    for (int i = 0; i < titles; ++i, t += 3000) {
        scripted_events::Tap(SDLK_RETURN, t, t + 100);
        scripted_events::At(t + 1000, [&songs] { songs.push_back(TakeSongStarted()); });
        scripted_events::Tap(SDLK_DOWN, t + 1500, t + 1600);
    }
    scripted_events::Tap(SDLK_ESCAPE, t, t + 100);
    DoJukebox();
    return songs;
}

// The page whose songs `songs` are, in the page's order but begun at any of its titles; -1 for
// none.
int PageOf(const std::vector<song_t>& songs, const std::vector<std::vector<song_t>>& pages) {
    for (size_t page = 0; page < pages.size(); ++page)
        for (size_t first = 0; first < pages[page].size(); ++first) {
            std::vector<song_t> turned = pages[page];
            std::ranges::rotate(turned, turned.begin() + static_cast<std::ptrdiff_t>(first));
            if (turned == songs)
                return static_cast<int>(page);
        }
    return -1;
}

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

TEST_F(StartupScreens, EachTitleOfEachPagePlaysItsSong) {
    // clang-format off
    const std::vector<std::vector<song_t>> firstEdition = {
        {3, 11, 9, 12, 2, 0}, {8, 18, 17, 4, 1, 19}, {6, 20, 22, 21, 19, 26}};
    const std::vector<std::vector<song_t>> secondEdition = {{0, 2, 4, 7, 17, 18, 21, 22, 23}};
    // clang-format on
    const auto& pages = isFirstEdition ? firstEdition : secondEdition;
    AdLibPresent = true;
    MusicMode = SMMODE_ADLIB;
    std::set<int> shown;
    for (int visit = 0; visit < static_cast<int>(pages.size()); ++visit) {
        // The first edition picks its page by the clock's hundredths of a second, modulo three: the
        // visits start a multiple of 30 ms apart and 10 ms more each time, so each sees another.
        const uint32_t start = 300000 * (visit + 1) + 10 * visit;
        std::vector<song_t> songs = ChooseEveryTitle(start, static_cast<int>(pages[0].size()));
        const int page = PageOf(songs, pages);
        EXPECT_GE(page, 0) << "visit " << visit << " started " << testing::PrintToString(songs);
        shown.insert(page);
    }
    EXPECT_EQ(shown.size(), pages.size());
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
