#include "engine/data/picture_places.h"

#include "engine/data/graphics_chunks.h"

namespace {

// What a picture must stay inside, from its place: the 320 x 200 screen, the status bar (the
// bottom 40 lines of it, centred on a wider screen), or the cell of a big letter in a text.
struct Room {
    int width, height;
};
constexpr Room SCREEN = {320, 200};
constexpr Room STATUSBAR = {320, 40};
constexpr Room LETTERCELL = {16, 16};

// A run of pictures drawn at the same place, x rounded down to a multiple of 8 as it is drawn. A
// picture drawn at several places has rows for those that leave it the least room across and
// down; one that a screen centres has the place it takes on the smallest screen.
struct PicturePlace {
    const char* role;
    int first, last;
    int x, y;
    Room room;
};

// The picture k after `first`, in a run that an edition may lack.
constexpr int Nth(int first, int k) {
    return first == NOCHUNK ? NOCHUNK : first + k;
}

// clang-format off
constexpr PicturePlace picturePlaces[] = {
    // role                    first                              last                               x                 y    room
    // The status bar, and its fields from the bar's top left; the digits in the rightmost cell.
    {"the status bar",         PIC_STATUSBAR,                     PIC_STATUSBAR,                     0,                0,   STATUSBAR },
    {"a status-bar digit",     PIC_NUMBERBLANK,                   PIC_FIRSTDIGIT + 9,                224,              16,  STATUSBAR },
    {"a status face",          PIC_FIRSTFACE,                     PIC_LASTOTHERFACE,                 136,              4,   STATUSBAR },
    {"a status-bar weapon",    PIC_FIRSTWEAPON,                   PIC_FIRSTWEAPON + 3,               256,              8,   STATUSBAR },
    {"the empty key slot",     PIC_NOKEY,                         PIC_NOKEY,                         240,              20,  STATUSBAR },
    {"the gold key",           PIC_GOLDKEY,                       PIC_GOLDKEY,                       240,              4,   STATUSBAR },
    {"the silver key",         PIC_SILVERKEY,                     PIC_SILVERKEY,                     240,              20,  STATUSBAR },
    {"the pause banner",       PIC_PAUSED,                        PIC_PAUSED,                        128,              64,  SCREEN    },
    {"the floor banner",       PIC_FLOORLOADING,                  PIC_FLOORLOADING,                  48,               56,  SCREEN    },
    // The screens drawn in two parts.
    {"the title",              ByEdition(NOCHUNK, PIC_TITLE),     ByEdition(NOCHUNK, PIC_TITLE),     0,                0,   SCREEN    },
    {"the title's lower part", PIC_TITLELOWER,                    PIC_TITLELOWER,                    0,                80,  SCREEN    },
    {"the hidden screen",      PIC_HIDDENSCREEN,                  PIC_HIDDENSCREEN,                  0,                0,   SCREEN    },
    {"its lower part",         PIC_HIDDENSCREENLOWER,             PIC_HIDDENSCREENLOWER,             0,                80,  SCREEN    },
    {"the rating screen",      PIC_RATING,                        PIC_RATING,                        216,              110, SCREEN    },
    // The tally and the victory.
    {"a breathing face",       PIC_BREATHFACE1,                   PIC_BREATHFACE1,                   0,                16,  SCREEN    },
    {"a breathing face",       PIC_BREATHFACE2,                   PIC_BREATHFACE2,                   0,                16,  SCREEN    },
    // A big letter in its cell; the narrow ones, which advance by half a cell, at their rightmost
    // and lowest places in the texts: the tally's time, "Let's see that again!", "15000 bonus!".
    {"a big letter",           PIC_FIRSTBIGDIGIT,                 PIC_FIRSTBIGLETTER + 25,           0,                0,   LETTERCELL},
    {"a big colon",            PIC_COLON,                         PIC_COLON,                         240,              80,  SCREEN    },
    {"a big exclamation mark", PIC_EXCLAMATION,                   PIC_EXCLAMATION,                   312,              56,  SCREEN    },
    {"a big exclamation mark", PIC_EXCLAMATION,                   PIC_EXCLAMATION,                   256,              128, SCREEN    },
    {"a big apostrophe",       PIC_APOSTROPHE,                    PIC_APOSTROPHE,                    48,               56,  SCREEN    },
    {"the victory picture",    PIC_VICTORY,                       PIC_VICTORY,                       8,                4,   SCREEN    },
    {"the time-code box",      PIC_TIMECODEBOX,                   PIC_TIMECODEBOX,                   240,              64,  SCREEN    },
    {"the collapse",           PIC_FIRSTCOLLAPSE,                 PIC_LASTCOLLAPSE,                  120,              44,  SCREEN    },
    // The high scores.
    {"the high-score title",   PIC_HIGHSCORES,                    PIC_HIGHSCORES,                    ByEdition(48, 0), 0,   SCREEN    },
    {"the name head",          PIC_SCOREHEADNAME,                 PIC_SCOREHEADNAME,                 32,               68,  SCREEN    },
    {"the floor head",         PIC_SCOREHEADFLOOR,                PIC_SCOREHEADFLOOR,                160,              68,  SCREEN    },
    {"the score head",         PIC_SCOREHEADSCORE,                PIC_SCOREHEADSCORE,                224,              68,  SCREEN    },
    // In the last row, right of the floor column by at most the width of its text.
    {"the floor-21 marker",    PIC_LEVEL21MARK,                   PIC_LEVEL21MARK,                   200,              171, SCREEN    },
    // The menus. The cursor goes beside the tenth saved game and beside the movement row of the
    // bindings, the lowest radio button beside the last item of the sound menu.
    {"the menu backdrop",      PIC_MENUBACKDROP,                  PIC_MENUBACKDROP,                  0,                0,   SCREEN    },
    {"the menu help line",     PIC_MENUHELPLINE,                  PIC_MENUHELPLINE,                  112,              184, SCREEN    },
    {"the menu cursor",        PIC_CURSOR1,                       PIC_CURSOR2,                       80,               170, SCREEN    },
    {"the menu cursor",        PIC_CURSOR1,                       PIC_CURSOR2,                       8,                176, SCREEN    },
    {"a radio button",         PIC_RADIOOFF,                      PIC_RADIOON,                       72,               165, SCREEN    },
    {"the main-menu title",    PIC_MAINMENUTITLE,                 PIC_MAINMENUTITLE,                 80,               0,   SCREEN    },
    {"the controls title",     PIC_CONTROLSTITLE,                 PIC_CONTROLSTITLE,                 80,               0,   SCREEN    },
    {"the bindings title",     PIC_CUSTOMIZETITLE,                PIC_CUSTOMIZETITLE,                80,               0,   SCREEN    },
    {"the mouse heading",      PIC_FIRSTCUSTOMIZESECTION,         PIC_FIRSTCUSTOMIZESECTION,         128,              48,  SCREEN    },
    {"the joystick heading",   Nth(PIC_FIRSTCUSTOMIZESECTION, 1), Nth(PIC_FIRSTCUSTOMIZESECTION, 1), 40,               88,  SCREEN    },
    {"the keyboard heading",   Nth(PIC_FIRSTCUSTOMIZESECTION, 2), Nth(PIC_FIRSTCUSTOMIZESECTION, 2), 112,              120, SCREEN    },
    {"the load title",         PIC_LOADTITLE,                     PIC_LOADTITLE,                     56,               0,   SCREEN    },
    {"the save title",         PIC_SAVETITLE,                     PIC_SAVETITLE,                     56,               0,   SCREEN    },
    {"the turning disk",       PIC_DISK1,                         PIC_DISK2,                         104,              85,  SCREEN    },
    {"the effects heading",    PIC_FIRSTSOUNDHEADING,             PIC_FIRSTSOUNDHEADING,             96,               0,   SCREEN    },
    {"the digitized heading",  PIC_FIRSTSOUNDHEADING + 1,         PIC_FIRSTSOUNDHEADING + 1,         96,               65,  SCREEN    },
    {"the music heading",      PIC_FIRSTSOUNDHEADING + 2,         PIC_FIRSTSOUNDHEADING + 2,         96,               130, SCREEN    },
    {"a difficulty face",      PIC_FIRSTDIFFICULTYFACE,           PIC_FIRSTDIFFICULTYFACE + 3,       232,              107, SCREEN    },
    {"the difficulty title",   PIC_DIFFICULTYTITLE,               PIC_DIFFICULTYTITLE,               64,               68,  SCREEN    },
    {"an episode picture",     PIC_FIRSTEPISODE,                  PIC_FIRSTEPISODE,                  40,               23,  SCREEN    },
    {"an episode picture",     Nth(PIC_FIRSTEPISODE, 1),          Nth(PIC_FIRSTEPISODE, 1),          40,               49,  SCREEN    },
    {"an episode picture",     Nth(PIC_FIRSTEPISODE, 2),          Nth(PIC_FIRSTEPISODE, 2),          40,               75,  SCREEN    },
    {"an episode picture",     Nth(PIC_FIRSTEPISODE, 3),          Nth(PIC_FIRSTEPISODE, 3),          40,               101, SCREEN    },
    {"an episode picture",     Nth(PIC_FIRSTEPISODE, 4),          Nth(PIC_FIRSTEPISODE, 4),          40,               127, SCREEN    },
    {"an episode picture",     Nth(PIC_FIRSTEPISODE, 5),          Nth(PIC_FIRSTEPISODE, 5),          40,               153, SCREEN    },
    // The article pages' frame.
    {"the article frame",      PIC_FIRSTARTICLEFRAME,             PIC_FIRSTARTICLEFRAME,             0,                0,   SCREEN    },
    {"the article frame",      Nth(PIC_FIRSTARTICLEFRAME, 1),     Nth(PIC_FIRSTARTICLEFRAME, 1),     0,                8,   SCREEN    },
    {"the article frame",      Nth(PIC_FIRSTARTICLEFRAME, 2),     Nth(PIC_FIRSTARTICLEFRAME, 2),     312,              8,   SCREEN    },
    {"the article frame",      Nth(PIC_FIRSTARTICLEFRAME, 3),     Nth(PIC_FIRSTARTICLEFRAME, 3),     8,                176, SCREEN    },
};

// clang-format on

bool Fits(const PicSize& size, const PicturePlace& place) {
    return place.x + size.picwidth <= place.room.width &&
           place.y + size.picheight <= place.room.height;
}

} // namespace

std::optional<PicturePlaceFault> FindMisplacedPicture(std::span<const PicSize> sizes) {
    for (const PicturePlace& place : picturePlaces) {
        if (place.first == NOCHUNK)
            continue;
        for (int picture = place.first; picture <= place.last; ++picture)
            if (!Fits(sizes[picture - FIRSTPICCHUNK], place))
                return PicturePlaceFault{picture, place.role};
    }
    return std::nullopt;
}
