#include "engine/data/picture_places.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "encoders/graphics_files.h"
#include "engine/data/graphics_chunks.h"
#include "support/data_set.h"
#include "support/quit_message.h"

namespace {

// The largest size that each picture can have where the game draws it: the room from its place
// to the right and bottom of the 320 x 200 screen, or of the 320 x 40 status bar for its fields,
// or a big letter's cell. NOCHUNK where the edition lacks the picture.
struct Room {
    int picture;
    int width, height;
};

// clang-format off
const Room rooms[] = {
    {PIC_STATUSBAR,                           320, 40 }, // the bar's picture, at its top left
    {PIC_NUMBERBLANK,                         96,  24 }, // ammunition's second cell (28, 16)
    {PIC_FIRSTDIGIT,                          96,  24 },
    {PIC_FIRSTDIGIT + 9,                      96,  24 },
    {PIC_FIRSTFACE,                           184, 36 }, // the face at (17, 4)
    {PIC_DEADFACE,                            184, 36 },
    {PIC_LASTOTHERFACE,                       184, 36 },
    {PIC_FIRSTWEAPON + 3,                     64,  32 }, // the weapon at (32, 8)
    {PIC_NOKEY,                               80,  20 }, // both key slots, (30, 4) and (30, 20)
    {PIC_GOLDKEY,                             80,  36 },
    {PIC_SILVERKEY,                           80,  20 },
    {PIC_PAUSED,                              192, 136}, // at 16 cells, 64 lines
    {PIC_FLOORLOADING,                        272, 144}, // centred as 224 x 88 on 320 x 200
    {ByEdition(NOCHUNK, 79),                  320, 200}, // the title's halves at (0, 0), (0, 80)
    {ByEdition(NOCHUNK, 80),                  320, 120},
    {ByEdition(NOCHUNK, 93),                  320, 200}, // the hidden screen's halves
    {ByEdition(NOCHUNK, 94),                  320, 120},
    {PIC_RATING,                              104, 90 }, // at (216, 110)
    {ByEdition(43, 36),                       320, 184}, // the breathing face at (0, 16)
    {ByEdition(84, 77),                       320, 184},
    {PIC_FIRSTBIGDIGIT,                       16,  16 }, // a wide letter's cell
    {PIC_PERCENT,                             16,  16 },
    {PIC_FIRSTBIGLETTER + 25,                 16,  16 },
    {PIC_COLON,                               80,  120}, // the time's colon at (240, 80)
    {PIC_EXCLAMATION,                         8,   72 }, // "Let's see that again!" at (0, 56),
                                                         // "15000 bonus!" at (80, 128)
    {PIC_APOSTROPHE,                          272, 144}, // its "Let's"
    {PIC_VICTORY,                             312, 196}, // at (8, 4)
    {ByEdition(37, NOCHUNK),                  80,  136}, // the time-code box at (240, 64)
    {ByEdition(NOCHUNK, 34),                  200, 156}, // the collapse at (124, 44)
    {PIC_HIGHSCORES,                          ByEdition(272, 320), 200}, // (48, 0) / (0, 0)
    {ByEdition(39, NOCHUNK),                  288, 132}, // the heads at (32, 68), (160, 68)
    {ByEdition(38, NOCHUNK),                  160, 132},
    {ByEdition(40, NOCHUNK),                  96,  132}, // and (224, 68)
    {ByEdition(NOCHUNK, 30),                  120, 29 }, // floor 21 in the last row, by no text
    {ByEdition(NOCHUNK, 3),                   320, 200}, // the menu backdrop
    {PIC_MENUHELPLINE,                        208, 16 }, // at (112, 184)
    {PIC_CURSOR1,                             240, 24 }, // at (85, 170) and (8, 176)
    {PIC_CURSOR2,                             240, 24 },
    {PIC_RADIOON,                             248, 35 }, // at (72, 165)
    {PIC_MAINMENUTITLE,                       240, 200}, // at (84, 0)
    {PIC_CONTROLSTITLE,                       240, 200}, // at (80, 0)
    {PIC_CUSTOMIZETITLE,                      240, 200},
    {ByEdition(NOCHUNK, 12),                  192, 152}, // at (128, 48)
    {ByEdition(NOCHUNK, 13),                  280, 112}, // at (40, 88)
    {ByEdition(NOCHUNK, 14),                  208, 80 }, // at (112, 120)
    {PIC_LOADTITLE,                           264, 200}, // at (60, 0)
    {PIC_SAVETITLE,                           264, 200},
    {PIC_DISK2,                               216, 115}, // at (104, 85)
    {PIC_FIRSTSOUNDHEADING,                   224, 200}, // at (100, 0), (100, 65), (100, 130)
    {PIC_FIRSTSOUNDHEADING + 1,               224, 135},
    {PIC_FIRSTSOUNDHEADING + 2,               224, 70 },
    {PIC_FIRSTDIFFICULTYFACE + 3,             88,  93 }, // at (235, 107)
    {ByEdition(NOCHUNK, 20),                  256, 132}, // at (70, 68)
    {ByEdition(30, NOCHUNK),                  280, 177}, // episode e at (42, 23 + 26 e)
    {ByEdition(35, NOCHUNK),                  280, 47 },
    {ByEdition(6, NOCHUNK),                   320, 200}, // the frame at (0, 0), (0, 8),
    {ByEdition(7, NOCHUNK),                   320, 192},
    {ByEdition(8, NOCHUNK),                   8,   192}, // (312, 8)
    {ByEdition(9, NOCHUNK),                   312, 24 }, // and (8, 176)
};
// clang-format on

std::vector<PicSize> SizesWith(int picture, int width, int height) {
    std::vector<PicSize> sizes(PICCOUNT, {8, 2});
    sizes[picture - FIRSTPICCHUNK] = {static_cast<int16_t>(width), static_cast<int16_t>(height)};
    return sizes;
}

} // namespace

TEST(PicturePlaces, APictureFitsUpToTheRoomAtItsPlaceAndNoFurther) {
    EXPECT_FALSE(FindMisplacedPicture(SizesWith(PIC_STATUSBAR, 8, 2)));
    for (const Room& room : rooms) {
        if (room.picture == NOCHUNK)
            continue;
        SCOPED_TRACE(room.picture);
        EXPECT_FALSE(FindMisplacedPicture(SizesWith(room.picture, room.width, room.height)));
        for (const auto& [width, height] : {
                 std::pair{room.width + 1, room.height    },
                 std::pair{room.width,     room.height + 1}
        }) {
            auto fault = FindMisplacedPicture(SizesWith(room.picture, width, height));
            ASSERT_TRUE(fault) << width << " x " << height;
            EXPECT_EQ(fault->picture, room.picture);
        }
    }
}

TEST(PicturePlacesDeathTest, AStatusBarWiderThanTheScreenIsRefusedAtStartUpUnlessAbsent) {
    TemporaryFolder folder;
    DataSet set = SmallDataSet();
    std::vector<PictureSize> sizes(PICCOUNT, {SMALL_PICTURE_WIDTH, SMALL_PICTURE_HEIGHT});
    sizes[PIC_CREDITS - FIRSTPICCHUNK] = {320, 200};
    sizes[PIC_STATUSBAR - FIRSTPICCHUNK] = {324, 40};
    set.graphics[PICSIZECHUNK] = PictureTableBytes(sizes);
    set.graphics[PIC_STATUSBAR] = std::vector<uint8_t>(324 * 40, 1);
    const std::string message = std::string("vgagraph.") + ByEdition("jx6", "drv") +
                                " is damaged: picture " + std::to_string(PIC_STATUSBAR) +
                                " \\(the status bar\\) is 324 x 40, too large for its place";
    EXPECT_EXIT((ShowQuitMessage(), OpenDataSet(set)), testing::ExitedWithCode(1), message);

    // A status bar absent from the file is never drawn, and its size does not matter.
    set.graphics[PIC_STATUSBAR].reset();
    OpenDataSet(set);
    CloseDataSet();
}
