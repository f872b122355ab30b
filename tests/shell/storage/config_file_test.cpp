/*
 * Checks how the settings are encoded, written to a file, read back and corrected. The settings
 * are global variables: a test sets them, encodes them with EncodeConfig or WriteConfig, changes
 * the bytes or the variables, and lets ApplyConfig or ReadConfig fill the variables again. Encoded
 * bytes are a snapshot, so a variable changed afterwards shows whether its value came from the
 * file or from the defaults.
 */
#include "shell/storage/config_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/file_replace.h"
#include "engine/data/data_files.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/viewport.h"
#include "shell/screens/score_table.h"
#include "sound/sound.h"
#include "world/player/controls.h"

namespace {

// Field offsets of the stored settings.
constexpr size_t SOUNDMODE_AT = 464;
constexpr size_t MUSICMODE_AT = 468;
constexpr size_t DIGIMODE_AT = 472;
// One byte, with the joystick's byte after it at 477.
constexpr size_t MOUSE_AT = 476;
// Six bytes, 478 to 483, that are stored as zero.
constexpr size_t RESERVED_AT = 478;
// Four values of four bytes, up to 499; the 18 key codes of the buttons follow from 500 to 571.
constexpr size_t DIRSCAN_AT = 484;
// Four values, up to 587; the 32 joystick buttons follow from 588 to 715.
constexpr size_t BUTTONMOUSE_AT = 572;
constexpr size_t VIEWSIZE_AT = 716;
// The last field: 720 + 4 gives the 724 bytes of the settings.
constexpr size_t MOUSEADJUST_AT = 720;

// Stores the low byte first. The cast to unsigned makes the shifts work on the bit pattern, so -1
// becomes four bytes of 0xFF. The caller must leave room for four bytes at the offset, as nothing
// checks it.
void Put32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}
int32_t Get32(const std::vector<uint8_t>& bytes, size_t at) {
    return ByteReader(std::span(bytes).subspan(at)).I32();
}

// Starts each test on a machine with every device, with view size 15 and sensitivity 3. These
// differ from the defaults, 19 and 5, so a test can tell a kept value from a default one.
class ConfigFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("varnapor-config-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        old_ = std::filesystem::current_path();
        // The settings file is opened by its bare name, so the current folder decides which file a
        // test reads and writes.
        std::filesystem::current_path(folder_);
        std::strcpy(extension, "jx6");
        Scores = DefaultScores();
        SetDefaultBindings();
        MousePresent = true;
        AdLibPresent = SoundBlasterPresent = true;
        viewsize = 15;
        mouseadjustment = 3;
    }
    void TearDown() override {
        // The folder must be left before it is removed, or the next SetUp would ask for a current
        // folder that no longer exists.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(folder_);
    }

    // A valid file of the settings in force, to be edited.
    std::vector<uint8_t> Stored() { return EncodeConfig({}); }

    std::filesystem::path folder_, old_;
};

TEST_F(ConfigFile, StoresSevenHundredTwentyFourBytesInTheirPlaces) {
    SoundMode = SDMODE_ADLIB;
    MusicMode = SMMODE_ADLIB;
    DigiMode = SDSMODE_SOUNDBLASTER;
    mouseenabled = true;
    auto bytes = Stored();
    ASSERT_EQ(bytes.size(), static_cast<size_t>(CONFIG_BYTES));
    EXPECT_EQ(bytes[0], 0xFA);
    EXPECT_EQ(bytes[1], 0xFE);
    // A row is 66 bytes: 58 for the name, 4 for the score, 2 for the floor and 2 for the episode.
    // Seven rows after the two magic bytes end at 2 + 7 x 66 = 464, where the sound mode begins.
    EXPECT_EQ(Get32(bytes, 2 + 58), 10000); // the first row's score
    EXPECT_EQ(Get32(bytes, SOUNDMODE_AT), SDMODE_ADLIB);
    EXPECT_EQ(Get32(bytes, MUSICMODE_AT), SMMODE_ADLIB);
    EXPECT_EQ(Get32(bytes, DIGIMODE_AT), SDSMODE_SOUNDBLASTER);
    EXPECT_EQ(bytes[MOUSE_AT], 1);
    for (size_t i = RESERVED_AT; i < DIRSCAN_AT; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(Get32(bytes, DIRSCAN_AT), dirscan[0]);
    EXPECT_EQ(Get32(bytes, VIEWSIZE_AT), 15);
    EXPECT_EQ(Get32(bytes, MOUSEADJUST_AT), 3);
}

// The file the game writes at a quit, read at the offsets of the format, with fields given values
// that tell them apart.
TEST_F(ConfigFile, TheWrittenFileHoldsEachFieldAtItsOffset) {
    Scores[2] = {{"Ann"}, 123456, 7, 3};
    SoundMode = SDMODE_ADLIB;
    MusicMode = SMMODE_OFF;
    DigiMode = SDSMODE_PCSPEAKER;
    mouseenabled = false;
    joystickenabled = true;
    dirscan = {10, 11, 12, 13};
    buttonscan[5] = 77;
    buttonscan[17] = 78;
    buttonmouse = {3, -1, 7, 2};
    buttonjoy[0] = 4;
    buttonjoy[31] = 9;
    viewsize = 17;
    mouseadjustment = 6;
    WriteConfig();
    auto read = ReadWholeFile("config.jx6");
    ASSERT_TRUE(read);
    const std::vector<uint8_t>& file = *read;
    ASSERT_EQ(file.size(), 724u);

    // From here on the offsets are plain numbers, so a wrong constant above cannot hide a field
    // that has moved.
    const size_t row = 2 + 2 * 66; // the third row of the scores
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[row])), "Ann");
    EXPECT_EQ(Get32(file, row + 58), 123456);
    // Two bytes, low byte first; the shift binds tighter than the bitwise or.
    EXPECT_EQ(file[row + 62] | file[row + 63] << 8, 7); // the floor
    EXPECT_EQ(file[row + 64] | file[row + 65] << 8, 3); // the episode
    EXPECT_EQ(Get32(file, 464), SDMODE_ADLIB);
    EXPECT_EQ(Get32(file, 468), SMMODE_OFF);
    EXPECT_EQ(Get32(file, 472), SDSMODE_PCSPEAKER);
    EXPECT_EQ(file[476], 0); // the mouse
    EXPECT_EQ(file[477], 1); // the joystick
    EXPECT_EQ(Get32(file, 484), 10);
    EXPECT_EQ(Get32(file, 496), 13);
    EXPECT_EQ(Get32(file, 500 + 4 * 5), 77);
    EXPECT_EQ(Get32(file, 500 + 4 * 17), 78);
    EXPECT_EQ(Get32(file, 572), 3);
    EXPECT_EQ(Get32(file, 576), -1);
    EXPECT_EQ(Get32(file, 584), 2);
    EXPECT_EQ(Get32(file, 588), 4);
    EXPECT_EQ(Get32(file, 588 + 4 * 31), 9);
    EXPECT_EQ(Get32(file, 716), 17);
    EXPECT_EQ(Get32(file, 720), 6);
}

TEST_F(ConfigFile, WithoutAFileTakesTheDefaultsForTheHardwareFound) {
    // The folder is new and empty, so the 15 and 3 from SetUp must give way to the defaults.
    ReadConfig();
    EXPECT_EQ(SoundMode, SDMODE_ADLIB);
    EXPECT_EQ(MusicMode, SMMODE_ADLIB);
    EXPECT_EQ(DigiMode, SDSMODE_SOUNDBLASTER);
    EXPECT_EQ(viewsize, 19);
    EXPECT_EQ(mouseadjustment, 5);
    EXPECT_TRUE(mouseenabled);
}

TEST_F(ConfigFile, WithoutAFileTheSoundModesFollowTheBestHardwareFound) {
    const struct {
        bool adlib, blaster;
        int sound, music, digi;
    } machines[] = {
        {true,  false, SDMODE_ADLIB,     SMMODE_ADLIB, SDSMODE_OFF},
        {false, false, SDMODE_PCSPEAKER, SMMODE_OFF,   SDSMODE_OFF},
    };
    for (auto m : machines) {
        AdLibPresent = m.adlib;
        SoundBlasterPresent = m.blaster;
        // There is still no file, so each pass decides anew from the two flags alone.
        ReadConfig();
        EXPECT_EQ(SoundMode, m.sound) << m.adlib;
        EXPECT_EQ(MusicMode, m.music) << m.adlib;
        EXPECT_EQ(DigiMode, m.digi) << m.adlib;
    }
}

TEST_F(ConfigFile, AMouseButtonLeftUnboundStaysUnbound) {
    SetDefaultBindings();
    // If the default were already unbound, the test would pass without the stored value being
    // read.
    ASSERT_NE(buttonmouse[0], -1);
    auto bytes = Stored();
    Put32(bytes, BUTTONMOUSE_AT, -1);
    ApplyConfig(bytes);
    EXPECT_EQ(buttonmouse[0], -1);
}

TEST_F(ConfigFile, CorrectsWhatTheMachineCannotDo) {
    struct Case {
        int32_t sensitivity, size, wantSensitivity, wantSize;
    };
    // Values out of range go to the nearest limit, 0 to 9 for the sensitivity and 4 to 21 for the
    // view size; the last case lies inside both and stays as it is.
    for (const Case& c : {
             Case{12, 2,  9, 4 },
             Case{-3, 30, 0, 21},
             Case{7,  20, 7, 20}
    }) {
        auto bytes = Stored();
        Put32(bytes, MOUSEADJUST_AT, c.sensitivity);
        Put32(bytes, VIEWSIZE_AT, c.size);
        ApplyConfig(bytes);
        EXPECT_EQ(mouseadjustment, c.wantSensitivity);
        EXPECT_EQ(viewsize, c.wantSize);
    }
    auto bytes = Stored();
    // Any byte but zero counts as on.
    bytes[MOUSE_AT] = 5;
    ApplyConfig(bytes);
    EXPECT_TRUE(mouseenabled);
    // The same bytes now give the opposite result, because a mouse that is not there overrules the
    // file.
    MousePresent = false;
    ApplyConfig(bytes);
    EXPECT_FALSE(mouseenabled);
}

TEST_F(ConfigFile, AskingForMusicWithoutTheSynthesizerSilencesBoth) {
    auto bytes = Stored();
    Put32(bytes, SOUNDMODE_AT, SDMODE_OFF);
    Put32(bytes, MUSICMODE_AT, SMMODE_ADLIB);
    Put32(bytes, DIGIMODE_AT, SDSMODE_SOUNDBLASTER);
    AdLibPresent = SoundBlasterPresent = false;
    ApplyConfig(bytes);
    // The effects were stored as off, yet they come back on the PC speaker: a music mode without
    // its device resets the effect mode as well.
    EXPECT_EQ(SoundMode, SDMODE_PCSPEAKER);
    EXPECT_EQ(MusicMode, SMMODE_OFF);
    EXPECT_EQ(DigiMode, SDSMODE_OFF);
}

TEST_F(ConfigFile, ValuesNoTableCanTakeFallBackToTheirDefaults) {
    SetDefaultBindings();
    auto defaultDir = dirscan;
    auto defaultMouse = buttonmouse;
    auto bytes = Stored();
    Put32(bytes, SOUNDMODE_AT, 7);
    Put32(bytes, DIRSCAN_AT, 400);
    // The buttons are numbered 0 to 17, so 18 is the first value out of range. Unlike -1, it is
    // not taken as unbound.
    Put32(bytes, BUTTONMOUSE_AT, 18);
    std::memset(bytes.data() + 2, 'x', 66); // a name with no terminator
    ApplyConfig(bytes);
    EXPECT_EQ(SoundMode, SDMODE_ADLIB);
    EXPECT_EQ(dirscan[0], defaultDir[0]);
    EXPECT_EQ(buttonmouse[0], defaultMouse[0]);
    // The name is cut to the longest one allowed, which leaves room for its terminator.
    EXPECT_EQ(std::strlen(Scores[0].playername.data()), static_cast<size_t>(MAXHIGHNAME));
}

TEST_F(ConfigFile, AShortFileTakesTheDefaultsForWhatItLacks) {
    struct Case {
        const char* what;
        size_t length;
        SDMode sound;
        bool mouse;
        int32_t size, sensitivity;
    };
    // The file stores the effects off, the mouse off, view size 15 and sensitivity 3;
    // the machine has a mouse and a sound card. The half of the effect mode that the first file
    // holds is no mouse setting.
    const Case cases[] = {
        {"the scores and half of the effect mode", SOUNDMODE_AT + 2,   SDMODE_ADLIB, true,  19, 5},
        {"all but the view size and sensitivity",  VIEWSIZE_AT,        SDMODE_OFF,   false, 19, 5},
        {"all but the sensitivity",                MOUSEADJUST_AT + 3, SDMODE_OFF,   false, 15, 5},
    };
    SoundMode = SDMODE_OFF;
    mouseenabled = false;
    auto stored = Stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case cuts a fresh copy, to 466, 716 and 723 bytes; the last is one byte short of a
        // whole file.
        auto bytes = stored;
        bytes.resize(c.length);
        // The view size and sensitivity match neither the file nor the defaults, and the mouse is
        // set against the expected result, so the checks pass only if ApplyConfig sets all three.
        viewsize = 11;
        mouseadjustment = 2;
        mouseenabled = !c.mouse;
        ApplyConfig(bytes);
        EXPECT_EQ(SoundMode, c.sound);
        EXPECT_EQ(mouseenabled, c.mouse);
        EXPECT_EQ(viewsize, c.size);
        EXPECT_EQ(mouseadjustment, c.sensitivity);
    }
}

TEST_F(ConfigFile, AFieldThatTheFileCutsIsNotReadAtAll) {
    constexpr size_t ROW_BYTES = 66, SCORES_AT = 2;
    for (int row = 0; row < MAXSCORES; ++row) {
        std::snprintf(Scores[row].playername.data(), Scores[row].playername.size(), "Stored %d",
                      row);
        Scores[row].finalscore = 1000 + row;
        Scores[row].floorreached = static_cast<uint16_t>(20 + row);
    }
    dirscan = {1, 2, 3, 4};
    auto stored = Stored();
    const auto builtIn = DefaultScores();
    // The snapshot keeps 1, 2, 3, 4 while the variables return to the defaults, so the two sources
    // stay apart.
    SetDefaultBindings();
    const auto builtInDirections = dirscan;

    // Cut in the third row's name: the first two rows come from the file, the third is built in.
    Scores = builtIn;
    // The cut falls at 2 + 132 + 5 = 139 bytes, five into the row that starts at 134.
    ApplyConfig(
        std::vector<uint8_t>(stored.begin(), stored.begin() + SCORES_AT + 2 * ROW_BYTES + 5));
    EXPECT_STREQ(Scores[1].playername.data(), "Stored 1");
    EXPECT_EQ(Scores[1].finalscore, 1001);
    EXPECT_STREQ(Scores[2].playername.data(), builtIn[2].playername.data());
    EXPECT_EQ(Scores[2].finalscore, builtIn[2].finalscore);
    EXPECT_EQ(Scores[2].floorreached, builtIn[2].floorreached);

    // Cut in the second key of the directions: none of them is read.
    ApplyConfig(std::vector<uint8_t>(stored.begin(), stored.begin() + DIRSCAN_AT + 6));
    // The cut at 490 lies behind the scores, so even the last row comes from the file. The first
    // direction, at 484 to 487, is whole but is dropped with the rest.
    EXPECT_EQ(Scores[6].finalscore, 1006);
    EXPECT_EQ(dirscan, builtInDirections);
}

TEST_F(ConfigFile, IgnoresAFileWithTheMagicInTheWrongOrder) {
    auto bytes = Stored();
    bytes[0] = 0xFE;
    bytes[1] = 0xFA;
    // A size of 8 is in range and would be taken if the file were accepted. The result is the
    // default 19, not the 15 set before, so a refused file resets the settings.
    Put32(bytes, VIEWSIZE_AT, 8);
    ApplyConfig(bytes);
    EXPECT_EQ(viewsize, 19);
}

TEST_F(ConfigFile, WritingKeepsWhatFollowsTheSettingsAndSurvivesARestart) {
    // The old file is all zeros where the magic belongs, and the bytes behind the settings are
    // kept all the same.
    std::vector<uint8_t> old(CONFIG_BYTES + 3, 0);
    old[CONFIG_BYTES] = 'a';
    old[CONFIG_BYTES + 2] = 'c';
    ASSERT_TRUE(ReplaceWholeFile("config.jx6", old));
    viewsize = 12;
    Scores[3].finalscore = 123456;
    WriteConfig();
    auto written = ReadWholeFile("config.jx6");
    ASSERT_TRUE(written);
    ASSERT_EQ(written->size(), static_cast<size_t>(CONFIG_BYTES + 3));
    EXPECT_EQ((*written)[CONFIG_BYTES], 'a');
    EXPECT_EQ((*written)[CONFIG_BYTES + 2], 'c');
    // Both values are changed before reading, so 12 and 123456 can only come from the file.
    viewsize = 4;
    Scores = DefaultScores();
    ReadConfig();
    EXPECT_EQ(viewsize, 12);
    EXPECT_EQ(Scores[3].finalscore, 123456);
}

TEST_F(ConfigFile, AFailedWriteSaysSoAndLeavesNoFileBehind) {
    std::filesystem::create_directory("config.jx6"); // cannot be replaced by a file
    testing::internal::CaptureStdout();
    WriteConfig();
    std::string output = testing::internal::GetCapturedStdout();
    // The whole output is compared, so the message must match down to its line end and nothing
    // else may be printed.
    EXPECT_EQ(output, "Unable to write the settings to config.jx6\n");
    EXPECT_TRUE(std::filesystem::is_directory("config.jx6"));
    EXPECT_FALSE(std::filesystem::exists("config.jx6.new"));
}

} // namespace
