#include "sound/music.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/quit.h"
#include "engine/data/audio.h"
#include "sound/chip_access.h"
#include "sound/opl2.h"
#include "sound/sound.h"

int32_t samplesPerMusicTick = 44100 / MUSIC_TICKS_PER_SECOND;
uint32_t alTimeCount = 0;

namespace {

constexpr int COMMAND_BYTES = 4;

// The song playing: a copy of its commands, so that the hook never reads a chunk its caller has
// freed. The hook reads the other fields only while `sqActive` is set.
std::vector<uint8_t> song;
bool sqActive = false;
const uint8_t* sqHack = nullptr;
const uint8_t* sqHackPtr = nullptr;
int32_t sqHackLen = 0;
int32_t sqHackSeqLen = 0;
uint32_t sqHackTime = 0;
int32_t numreadysamples = 0;

void Rewind() {
    sqHackPtr = sqHack;
    sqHackLen = sqHackSeqLen;
    sqHackTime = 0;
    alTimeCount = 0;
}

// Stops the music, installs a copy of the chunk's commands and leaves the song at its start; the
// caller sets it going. Returns false when music is off.
bool LoadSong(int chunk) {
    SD_MusicOff();
    if (MusicMode != SMMODE_ADLIB)
        return false;
    CA_CacheAudioChunk(chunk);
    const std::span<const uint8_t> commands = SongCommands(audiosegs[chunk]);
    std::vector<uint8_t> copy(commands.begin(), commands.end());
    AudioLock lock;
    song.swap(copy);
    sqHack = sqHackPtr = song.data();
    sqHackSeqLen = sqHackLen = static_cast<int32_t>(song.size());
    return true;
}

// Sets the loaded song going; an empty song plays nothing.
void Go() {
    sqHackTime = 0;
    alTimeCount = 0;
    sqActive = sqHackSeqLen > 0;
}

void MusicTick() {
    while (sqHackTime <= alTimeCount) {
        const uint8_t reg = sqHackPtr[0];
        const uint8_t value = sqHackPtr[1];
        const uint16_t wait = static_cast<uint16_t>(sqHackPtr[2] | (sqHackPtr[3] << 8));
        sqHackTime = alTimeCount + wait;
        OplOut(reg, value);
        sqHackPtr += COMMAND_BYTES;
        sqHackLen -= COMMAND_BYTES;
        if (sqHackLen <= 0)
            break;
    }
    ++alTimeCount;
    if (sqHackLen == 0)
        Rewind();
}

void Render(uint8_t* stream, int frames) {
    YM3812UpdateOne(0, reinterpret_cast<int16_t*>(stream), frames);
}

} // namespace

// The command list of a music chunk, cut to the whole commands it holds: when the first word is
// not 0 it is the list's length and the list follows it; else the whole chunk is the list.
std::span<const uint8_t> SongCommands(std::span<const uint8_t> chunk) {
    size_t start = 0;
    size_t length = chunk.size();
    if (chunk.size() >= 2) {
        const uint16_t musicbytes = static_cast<uint16_t>(chunk[0] | (chunk[1] << 8));
        if (musicbytes != 0) {
            start = 2;
            length = std::min<size_t>(musicbytes, chunk.size() - 2);
        }
    }
    length -= length % COMMAND_BYTES;
    return chunk.subspan(start, length);
}

void SDL_TorloMusicPlayer(void*, uint8_t* stream, int len) {
    int frames = len / 4;
    for (;;) {
        if (numreadysamples > 0) {
            if (numreadysamples >= frames) {
                Render(stream, frames);
                numreadysamples -= frames;
                return;
            }
            Render(stream, numreadysamples);
            stream += 4 * numreadysamples;
            frames -= numreadysamples;
        }
        SD_EffectTick();
        if (sqActive)
            MusicTick();
        numreadysamples = samplesPerMusicTick;
    }
}

int SD_MusicOff() {
    AudioLock lock;
    sqActive = false;
    if (MusicMode == SMMODE_ADLIB) {
        OplOut(0xBD, 0);
        for (int voice = 1; voice <= 8; ++voice)
            OplOut(0xB0 + voice, 0);
    }
    return static_cast<int>((sqHackPtr - sqHack) / 2);
}

void SD_StartMusic(int chunk) {
    if (!LoadSong(chunk))
        return;
    AudioLock lock;
    Go();
}

void SD_ContinueMusic(int chunk, int startoffs) {
    if (!LoadSong(chunk))
        return;
    if (startoffs < 0 || static_cast<int64_t>(startoffs) * 2 >= sqHackLen)
        Quit("SD_StartMusic: Illegal startoffs provided!");
    AudioLock lock;
    // Restore instruments, pitches and levels without sounding the notes begun before the offset.
    for (int i = 0; i < startoffs; i += 2) {
        const uint8_t reg = sqHackPtr[0];
        uint8_t value = sqHackPtr[1];
        if (reg >= 0xB1 && reg <= 0xB8)
            value &= 0xDF; // key-on off
        else if (reg == 0xBD)
            value &= 0xE0; // the rhythm instruments off
        OplOut(reg, value);
        sqHackPtr += COMMAND_BYTES;
        sqHackLen -= COMMAND_BYTES;
        if (sqHackLen <= 0) { // an odd offset can reach the end: go on from the top
            Rewind();
            break;
        }
    }
    Go();
}

void SD_MusicOn() {
    AudioLock lock;
    if (MusicMode == SMMODE_ADLIB && sqHackSeqLen > 0)
        sqActive = true;
}

bool SD_MusicPlaying() {
    AudioLock lock;
    return MusicMode == SMMODE_ADLIB && sqActive;
}

void SD_FadeOutMusic() {
    if (MusicMode == SMMODE_ADLIB)
        SD_MusicOff();
}

bool SD_MusicActive() {
    AudioLock lock;
    return sqActive;
}

void SD_RestartMusicTicks() {
    numreadysamples = 0;
    SD_RestartEffectTicks();
}
