// The numbers of the graphics chunks and pictures of both editions. A picture's number is its
// chunk's number; a role that one edition lacks is NOCHUNK there.
#pragma once

#include "base/build_settings.h"

inline constexpr int NOCHUNK = -1;

// The file's structure.
inline constexpr int PICSIZECHUNK = 0;
inline constexpr int FONTCHUNK = 1; // font 0; font 1 follows
inline constexpr int FONTCOUNT = 2;
inline constexpr int FIRSTPICCHUNK = 3;
inline constexpr int PICCOUNT = ByEdition(132, 147);
inline constexpr int LASTPICCHUNK = FIRSTPICCHUNK + PICCOUNT - 1;
inline constexpr int LATCHPICFIRST = ByEdition(91, 101); // latched up to TILE8CHUNK - 1
inline constexpr int TILE8CHUNK = ByEdition(135, 150);
inline constexpr int TILE8COUNT = 72;
inline constexpr int TILE8MCHUNK = ByEdition(136, 151);
inline constexpr int UNREADCHUNK = ByEdition(137, 152);
inline constexpr int helpextern = ByEdition(138, NOCHUNK); // the help article
inline constexpr int TITLEPALCHUNK = ByEdition(NOCHUNK, 153);
inline constexpr int ENDPALCHUNK = ByEdition(NOCHUNK, 154); // one per ending screen, 154 to 162
inline constexpr int SECRETPALCHUNK = ByEdition(NOCHUNK, 163);
inline constexpr int DEMOCHUNK = ByEdition(139, 164); // the four demos
inline constexpr int DEMOCOUNT = 4;
inline constexpr int endextern = ByEdition(143, NOCHUNK); // episode 1's end article; 2 to 6 follow
inline constexpr int LASTUNREADCHUNK = ByEdition(NOCHUNK, 168);
inline constexpr int NUMCHUNKS = ByEdition(149, 169);

// The play screen and the start-up sequence.
inline constexpr int PIC_STATUSBAR = ByEdition(86, 90);
inline constexpr int PIC_TITLE = ByEdition(87, 79);           // whole, or the upper part
inline constexpr int PIC_TITLELOWER = ByEdition(NOCHUNK, 80); // drawn at (0, 80)
inline constexpr int PIC_CREDITS = ByEdition(89, 92);
inline constexpr int PIC_RATING = ByEdition(88, 91);
inline constexpr int PIC_FLOORLOADING = ByEdition(134, 149);
inline constexpr int PIC_PAUSED = ByEdition(133, 148);

// The status bar's latched pictures.
inline constexpr int PIC_FIRSTWEAPON = ByEdition(91, 101); // weapon w is PIC_FIRSTWEAPON + w
inline constexpr int PIC_NOKEY = ByEdition(95, 105);
inline constexpr int PIC_GOLDKEY = ByEdition(96, 106);
inline constexpr int PIC_SILVERKEY = ByEdition(97, 107);
inline constexpr int PIC_NUMBERBLANK = ByEdition(98, 108);
inline constexpr int PIC_FIRSTDIGIT = ByEdition(99, 109); // digit d is PIC_FIRSTDIGIT + d
inline constexpr int PIC_FIRSTFACE = ByEdition(109, 119);
inline constexpr int PIC_DEADFACE = ByEdition(130, 140);
inline constexpr int PIC_GRINFACE = ByEdition(131, 141);
inline constexpr int PIC_FIRSTOTHERFACE = ByEdition(132, 142);
inline constexpr int PIC_LASTOTHERFACE = ByEdition(132, 147);

// The intermission, the victory and the high scores.
inline constexpr int PIC_FIRSTINTERMISSION = ByEdition(43, 36);
inline constexpr int PIC_LASTINTERMISSION = ByEdition(85, 78);
inline constexpr int PIC_BREATHFACE1 = PIC_FIRSTINTERMISSION; // the tally's face, two frames
inline constexpr int PIC_BREATHFACE2 = ByEdition(84, 77);
// The big letters among the intermission set: digits 0 to 9 and letters A to Z run on.
inline constexpr int PIC_COLON = ByEdition(44, 37);
inline constexpr int PIC_FIRSTBIGDIGIT = ByEdition(45, 38);
inline constexpr int PIC_PERCENT = ByEdition(55, 48);
inline constexpr int PIC_FIRSTBIGLETTER = ByEdition(56, 49);
inline constexpr int PIC_EXCLAMATION = ByEdition(82, 75);
inline constexpr int PIC_APOSTROPHE = ByEdition(83, 76);
inline constexpr int PIC_VICTORY = ByEdition(85, 78);
inline constexpr int PIC_TIMECODEBOX = ByEdition(37, NOCHUNK);
inline constexpr int PIC_FIRSTCOLLAPSE = ByEdition(NOCHUNK, 31);
inline constexpr int PIC_LASTCOLLAPSE = ByEdition(NOCHUNK, 34);
inline constexpr int PIC_HIGHSCORES = ByEdition(90, 29);
inline constexpr int PIC_SCOREHEADFLOOR = ByEdition(38, NOCHUNK);
inline constexpr int PIC_SCOREHEADNAME = ByEdition(39, NOCHUNK);
inline constexpr int PIC_SCOREHEADSCORE = ByEdition(40, NOCHUNK);
inline constexpr int PIC_LEVEL21MARK = ByEdition(NOCHUNK, 30);
inline constexpr int PIC_FIRSTENDING = ByEdition(NOCHUNK, 81); // ending screens 81 to 89
inline constexpr int PIC_LASTENDING = ByEdition(NOCHUNK, 89);
inline constexpr int PIC_HIDDENSCREEN = ByEdition(NOCHUNK, 93);
inline constexpr int PIC_HIDDENSCREENLOWER = ByEdition(NOCHUNK, 94);

// The control panel.
inline constexpr int PIC_FIRSTPANEL = ByEdition(10, 3); // cached together with the menus
inline constexpr int PIC_LASTPANEL = ByEdition(42, 8);
inline constexpr int PIC_MENUBACKDROP = ByEdition(NOCHUNK, 3);
inline constexpr int PIC_CURSOR1 = ByEdition(11, 5);
inline constexpr int PIC_CURSOR2 = ByEdition(12, 6);
inline constexpr int PIC_RADIOOFF = ByEdition(13, 7);
inline constexpr int PIC_RADIOON = ByEdition(14, 8);
inline constexpr int PIC_MENUHELPLINE = ByEdition(18, 4);
inline constexpr int PIC_MAINMENUTITLE = ByEdition(10, 16);
inline constexpr int PIC_CONTROLSTITLE = ByEdition(26, 15);
inline constexpr int PIC_CUSTOMIZETITLE = ByEdition(27, 9);
inline constexpr int PIC_FIRSTCUSTOMIZESECTION = ByEdition(NOCHUNK, 12); // three
inline constexpr int PIC_LOADTITLE = ByEdition(28, 27);
inline constexpr int PIC_SAVETITLE = ByEdition(29, 28);
inline constexpr int PIC_FIRSTSOUNDHEADING = ByEdition(15, 17);   // three
inline constexpr int PIC_FIRSTDIFFICULTYFACE = ByEdition(19, 21); // four
inline constexpr int PIC_DIFFICULTYTITLE = ByEdition(NOCHUNK, 20);
inline constexpr int PIC_FIRSTEPISODE = ByEdition(30, NOCHUNK); // six
inline constexpr int PIC_DISK1 = ByEdition(24, 25);
inline constexpr int PIC_DISK2 = ByEdition(25, 26);

// The article pages' frame: four pictures.
inline constexpr int PIC_FIRSTARTICLEFRAME = ByEdition(6, NOCHUNK);
inline constexpr int PIC_LASTARTICLEFRAME = ByEdition(9, NOCHUNK);

// The runs of chunks follow each other without gaps.
static_assert(LASTPICCHUNK + 1 == TILE8CHUNK && TILE8CHUNK + 1 == TILE8MCHUNK);
static_assert(TILE8MCHUNK + 1 == UNREADCHUNK);
static_assert(isSecondEdition ||
              (helpextern == UNREADCHUNK + 1 && DEMOCHUNK == helpextern + 1 &&
               endextern == DEMOCHUNK + DEMOCOUNT && endextern + 6 == NUMCHUNKS));
static_assert(isFirstEdition ||
              (TITLEPALCHUNK == UNREADCHUNK + 1 && ENDPALCHUNK == TITLEPALCHUNK + 1 &&
               SECRETPALCHUNK == ENDPALCHUNK + 9 && DEMOCHUNK == SECRETPALCHUNK + 1 &&
               LASTUNREADCHUNK == DEMOCHUNK + DEMOCOUNT && LASTUNREADCHUNK + 1 == NUMCHUNKS));
static_assert(PIC_FIRSTBIGDIGIT == PIC_COLON + 1 && PIC_PERCENT == PIC_FIRSTBIGDIGIT + 10 &&
              PIC_FIRSTBIGLETTER == PIC_PERCENT + 1 && PIC_EXCLAMATION == PIC_FIRSTBIGLETTER + 26 &&
              PIC_APOSTROPHE == PIC_EXCLAMATION + 1);
static_assert(PIC_LASTOTHERFACE + 1 == PIC_PAUSED && PIC_PAUSED + 1 == PIC_FLOORLOADING &&
              PIC_FLOORLOADING == LASTPICCHUNK);
