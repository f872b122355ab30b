/*
 * Turns the argument list into the start-up settings in one pass from left to right. Options write
 * straight into the global settings, so a repeated option overrides the earlier one, and a bad
 * value is already stored when it is refused. Mistakes only raise a flag while the pass goes on,
 * so one run can report several; the closing step then prints the usage and exits, which keeps
 * refused values from the rest of the program.
 */
#include "game/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/build_settings.h"
#include "base/settings.h"

namespace {

constexpr const char* DEBUG_SWITCH = ByEdition("--goobers", "--debugmode");

// Finish passes this text to printf as the format with one number, the default sample rate, so it
// must keep exactly one %i, and any other percent sign would have to be doubled.
constexpr const char* USAGE_HEAD =
    "Varnapor v1.7 ($Revision: 248 $)\n"
    "Original Karnhold 3D by Vex Software\n"
    "\n"
    "Usage: Varnapor [options]\n"
    "Options:\n"
    " --help                 This help page\n"
    " --tedlevel <level>     Starts the game in the given level\n"
    " --baby                 Sets the difficulty to baby for tedlevel\n"
    " --easy                 Sets the difficulty to easy for tedlevel\n"
    " --normal               Sets the difficulty to normal for tedlevel\n"
    " --hard                 Sets the difficulty to hard for tedlevel\n"
    " --nowait               Skips intro screens\n"
    " --windowed             Starts the game in a window\n"
    " --res <width> <height> Sets the screen resolution\n"
    "                        (must be multiple of 320x200 or 320x240)\n"
    " --resf <w> <h>         Sets any screen resolution >= 320x200\n"
    "                        (which may result in graphic errors)\n"
    " --bits <b>             Sets the screen color depth\n"
    "                        (use this when you have palette/fading problems\n"
    "                        allowed: 8, 16, 24, 32, default: \"best\" depth)\n"
    " --nodblbuf             Don't use SDL's double buffering\n"
    " --extravbls <vbls>     Sets a delay after each frame, which may help to\n"
    "                        reduce flickering (unit is currently 8 ms, default: 0)\n"
    " --joystick <index>     Use the index-th joystick if available\n"
    "                        (-1 to disable joystick, default: 0)\n"
    " --joystickhat <index>  Enables movement with the given coolie hat\n"
    " --samplerate <rate>    Sets the sound sample rate (given in Hz, default: %i)\n"
    " --audiobuffer <size>   Sets the size of the audio buffer (-> sound latency)\n"
    "                        (given in bytes, default: 2048 / (44100 / samplerate))\n"
    " --ignorenumchunks      Ignores the number of chunks in VGAHEAD.*\n"
    "                        (may be useful for some broken mods)\n";
// Printed in the second edition only, though Option takes --mission in both.
constexpr const char* USAGE_MISSION = " --mission <mission>    Mission number to play (1-3)\n";

// The lowest rate that still gives the music a whole output frame per tick of 700 a second, and the
// rates whose derived buffer would otherwise divide by zero.
constexpr int MIN_SAMPLERATE = 700;
constexpr int MAX_DERIVED_BUFFER = 2048;

// Reads a decimal number as the C library does: blanks and a sign, then digits up to the first
// other character; no digits give 0.
int32_t Number(const char* text) {
    return static_cast<int32_t>(std::atoi(text));
}

// index_ stands on the argument being read; Next moves it on over an option's values, so that
// Run's loop resumes at the following option.
class Parser {
public:
    Parser(int argc, char** argv) : argc_(argc), argv_(argv) {}

    void Run() {
        for (index_ = 1; index_ < argc_; ++index_)
            Option(argv_[index_]);
        Finish();
    }

private:
    // Takes the option's `count` values, or prints `missing` and takes none.
    bool Values(int count, const char* missing) {
        // The last value would stand at index_ + count, which must be below argc_. For --res 640
        // with argc_ 3, index_ is 1 and 1 + 2 >= 3, so the values are missing; the loop then reads
        // 640 as an option of its own, which only sets the error flag again.
        if (index_ + count >= argc_) {
            std::printf("%s\n", missing);
            error_ = true;
            return false;
        }
        return true;
    }
    // Call it only after Values has returned true for as many values as are taken; it checks no
    // bounds itself.
    const char* Next() { return argv_[++index_]; }
    // Does not stop the parsing: later arguments are still read, and Finish does the exit.
    void Refuse(const char* message) {
        std::printf("%s\n", message);
        error_ = true;
    }

    // An unknown argument sets the error flag without a message of its own, so on its own it
    // brings up just the usage text.
    void Option(std::string_view arg) {
        // Accepted with no effect on the settings here; without this test it would end in the
        // unknown-argument case.
        if (arg == DEBUG_SWITCH)
            return;
        if (arg == "--baby")
            param_difficulty = 0;
        else if (arg == "--easy")
            param_difficulty = 1;
        else if (arg == "--normal")
            param_difficulty = 2;
        else if (arg == "--hard")
            param_difficulty = 3;
        else if (arg == "--nowait")
            param_nowait = true;
        else if (arg == "--tedlevel") {
            // Text without digits gives level 0. The upper bound is checked when the level is
            // started, against the data set in use, and -1 is what DemoLoop reads as no level
            // asked for.
            if (Values(1, "The tedlevel option is missing the level argument!"))
                param_tedlevel = Number(Next());
        } else if (arg == "--windowed")
            fullscreen = false;
        else if (arg == "--res")
            Resolution();
        else if (arg == "--resf")
            FreeResolution();
        else if (arg == "--bits") {
            if (Values(1, "The bits option is missing the color depth argument!")) {
                screenBits = Number(Next());
                if (screenBits != 8 && screenBits != 16 && screenBits != 24 && screenBits != 32)
                    Refuse("Screen color depth must be 8, 16, 24, or 32!");
            }
        } else if (arg == "--nodblbuf")
            usedoublebuffering = false;
        else if (arg == "--extravbls") {
            if (Values(1, "The extravbls option is missing the vbls argument!")) {
                extravbls = Number(Next());
                if (extravbls < 0)
                    Refuse("Extravbls must be positive!");
                else if (extravbls > MAX_EXTRAVBLS)
                    Refuse("Extravbls must be at most 125!");
            }
        } else if (arg == "--joystick") {
            if (Values(1, "The joystick option is missing the index argument!"))
                param_joystickindex = Number(Next());
        } else if (arg == "--joystickhat") {
            if (Values(1, "The joystickhat option is missing the index argument!"))
                param_joystickhat = Number(Next());
        } else if (arg == "--samplerate") {
            if (Values(1, "The samplerate option is missing the rate argument!")) {
                param_samplerate = Number(Next());
                rateGiven_ = true;
                // Finish divides by the rate, but a refused one, 0 included, leads to the exit
                // before that division.
                if (param_samplerate < MIN_SAMPLERATE)
                    Refuse("The sample rate must be at least 700!");
            }
        } else if (arg == "--audiobuffer") {
            if (Values(1, "The audiobuffer option is missing the size argument!")) {
                param_audiobuffer = Number(Next());
                bufferGiven_ = true;
                if (param_audiobuffer < 1)
                    Refuse("The audio buffer size must be at least 1!");
            }
        } else if (arg == "--mission") {
            if (Values(1, "The mission option is missing the mission argument!"))
                param_mission = Number(Next());
        } else if (arg == "--ignorenumchunks")
            param_ignorenumchunks = true;
        else if (arg == "--help")
            help_ = true;
        else
            error_ = true;
    }

    void Resolution() {
        if (!Values(2, "The res option needs the width and/or the height argument!"))
            return;
        screenWidth = static_cast<uint32_t>(Number(Next()));
        screenHeight = static_cast<uint32_t>(Number(Next()));
        // The width fixes the factor and the height must match it. 960 x 720 gives 3, and 720 is
        // 240 * 3; a width of 1000 gives 3 too, but 320 * 3 is 960, so it is refused. A width and
        // height of 0 pass the first test with factor 0, and the second catches them.
        uint32_t factor = screenWidth / 320;
        if (screenWidth != 320 * factor ||
            (screenHeight != 200 * factor && screenHeight != 240 * factor))
            Refuse("Screen size must be a multiple of 320x200 or 320x240!");
        else if (factor == 0)
            Refuse("Screen size must be at least 320x200!");
    }

    void FreeResolution() {
        if (!Values(2, "The resf option needs the width and/or the height argument!"))
            return;
        screenWidth = static_cast<uint32_t>(Number(Next()));
        screenHeight = static_cast<uint32_t>(Number(Next()));
        if (screenWidth < 320)
            Refuse("Screen width must be at least 320!");
        // Tested apart from the width, so a size too small both ways gets both messages.
        if (screenHeight < 200)
            Refuse("Screen height must be at least 200!");
    }

    void Finish() {
        if (error_)
            std::printf("\n");
        if (error_ || help_) {
            std::printf(USAGE_HEAD, DEFAULT_SAMPLERATE);
            if constexpr (isSecondEdition)
                std::printf("%s", USAGE_MISSION);
            std::fflush(stdout);
            std::exit(1);
        }
        // Done after the whole pass, so an explicit buffer size wins wherever it stands on the
        // line. Otherwise the size shrinks with the rate in whole steps: with a default of 44100,
        // 22050 gives 44100 / 22050 = 2 and 2048 / 2 = 1024, while 30000 gives 1 and stays at
        // 2048.
        if (rateGiven_ && !bufferGiven_)
            param_audiobuffer = param_samplerate > DEFAULT_SAMPLERATE
                                    ? MAX_DERIVED_BUFFER
                                    : 2048 / (DEFAULT_SAMPLERATE / param_samplerate);
    }

    int argc_;
    char** argv_;
    int index_ = 1;
    bool error_ = false;
    bool help_ = false;
    bool rateGiven_ = false;
    bool bufferGiven_ = false;
};

} // namespace

void CheckParameters(int argc, char** argv) {
    Parser(argc, argv).Run();
}
