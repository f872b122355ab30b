/*
 * Shows the sound modes in force as radio buttons and applies a choice as soon as it is made.
 * CP_Sound loops over HandleMenu and passes the chosen item to SetEffects, SetDigitized or
 * SetMusic. These do nothing if the mode is already set; otherwise they switch it and redraw the
 * whole menu, whose buttons are read from SoundMode, DigiMode and MusicMode. The mode must
 * therefore change before DrawSoundMenu is called. Leaving the menu undoes nothing.
 */
#include "shell/menus/sound_menu.h"

#include "engine/data/audio.h"
#include "engine/data/graphics_chunks.h"
#include "engine/video/pictures.h"
#include "engine/video/video_mode.h"
#include "sound/music.h"
#include "sound/sound.h"

CP_iteminfo SndItems = {48, 20, SOUND_MENU_ITEMS, 0, 52};

// The groups start at items 0, 5 and 10, with two empty rows between them. SoundItem, the headings
// and the windows all depend on this spacing.
std::array<CP_itemtype, SOUND_MENU_ITEMS> SndMenu = {
    {
     {1, "None", nullptr},
     {0, "PC Speaker", nullptr},
     {1, "AdLib/Sound Blaster", nullptr},
     {0, "", nullptr},
     {0, "", nullptr},
     {1, "None", nullptr},
     {0, "Disney Sound Source", nullptr},
     {1, "Sound Blaster", nullptr},
     {0, "", nullptr},
     {0, "", nullptr},
     {1, "None", nullptr},
     {1, "AdLib/Sound Blaster", nullptr},
     }
};

namespace {

// Indexes into SndMenu. The three effect values are also compared with SoundMode itself, so they
// must stay equal to the SDMode numbers.
enum SoundItem {
    EFFECTS_OFF = 0,
    EFFECTS_PCSPEAKER = 1,
    EFFECTS_ADLIB = 2,
    DIGI_OFF = 5,
    DIGI_SOUNDSOURCE = 6,
    DIGI_SOUNDBLASTER = 7,
    MUSIC_OFF = 10,
    MUSIC_ADLIB = 11,
};

constexpr int RADIO_X = 72;
constexpr int RADIO_Y = 22;
constexpr int HEADING_X = 100;
// Five rows of 13 apart, like the groups: item 5 is at 20 + 65 = 85, in the window that starts at
// 82.
constexpr std::array<int, 3> HEADING_Y = {0, 65, 130};
constexpr int SECOND_EDITION_FIRST_PICTURE = PIC_FIRSTSOUNDHEADING;
constexpr int SECOND_EDITION_LAST_PICTURE = PIC_FIRSTSOUNDHEADING + 2;

// Whether an item's radio button is on: its mode is the one in force. The sound source is never
// chosen.
bool RadioOn(int item) {
    switch (item) {
    case EFFECTS_OFF:
    case EFFECTS_PCSPEAKER:
    case EFFECTS_ADLIB:
        return SoundMode == item;
    case DIGI_OFF:
        return DigiMode == SDSMODE_OFF;
    case DIGI_SOUNDBLASTER:
        return DigiMode == SDSMODE_SOUNDBLASTER;
    case MUSIC_OFF:
        return MusicMode == SMMODE_OFF;
    case MUSIC_ADLIB:
        return MusicMode == SMMODE_ADLIB;
    default:
        return false;
    }
}

// Items the hardware found cannot play become unavailable, for the rest of the run.
void RefuseMissingHardware() {
    // A Sound Blaster leaves the table as it is. Without one the digitized group goes, and without
    // an AdLib too, only "None" of the effects can still be chosen.
    if (SoundBlasterPresent)
        return;
    SndMenu[DIGI_OFF].itemstate = 0;
    SndMenu[DIGI_SOUNDBLASTER].itemstate = 0;
    if (!AdLibPresent) {
        SndMenu[EFFECTS_ADLIB].itemstate = 0;
        SndMenu[MUSIC_OFF].itemstate = 0;
        SndMenu[MUSIC_ADLIB].itemstate = 0;
    }
}

void SetEffects(SDMode mode) {
    if (SoundMode == mode)
        return;
    // The sound playing belongs to the old mode and is let finish before the switch.
    SD_WaitSoundDone();
    SD_SetSoundMode(mode);
    // The new mode's sounds must be loaded before ShootSnd below plays one of them.
    if (mode != SDMODE_OFF)
        CA_LoadAllSounds(mode);
    DrawSoundMenu();
    if (mode != SDMODE_OFF)
        ShootSnd();
}

void SetDigitized(SDSMode mode) {
    if (DigiMode == mode)
        return;
    SD_SetDigiDevice(mode);
    DrawSoundMenu();
    if (mode != SDSMODE_OFF)
        ShootSnd();
}

void SetMusic(SMMode mode) {
    if (MusicMode == mode)
        return;
    SD_SetMusicMode(mode);
    DrawSoundMenu();
    ShootSnd();
    // Switching the mode on starts no song here, so the panel's own is started.
    if (mode == SMMODE_ADLIB)
        StartCPMusic(MUS_CONTROLPANEL);
}

} // namespace

void DrawSoundMenu() {
    ClearMScreen();
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    DrawWindow(40, 17, 250, 45, BKGDCOLOR);
    DrawWindow(40, 82, 250, 45, BKGDCOLOR);
    DrawWindow(40, 147, 250, 32, BKGDCOLOR);

    // Must come before DrawMenu, which prints unavailable items in their own colour.
    RefuseMissingHardware();
    DrawMenu(SndItems, SndMenu);
    for (int heading = 0; heading < 3; ++heading)
        VWB_DrawPic(HEADING_X, HEADING_Y[heading], PIC_FIRSTSOUNDHEADING + heading);

    // Spacers have empty captions and get no button; unavailable items with a caption still do.
    for (int item = 0; item < SOUND_MENU_ITEMS; ++item)
        if (SndMenu[item].caption[0])
            VWB_DrawPic(RADIO_X, RADIO_Y + MENU_ITEM_HEIGHT * item,
                        RadioOn(item) ? PIC_RADIOON : PIC_RADIOOFF);

    DrawMenuGun(SndItems);
    VH_UpdateScreen();
}

int CP_Sound(int) {
    // The headings drawn by DrawSoundMenu are among these pictures, so they are loaded first and
    // released after the fade out.
    CacheScreenPictures(SECOND_EDITION_FIRST_PICTURE, SECOND_EDITION_LAST_PICTURE);
    DrawSoundMenu();
    MenuFadeIn();
    WaitKeyUp();

    for (int which; (which = HandleMenu(SndItems, SndMenu, nullptr)) >= 0;) {
        switch (which) {
        case EFFECTS_OFF:
            SetEffects(SDMODE_OFF);
            break;
        case EFFECTS_PCSPEAKER:
            SetEffects(SDMODE_PCSPEAKER);
            break;
        case EFFECTS_ADLIB:
            SetEffects(SDMODE_ADLIB);
            break;
        case DIGI_OFF:
            SetDigitized(SDSMODE_OFF);
            break;
        case DIGI_SOUNDBLASTER:
            SetDigitized(SDSMODE_SOUNDBLASTER);
            break;
        case MUSIC_OFF:
            SetMusic(SMMODE_OFF);
            break;
        case MUSIC_ADLIB:
            SetMusic(SMMODE_ADLIB);
            break;
        default:
            break;
        }
    }

    MenuFadeOut();
    ReleaseScreenPictures(SECOND_EDITION_FIRST_PICTURE, SECOND_EDITION_LAST_PICTURE);
    return 0;
}
