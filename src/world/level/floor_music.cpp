/*
 * Picks a song from the edition's table by map index and hands its chunk to the sound code.
 * StartMusic and ContinueMusic record the song in lastmusicchunk, and StopMusic releases the chunk
 * recorded there, so a song must have been started before it is stopped.
 */
#include "world/level/floor_music.h"

#include <array>

#include "base/build_settings.h"
#include "engine/data/audio.h"
#include "sound/music.h"
#include "world/player/game_state.h"

int32_t lastgamemusicoffset;
int32_t lastmusicchunk;

namespace {

// The song of each map: episodes of ten floors in the first edition, one run in the second.
constexpr std::array<uint8_t, 60> firstEditionSongs = {
    3, 11, 9,  12, 3, 11, 9,  12, 2,  0,  // episode 1
    8, 18, 17, 4,  8, 18, 4,  17, 2,  1,  // episode 2
    6, 20, 22, 21, 6, 20, 22, 21, 19, 26, // episode 3
    3, 11, 9,  12, 3, 11, 9,  12, 2,  0,  // episode 4
    8, 18, 17, 4,  8, 18, 4,  17, 2,  1,  // episode 5
    6, 20, 22, 21, 6, 20, 22, 21, 19, 15, // episode 6
};
constexpr std::array<uint8_t, 21> secondEditionSongs = {4, 0,  2,  22, 15, 1,  5,  9,  10, 15, 8,
                                                        3, 12, 11, 13, 15, 21, 15, 18, 0,  17};

} // namespace

int FloorSong() {
    int map = MapOfFloor(gamestate);
    if constexpr (isFirstEdition)
        return firstEditionSongs[map];
    else
        return secondEditionSongs[map];
}

void StartMusic() {
    SD_MusicOff();
    lastmusicchunk = FloorSong();
    SD_StartMusic(MUSICCHUNK + lastmusicchunk);
}

void ContinueMusic(int32_t offset) {
    SD_MusicOff();
    lastmusicchunk = FloorSong();
    int chunk = MUSICCHUNK + lastmusicchunk;
    // Cached before the length check, which reads the song's data from audiosegs.
    CA_CacheAudioChunk(chunk);
    // Halved to count in the units of offset: a size of 400 accepts 0 to 199, while 200 restarts
    // the song.
    int64_t words = static_cast<int64_t>(SongCommands(audiosegs[chunk]).size()) / 2;
    if (offset < 0 || offset >= words)
        SD_StartMusic(chunk);
    else
        SD_ContinueMusic(chunk, offset);
}

int32_t StopMusic() {
    int32_t offset = SD_MusicOff();
    // Uses the recorded song, not FloorSong(), because gamestate may already name another floor.
    UNCACHEAUDIOCHUNK(MUSICCHUNK + lastmusicchunk);
    return offset;
}
