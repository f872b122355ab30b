/*
 * Turns the page file's 8-bit recordings into 16-bit wave images and plays them through SDL_mixer.
 * SDL_SetupDigi lists the recordings from the last page; InitDigiMap, which must follow it, ties
 * game sounds to them and has the listed ones resampled ahead of play. A sound number then becomes
 * a recording through SD_DigiForSound, and SD_PlayDigitized finds it a channel and starts the
 * chunk. The place of a playing sound lives in channelSoundPos, shared with the mixer thread and
 * so touched under the audio lock.
 */
#include "sound/digitized.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "base/quit.h"
#include "base/settings.h"
#include "engine/data/pages.h"
#include "sound/audio_lock.h"
#include "sound/sound.h"

std::array<chanposstruct, MIXER_CHANNELS> channelSoundPos{};
bool DigiPlaying = false;

namespace {

constexpr int RECORDING_RATE = 7042;
constexpr int WAVE_HEADER_BYTES = 44;
constexpr int GROUP_ANY = 1; // the mixer group of channels 2 to 7

struct DigiListEntry {
    uint32_t soundpage;  // first page, counted from PMSoundStart
    uint32_t soundbytes; // one byte per sample
};

// Empty until the recordings are listed (never, without an audio device).
std::optional<std::vector<DigiListEntry>> DigiList;
uint16_t NumDigi = 0;

std::array<int32_t, SOUNDCOUNT> DigiMap;
// Indexed by recording, not by sound; -1 means that a channel is sought at play time. Recordings
// 4, 5 and 6 are all tied to channel 0, so starting one cuts off another still playing there.
std::array<int32_t, SOUNDCOUNT> DigiChannel;
std::array<Mix_Chunk*, SOUNDCOUNT> SoundChunks{};
std::array<std::unique_ptr<uint8_t[]>, SOUNDCOUNT> SoundBuffers;

// Sound -> recording, with the channel where it has its own; a row with SOUNDCOUNT ends it.
constexpr DigiMapRow firstEditionDigiMap[] = {
    {21, 0,  -1},
    {41, 1,  -1},
    {19, 2,  -1},
    {18, 3,  -1},
    {26, 4,  0 },
    {24, 5,  0 },
    {11, 6,  0 },
    {51, 7,  -1},
    {55, 8,  -1},
    {50, 9,  -1},
    {59, 10, 1 },
    {60, 11, -1},
    {29, 12, -1},
    {22, 13, -1},
    {25, 13, -1},
    {16, 14, -1},
    {46, 15, -1},
    {56, 20, -1},
    {58, 21, -1},
    {61, 22, -1},
    {72, 32, -1},
    {10, 16, -1},
    {52, 17, -1},
    {53, 18, -1},
    {54, 19, -1},
    {62, 23, -1},
    {63, 24, -1},
    {64, 25, -1},
    {65, 26, -1},
    {66, 27, -1},
    {67, 28, -1},
    {68, 29, -1},
    {40, 30, -1},
    {70, 31, -1},
    {57, 33, -1},
    {73, 34, -1},
    {74, 35, -1},
    {79, 36, -1},
    {80, 37, -1},
    {81, 38, -1},
    {75, 39, -1},
    {76, 40, -1},
    {77, 41, -1},
    {78, 42, -1},
    {82, 43, -1},
    {83, 44, -1},
    {84, 45, -1},
    {87, 0,  0 }
};

constexpr DigiMapRow secondEditionDigiMap[] = {
    {21, 0,  -1},
    {19, 2,  -1},
    {18, 3,  -1},
    {26, 4,  0 },
    {24, 5,  0 },
    {11, 6,  0 },
    {51, 7,  -1},
    {59, 8,  1 },
    {60, 9,  -1},
    {29, 10, -1},
    {22, 11, -1},
    {16, 12, -1},
    {46, 13, -1},
    {52, 15, -1},
    {56, 16, -1},
    {58, 17, -1},
    {61, 18, -1},
    {40, 22, -1},
    {50, 23, -1},
    {25, 23, -1},
    {53, 24, -1},
    {57, 25, -1},
    {54, 26, -1},
    {55, 27, -1},
    {63, 28, -1},
    {38, 38, -1},
    {41, 1,  -1},
    {10, 14, -1},
    {66, 19, -1},
    {67, 20, -1},
    {68, 21, -1},
    {70, 29, -1},
    {71, 30, -1},
    {72, 31, -1},
    {73, 32, -1},
    {74, 33, -1},
    {75, 34, -1},
    {76, 35, -1},
    {65, 36, -1},
    {77, 37, -1},
    {79, 39, -1},
    {81, 0,  0 }
};

constexpr std::span<const DigiMapRow> karndigimap =
    isFirstEdition ? std::span<const DigiMapRow>(firstEditionDigiMap)
                   : std::span<const DigiMapRow>(secondEditionDigiMap);

// Rejects rows that would index past DigiMap or the recording tables, which are also SOUNDCOUNT
// long. A table whose last row does not match the edition's sound count fails the build.
constexpr bool MapFitsTables(std::span<const DigiMapRow> map) {
    for (const DigiMapRow& row : map)
        if (row.mapsound != SOUNDCOUNT && (row.mapsound >= SOUNDCOUNT || row.mapdigi >= SOUNDCOUNT))
            return false;
    return map.back().mapsound == SOUNDCOUNT;
}
static_assert(MapFitsTables(karndigimap));

uint16_t U16At(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Rebuilds the full length from its 16 stored bits. The pages up to the next recording give a
// total whose high half is borrowed, less 0x10000 when its low half is below the stored one. With
// pages totalling 0x11000 bytes, a stored 0x0F00 gives 0x10F00, while a stored 0xFF80 exceeds the
// low half 0x1000, so high drops to 0 and the length is 0xFF80.
DigiListEntry ListEntry(const uint8_t* info, int i, int count) {
    const int infoPage = ChunksInFile - 1;
    const uint32_t soundpage = U16At(info + 4 * i);
    int endPage = infoPage;
    if (i < count - 1) {
        const uint32_t next = U16At(info + 4 * (i + 1));
        // A next page of zero or beyond the file cannot bound this recording, which is then taken
        // to run up to the info page.
        if (next != 0 && static_cast<int>(next) + PMSoundStart < ChunksInFile)
            endPage = static_cast<int>(next) + PMSoundStart;
    }
    uint32_t size = 0;
    for (int page = static_cast<int>(soundpage) + PMSoundStart; page < endPage; ++page)
        size += PM_GetPageSize(page);
    if (endPage == infoPage && PMSoundInfoPagePadded)
        size -= 1;
    // The entry keeps only the low 16 bits of the length; the high part comes from the pages.
    const uint32_t lengthlow = U16At(info + 4 * i + 2);
    uint32_t high = 0;
    if (size >= 0x10000) {
        high = size & 0xFFFF0000u;
        if ((size & 0xFFFF) < lengthlow)
            high -= 0x10000;
    }
    return {soundpage, high | lengthlow};
}

void Put(uint8_t*& p, const char* text) {
    std::copy(text, text + 4, p);
    p += 4;
}

// Writes the low byte first, as RIFF requires whatever the machine's byte order: 16 in four bytes
// becomes 16, 0, 0, 0.
void Put(uint8_t*& p, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        *p++ = static_cast<uint8_t>(value >> (8 * i));
}

void WriteWaveHeader(uint8_t* p, uint32_t samples) {
    const auto rate = static_cast<uint32_t>(param_samplerate);
    Put(p, "RIFF");
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36 header bytes, plus two per sample.
    Put(p, 36 + 2 * samples, 4);
    Put(p, "WAVE");
    Put(p, "fmt ");
    Put(p, 16, 4);
    Put(p, 1, 2); // PCM
    Put(p, 1, 2); // mono
    Put(p, rate, 4);
    Put(p, rate * 2, 4);
    Put(p, 2, 2);
    Put(p, 16, 2);
    Put(p, "data");
    Put(p, 2 * samples, 4);
}

// The bytes of each prepared wave image.
std::array<size_t, SOUNDCOUNT> SoundBufferSizes{};

// The number of output samples for a recording of `bytes` samples, computed as the wave images
// have always been made, so that their lengths stay the same.
uint32_t OutputSamples(uint32_t bytes) {
    // The narrowing to float and the final truncation both affect the count, so rearranging the
    // arithmetic can shift it by a sample. At 44100 Hz, 7042 recorded bytes come to about 44100
    // samples.
    const float length = static_cast<float>(bytes);
    const float perRecorded = 1.0f / RECORDING_RATE;
    const long double product = static_cast<long double>(param_samplerate) * perRecorded * length;
    return static_cast<uint32_t>(static_cast<float>(product));
}

void FreeRecording(int digi) {
    if (SoundChunks[digi] != nullptr)
        Mix_FreeChunk(SoundChunks[digi]);
    SoundChunks[digi] = nullptr;
    SoundBuffers[digi].reset();
    SoundBufferSizes[digi] = 0;
}

void CheckPosition(int leftpos, int rightpos) {
    if (leftpos < 0 || leftpos > 15 || rightpos < 0 || rightpos > 15 ||
        (leftpos == 15 && rightpos == 15))
        Quit("SD_SetPosition: Illegal position");
}

void Pan(int channel, int leftpos, int rightpos) {
    // Position 0 gives volume 255 and 15 gives 15. The range must be checked beforehand: 16 would
    // yield -1, which the cast turns into 255, full volume.
    Mix_SetPanning(channel, static_cast<uint8_t>(255 - 16 * leftpos),
                   static_cast<uint8_t>(255 - 16 * rightpos));
}

} // namespace

void SDL_SetupDigi() {
    const int infoPage = ChunksInFile - 1;
    const uint8_t* info = PM_GetPage(infoPage);
    int count = static_cast<int>(PM_GetPageSize(infoPage) / 4);
    std::vector<DigiListEntry> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        // An entry that reaches the info page's number ends the list. ListEntry still gets the
        // whole table's count, so the last recording can look at this end entry when seeking its
        // own end.
        if (U16At(info + 4 * i) >= static_cast<uint32_t>(infoPage))
            break;
        list.push_back(ListEntry(info, i, count));
    }
    NumDigi = static_cast<uint16_t>(list.size());
    // Set even when no entry was found: an empty list still means that audio is set up, while an
    // absent one makes InitDigiMap return and SD_PrepareSound quit.
    DigiList = std::move(list);
    DigiMap.fill(-1);
    DigiChannel.fill(-1);
}

void InitDigiMap() {
    if (!DigiList)
        return; // no audio device: the game runs silently
    for (const DigiMapRow& row : karndigimap) {
        if (row.mapsound == SOUNDCOUNT)
            break;
        // Two rows may name one recording, as sounds 22 and 25 do with 13 in the first edition; it
        // is then prepared twice, the second image replacing the first.
        DigiMap[row.mapsound] = row.mapdigi;
        DigiChannel[row.mapdigi] = row.mapchannel;
        // A recording the page file lacks is not prepared; playing it ends the program.
        if (row.mapdigi < NumDigi)
            SD_PrepareSound(row.mapdigi);
    }
}

int16_t GetSample(long double x, std::span<const uint8_t> samples) {
    const auto count = static_cast<int64_t>(samples.size());
    const int64_t pos = std::min<int64_t>(static_cast<int64_t>(static_cast<float>(x)), count - 1);
    const long double f = x - pos;
    auto s = [&](int64_t k) { return static_cast<long double>(samples[k]) - 128; };
    // A neighbour outside the recording counts as silence.
    const long double t0 = pos >= 1 ? (f - 1) * (f * 0.5L) * s(pos - 1) : 0;
    const long double t1 = s(pos) * (1 - f * f);
    const long double t2 = pos + 1 < count ? (f + 1) * (f * 0.5L) * s(pos + 1) : 0;
    const auto v = static_cast<int32_t>(static_cast<float>((t0 + t1 + t2) * 256));
    // The curve can overshoot its samples: bytes 128, 255, 255 at x = 1.5 give 142.875 * 256 =
    // 36576, which would turn negative without the clamp.
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

void SD_PrepareSound(int digi) {
    if (!DigiList)
        Quit("SD_PrepareSound(%i): DigiList not initialized!\n", digi);
    if (digi < 0 || digi >= NumDigi || digi >= SOUNDCOUNT)
        return;
    const DigiListEntry& entry = (*DigiList)[digi];
    const uint8_t* start = PM_GetPage(static_cast<int>(entry.soundpage) + PMSoundStart);
    const uint8_t* end = PMPageData.data() + PMPageData.size();
    // Compares with the bytes left instead of adding to the pointer, so an oversized length cannot
    // carry it past the buffer before the check.
    if (entry.soundbytes >= static_cast<size_t>(end - start))
        Quit("SD_PrepareSound(%i): Sound reaches out of page file!\n", digi);
    const std::span<const uint8_t> recording(start, entry.soundbytes);

    const uint32_t n = OutputSamples(entry.soundbytes);
    const size_t size = WAVE_HEADER_BYTES + 2 * static_cast<size_t>(n);
    std::unique_ptr<uint8_t[]> image(new (std::nothrow) uint8_t[size]);
    if (!image)
        Quit("Unable to allocate wave buffer for sound %i!\n", digi);
    WriteWaveHeader(image.get(), n);
    // Skipping the loop avoids a division by zero and a GetSample call on an empty recording; the
    // image is then only a header.
    if (n > 0 && !recording.empty()) {
        const long double step = static_cast<long double>(static_cast<float>(entry.soundbytes)) / n;
        uint8_t* out = image.get() + WAVE_HEADER_BYTES;
        for (uint32_t i = 0; i < n; ++i) {
            const auto v = static_cast<uint16_t>(GetSample(i * step, recording));
            out[2 * i] = static_cast<uint8_t>(v);
            out[2 * i + 1] = static_cast<uint8_t>(v >> 8);
        }
    }
    FreeRecording(digi);
    // The 1 makes SDL_mixer close the stream after reading. A failed load leaves null here, which
    // SD_PlayDigitized reports when the recording is played.
    SoundChunks[digi] = Mix_LoadWAV_RW(SDL_RWFromMem(image.get(), static_cast<int>(size)), 1);
    SoundBuffers[digi] = std::move(image);
    SoundBufferSizes[digi] = size;
}

// The view holds only until the recording is prepared again or freed.
std::span<const uint8_t> SD_WaveImage(int digi) {
    if (digi < 0 || digi >= SOUNDCOUNT || !SoundBuffers[digi])
        return {};
    return {SoundBuffers[digi].get(), SoundBufferSizes[digi]};
}

// DigiList is checked because DigiMap holds zeros before set-up and old entries after
// SD_FreeDigitized, and either would pass for real recordings.
int SD_DigiForSound(soundnames sound) {
    if (!DigiList || sound < 0 || sound >= SOUNDCOUNT)
        return -1;
    return DigiMap[sound];
}

int SD_GetChannelForDigi(int digi) {
    if (DigiChannel[digi] != -1)
        return DigiChannel[digi];
    int channel = Mix_GroupAvailable(GROUP_ANY);
    if (channel == -1)
        channel = Mix_GroupOldest(GROUP_ANY);
    // The mixer runs meanwhile: if every channel of the group ended after the first query, there
    // is no oldest one, but a free one can now be found.
    if (channel == -1)
        channel = Mix_GroupAvailable(GROUP_ANY);
    return channel;
}

int SD_PlayDigitized(uint16_t digi, int leftpos, int rightpos) {
    if (DigiMode == SDSMODE_OFF)
        return -1;
    // The page file may list more recordings than the tables hold.
    if (digi >= NumDigi || digi >= SOUNDCOUNT)
        Quit("SD_PlayDigitized: bad sound number %i", digi);
    const int channel = SD_GetChannelForDigi(digi);
    CheckPosition(leftpos, rightpos);
    if (channel < 0)
        return -1;
    if (DigiMode == SDSMODE_SOUNDBLASTER)
        Pan(channel, leftpos, rightpos);
    DigiPlaying = true;
    if (SoundChunks[digi] == nullptr) {
        printf("SoundChunks[%i] is NULL!\n", digi);
        return -1;
    }
    if (Mix_PlayChannel(channel, SoundChunks[digi], 0) == -1) {
        printf("Unable to play sound: %s\n", Mix_GetError());
        return -1;
    }
    return channel;
}

void SD_SetPosition(int channel, int leftpos, int rightpos) {
    CheckPosition(leftpos, rightpos);
    if (DigiMode == SDSMODE_SOUNDBLASTER)
        Pan(channel, leftpos, rightpos);
}

// Called by the mixer with the audio lock already held, so it takes none itself.
void SD_ChannelFinished(int channel) {
    if (channel >= 0 && channel < MIXER_CHANNELS)
        channelSoundPos[channel].inuse = 0;
}

void SetChannelSoundPos(int channel, int32_t srcx, int32_t srcy) {
    if (channel < 0 || channel >= MIXER_CHANNELS)
        return;
    // One lock spans the test and the write. Otherwise the sound could end between them, and the
    // slot would be marked in use after SD_ChannelFinished had cleared it.
    AudioLock lock;
    // A sound that ended before its place was noted keeps no slot.
    if (SD_Started && Mix_Playing(channel) == 0)
        return;
    channelSoundPos[channel] = {1, srcx, srcy};
}

chanposstruct ChannelSoundPos(int channel) {
    if (channel < 0 || channel >= MIXER_CHANNELS)
        return {};
    AudioLock lock;
    // Copied under the lock, so the flag and the coordinates belong together.
    return channelSoundPos[channel];
}

void SD_FreeDigitized() {
    for (int digi = 0; digi < SOUNDCOUNT; ++digi)
        FreeRecording(digi);
    DigiList.reset();
    NumDigi = 0;
}
