#include "engine/data/pages.h"

#include <gtest/gtest.h>

#include "base/build_settings.h"
#include "base/bytes.h"
#include "encoders/data_file_writer.h"
#include "encoders/page_file.h"
#include "engine/data/data_files.h"
#include "support/data_set.h"
#include "support/quit_message.h"

namespace {

const std::string name = std::string("vswap.") + ByEdition("jx6", "drv");

class PageFile : public testing::Test {
protected:
    void SetUp() override {
        std::snprintf(extension, sizeof extension, "%s", ByEdition("jx6", "drv"));
    }
    void TearDown() override { PM_Shutdown(); }
    void Load(const PageFileSource& source) {
        ASSERT_TRUE(WriteDataFile(".", name, BuildPageFile(source)));
        PM_Startup();
    }
    TemporaryFolder folder;
};
using PageFileDeathTest = PageFile;

std::vector<uint8_t> Bytes(size_t size, uint8_t value) {
    return std::vector<uint8_t>(size, value);
}

// Walls 0 and 1 (3 and 2 bytes), sprites 2 and 3, sound page 4, the sound-info page 5.
PageFileSource OddPages() {
    PageFileSource source;
    source.spritestart = 2;
    source.soundstart = 4;
    source.pages = {Bytes(3, 1), Bytes(2, 2), Bytes(5, 3), Bytes(4, 4), Bytes(3, 5), Bytes(4, 6)};
    return source;
}

} // namespace

TEST_F(PageFile, PadsSpritePagesAndTheSoundInfoPageToEvenOffsets) {
    Load(OddPages());
    EXPECT_EQ(ChunksInFile, 6);
    EXPECT_EQ(PMSpriteStart, 2);
    EXPECT_EQ(PMSoundStart, 4);
    // Wall 1 starts at the odd offset 3 unpadded; sprite 2 at 5 gets a pad byte, so wall 1
    // measures one more; sprite 3 at 11 gets one; the sound page at 16 needs none and is not
    // looked at, and the sound-info page at 19 gets one.
    const uint32_t sizes[] = {3, 3, 6, 4, 4, 4};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(PM_GetPageSize(p), sizes[p]) << p;
        EXPECT_EQ(PM_GetPage(p)[0], p + 1) << p;
        EXPECT_EQ((PM_GetPage(p) - PMPageData.data()) % 2 == 0, p != 1) << p;
    }
    EXPECT_EQ(PMPageData[5], 0);
    EXPECT_TRUE(PMSoundInfoPagePadded);
    EXPECT_EQ(PMPageData.size(), 3u + 2 + 5 + 4 + 3 + 4 + 3);
}

TEST_F(PageFile, AbsentPagesAreEmptyAndLengthsStandInForAbsentNextPages) {
    PageFileSource source = OddPages();
    source.pages[1].reset();
    source.pages[4].reset();
    Load(source);
    EXPECT_EQ(PM_GetPageSize(0), 3u) << "from its length: the next offset is 0";
    EXPECT_EQ(PM_GetPageSize(1), 1u) << "absent, but the pad byte before sprite 2 follows it";
    EXPECT_EQ(PM_GetPageSize(3), 4u);
    EXPECT_EQ(PM_GetPageSize(4), 0u);
    EXPECT_FALSE(PMSoundInfoPagePadded);
}

TEST_F(PageFile, BackToBackPagesLoadWhateverPadBytesTheyNeed) {
    // Wall 0 leaves the absent last sprite 1 at the odd place 3: it takes a pad byte all the same.
    // The sound page behind it then leaves the sound-info page at the odd place 5, which takes one
    // too. The block holds both pad bytes beyond the file's page data.
    PageFileSource source;
    source.spritestart = 1;
    source.soundstart = 2;
    source.pages = {Bytes(3, 1), std::nullopt, Bytes(1, 3), Bytes(4, 4)};
    Load(source);
    const uint32_t sizes[] = {4, 0, 2, 4};
    const ptrdiff_t starts[] = {0, 4, 4, 6};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(PM_GetPageSize(p), sizes[p]) << p;
        EXPECT_EQ(PM_GetPage(p) - PMPageData.data(), starts[p]) << p;
    }
    EXPECT_EQ(PMPageData, std::vector<uint8_t>({1, 1, 1, 0, 3, 0, 4, 4, 4, 4}));
    EXPECT_TRUE(PMSoundInfoPagePadded);
}

TEST_F(PageFile, TheSmallDataSetLoadsWhole) {
    WriteDataSet(SmallDataSet());
    PM_Startup();
    EXPECT_EQ(ChunksInFile, SMALL_WALL_PAGES + SMALL_SPRITE_PAGES + SMALL_SOUND_PAGES + 1);
    EXPECT_EQ(PM_GetPageSize(0), 4096u);
    EXPECT_EQ(PM_GetPage(SMALL_WALL_PAGES + 1)[0], 0x41);
}

TEST_F(PageFileDeathTest, EndTheProgramForPagesOutsideTheFile) {
    EXPECT_EXIT((ShowQuitMessage(), Load(OddPages()), PM_GetPage(-1)), testing::ExitedWithCode(1),
                "PM_GetPage: Tried to access illegal page: -1");
    EXPECT_EXIT((ShowQuitMessage(), Load(OddPages()), PM_GetPageSize(6)),
                testing::ExitedWithCode(1), "PM_GetPageSize: Tried to access illegal page: 6");
}

TEST_F(PageFileDeathTest, EndTheProgramForDamagedFiles) {
    std::vector<uint8_t> file = BuildPageFile(OddPages());
    auto withOffset = [&](int page, uint32_t offset) {
        std::vector<uint8_t> bytes = file;
        for (int i = 0; i < 4; ++i)
            bytes[6 + 4 * page + i] = static_cast<uint8_t>(offset >> (8 * i));
        return bytes;
    };
    auto withLength = [&](int page, uint16_t length) {
        std::vector<uint8_t> bytes = file;
        bytes[6 + 4 * 6 + 2 * page] = static_cast<uint8_t>(length);
        bytes[6 + 4 * 6 + 2 * page + 1] = static_cast<uint8_t>(length >> 8);
        return bytes;
    };
    uint32_t size = static_cast<uint32_t>(file.size());
    // Page 3's length reaches a byte into page 5, though page 0's takes so little of its data
    // that there is room enough in the file for all the pages.
    PageFileSource gaps = OddPages();
    gaps.pages[1].reset();
    gaps.pages[4].reset();
    std::vector<uint8_t> overlapping = BuildPageFile(gaps);
    overlapping[6 + 4 * 6 + 2 * 0] = 1;
    overlapping[6 + 4 * 6 + 2 * 3] = 5;
    struct Case {
        std::vector<uint8_t> bytes;
        std::string message;
    };
    const Case cases[] = {
        {withOffset(3,                                      size), "Illegal page offset for page 3: " + std::to_string(size) +
                                  " \\(filesize: " + std::to_string(size) + "\\)"},
        {withOffset(2,                                                 40),                                           "Illegal page offset for page 2: 40 \\(filesize"},
        {std::vector<uint8_t>(file.begin(), file.begin() + 20),
         name + " is damaged: its page table is cut short"},
        {withLength(3,                               500),        ""}, // stands in only where the next offset is 0: harmless
        {[&] {
             auto b = withOffset(4, 0);
             b[6 + 4 * 6 + 2 * 3] = 0xFF;
             return b;
         }(),
         name + " is damaged: page 3 reaches past the end of the file"        },
        {overlapping,                                                 name + " is damaged: its pages overlap"                                          },
    };
    for (const Case& c : cases) {
        if (c.message.empty())
            continue;
        OverwriteFile(name, c.bytes);
        EXPECT_EXIT((ShowQuitMessage(), PM_Startup()), testing::ExitedWithCode(1), c.message);
    }
}
