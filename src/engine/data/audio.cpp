#include "engine/data/audio.h"

#include <cassert>
#include <cstdio>

#include "base/bytes.h"
#include "engine/data/data_file_handle.h"
#include "engine/data/data_files.h"

std::array<std::vector<uint8_t>, NUMSNDCHUNKS> audiosegs;

namespace {

std::vector<int32_t> audiostarts;
std::string audioheadname;
DataFileHandle audiofile;
int oldsoundmode = 0;

bool BeyondHeader(int chunk) {
    return chunk + 1 >= static_cast<int>(audiostarts.size());
}

// Where a chunk lies in the audio file. A chunk past a short header is absent, of size 0; offsets
// that run backwards end the program.
struct ChunkPlace {
    int32_t offset;
    int32_t size;
};

ChunkPlace PlaceOf(int chunk) {
    assert(chunk >= 0 && chunk < NUMSNDCHUNKS);
    if (BeyondHeader(chunk))
        return {0, 0};
    int32_t offset = audiostarts[chunk];
    int32_t end = audiostarts[chunk + 1];
    if (offset < 0 || end < offset)
        CA_DamagedFile(audioheadname, "chunk %i has a negative size", chunk);
    return {offset, end - offset};
}

std::vector<uint8_t> ReadChunk(int chunk, ChunkPlace place) {
    char what[24];
    std::snprintf(what, sizeof what, "chunk %i", chunk);
    // Checked before the bytes are allocated: a damaged header can give any size up to 2 GiB.
    if (place.size > audiofile.Size() - place.offset)
        CA_DamagedFile(audiofile.Name(), "%s lies outside the file", what);
    std::vector<uint8_t> bytes(static_cast<size_t>(place.size));
    audiofile.ReadAt(place.offset, bytes, what);
    return bytes;
}

void ReleaseSet(int soundMode) {
    int first = soundMode == 1 ? PCFXCHUNK : soundMode == 2 ? ADLIBFXCHUNK : -1;
    if (first < 0)
        return;
    for (int i = 0; i < SOUNDCOUNT; ++i)
        UNCACHEAUDIOCHUNK(first + i);
}

} // namespace

void CAL_SetupAudioFile() {
    audioheadname = DataFileName("audiohed.", audioext);
    auto header = CA_LoadFile(audioheadname.c_str());
    if (!header)
        CA_CannotOpen(audioheadname.c_str());
    ByteReader reader(*header);
    audiostarts.clear();
    while (reader.Remaining() >= 4)
        audiostarts.push_back(reader.I32());
    audiofile.Open(DataFileName("audiot.", audioext));
}

void CAL_ShutdownAudioFile() {
    audiofile.Close();
    ReleaseSet(oldsoundmode);
}

int32_t CA_CacheAudioChunk(int chunk) {
    ChunkPlace place = PlaceOf(chunk);
    if (!audiosegs[chunk].empty() || place.size == 0)
        return place.size;
    audiosegs[chunk] = ReadChunk(chunk, place);
    return place.size;
}

void CA_CacheAdlibSoundChunk(int chunk) {
    if (!audiosegs[chunk].empty())
        return;
    ChunkPlace place = PlaceOf(chunk);
    if (place.size == 0)
        return; // absent: a sound without an AdLib version
    if (static_cast<size_t>(place.size) < ADLIBHEADERSIZE)
        CA_DamagedFile(audiofile.Name(), "AdLib effect %i is shorter than its header", chunk);
    // A length that passes the chunk's end is kept as stored: the sound service plays the steps
    // the chunk holds.
    audiosegs[chunk] = ReadChunk(chunk, place);
}

bool CA_AudioChunkAbsent(int chunk) {
    assert(chunk >= 0 && chunk < NUMSNDCHUNKS);
    return BeyondHeader(chunk) || audiostarts[chunk + 1] == audiostarts[chunk];
}

void UNCACHEAUDIOCHUNK(int chunk) {
    assert(chunk >= 0 && chunk < NUMSNDCHUNKS);
    audiosegs[chunk] = {};
}

void CA_LoadAllSounds(int soundMode) {
    ReleaseSet(oldsoundmode);
    oldsoundmode = soundMode;
    if (soundMode == 1) {
        for (int i = 0; i < SOUNDCOUNT; ++i)
            CA_CacheAudioChunk(PCFXCHUNK + i);
    } else {
        for (int i = 0; i < SOUNDCOUNT; ++i)
            CA_CacheAdlibSoundChunk(ADLIBFXCHUNK + i);
    }
}
