/*
 * Exercises the audio chunk cache against small data sets written to a temporary folder. The tests
 * load effect sets or single chunks, then look straight into audiosegs, where an empty vector
 * means not cached, and sometimes overwrite a cached byte to tell a kept copy from a fresh read.
 * The last test damages the files and expects the program to end with a message naming the file.
 */
#include "engine/data/audio.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "encoders/audio_files.h"
#include "engine/data/data_files.h"
#include "support/data_set.h"
#include "support/quit_message.h"

namespace {

const std::string ext = ByEdition("jx6", "drv");

class AudioCache : public testing::Test {
protected:
    // Runs before the folder member is destroyed, so the data files are closed while their folder
    // still exists.
    void TearDown() override { CloseDataSet(); }
    TemporaryFolder folder;
};
using AudioCacheDeathTest = AudioCache;

bool SetPresent(int first) {
    for (int i = 0; i < SOUNDCOUNT; ++i)
        if (audiosegs[first + i].empty())
            return false;
    return true;
}

// Not the opposite of SetPresent: a set that is only partly loaded fails both.
bool SetAbsent(int first) {
    for (int i = 0; i < SOUNDCOUNT; ++i)
        if (!audiosegs[first + i].empty())
            return false;
    return true;
}

} // namespace

TEST_F(AudioCache, LoadsTheEffectSetOfEachSoundMode) {
    OpenDataSet(SmallDataSet());
    // Mode 1 wants the PC speaker set and mode 2 the AdLib set; each load also has to release the
    // other one.
    CA_LoadAllSounds(1);
    EXPECT_TRUE(SetPresent(PCFXCHUNK));
    EXPECT_TRUE(SetAbsent(ADLIBFXCHUNK));
    CA_LoadAllSounds(2);
    EXPECT_TRUE(SetAbsent(PCFXCHUNK));
    EXPECT_TRUE(SetPresent(ADLIBFXCHUNK));
    // The same mode again releases the set and reads it afresh.
    audiosegs[ADLIBFXCHUNK][0] = 0xEE;
    // A set simply left in place would still show the planted byte.
    CA_LoadAllSounds(2);
    EXPECT_NE(audiosegs[ADLIBFXCHUNK][0], 0xEE);
    // With sound off the AdLib set stays for the digitized sounds' priorities.
    CA_LoadAllSounds(0);
    EXPECT_TRUE(SetPresent(ADLIBFXCHUNK));
    // The expected values follow the effect's number, 5, so a chunk read from a neighbour's place
    // in the file would not match.
    AdLibEffectSource expected;
    expected.priority = 5;
    expected.instrument.fill(5);
    expected.block = 4;
    expected.steps = {5, 0x80, 0};
    EXPECT_EQ(audiosegs[ADLIBFXCHUNK + 5], AdLibEffectBytes(expected));
    // The AdLib set was loaded under mode 2, and shutting down in mode 0 does not release it.
    CA_Shutdown();
    EXPECT_FALSE(audiosegs[ADLIBFXCHUNK].empty()) << "mode off caches no set of its own";
}

TEST_F(AudioCache, CachesAChunkOnceAndGivesItsSize) {
    OpenDataSet(SmallDataSet());
    int32_t size = CA_CacheAudioChunk(MUSICCHUNK + 2);
    EXPECT_EQ(size, 2 + 2 * 4);
    EXPECT_EQ(audiosegs[MUSICCHUNK + 2][3], 2);
    // The cleared byte marks the cached copy: the second call must return the same size, 10,
    // without putting the 2 back.
    audiosegs[MUSICCHUNK + 2][3] = 0;
    EXPECT_EQ(CA_CacheAudioChunk(MUSICCHUNK + 2), size);
    EXPECT_EQ(audiosegs[MUSICCHUNK + 2][3], 0) << "not read again";
    UNCACHEAUDIOCHUNK(MUSICCHUNK + 2);
    EXPECT_TRUE(audiosegs[MUSICCHUNK + 2].empty());
}

TEST_F(AudioCache, KeepsAnAdLibEffectWhoseLengthPassesItsSteps) {
    DataSet set = SmallDataSet();
    set.audio[ADLIBFXCHUNK + 3].resize(ADLIBHEADERSIZE + 1); // says 3 steps, holds 1
    OpenDataSet(set);
    CA_LoadAllSounds(2);
    // The chunk is kept byte for byte, although its length field promises more steps than it
    // holds.
    EXPECT_EQ(audiosegs[ADLIBFXCHUNK + 3], set.audio[ADLIBFXCHUNK + 3]);
}

TEST_F(AudioCache, ChunksPastAShortHeaderAreAbsent) {
    DataSet set = SmallDataSet();
    set.audio.resize(ADLIBFXCHUNK + 3); // the header ends with AdLib effect 2
    OpenDataSet(set);
    CA_LoadAllSounds(2);
    EXPECT_FALSE(audiosegs[ADLIBFXCHUNK + 2].empty());
    EXPECT_FALSE(CA_AudioChunkAbsent(ADLIBFXCHUNK + 2));
    // Covers the first chunk without a header entry, one from the music and the very last; asking
    // for them gives size 0 instead of ending the program.
    for (int chunk : {ADLIBFXCHUNK + 3, MUSICCHUNK, NUMSNDCHUNKS - 1}) {
        EXPECT_EQ(CA_CacheAudioChunk(chunk), 0) << chunk;
        EXPECT_TRUE(audiosegs[chunk].empty()) << chunk;
        EXPECT_TRUE(CA_AudioChunkAbsent(chunk)) << chunk;
    }
}

TEST_F(AudioCacheDeathTest, DamagedAudioFilesEndTheProgram) {
    using Header = std::vector<uint8_t>;
    // Each case damages one side and leaves the other pointer null: damageSet alters the chunks
    // before the files are written, damageHeader alters the header file afterwards.
    struct Case {
        const char* name;
        void (*damageSet)(DataSet&);
        void (*damageHeader)(Header&);
        int chunk; // the chunk cached, or -1 for the AdLib set
        std::string message;
    };
    const Case cases[] = {
        {"chunk past the file's end",            nullptr,
         [](Header& header) {
             // The last four header bytes are the end offset of the last chunk. Setting them to
             // 1048576 puts that end far outside the small audio file, so caching the last chunk
             // has to fail.
             ByteWriter end;
             end.I32(1 << 20);
             std::copy_n(end.Bytes().begin(), 4, header.end() - 4);
         },                                                                     NUMSNDCHUNKS - 1, "audiot." + ext + " is damaged: chunk [0-9]+ lies outside the file"},
        {"AdLib effect shorter than its header",
         [](DataSet& set) { set.audio[ADLIBFXCHUNK + 3].resize(22); }, nullptr, -1,
         "audiot." + ext + " is damaged: AdLib effect [0-9]+ is shorter than its header"                                                                             },
    };
    for (const Case& c : cases) {
        DataSet set = SmallDataSet();
        if (c.damageSet)
            c.damageSet(set);
        WriteDataSet(set);
        if (c.damageHeader) {
            Header header = ReadFile("audiohed." + ext);
            c.damageHeader(header);
            OverwriteFile("audiohed." + ext, header);
        }
        int chunk = c.chunk;
        // The data files are opened in the child, so the quit ends only that process and the loop
        // goes on to the next case.
        EXPECT_EXIT(
            {
                ShowQuitMessage();
                StartDataFiles();
                if (chunk < 0)
                    CA_LoadAllSounds(2);
                else
                    CA_CacheAudioChunk(chunk);
            },
            testing::ExitedWithCode(1), c.message)
            << c.name;
    }
}
