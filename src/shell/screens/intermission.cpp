/*
 * Runs the screens between floors. LevelCompleted shows either a flat award or the counted tally,
 * then waits for a key. The counting functions only animate: each returns false once a key is
 * pressed, and TallyRatios then writes the final figures and awards the points in one go. The face
 * is redrawn from inside the waiting loops and keeps its timing in file-level variables.
 * PreloadGraphics sets the text window that PreloadUpdate uses to place its bar, so the window
 * must be set before the bar is drawn.
 */
#include "shell/screens/intermission.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "base/build_settings.h"
#include "base/settings.h"
#include "base/tic_clock.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/lumps.h"
#include "engine/data/maps.h"
#include "engine/input/ack.h"
#include "engine/input/input.h"
#include "engine/video/big_letters.h"
#include "engine/video/drawing.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "shell/menus/menu_framework.h"
#include "shell/screens/level_ratios.h"
#include "sound/sound.h"
#include "sound/sound_names.h"
#include "world/hud/play_screen.h"
#include "world/hud/status_bar.h"
#include "world/player/game_state.h"

namespace {

constexpr int FLOOR_BONUS = 15000;   // a boss or secret floor's flat award
constexpr int RATIO_BONUS = 10000;   // for each ratio of 100 %
constexpr int TIME_BONUS_STEP = 500; // for each second under par
constexpr int TICS_PER_SECOND = 70;
constexpr uint32_t RATIO_PAUSE_MS = 240;

// The status bar's height in the 320 x 200 space: the tally covers the screen above it.
constexpr int STATUS_LINES = 39;

// Par times in minutes, by episode and floor; 0 = no par (boss and secret floors).
constexpr int PAR_FLOORS = 10;
using ParRow = std::array<float, PAR_FLOORS>;
constexpr std::array<ParRow, 6> firstEditionPars = {
    {
     {1.5f, 2, 2, 3.5f, 3, 3, 2.5f, 2.5f, 0, 0},
     {1.5f, 3.5f, 3, 2, 4, 6, 1, 3, 0, 0},
     {1.5f, 1.5f, 2.5f, 2.5f, 3.5f, 2.5f, 2, 6, 0, 0},
     {2, 2, 1.5f, 1, 4.5f, 3.5f, 2, 4.5f, 0, 0},
     {2.5f, 1.5f, 2.5f, 2.5f, 4, 3, 4.5f, 3.5f, 0, 0},
     {6.5f, 4, 4.5f, 6, 5, 5.5f, 5.5f, 8.5f, 0, 0},
     }
};
constexpr std::array<float, 21> secondEditionPars = {1.5f,  3.5f,  2.75f, 3.5f, 0,    4.5f,  3.25f,
                                                     2.75f, 4.75f, 0,     6.5f, 4.5f, 2.75f, 4.5f,
                                                     6,     0,     6,     0,    0,    0,     0};

// The floors that end with a flat bonus in place of the ratios, and what they say.
struct SpecialFloor {
    int floor;
    int x, y;
    const char* text; // null: nothing is written
};
constexpr SpecialFloor secondEditionSpecials[] = {
    {4,  14, 4, " korrig\n halvarn\ndefeated!"         },
    {9,  14, 4, "gorvane\ndravek\ndefeated!"           },
    {15, 14, 4, "ubermutant\ndefeated!"                },
    {17, 14, 4, " death\n knight\ndefeated!"           },
    {18, 13, 4, "secret tunnel\n    area\n  completed!"},
    {19, 13, 4, "secret castle\n    area\n  completed!"},
    {20, 0,  0, nullptr                                },
};
constexpr SpecialFloor firstEditionSpecial = {0, 14, 4, "secret floor\n completed!"};
constexpr int FIRST_EDITION_LAST_RATIO_FLOOR = 7;

// The rows of the tally, in cells.
constexpr int BONUS_ROW = 7;
constexpr int BONUS_RIGHT_CELL = 36;

struct RatioLine {
    int row;
    int value;
};

// These outlive a single tally. The first change of face comes after more than 10 tics, later ones
// after more than 35, which is half a second.
int64_t lastBreathTime = 0;
int breathFrame = 0;
int64_t breathWait = 10;

// Takes the floor index counted from zero. In the first edition indexes 8 and up share one record,
// whose floor field is not consulted; the second edition searches its table. Null sends
// LevelCompleted to the ratio tally.
const SpecialFloor* SpecialFloorOf(int floor) {
    if constexpr (isFirstEdition) {
        return floor > FIRST_EDITION_LAST_RATIO_FLOOR ? &firstEditionSpecial : nullptr;
    } else {
        for (const SpecialFloor& special : secondEditionSpecials)
            if (special.floor == floor)
                return &special;
        return nullptr;
    }
}

void Present() {
    VH_UpdateScreen();
}

// Presents the screen on every `everyWith`-th step with double buffering and on every step
// without it.
void PresentStep(int step, int everyWith) {
    // Step 0 is shown in either mode. A last step that is no multiple of everyWith is skipped
    // here, so the counting functions present once more after their loops.
    if (!usedoublebuffering || step % everyWith == 0)
        Present();
}

// This wait paces the counting. The face goes on moving meanwhile, and the short delay inside
// Brask_Breathe keeps the loop from spinning at full speed.
void WaitSoundAnimating() {
    while (SD_SoundPlaying())
        Brask_Breathe();
}

// A number right-aligned to cell `rightCell` in the big letters, two cells a digit.
void WriteNumberRightAligned(int rightCell, int row, int32_t value) {
    // The string length gives the starting cell: 1500 has four digits, so with right cell 36 it
    // starts at 36 - 8 = 28. Sixteen characters hold any 32-bit value with its sign.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    Write(rightCell - 2 * static_cast<int>(std::strlen(text)), row, text);
}

void WriteBonus(int32_t bonus) {
    WriteNumberRightAligned(BONUS_RIGHT_CELL, BONUS_ROW, bonus);
}

void WriteRatio(int row, int value) {
    WriteNumberRightAligned(37, row, value);
}

// Division rounds down, so 2 of 3 gives 66 and 100 is reached only when nothing is missed. A floor
// with none of a kind gives 0 and so earns no bonus for it.
int Ratio(int got, int max) {
    return max ? got * 100 / max : 0;
}

// The ten digit pictures are taken as consecutive chunks, so digit must be 0 to 9.
void DrawTallyDigit(int x, int digit) {
    VWB_DrawPic(x, 80, PIC_FIRSTBIGDIGIT + digit);
}

// Each digit is drawn alone: 125 seconds becomes 0, 2, 0, 5. Times of 100 minutes or more would
// give a tens digit above 9, which is why the caller caps the seconds.
void DrawTime(int32_t secs) {
    int minutes = secs / 60;
    int seconds = secs % 60;
    DrawTallyDigit(208, minutes / 10);
    DrawTallyDigit(224, minutes % 10);
    Write(30, 10, ":");
    DrawTallyDigit(248, seconds / 10);
    DrawTallyDigit(264, seconds % 10);
}

void WriteLabels() {
    Write(14, 2, "floor\ncompleted");
    Write(14, 7, "bonus     0");
    Write(16, 10, "time");
    Write(16, 12, " par");
    Write(9, 14, "kill ratio    %");
    Write(5, 16, "secret ratio    %");
    Write(1, 18, "treasure ratio    %");
    char floor[8];
    std::snprintf(floor, sizeof floor, "%d", gamestate.floornum + 1);
    Write(26, 2, floor);
    Write(26, 12, ParText(gamestate.episodenum, mapon));
}

// Counts the time bonus up in steps of 500; false when a key cut the count short.
bool CountTimeBonus(int steps) {
    // The upper end is included, so 3 steps show 0, 500, 1000 and 1500. The tick sounds every 50
    // steps, that is every 25000 points.
    for (int i = 0; i <= steps; ++i) {
        WriteBonus(i * TIME_BONUS_STEP);
        if (i % 50 == 0)
            SD_PlaySound(SND_TALLYTICK);
        PresentStep(i, 10);
        WaitSoundAnimating();
        if (IN_CheckAck())
            return false;
    }
    Present();
    SD_PlaySound(SND_TALLYDONE);
    WaitSoundAnimating();
    return true;
}

// Counts a ratio up; false when a key cut the count short.
bool CountRatio(const RatioLine& line, int32_t& bonusShown) {
    for (int i = 0; i <= line.value; ++i) {
        WriteRatio(line.row, i);
        if (i % 10 == 0)
            SD_PlaySound(SND_TALLYTICK);
        PresentStep(i, 2);
        WaitSoundAnimating();
        if (IN_CheckAck())
            return false;
    }
    if (line.value >= 100) {
        SDL_Delay(RATIO_PAUSE_MS);
        SD_StopSound();
        // This running sum is only for display and is carried from one ratio line to the next; the
        // points themselves are given in TallyRatios.
        bonusShown += RATIO_BONUS;
        WriteBonus(bonusShown);
        Present();
        SD_PlaySound(SND_TALLYFULL);
    } else if (line.value == 0) {
        SDL_Delay(RATIO_PAUSE_MS);
        SD_StopSound();
        SD_PlaySound(SND_TALLYZERO);
    } else {
        SD_PlaySound(SND_TALLYDONE);
    }
    Present();
    WaitSoundAnimating();
    return true;
}

void TallyRatios() {
    int32_t secs = std::min<int32_t>(gamestate.floortics / TICS_PER_SECOND, MOST_FLOOR_SECONDS);
    float par = ParTime(gamestate.episodenum, mapon);
    int steps = 0;
    // A minute is 60 * 70 = 4200 tics, so the test is made in tics and the bonus in whole seconds.
    // With a par of 1.5 (6300 tics) and 5000 tics used, secs is 71 and steps is 90 - 71 = 19,
    // worth 9500 points. A par of 0 never passes the test and leaves steps at 0.
    if (par * 4200 > static_cast<float>(gamestate.floortics))
        steps = static_cast<int>(par * 60 - static_cast<float>(secs));
    int32_t timeBonus = steps * TIME_BONUS_STEP;
    DrawTime(secs);
    Present();
    VL_FadeIn(0, 255, gamepal, 30);

    const std::array<RatioLine, 3> ratios = {
        {
         {14, Ratio(gamestate.killsgot, gamestate.killsmax)},
         {16, Ratio(gamestate.secretsgot, gamestate.secretsmax)},
         {18, Ratio(gamestate.treasuregot, gamestate.treasuremax)},
         }
    };
    // With no time bonus the count is skipped but counting stays true. Once a count returns false,
    // the && below keeps the remaining ratios from being counted.
    bool counting = timeBonus <= 0 || CountTimeBonus(steps);
    int32_t bonusShown = timeBonus;
    for (const RatioLine& line : ratios)
        counting = counting && CountRatio(line, bonusShown);

    // The total is built afresh from the ratios, because bonusShown stops short when a key ends
    // the counting. A time bonus of 9500 with one full ratio gives 19500 either way. The loop also
    // writes the final ratios over any half-counted ones.
    int32_t total = timeBonus;
    for (const RatioLine& line : ratios) {
        WriteRatio(line.row, line.value);
        if (line.value >= 100)
            total += RATIO_BONUS;
    }
    GivePoints(total);
    WriteBonus(total);
    if (mapon >= 0 && mapon < LEVELRATIOCOUNT)
        LevelRatios[mapon] = {ratios[0].value, ratios[1].value, ratios[2].value,
                              secs / 60 * 60 + secs % 60};
}

// Nothing is counted here and no LevelRatios entry is written. The amount on the screen is fixed
// text and must be kept in step with FLOOR_BONUS.
void TallySpecialFloor(const SpecialFloor& special) {
    if (special.text)
        Write(special.x, special.y, special.text);
    Write(10, 16, "15000 bonus!");
    Present();
    VL_FadeIn(0, 255, gamepal, 30);
    GivePoints(FLOOR_BONUS);
}

} // namespace

void ClearSplitVWB() {
    WindowX = 0;
    WindowY = 0;
    WindowW = 320;
    WindowH = 160;
}

void ClearTallyScreen() {
    ClearSplitVWB();
    // Dividing by the scale turns real lines into the 320 x 200 space: 400 lines at scale 2 give
    // 200 - 39 = 161.
    VWB_Bar(0, 0, 320, static_cast<int>(screenHeight / scaleFactor) - STATUS_LINES, bordercol);
}

// An index outside the table gives 0 just like a floor without a par, so callers need a single
// test. The second edition ignores the episode.
float ParTime(int episode, int floor) {
    if constexpr (isFirstEdition) {
        if (episode < 0 || episode >= static_cast<int>(firstEditionPars.size()) || floor < 0 ||
            floor >= PAR_FLOORS)
            return 0;
        return firstEditionPars[episode][floor];
    } else {
        if (floor < 0 || floor >= static_cast<int>(secondEditionPars.size()))
            return 0;
        return secondEditionPars[floor];
    }
}

// The text lives in one static buffer, so a later call with a par overwrites it; use or copy it
// first. A par of 2.75 is 165 seconds and becomes "02:45".
const char* ParText(int episode, int floor) {
    static char text[24];
    float par = ParTime(episode, floor);
    if (par <= 0)
        return "??:??";
    int seconds = static_cast<int>(par * 60);
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void Brask_Breathe() {
    SDL_Delay(5);
    if (GetTimeCount() - lastBreathTime > breathWait) {
        breathFrame ^= 1;
        VWB_DrawPic(0, 16, breathFrame ? PIC_BREATHFACE2 : PIC_BREATHFACE1);
        // This presents the whole screen, so anything else drawn since the last update appears
        // along with the face.
        Present();
        breathWait = 35;
        lastBreathTime = GetTimeCount();
    }
}

void LevelCompleted() {
    CacheLump(PIC_FIRSTINTERMISSION, PIC_LASTINTERMISSION);
    ClearTallyScreen();
    StartCPMusic(MUS_TALLY);
    IN_ClearKeysDown();
    IN_StartAck();
    VWB_DrawPic(0, 16, PIC_BREATHFACE1);

    if (const SpecialFloor* special = SpecialFloorOf(mapon))
        TallySpecialFloor(*special);
    else {
        WriteLabels();
        TallyRatios();
    }

    // The points were given during the tally, so the score is redrawn only now.
    DrawScore();
    Present();
    lastBreathTime = GetTimeCount();
    // Acknowledgement starts anew here, so that the key which cut the counting short does not also
    // leave the screen.
    IN_StartAck();
    while (!IN_CheckAck())
        Brask_Breathe();

    VL_FadeOut(0, 255, 0, 0, 0, 30);
    DrawPlayBorder();
    UnCacheLump(PIC_FIRSTINTERMISSION, PIC_LASTINTERMISSION);
}

void PreloadGraphics() {
    DrawLevel();
    ClearSplitVWB();
    int s = static_cast<int>(scaleFactor);
    int w = static_cast<int>(screenWidth);
    int h = static_cast<int>(screenHeight);
    VL_BarScaledCoord(0, 0, w, h - STATUS_LINES * s, bordercol);
    // The horizontal position is divided by 16 where WindowX uses 2, so it counts in steps of
    // eight pixels. At 320 wide and scale 1 it is 96 / 16 = 6, which matches WindowX at 48.
    LatchDrawPicScaledCoord(static_cast<unsigned>((w - 224 * s) / 16),
                            static_cast<unsigned>((h - 88 * s) / 2), PIC_FLOORLOADING);
    WindowX = static_cast<uint16_t>((w - 224 * s) / 2);
    WindowY = static_cast<uint16_t>((h - 88 * s) / 2);
    WindowW = static_cast<uint16_t>(224 * s);
    WindowH = static_cast<uint16_t>(48 * s);
    Present();
    VL_FadeIn(0, 255, gamepal, 30);
    PreloadUpdate(10, 10);
    IN_UserInput(TICS_PER_SECOND);
    VL_FadeOut(0, 255, 0, 0, 0, 30);
    DrawPlayBorder();
    Present();
}

// Needs the window set by PreloadGraphics, and current no greater than total, or the bar runs past
// its track. At scale 1 the track is 224 - 10 = 214 wide, so 5 of 10 fills 107. A total of 0 draws
// the empty track without dividing.
bool PreloadUpdate(unsigned current, unsigned total) {
    int s = static_cast<int>(scaleFactor);
    int x = WindowX + 5 * s;
    int y = WindowY + WindowH - 3 * s;
    int full = WindowW - 10 * s;
    VL_BarScaledCoord(x, y, full, 2 * s, 0);
    int w = total ? static_cast<int>(current * static_cast<unsigned>(full) / total) : 0;
    if (w > 0) {
        VL_BarScaledCoord(x, y, w, 2 * s, 55);
        VL_BarScaledCoord(x, y, w - s, s, 50);
    }
    Present();
    return false;
}
