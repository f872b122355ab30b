/*
 * Offers a menu of songs and plays the chosen one until the player leaves. DoJukebox picks a page,
 * loads what the drawing needs, fades in and then loops on HandleMenu. The page is a view into
 * MusicMenu, and the same offset leads from a menu row back to its entry in tracks. The menu rows
 * and the track table must therefore keep the same order.
 */
#include "shell/screens/jukebox.h"

#include <array>
#include <span>

#include "base/build_settings.h"
#include "engine/data/audio.h"
#include "engine/data/graphics.h"
#include "engine/data/graphics_chunks.h"
#include "engine/data/lumps.h"
#include "engine/input/input.h"
#include "engine/video/fonts.h"
#include "engine/video/palette.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "shell/menus/menu_framework.h"
#include "sound/music.h"
#include "sound/sound.h"

namespace {

struct Track {
    song_t song;
    const char* title;
};

// Three pages of six in the first edition (one of them shown per visit), one page of nine in the
// second. The first edition's song 19 stands on two pages.
constexpr std::array<Track, 18> firstEditionTracks = {
    {
     {3, "Lanterns in the Keep"},
     {11, "March of the Iron Gate"},
     {9, "Cellar Drums"},
     {12, "The Long Corridor"},
     {2, "Watch Fires"},
     {0, "Stone and Steel"},
     {8, "Barracks at Dawn"},
     {18, "The Quartermaster"},
     {17, "Secret Passages"},
     {4, "Footsteps Above"},
     {1, "Ashes of the Armoury"},
     {19, "Night Patrol"},
     {6, "The Warden's Hall"},
     {20, "Escape by Moonlight"},
     {22, "Towers of Karnhold"},
     {21, "Last Stand"},
     {19, "Night Patrol"},
     {26, "Homeward"},
     }
};
constexpr std::array<Track, 9> secondEditionTracks = {
    {
     {0, "Frost on the Ramparts"},
     {2, "The Sealed Vault"},
     {4, "Courier at Midnight"},
     {7, "Collapse"},
     {17, "Shadows of Morrowgate"},
     {18, "The Hidden Chamber"},
     {21, "Iron Rain"},
     {22, "Crossing the River"},
     {23, "Morning Bells"},
     }
};
// PAGES times PAGE_ITEMS must equal the length of the edition's table, as 3 * 6 = 18 and 1 * 9 = 9
// do, because a page is cut out without a further check.
constexpr std::span<const Track> tracks =
    ByEdition<std::span<const Track>>(firstEditionTracks, secondEditionTracks);

constexpr int PAGE_ITEMS = ByEdition(6, 9);
constexpr int PAGES = ByEdition(3, 1);

struct Fade {
    int red, green, blue;
};
constexpr Fade fade = ByEdition(Fade{43, 0, 0}, Fade{0, 0, 51});

struct Frame {
    int x, y, w, h;
};
constexpr Frame window = ByEdition(Frame{22, 80, 280, 91}, Frame{22, 60, 280, 130});
constexpr int MENU_Y = ByEdition(86, 66);
constexpr int CAPTION_COLOR = 71;

// Sized for the longer table, so in the second edition the entries from 9 on stay zero and are not
// shown. A title too long for its caption is cut, and the last byte stays zero to end the string.
std::array<CP_itemtype, firstEditionTracks.size()> MusicMenu = [] {
    std::array<CP_itemtype, firstEditionTracks.size()> items{};
    for (size_t i = 0; i < tracks.size(); ++i) {
        items[i].itemstate = 1;
        for (size_t c = 0; tracks[i].title[c] && c + 1 < sizeof items[i].caption; ++c)
            items[i].caption[c] = tracks[i].title[c];
    }
    return items;
}();
CP_iteminfo MusicItems = {24, MENU_Y, PAGE_ITEMS, 0, 32};

int FirstItemShown() {
    // The clock picks the page, moving on every 10 milliseconds: at 1240 ms, 124 % 3 is 1 and the
    // page starts at item 6. Possible results are 0, 6 and 12.
    if constexpr (PAGES > 1)
        return PAGE_ITEMS * static_cast<int>(SDL_GetTicks() / 10 % PAGES);
    return 0;
}

void DrawJukebox(std::span<CP_itemtype> page) {
    ClearMScreen();
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    DrawStripes(10);
    fontcolor = TEXTCOLOR;
    backcolor = BKGDCOLOR;
    DrawWindow(window.x, window.y, window.w, window.h, BKGDCOLOR);
    DrawMenu(MusicItems, page);
    fontcolor = CAPTION_COLOR;
    // The title is centred within the window's left edge and width, so both are set to span the
    // full screen.
    WindowX = 0;
    WindowW = 320;
    PrintY = 15;
    US_CPrint("Tobrin's Jukebox");
    fontcolor = TEXTCOLOR;
    VH_UpdateScreen();
}

} // namespace

void DoJukebox() {
    IN_ClearKeysDown();
    // Without a music device it returns before the fade, so the caller's screen stays as it was.
    if (!AdLibPresent && !SoundBlasterPresent)
        return;
    VL_FadeOut(0, 255, fade.red, fade.green, fade.blue, 10);
    int first = FirstItemShown();
    std::span<CP_itemtype> page = std::span(MusicMenu).subspan(first, PAGE_ITEMS);

    CA_CacheGrChunk(FONTCHUNK + 1);
    CacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
    CA_LoadAllSounds(SoundMode);
    fontnumber = 1;
    DrawJukebox(page);
    VL_FadeIn(0, 255, gamepal, 10);

    int playing = -1;
    for (;;) {
        // The result is a row within the page, and a negative one means the player left the menu.
        int chosen = HandleMenu(MusicItems, page, nullptr);
        if (chosen < 0)
            break;
        // The old row goes back to 1 before the new one becomes 2. In the other order, choosing
        // the same song twice would leave its row unmarked.
        if (playing >= 0)
            page[playing].itemstate = 1;
        // The page offset is added back: with first at 6, row 2 is tracks[8], song 17.
        StartCPMusic(tracks[first + chosen].song);
        page[chosen].itemstate = 2;
        playing = chosen;
        DrawMenu(MusicItems, page);
        VH_UpdateScreen();
    }

    // The music is not stopped on the way out, so the last choice is left running.
    VL_FadeOut(0, 255, fade.red, fade.green, fade.blue, 10);
    IN_ClearKeysDown();
    UnCacheLump(PIC_FIRSTPANEL, PIC_LASTPANEL);
}
