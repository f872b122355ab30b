/*
 * Checks the save and load lists against real slot files, which hold a name field of
 * SAVE_NAME_BYTES followed by the game. Tests prepare slots on disk, run CP_SaveGame or
 * CP_LoadGame, then compare the file, the name table and the flags for used slots. With argument 0
 * these functions open the list and need scripted keys; with 1 the save goes straight to the slot
 * under LSItems.cursorpos.
 */
#include "shell/menus/load_save_menus.h"

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "menu_fixture.h"

namespace {

class LoadSaveMenus : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        SaveGamesAvail.fill(0);
        for (auto& name : SaveGameNames)
            name.fill(0);
        LSItems.cursorpos = 0;
        // Gives the tests a world to save, and a map 0 in the data files that a saved game can be
        // loaded against.
        PlayAFloor();
    }

    static void WriteSlot(int slot, const std::string& bytes) {
        OverwriteFile(SaveGameFileName(slot), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    static std::string SlotBytes(int slot) {
        std::vector<uint8_t> bytes = ReadFile(SaveGameFileName(slot));
        return std::string(bytes.begin(), bytes.end());
    }
    static void UseSlot(int slot, const char* name) {
        // Pads the name with zeros to the full field: "Old" gets 29 of them. The name must not be
        // longer than the field, as the unsigned subtraction would wrap round.
        WriteSlot(slot, std::string(name) + std::string(SAVE_NAME_BYTES - strlen(name), '\0') +
                            "the old game");
        // Reads the files again, so the name table and the flags match what was just written.
        SetupSaveGames();
    }
    // Makes every write of the slot fail: its new file cannot be created beside it.
    static void BlockWrites(int slot) {
        // A directory of that name cannot be opened as a file for writing. The assertion returns
        // only from this helper, not from the test that called it.
        ASSERT_EQ(mkdir((SaveGameFileName(slot) + ".new").c_str(), 0755), 0);
    }
};

TEST_F(LoadSaveMenus, ReadsTheSlotNamesAtStartUp) {
    // The explicit length 10 keeps the zero inside the literal; with 22 more characters the field
    // is exactly 32 bytes. The name must end at the zero and ignore "junk".
    WriteSlot(0, std::string("First\0junk", 10) + std::string(22, 'x') + "body");
    // No zero within the field: the name is cut to 31 characters to leave room for its end.
    WriteSlot(3, std::string(40, 'A'));
    // Shorter than the name field, yet the slot still counts as used.
    WriteSlot(5, "Hi");
    SetupSaveGames();
    EXPECT_EQ(SaveGamesAvail[0], 1);
    EXPECT_STREQ(SaveGameNames[0].data(), "First");
    EXPECT_EQ(SaveGamesAvail[3], 1);
    EXPECT_EQ(std::string(SaveGameNames[3].data()), std::string(31, 'A'));
    EXPECT_EQ(SaveGamesAvail[5], 1);
    EXPECT_STREQ(SaveGameNames[5].data(), "Hi");
    for (int slot : {1, 2, 4, 6, 7, 8, 9})
        EXPECT_EQ(SaveGamesAvail[slot], 0) << slot;
}

TEST_F(LoadSaveMenus, SavesUnderATypedNameInAnEmptySlot) {
    Keys({sc_DownArrow, sc_Return, sc_A, sc_B, sc_Return}, 1000);
    EXPECT_EQ(CP_SaveGame(0), 1);
    EXPECT_EQ(SaveGamesAvail[1], 1);
    EXPECT_STREQ(SaveGameNames[1].data(), "ab");
    std::string bytes = SlotBytes(1);
    ASSERT_GT(bytes.size(), size_t{SAVE_NAME_BYTES});
    EXPECT_EQ(bytes.substr(0, SAVE_NAME_BYTES), "ab" + std::string(SAVE_NAME_BYTES - 2, '\0'));
    EXPECT_EQ(LSItems.cursorpos, 1);
}

TEST_F(LoadSaveMenus, ANameTakesThirtyOneCharactersAndNoMore) {
    // Letters two pixels wide in the test font: 33 of them fit the entry, so only the count stops
    // them.
    uint32_t t = Keys({sc_Return}, 1000);
    // The first Return opens the entry and leaves t at 1400 ms; the letters follow 400 ms apart,
    // and t then stands at the time for the closing Return.
    for (int i = 0; i < 33; ++i, t += 400)
        scripted_events::Tap(sc_E, t, t + 40);
    scripted_events::Tap(sc_Return, t, t + 40);
    EXPECT_EQ(CP_SaveGame(0), 1);
    const std::string name(31, 'e');
    EXPECT_EQ(std::string(SaveGameNames[0].data()), name);
    // The 31 letters and the closing zero fill the field of 32 bytes exactly.
    EXPECT_EQ(SlotBytes(0).substr(0, SAVE_NAME_BYTES), name + '\0');
}

TEST_F(LoadSaveMenus, KeepsAUsedSlotWhenTheOverwriteOrTheNameIsRefused) {
    UseSlot(0, "Old");
    // No to the question; then yes, and Escape in the name entry; then leave.
    Keys({sc_Return, sc_N, sc_Return, sc_Y, sc_X, sc_Escape, sc_Escape}, 1000);
    EXPECT_EQ(CP_SaveGame(0), 0);
    EXPECT_STREQ(SaveGameNames[0].data(), "Old");
    EXPECT_EQ(SlotBytes(0).substr(SAVE_NAME_BYTES), "the old game");
}

TEST_F(LoadSaveMenus, AFailedSaveKeepsTheOldGameAndItsName) {
    UseSlot(0, "Old");
    BlockWrites(0);
    // From the list: overwrite, a new name, the message, then leave.
    Keys({sc_Return, sc_Y, sc_N, sc_E, sc_W, sc_Return, sc_Space, sc_Escape}, 1000);
    EXPECT_EQ(CP_SaveGame(0), 0);
    EXPECT_STREQ(SaveGameNames[0].data(), "Old");
    EXPECT_EQ(SlotBytes(0).substr(SAVE_NAME_BYTES), "the old game");

    // The quick save says so too.
    KeysNow({sc_Space});
    EXPECT_EQ(CP_SaveGame(1), 0);
    EXPECT_EQ(SlotBytes(0).substr(SAVE_NAME_BYTES), "the old game");
}

TEST_F(LoadSaveMenus, AQuickSaveRewritesTheSlotUnderItsName) {
    UseSlot(4, "Quick");
    LSItems.cursorpos = 4;
    // No keys are scripted, so a quick save that asked for a name or a confirmation would hang
    // until the time limit.
    EXPECT_EQ(CP_SaveGame(1), 1);
    std::string bytes = SlotBytes(4);
    EXPECT_EQ(bytes.substr(0, SAVE_NAME_BYTES), "Quick" + std::string(SAVE_NAME_BYTES - 5, '\0'));
    EXPECT_NE(bytes.substr(SAVE_NAME_BYTES), "the old game");
    EXPECT_FALSE(loadedgame);
}

TEST_F(LoadSaveMenus, TheLoadListIgnoresEmptySlots) {
    // Return on the empty slots 0 and 1 does nothing, so the list stays open until Escape and
    // remembers slot 1.
    Keys({sc_Return, sc_DownArrow, sc_Return, sc_Escape}, 1000);
    EXPECT_EQ(CP_LoadGame(0), 0);
    EXPECT_FALSE(loadedgame);
    EXPECT_FALSE(StartGame);
    EXPECT_EQ(LSItems.cursorpos, 1);
}

TEST_F(LoadSaveMenus, LoadsAGameFromTheListAndRefusesADamagedOne) {
    SaveGamesAvail[3] = 1;
    LSItems.cursorpos = 3;
    // Makes a real saved game in slot 3 for the load below; the text that UseSlot puts into slot 5
    // is no valid game.
    ASSERT_EQ(CP_SaveGame(1), 1);
    UseSlot(5, "Damaged");

    // The damaged slot is refused with a message and the list goes on; the saved one loads.
    Keys({sc_DownArrow, sc_DownArrow, sc_Return, sc_Space, sc_UpArrow, sc_UpArrow, sc_Return},
         1000);
    EXPECT_EQ(CP_LoadGame(0), 1);
    EXPECT_EQ(LSItems.cursorpos, 3);
    EXPECT_TRUE(loadedgame);
    EXPECT_TRUE(StartGame);
    // The flag is global and would otherwise stay set for tests that do not use this fixture's
    // set-up.
    loadedgame = false;
}

} // namespace
