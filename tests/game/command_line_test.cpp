/*
 * Checks the command line parser, CheckParameters, through the global settings it leaves behind
 * and, where it refuses, through its exit status and printed text. Parse turns a list of strings
 * into argc and argv; the fixture puts the settings back to known values before each test, because
 * the parser writes to globals that outlive a call. Refusals end the process, so those tests go
 * through EXPECT_EXIT, which runs the call in a child and matches what the child wrote on standard
 * error.
 */
#include "game/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/build_settings.h"
#include "base/settings.h"

namespace {

// Runs the parser on `args` (the program name is added) in a child process when it is expected to
// exit, or here when it is expected to return.
void Parse(std::vector<std::string> args) {
    // The name goes in before any pointer is taken, since inserting can move the strings. The
    // pointers reach into args, so they hold only until Parse returns.
    args.insert(args.begin(), "varnapor");
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    CheckParameters(static_cast<int>(argv.size()), argv.data());
}

class CommandLine : public testing::Test {
protected:
    // Also called by hand between cases within a test. The level starts at -1 so that a parsed
    // level 0 can be told from no level at all.
    void SetUp() override {
        param_difficulty = 1;
        param_tedlevel = -1;
        param_nowait = false;
        screenWidth = 640;
        screenHeight = 400;
        screenBits = -1;
        extravbls = 0;
        param_samplerate = 44100;
        param_audiobuffer = 2048;
    }
};

TEST_F(CommandLine, LaterOptionsOverrideEarlierOnes) {
    Parse({"--easy", "--hard", "--tedlevel", "23", "--nowait", "--windowed"});
    EXPECT_EQ(param_difficulty, 3);
    EXPECT_EQ(param_tedlevel, 23);
    EXPECT_TRUE(param_nowait);
    EXPECT_FALSE(fullscreen);
}

TEST_F(CommandLine, EachSkillOptionSetsItsOwnDifficulty) {
    const struct {
        const char* option;
        int difficulty;
    } cases[] = {
        {"--baby",   0},
        {"--easy",   1},
        {"--normal", 2},
        {"--hard",   3},
    };
    for (const auto& c : cases) {
        // 3 - difficulty gives 3, 2, 1, 0 for 0, 1, 2, 3 and so never equals the expected value;
        // an option that did nothing would fail.
        param_difficulty = 3 - c.difficulty; // one the option does not give
        Parse({c.option});
        EXPECT_EQ(param_difficulty, c.difficulty) << c.option;
    }
}

// 640x480 is twice 320x240 and 960x600 three times 320x200. --resf takes 1366x769, which is a
// multiple of neither. A number is read up to its first other character, so 16abc counts as 16,
// and 0 and 125 are the ends of the range for --extravbls.
TEST_F(CommandLine, AcceptsScreenSizesThatAreWholeMultiples) {
    Parse({"--res", "640", "480"});
    EXPECT_EQ(screenWidth, 640u);
    EXPECT_EQ(screenHeight, 480u);
    Parse({"--res", "960", "600", "--bits", "16abc"});
    EXPECT_EQ(screenWidth, 960u);
    EXPECT_EQ(screenBits, 16);
    Parse({"--resf", "1366", "769", "--extravbls", "0"});
    EXPECT_EQ(screenWidth, 1366u);
    EXPECT_EQ(screenHeight, 769u);
    Parse({"--extravbls", "125"});
    EXPECT_EQ(extravbls, 125);
}

// From 2048 at 44100, half the rate gives 1024 and a quarter gives 512, while 32000 and 48000 keep
// 2048. A buffer size given by the user wins, whether it comes before or after the rate.
TEST_F(CommandLine, DerivesTheAudioBufferFromAGivenRate) {
    struct Case {
        std::vector<std::string> args;
        int buffer;
    };
    const Case cases[] = {
        {{"--samplerate", "22050"},                          1024},
        {{"--samplerate", "11025"},                          512 },
        {{"--samplerate", "32000"},                          2048},
        {{"--samplerate", "48000"},                          2048},
        {{"--samplerate", "22050", "--audiobuffer", "4096"}, 4096},
        {{"--audiobuffer", "4096", "--samplerate", "22050"}, 4096},
    };
    for (const auto& c : cases) {
        // Without this the 512 left by the 11025 case would still be set when the 32000 case runs.
        SetUp();
        Parse(c.args);
        EXPECT_EQ(param_audiobuffer, c.buffer) << c.args[1];
    }
}

using CommandLineDeathTest = CommandLine;

// The parser prints on standard output; a death test reads the child's standard error.
void ParseShowingOutput(std::vector<std::string> args) {
    // Points descriptor 1 at standard error. It is called inside EXPECT_EXIT, so only the child's
    // output is redirected.
    dup2(2, 1);
    Parse(std::move(args));
}

TEST_F(CommandLineDeathTest, RefusesBadValuesWithTheirMessageAndTheUsageText) {
    struct Case {
        std::vector<std::string> args;
        const char* output;
    };
    // Each output is a regular expression, hence the escaped brackets, and its ^ ties it to the
    // very first character printed. A pattern that opens with a newline therefore means usage text
    // with no message before it, as for --NOWAIT and -nowait: options need two dashes and lower
    // case. 800x600 fails because 800 is 2.5 times 320; 0x0 would pass as a multiple and is caught
    // by the minimum size. --help also exits with status 1.
    const Case cases[] = {
        {{"--res", "800", "600"},
         "^Screen size must be a multiple of 320x200 or 320x240!\n\nVarnapor v1.7"                      },
        {{"--resf", "300", "100"},
         "^Screen width must be at least 320!\nScreen height must be at least 200!\n\n"                 },
        {{"--tedlevel"},               "^The tedlevel option is missing the level argument!\n\nVarnapor"},
        {{"--res", "640"},             "^The res option needs the width and/or the height argument!\n\n"},
        {{"--bits", "12"},             "^Screen color depth must be 8, 16, 24, or 32!\n"                },
        {{"--extravbls", "-1"},        "^Extravbls must be positive!\n"                                 },
        {{"--extravbls", "126"},       "^Extravbls must be at most 125!\n"                              },
        {{"--extravbls", "536870912"}, "^Extravbls must be at most 125!\n"                              },
        {{"--samplerate", "0"},        "^The sample rate must be at least 700!\n"                       },
        {{"--audiobuffer", "0"},       "^The audio buffer size must be at least 1!\n"                   },
        {{"--res", "0", "0"},          "^Screen size must be at least 320x200!\n"                       },
        {{"--NOWAIT"},                 "^\nVarnapor v1.7"                                               },
        {{"-nowait"},                  "^\nVarnapor v1.7"                                               },
        {{"--help"},
         "^Varnapor v1.7 \\(\\$Revision: 248 \\$\\)\nOriginal Karnhold 3D by Vex "
         "Software\n\nUsage: Varnapor \\[options\\]\nOptions:\n --help  "                               },
    };
    for (const auto& c : cases)
        EXPECT_EXIT(ParseShowingOutput(c.args), testing::ExitedWithCode(1), c.output) << c.args[0];
}

TEST_F(CommandLine, AnOptionTakesItsValueEvenWhenItLooksLikeAnOption) {
    // --nowait is consumed as the level and reads as the number 0, so it no longer acts as an
    // option.
    Parse({"--tedlevel", "--nowait"});
    EXPECT_EQ(param_tedlevel, 0);
    EXPECT_FALSE(param_nowait);
}

TEST_F(CommandLineDeathTest, UsageDescriptionsStartAfterTwentyFourColumns) {
    // Each row: an option (empty for a continuation) and its description, as consecutive lines.
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // Builds one pattern from whole, adjacent lines: the newlines at both ends keep a row from
    // matching inside a longer line. The option goes into the pattern unescaped.
    auto pattern = [](const Rows& rows) {
        std::string text = "\n";
        for (const auto& [option, description] : rows) {
            std::string spaced = " ";
            spaced += option;
            // Pads to 24 columns, but would also cut a longer option. "--res <width> <height>" is
            // 22 characters, 23 with the leading space, which leaves one space before its
            // description.
            spaced.resize(24, ' ');
            text += spaced;
            text += description;
            text += '\n';
        }
        return text;
    };
    std::vector<Rows> expected = {
        {{"--help", "This help page"},
         {"--tedlevel <level>", "Starts the game in the given level"}},
        {{"--res <width> <height>", "Sets the screen resolution"},
         {"", "\\(must be multiple of 320x200 or 320x240\\)"}},
        {{"--samplerate <rate>", "Sets the sound sample rate \\(given in Hz, default: 44100\\)"}                                   },
        {{"--joystickhat <index>", "Enables movement with the given coolie hat"}},
    };
    if constexpr (isSecondEdition)
        expected.push_back({
            {"--mission <mission>", "Mission number to play \\(1-3\\)"}
        });
    // Runs the help once for each group, so the groups may stand in any order in the text while
    // the rows within one must follow each other.
    for (const auto& rows : expected)
        EXPECT_EXIT(ParseShowingOutput({"--help"}), testing::ExitedWithCode(1), pattern(rows));
}

} // namespace
