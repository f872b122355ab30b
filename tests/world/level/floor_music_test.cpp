#include "world/level/floor_music.h"

#include <gtest/gtest.h>

#include "engine/data/audio.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "support/data_set.h"
#include "world/player/game_state.h"

namespace {

// The song of floor 0 of the first episode holds four commands: eight words.
class FloorMusic : public testing::Test {
protected:
    void SetUp() override {
        gamestate = gamestatestruct{};
        song = MUSICCHUNK + FloorSong();
        DataSet set = SmallDataSet();
        set.audio[song] = {16, 0, 0x20, 1, 0, 0, 0x21, 1, 0, 0, 0x22, 1, 0, 0, 0x23, 1, 0, 0};
        OpenDataSet(set);
        MusicMode = SMMODE_ADLIB;
    }
    void TearDown() override {
        SD_MusicOff();
        MusicMode = SMMODE_OFF;
        CloseDataSet();
    }
    TemporaryFolder folder;
    int song = 0;
};

TEST_F(FloorMusic, ContinuesAtTheKeptPosition) {
    ContinueMusic(4);
    EXPECT_EQ(StopMusic(), 4);
    EXPECT_TRUE(audiosegs[song].empty()); // the chunk is released
}

TEST_F(FloorMusic, APositionBeyondTheSongStartsItFromTheBeginning) {
    ContinueMusic(8); // the end of the song is no position in it
    EXPECT_EQ(StopMusic(), 0);
}

TEST_F(FloorMusic, StartingKeepsTheFloorsSongForTheSavedGameAndItsRelease) {
    lastmusicchunk = song - MUSICCHUNK + 1; // what the floor before played
    StartMusic();
    EXPECT_EQ(lastmusicchunk, song - MUSICCHUNK);
    StopMusic();
    EXPECT_TRUE(audiosegs[song].empty());
}

TEST(FloorSongs, FollowTheMapNumber) {
    gamestate = gamestatestruct{};
    gamestate.floornum = 9;
    gamestate.episodenum = static_cast<int16_t>(ByEdition(2, 0));
    EXPECT_EQ(FloorSong(), ByEdition(26, 15));
}

} // namespace
