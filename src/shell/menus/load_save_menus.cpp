/*
 * Loads and saves games in ten slot files, either through a list run by HandleMenu or at once on
 * the slot under the list's cursor. SetupSaveGames has to run first, because both ways ask
 * SaveGamesAvail and SaveGameNames, not the disk, whether a slot is in use. A slot file is a name
 * field of fixed size followed by the game, so loading skips the field and saving writes both
 * parts together. The tables change only after a save has succeeded. A game loaded from the list
 * is announced to the caller through StartGame and loadedgame, while a quick load leaves both off.
 */
#include "shell/menus/load_save_menus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "base/file_replace.h"
#include "engine/data/data_files.h"
#include "engine/data/graphics_chunks.h"
#include "engine/input/ack.h"
#include "engine/input/input.h"
#include "engine/input/line_input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "shell/menus/message_boxes.h"
#include "shell/storage/saved_games.h"
#include "sound/sound.h"
#include "world/hud/status_bar.h"
#include "world/level/floor_music.h"
#include "world/play_state.h"

std::array<int32_t, SAVE_SLOTS> SaveGamesAvail{};
std::array<std::array<char, SAVE_NAME_BYTES>, SAVE_SLOTS> SaveGameNames{};

CP_iteminfo LSItems = {85, 55, SAVE_SLOTS, 0, 24};

// Every row is available, used or not, because an empty slot can be saved to. CP_LoadGame itself
// passes over a pick of an unused one.
std::array<CP_itemtype, SAVE_SLOTS> LSMenu = {
    {
     {1, "", nullptr},
     {1, "", nullptr},
     {1, "", nullptr},
     {1, "", nullptr},
     {1, "", nullptr},
     {1, "", nullptr},
     {1, "", nullptr},
     {1, "", nullptr},
     {1, "", nullptr},
     {1, "", nullptr},
     }
};

namespace {

constexpr int SLOT_LEFT = 85 + 24; // LSItems' x and indent
constexpr int SLOT_WIDTH = 136;
constexpr int SLOT_HEIGHT = 11;
constexpr int SLOT_TOP = 55;
constexpr int NAME_CHARS = SAVE_NAME_BYTES - 1;
constexpr int DISK_X = 104; // where the disk turns while a game is read or written
constexpr int DISK_Y = 85;
constexpr int SECOND_EDITION_FIRST_PICTURE = PIC_DISK1; // the disks and both titles
constexpr int SECOND_EDITION_LAST_PICTURE = PIC_SAVETITLE;

constexpr const char* EMPTY_SLOT = "      - empty -";
constexpr const char* OVERWRITE_QUESTION = "There's already a game\n"
                                           "saved at this position.\n"
                                           "      Overwrite?";
constexpr const char* SAVE_FAILED = "The game could not be saved.\n"
                                    "The slot keeps what it held.";

// The row TrackWhichGame highlighted last, which it must set back to normal when the cursor moves
// on.
int trackedSlot = 0;

int SlotY(int slot) {
    return SLOT_TOP + MENU_ITEM_HEIGHT * slot;
}

void SetSlotName(int slot, const char* name) {
    std::snprintf(SaveGameNames[slot].data(), SAVE_NAME_BYTES, "%s", name);
}

// unique_ptr calls this only for a pointer that is not null, so a failed fopen needs no test here.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The slot's file, open for reading at the saved game's body; nothing when it cannot be opened.
File OpenSavedGame(int slot) {
    File file(std::fopen(SaveGameFileName(slot).c_str(), "rb"));
    // A failed seek closes the file too, so callers have just one sign of failure to check, an
    // empty File.
    if (file && std::fseek(file.get(), SAVE_NAME_BYTES, SEEK_SET) != 0)
        file.reset();
    return file;
}

// Writes the whole slot file, name field and game, in memory first and then over the old file in
// one step, so that a failure at any point leaves the old game as it was.
bool WriteSavedGame(int slot, const char* name, int diskx, int disky) {
    char* bytes = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&bytes, &size);
    if (!file)
        return false;
    // The field starts as zeros and takes at most 31 characters, so it always ends in a zero: a
    // name of 2 characters is followed by 30 zero bytes.
    std::array<char, SAVE_NAME_BYTES> field{};
    std::strncpy(field.data(), name, NAME_CHARS);
    // The chain stops at the first failure. The flush comes before ferror so that an error in the
    // buffered output is seen as well.
    bool written = std::fwrite(field.data(), 1, field.size(), file) == field.size() &&
                   SaveTheGame(file, diskx, disky) && std::fflush(file) == 0 && !std::ferror(file);
    // Closing the stream brings `bytes` and `size` up to date, so they must not be read before
    // this. The buffer then belongs to the caller and is released with free, also when the write
    // failed.
    std::fclose(file);
    std::unique_ptr<char, decltype(&std::free)> owner(bytes, &std::free);
    return written && ReplaceWholeFile(SaveGameFileName(slot).c_str(),
                                       std::span(reinterpret_cast<const uint8_t*>(bytes), size));
}

void TellSaveFailed() {
    Message(SAVE_FAILED);
    // Keys still down from the save are forgotten before the wait for an acknowledgement.
    IN_ClearKeysDown();
    IN_Ack();
}

void RedrawStatusBar() {
    DrawFace();
    DrawHealth();
    DrawLives();
    DrawLevel();
    DrawAmmo();
    DrawKeys();
    DrawWeapon();
    DrawScore();
}

void EnterSlotScreen() {
    CacheScreenPictures(SECOND_EDITION_FIRST_PICTURE, SECOND_EDITION_LAST_PICTURE);
}

void LeaveSlotScreen() {
    MenuFadeOut();
    ReleaseScreenPictures(SECOND_EDITION_FIRST_PICTURE, SECOND_EDITION_LAST_PICTURE);
}

int QuickLoad(int slot) {
    File file = OpenSavedGame(slot);
    if (!file)
        return 0;
    // On only while the game is read: a quick load happens within play, which goes on with the new
    // state, so the flag must not stay set.
    loadedgame = true;
    bool loaded = LoadTheGame(file.get(), 0, 0);
    loadedgame = false;
    file.reset();
    if (!loaded)
        return 0;
    RedrawStatusBar();
    ContinueMusic(lastgamemusicoffset);
    return 1;
}

// Loads a used slot picked from the list; false when its file could not be read, and the list
// goes on.
bool LoadPickedSlot(int slot) {
    ShootSnd();
    File file = OpenSavedGame(slot);
    if (!file) {
        // Nothing has been drawn over the list yet, so it can go on without a redraw.
        SD_PlaySound(SND_REFUSED);
        return false;
    }
    DrawLSAction(0);
    // Stays on after a successful load, together with StartGame. On failure it is taken back, and
    // the list is redrawn because the loading box covered it.
    loadedgame = true;
    bool loaded = LoadTheGame(file.get(), DISK_X, DISK_Y);
    file.reset();
    if (!loaded) {
        loadedgame = false;
        DrawLoadSaveScreen(0);
        return false;
    }
    StartGame = true;
    ShootSnd();
    return true;
}

// Clears the slot's text before a name is typed there.
void ClearSlotText(int slot) {
    int indent = LSItems.textindent;
    // Keeps inside the row's outline: with indent 24 the bar covers x 110 to 244, between the
    // outline's sides at 109 and 245.
    VWB_Bar(LSItems.menux + 1 + indent, SlotY(slot) + 1, 159 - indent, 10, BKGDCOLOR);
}

// The name entry on a picked slot and the save; true when saved.
bool SavePickedSlot(int slot) {
    if (SaveGamesAvail[slot]) {
        bool overwrite = Confirm(OVERWRITE_QUESTION);
        // The question box covered the list, so it is redrawn for either answer. That prints all
        // rows in the normal colour, hence the new highlight below.
        DrawLoadSaveScreen(1);
        if (!overwrite)
            return false;
        PrintLSEntry(slot, HIGHLIGHT);
        VH_UpdateScreen();
    }

    ShootSnd();
    char name[SAVE_NAME_BYTES];
    // The name is edited in a copy, so a cancelled entry or a failed save leaves the stored name
    // as it was.
    std::memcpy(name, SaveGameNames[slot].data(), SAVE_NAME_BYTES);
    // The name line uses font 0. Each way out of this function must set font 1 again for the
    // menus.
    fontnumber = 0;
    // Only the placeholder is wiped; the name of a used slot stays as the text to edit.
    if (!SaveGamesAvail[slot])
        ClearSlotText(slot);
    VH_UpdateScreen();

    int indent = LSItems.textindent;
    // With indent 24 the entry is limited to 31 characters and a width of 145 - 24 = 121.
    if (!US_LineInput(LSItems.menux + indent + 2, SlotY(slot) + 1, name, name, true, NAME_CHARS,
                      145 - indent)) {
        ClearSlotText(slot);
        PrintLSEntry(slot, HIGHLIGHT);
        fontnumber = 1;
        VH_UpdateScreen();
        SD_PlaySound(SND_BACK);
        return false;
    }

    DrawLSAction(1);
    if (!WriteSavedGame(slot, name, DISK_X, DISK_Y)) {
        fontnumber = 1;
        TellSaveFailed();
        DrawLoadSaveScreen(1);
        return false;
    }
    // Reached only once the file has been replaced, so the list never shows a save that did not
    // happen.
    SaveGamesAvail[slot] = 1;
    SetSlotName(slot, name);
    ShootSnd();
    fontnumber = 1;
    return true;
}

} // namespace

std::string SaveGameFileName(int slot) {
    std::string name = "savegam?.";
    // Index 7 is the question mark: slot 3 gives "savegam3." plus the extension. There is room for
    // one digit, so the slot must be 0 to 9.
    name[7] = static_cast<char>('0' + slot);
    return name + extension;
}

void SetupSaveGames() {
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
        File file(std::fopen(SaveGameFileName(slot).c_str(), "rb"));
        SaveGamesAvail[slot] = file ? 1 : 0;
        SaveGameNames[slot].fill(0);
        if (!file)
            continue;
        // A name field without its terminator keeps its first 31 characters; a short file gives
        // what it holds.
        std::array<char, SAVE_NAME_BYTES> field{};
        size_t got = std::fread(field.data(), 1, field.size(), file.get());
        // A full read of 32 bytes puts the zero at index 31; a file of 10 bytes puts it at index
        // 10.
        field[std::min<size_t>(got, NAME_CHARS)] = 0;
        SetSlotName(slot, field.data());
    }
}

int CP_LoadGame(int quick) {
    // A quick load on an unused slot falls through to the list, so the player can pick another.
    if (quick && SaveGamesAvail[LSItems.cursorpos])
        return QuickLoad(LSItems.cursorpos);

    EnterSlotScreen();
    DrawLoadSaveScreen(0);
    int result = 0;
    for (;;) {
        int slot = HandleMenu(LSItems, LSMenu, TrackWhichGame);
        if (slot < 0)
            break;
        if (SaveGamesAvail[slot] && LoadPickedSlot(slot)) {
            result = 1;
            break;
        }
    }
    LeaveSlotScreen();
    return result;
}

int CP_SaveGame(int quick) {
    int cursor = LSItems.cursorpos;
    // A quick save reuses the slot's name and asks nothing before overwriting. On an unused slot
    // there is no name yet, so the list is run instead.
    if (quick && SaveGamesAvail[cursor]) {
        if (WriteSavedGame(cursor, SaveGameNames[cursor].data(), 0, 0))
            return 1;
        TellSaveFailed();
        return 0;
    }

    EnterSlotScreen();
    DrawLoadSaveScreen(1);
    int result = 0;
    for (;;) {
        int slot = HandleMenu(LSItems, LSMenu, TrackWhichGame);
        if (slot < 0)
            break;
        // A refused overwrite, a cancelled name and a failed write all come back false, and the
        // list goes on.
        if (SavePickedSlot(slot)) {
            result = 1;
            break;
        }
    }
    LeaveSlotScreen();
    return result;
}

void DrawLoadSaveScreen(int saving) {
    ClearMScreen();
    fontnumber = 1;
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    DrawWindow(75, 50, 175, 140, BKGDCOLOR);
    DrawStripes(10);
    VWB_DrawPic(60, 0, saving ? PIC_SAVETITLE : PIC_LOADTITLE);
    for (int slot = 0; slot < SAVE_SLOTS; ++slot)
        PrintLSEntry(slot, TEXTCOLOR);
    DrawMenu(LSItems, LSMenu);
    VH_UpdateScreen();
    // The fade and the wait for released keys are part of drawing, so callers that redraw after a
    // box need neither.
    MenuFadeIn();
    WaitKeyUp();
}

void PrintLSEntry(int slot, int color) {
    fontcolor = static_cast<uint8_t>(color);
    backcolor = BKGDCOLOR;
    DrawOutline(SLOT_LEFT, SlotY(slot), SLOT_WIDTH, SLOT_HEIGHT, color, color);
    fontnumber = 0;
    PrintX = SLOT_LEFT + 2;
    PrintY = static_cast<uint16_t>(SlotY(slot) + 1);
    US_Print(SaveGamesAvail[slot] ? SaveGameNames[slot].data() : EMPTY_SLOT);
    fontnumber = 1;
}

// The old row is painted first. HandleMenu also calls this with an unchanged slot at each blink of
// the cursor, and in that order the row still ends up highlighted.
void TrackWhichGame(int slot) {
    PrintLSEntry(trackedSlot, TEXTCOLOR);
    PrintLSEntry(slot, HIGHLIGHT);
    trackedSlot = slot;
    fontnumber = 1;
}

void DrawLSAction(int saving) {
    DrawWindow(96, 80, 130, 42, TEXTCOLOR);
    DrawOutline(96, 80, 130, 42, 0, HIGHLIGHT);
    // The same position is passed to LoadTheGame and SaveTheGame, so the disk they turn lies over
    // this first picture.
    VWB_DrawPic(DISK_X, DISK_Y, PIC_DISK1);
    fontnumber = 1;
    fontcolor = 0;
    backcolor = TEXTCOLOR;
    PrintX = 142;
    PrintY = 93;
    US_Print(saving ? "Saving..." : "Loading...");
    VH_UpdateScreen();
}
