/*
 * Lets the player rebind the mouse, joystick and keyboard, and supplies the key names shown while
 * doing so. CustomControls draws the screen and passes the chosen row to EnterCtrlData, which
 * moves a box between columns and calls Capture to wait for the new binding. Capture writes
 * straight into the live binding arrays, so a change holds at once and there is nothing to
 * confirm. The row drawers, the editor and Capture share the global print position and colours:
 * PrintY must stay on the edited row's line throughout. Drawing the device rows also decides
 * whether the menu can reach them.
 */
#include "shell/menus/bindings_menu.h"

#include <optional>
#include <span>
#include <string_view>

#include <SDL.h>

#include "base/tic_clock.h"
#include "engine/data/graphics_chunks.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/drawing.h"
#include "engine/video/fonts.h"
#include "engine/video/pictures.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"
#include "sound/sound.h"
#include "world/player/controls.h"

// The cursor position of -1 means that no row has been chosen yet; DrawCustomScreen then picks the
// first available one.
CP_iteminfo CusItems = {8, 74, CUSTOM_MENU_ITEMS, -1, 0};

// The captions are empty because each row draws its own columns, and the handlers are null because
// CustomControls acts on the item number itself. The states of the mouse and joystick items are
// starting values that DrawRow overwrites.
std::array<CP_itemtype, CUSTOM_MENU_ITEMS> CusMenu = {
    {
     {1, "", nullptr},
     {0, "", nullptr},
     {0, "", nullptr},
     {1, "", nullptr},
     {0, "", nullptr},
     {0, "", nullptr},
     {1, "", nullptr},
     {0, "", nullptr},
     {1, "", nullptr},
     }
};

namespace {

enum customrow { ROW_MOUSE = 0, ROW_JOYSTICK = 3, ROW_KEYS = 6, ROW_MOVEMENT = 8 };

// Tells Capture where to listen and which array receives the answer: buttonmouse, buttonjoy,
// buttonscan or dirscan.
enum class Binding { mouse, joystick, keys, movement };

// The key-name table is built once from the few names below; every printable character but '%'
// names itself, and every other key is "?".
using KeyName = std::array<char, 8>;

struct NamedKey {
    int code;
    std::string_view name;
};

constexpr NamedKey namedKeys[] = {
    {sc_BackSpace,  "BkSp"  },
    {sc_Tab,        "Tab"   },
    {sc_Return,     "Return"},
    {sc_Pause,      "Pause" },
    {sc_Escape,     "Esc"   },
    {sc_Space,      "Space" },
    {SDLK_KP_ENTER, "Enter" },
    {sc_UpArrow,    "Up"    },
    {sc_DownArrow,  "Down"  },
    {sc_RightArrow, "Right" },
    {sc_LeftArrow,  "Left"  },
    {sc_Insert,     "Ins"   },
    {sc_Home,       "Home"  },
    {sc_End,        "End"   },
    {sc_PgUp,       "PgUp"  },
    {sc_PgDn,       "PgDn"  },
    {sc_F1,         "F1"    },
    {sc_F2,         "F2"    },
    {sc_F3,         "F3"    },
    {sc_F4,         "F4"    },
    {sc_F5,         "F5"    },
    {sc_F6,         "F6"    },
    {sc_F7,         "F7"    },
    {sc_F8,         "F8"    },
    {sc_F9,         "F9"    },
    {sc_F10,        "F10"   },
    {sc_F11,        "F11"   },
    {sc_F12,        "F12"   },
    {sc_NumLock,    "NumLk" },
    {sc_CapsLock,   "CapsLk"},
    {sc_ScrollLock, "ScrlLk"},
    {sc_RShift,     "RShft" },
    {sc_LShift,     "Shift" },
    {sc_RControl,   "RCtrl" },
    {sc_Control,    "Ctrl"  },
    {sc_RAlt,       "RAlt"  },
    {sc_Alt,        "Alt"   },
    {SDLK_PRINT,    "PrtSc" },
};

// The array starts zeroed, and IN_GetScanName hands it out as a C string, so a name may have at
// most seven characters to keep its terminator. The longest in use, such as "Return", have six.
constexpr KeyName NameOf(std::string_view text) {
    KeyName name{};
    for (size_t i = 0; i < text.size(); ++i)
        name[i] = text[i];
    return name;
}

// Each step overwrites the one before it: all codes become "?", then the printable characters name
// themselves, then the listed keys get their names. Code 97 ends as "a" and '%' stays "?". The
// space lies below '!' and gets its name from the list. A listed code must be less than NumCodes.
constexpr std::array<KeyName, NumCodes> BuildScanNames() {
    std::array<KeyName, NumCodes> names{};
    for (int code = 0; code < NumCodes; ++code)
        names[code] = NameOf("?");
    for (int code = '!'; code <= '~'; ++code)
        if (code != '%')
            names[code] = KeyName{static_cast<char>(code)};
    for (const NamedKey& key : namedKeys)
        names[key.code] = NameOf(key.name);
    return names;
}

constexpr std::array<KeyName, NumCodes> ScanNames = BuildScanNames();

// The columns: the actions they bind, and the movement keys' entries of `dirscan`.
constexpr int COLUMNS = 4;
// Column to action, in the order of actionHeads. It serves the mouse, joystick and action key rows
// alike.
constexpr std::array<uint8_t, COLUMNS> order = {CB_RUN, CB_OPEN, CB_FIRE, CB_STRAFE};
// Column to entry of dirscan. The heads read Left, Right, Frwd, Bkwrd, so dirscan itself runs
// forward, right, backward, left: the Left column is entry 3.
constexpr std::array<int32_t, COLUMNS> moveorder = {3, 1, 0, 2};
constexpr std::array<const char*, 4> mbarray = {"b0", "b1", "b2", "b3"};
constexpr CustomCtrls mouseColumns = {
    {0, 1, 1, 1}
}; // no mouse button runs
constexpr CustomCtrls allColumns = {
    {1, 1, 1, 1}
};

constexpr int COLUMN_WIDTH = 60;
constexpr int FIRST_LINE = 48;
constexpr int BOX_W = 60;
constexpr int BOX_H = 11;
constexpr int BLINK_TICS = 11;
constexpr int SCREEN_COLOR = ByEdition(41, 147);

// Columns 0 to 3 start at 60, 120, 180 and 240.
int ColumnX(int column) {
    return COLUMN_WIDTH * (column + 1);
}
int LineY(int line) {
    return FIRST_LINE + MENU_ITEM_HEIGHT * line;
}

// The first of buttons 0..3 bound to `action`, if any; only these four are shown and bound here.
std::optional<int> ButtonOf(std::span<const int32_t> buttons, int action) {
    // The caller's array must have at least four entries, since the loop does not look at the
    // span's size.
    for (int button = 0; button < 4; ++button)
        if (buttons[button] == action)
            return button;
    return std::nullopt;
}

// Sets only the horizontal position; the caller must already have put PrintY on the row's line.
void PrintAtColumn(int column, const char* text) {
    PrintX = static_cast<uint16_t>(ColumnX(column));
    US_Print(text);
}

// An action without a button prints nothing, which leaves its column blank.
void PrintCustMouse(int column) {
    if (auto button = ButtonOf(buttonmouse, order[column]))
        PrintAtColumn(column, mbarray[*button]);
}
void PrintCustJoy(int column) {
    if (auto button = ButtonOf(buttonjoy, order[column]))
        PrintAtColumn(column, mbarray[*button]);
}
void PrintCustKeybd(int column) {
    PrintAtColumn(column, IN_GetScanName(buttonscan[order[column]]));
}
void PrintCustKeys(int column) {
    PrintAtColumn(column, IN_GetScanName(dirscan[moveorder[column]]));
}

// One row of columns at line `line`, in the highlight or normal colour; a row whose device is
// switched off is drawn as unavailable and its item can't be reached.
void DrawRow(int line, bool highlight, void (*print)(int), CP_itemtype* item, bool deviceOn) {
    fontcolor = highlight ? HIGHLIGHT : TEXTCOLOR;
    backcolor = BKGDCOLOR;
    // Only the device rows pass an item. The state is refreshed at each drawing, so drawing the
    // row after a device is switched is what opens or closes it to the cursor. The unavailable
    // colour wins over the highlight.
    if (item) {
        item->itemstate = deviceOn ? 1 : 0;
        if (!deviceOn)
            fontcolor = DEACTIVE;
    }
    PrintY = static_cast<uint16_t>(LineY(line));
    for (int column = 0; column < COLUMNS; ++column)
        print(column);
}

// The lines around the cursor's area of one row, which frame the row being pointed at.
void DrawRowFrame(int item) {
    int y = CusItems.menuy + MENU_ITEM_HEIGHT * item;
    VWB_Hlin(7, 32, y - 1, BORD2COLOR);
    VWB_Hlin(7, 32, y + 12, BORDCOLOR);
    VWB_Hlin(7, 32, y - 2, SCREEN_COLOR);
    VWB_Hlin(7, 32, y + 13, SCREEN_COLOR);
}

// Spacer items have nothing to draw and fall through to the default.
void DrawRowOfItem(int item, bool highlight) {
    switch (item) {
    case ROW_MOUSE:
        DrawCustMouse(highlight);
        break;
    case ROW_JOYSTICK:
        DrawCustJoy(highlight);
        break;
    case ROW_KEYS:
        DrawCustKeybd(highlight);
        break;
    case ROW_MOVEMENT:
        DrawCustKeys(highlight);
        break;
    default:
        break;
    }
}

// The row FixupCustom highlighted last, or -1 before the first time. It outlives a visit to the
// screen.
int lastFixedRow = -1;

// A section: its heading (the first edition's text or the second's picture), its column heads and
// the window of its row.
struct Section {
    int headingLine; // -1 for none
    const char* heading;
    // Used by the second edition only, as the heading text is by the first.
    int pictureX, pictureY, picture;
    int headsLine;
    std::array<const char*, COLUMNS> heads;
};

constexpr std::array<const char*, COLUMNS> actionHeads = {"Run", "Open", "Fire", "Strafe"};
constexpr std::array<const char*, COLUMNS> movementHeads = {"Left", "Right", "Frwd", "Bkwrd"};

// The row is drawn last because the window painted just before it would cover its text.
void DrawSection(const Section& section, void (*drawRow)(bool)) {
    if (section.headingLine >= 0) {
        if constexpr (isFirstEdition) {
            fontcolor = READCOLOR;
            backcolor = BKGDCOLOR;
            PrintY = static_cast<uint16_t>(section.headingLine);
            US_CPrint(section.heading);
        } else {
            VWB_DrawPic(section.pictureX, section.pictureY, section.picture);
        }
    }
    fontcolor = TEXTCOLOR;
    backcolor = BKGDCOLOR;
    PrintY = static_cast<uint16_t>(section.headsLine);
    for (int column = 0; column < COLUMNS; ++column)
        PrintAtColumn(column, section.heads[column]);
    DrawWindow(5, section.headsLine + 12, 310, 13, BKGDCOLOR);
    drawRow(false);
}

// The box of the row editor around `column`, with the row drawn highlighted beside it.
void DrawEditedRow(void (*drawRow)(bool), void (*printColumn)(int), int column) {
    // The order matters: the window clears the row, the highlighted row is drawn, the box then
    // covers one column, and that column is printed again in dark text on the box. The final
    // WaitKeyUp keeps the key that led here from acting a second time.
    int x = ColumnX(column);
    DrawWindow(5, PrintY - 1, 310, 13, BKGDCOLOR);
    drawRow(true);
    DrawWindow(x - 2, PrintY, BOX_W, BOX_H, TEXTCOLOR);
    DrawOutline(x - 2, PrintY, BOX_W, BOX_H, 0, HIGHLIGHT);
    fontcolor = 0;
    backcolor = TEXTCOLOR;
    printColumn(column);
    fontcolor = TEXTCOLOR;
    backcolor = BKGDCOLOR;
    PrintX = static_cast<uint16_t>(x);
    VH_UpdateScreen();
    WaitKeyUp();
}

// Steps at least once, then onward past forbidden columns, wrapping at both ends. In the mouse row
// a step right from column 3 gives (3 + 1 + 4) % 4 = 0, which is not allowed, and so ends on 1; a
// step left from 1 ends on 3. At least one column must be allowed or the loop would not end.
int StepColumn(const CustomCtrls& allowed, int column, int step) {
    do
        column = (column + step + COLUMNS) % COLUMNS;
    while (!allowed.columnok[column]);
    return column;
}

// Gives `action` to `button`, taking it from the first of buttons 0..3 that had it.
void BindButton(std::span<int32_t> buttons, int button, int action) {
    // The old button is cleared before the new one is set; the other way round, giving a button
    // the action it already has would erase it. Whatever action the button had before is
    // overwritten and may be left with no button.
    if (auto previous = ButtonOf(buttons, action))
        buttons[*previous] = -1;
    buttons[button] = action;
    SD_PlaySound(SND_BOUND);
}

std::optional<int> MouseAnswer() {
    // The buttons arrive as a bit mask, so 1, 2 and 4 stand for buttons 0, 1 and 2 alone. Two held
    // together, such as 3, count as no answer.
    switch (IN_MouseButtons()) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 4:
        return 2;
    default:
        return std::nullopt;
    }
}

// Works on the state of the last ReadAnyControl. If several buttons are down, the lowest number
// wins.
std::optional<int> JoystickAnswer(const CursorInfo& ci) {
    const bool pressed[4] = {ci.pressed0, ci.pressed1, ci.pressed2, ci.pressed3};
    for (int button = 0; button < 4; ++button)
        if (pressed[button])
            return button;
    return std::nullopt;
}

// A key for the column; codes the key-name table does not hold are not taken.
std::optional<ScanCode> KeyAnswer() {
    // Escape is refused because it cancels the capture.
    if (LastScan == sc_None || LastScan == sc_Escape || LastScan < 0 || LastScan >= NumCodes)
        return std::nullopt;
    return LastScan;
}

// Waits for a button or key for the column, blinking a question mark in its box.
void Capture(Binding type, int column, CursorInfo& ci) {
    int x = ColumnX(column);
    int action = order[column];
    fontcolor = 0;
    backcolor = TEXTCOLOR;
    bool shown = true;
    int64_t lastToggle = GetTimeCount();
    for (;;) {
        // Every 11 tics the box changes between empty and the question mark. As shown starts true,
        // the first change erases the old binding. Passes without a change sleep briefly, so that
        // the wait does not keep the processor busy.
        if (GetTimeCount() - lastToggle >= BLINK_TICS) {
            if (shown) {
                VWB_Bar(x, PrintY + 1, BOX_W - 2, BOX_H - 1, TEXTCOLOR);
            } else {
                PrintX = static_cast<uint16_t>(x);
                US_Print("?");
                SD_PlaySound(SND_WALLBUMP);
            }
            shown = !shown;
            VH_UpdateScreen();
            lastToggle = GetTimeCount();
        } else {
            SDL_Delay(5);
        }

        bool answered = false;
        switch (type) {
        case Binding::mouse:
            if (auto button = MouseAnswer()) {
                BindButton(buttonmouse, *button, action);
                answered = true;
            }
            break;
        case Binding::joystick:
            if (auto button = JoystickAnswer(ci)) {
                BindButton(buttonjoy, *button, action);
                answered = true;
            }
            break;
        case Binding::keys:
        case Binding::movement:
            if (auto key = KeyAnswer()) {
                // Unlike a button, a key is not taken away from its earlier action, so one key can
                // serve several.
                if (type == Binding::keys)
                    buttonscan[action] = *key;
                else
                    dirscan[moveorder[column]] = *key;
                ShootSnd();
                IN_ClearKeysDown();
                answered = true;
            }
            break;
        }

        // Checked after the answer has been stored, so leaving in the same pass keeps the new
        // binding. On the joystick button 1 is itself a possible answer and so can't mean back.
        if (Keyboard[sc_Escape] || (type != Binding::joystick && ci.pressed1)) {
            SD_PlaySound(SND_BACK);
            break;
        }
        if (answered)
            break;
        ReadAnyControl(ci);
    }
    fontcolor = TEXTCOLOR;
    backcolor = BKGDCOLOR;
    WaitKeyUp();
}

// The row editor: a box moves between the allowed columns and captures a new binding for one.
void EnterCtrlData(int line, const CustomCtrls& allowed, void (*drawRow)(bool),
                   void (*printColumn)(int), Binding type) {
    ShootSnd();
    PrintY = static_cast<uint16_t>(LineY(line));
    IN_ClearKeysDown();
    // Stepping right from the last column finds the first allowed one: column 1 for the mouse,
    // column 0 for the other rows.
    int column = StepColumn(allowed, COLUMNS - 1, 1);
    DrawEditedRow(drawRow, printColumn, column);

    bool devices = type == Binding::mouse || type == Binding::joystick;
    CursorInfo ci;
    for (;;) {
        SDL_Delay(5);
        ReadAnyControl(ci);

        bool capture = false, leave = false;
        // In a device row any of the four buttons starts a capture. In a key row only Enter does,
        // and button 1 or Escape leaves.
        if (devices) {
            // Keyboard buttons do not start a capture of a device's button.
            if (Keyboard[sc_Return] || Keyboard[sc_Control] || Keyboard[sc_Alt]) {
                IN_ClearKeysDown();
                ci.pressed0 = ci.pressed1 = false;
            }
            capture = ci.pressed0 || ci.pressed1 || ci.pressed2 || ci.pressed3;
            leave = !capture && Keyboard[sc_Escape];
        } else if (LastScan == sc_Return) {
            IN_ClearKeysDown();
            capture = true;
        } else {
            leave = ci.pressed1 || Keyboard[sc_Escape];
        }

        switch (ci.ctrldir) {
        case CDIR_EAST:
        case CDIR_WEST:
            column = StepColumn(allowed, column, ci.ctrldir == CDIR_EAST ? 1 : -1);
            SD_PlaySound(SND_MENUHALFSTEP);
            // Waits until the direction is let go, so that holding it moves the box by one column
            // only.
            do {
                SDL_Delay(5);
                ReadAnyControl(ci);
            } while (ci.ctrldir != CDIR_NONE);
            IN_ClearKeysDown();
            DrawEditedRow(drawRow, printColumn, column);
            break;
        case CDIR_NORTH:
        case CDIR_SOUTH:
            // Up or down leaves the editor, even if a capture was asked for in the same pass.
            leave = true;
            break;
        default:
            break;
        }
        if (leave)
            break;
        if (capture) {
            Capture(type, column, ci);
            DrawEditedRow(drawRow, printColumn, column);
        }
    }

    SD_PlaySound(SND_BACK);
    WaitKeyUp();
    // Wipes the highlighted row and its box; CustomControls draws the row again afterwards.
    DrawWindow(5, PrintY - 1, 310, 13, BKGDCOLOR);
}

// The line number given here and in the three below must match the one in the row's own drawing
// routine, as the editor puts its box on that line.
void DefineMouseBtns() {
    EnterCtrlData(2, mouseColumns, DrawCustMouse, PrintCustMouse, Binding::mouse);
}
void DefineJoyBtns() {
    EnterCtrlData(5, allColumns, DrawCustJoy, PrintCustJoy, Binding::joystick);
}
void DefineKeyBtns() {
    EnterCtrlData(8, allColumns, DrawCustKeybd, PrintCustKeybd, Binding::keys);
}
void DefineKeyMove() {
    EnterCtrlData(10, allColumns, DrawCustKeys, PrintCustKeys, Binding::movement);
}

} // namespace

const char* IN_GetScanName(int code) {
    if (code < 0 || code >= NumCodes)
        return "?";
    // Points into the constant table, so the text stays valid for the whole run and is not the
    // caller's to free.
    return ScanNames[code].data();
}

void DrawCustMouse(bool highlight) {
    DrawRow(2, highlight, PrintCustMouse, &CusMenu[ROW_MOUSE], mouseenabled);
}
void DrawCustJoy(bool highlight) {
    DrawRow(5, highlight, PrintCustJoy, &CusMenu[ROW_JOYSTICK], joystickenabled);
}
void DrawCustKeybd(bool highlight) {
    DrawRow(8, highlight, PrintCustKeybd, nullptr, true);
}
void DrawCustKeys(bool highlight) {
    DrawRow(10, highlight, PrintCustKeys, nullptr, true);
}

void FixupCustom(int item) {
    DrawRowFrame(item);
    DrawRowOfItem(item, true);
    if (lastFixedRow >= 0) {
        DrawRowFrame(lastFixedRow);
        // If the cursor is still on the same row, only the frame is repeated; drawing the row as
        // well would take away the highlight it has just been given.
        if (lastFixedRow != item)
            DrawRowOfItem(lastFixedRow, false);
    }
    lastFixedRow = item;
}

void DrawCustomScreen() {
    ClearMScreen();
    WindowX = 0;
    WindowW = 320;
    VWB_DrawPic(112, 184, PIC_MENUHELPLINE);
    DrawStripes(10);
    VWB_DrawPic(80, 0, PIC_CUSTOMIZETITLE);

    const Section sections[] = {
        {48,  "Mouse",                   128, 48,  PIC_FIRSTCUSTOMIZESECTION,     61,  actionHeads  },
        {87,  "Joystick/Gravis GamePad", 40,  88,  PIC_FIRSTCUSTOMIZESECTION + 1, 100, actionHeads  },
        {126, "Keyboard",                112, 120, PIC_FIRSTCUSTOMIZESECTION + 2, 139, actionHeads  },
        {-1,  nullptr,                   0,   0,   0,                             165, movementHeads},
    };
    DrawSection(sections[0], DrawCustMouse);
    DrawSection(sections[1], DrawCustJoy);
    DrawSection(sections[2], DrawCustKeybd);
    DrawSection(sections[3], DrawCustKeys);

    // Has to follow the sections, since drawing them sets the states of the device rows. With the
    // mouse off and the joystick on, the cursor starts on item 3; with both off, on item 6.
    if (CusItems.cursorpos < 0)
        for (int item = 0; item < CUSTOM_MENU_ITEMS; ++item)
            if (CusMenu[item].itemstate) {
                CusItems.cursorpos = static_cast<int16_t>(item);
                break;
            }
    VH_UpdateScreen();
    MenuFadeIn();
}

int CustomControls(int) {
    DrawCustomScreen();
    for (int which; (which = HandleMenu(CusItems, CusMenu, FixupCustom)) >= 0;) {
        switch (which) {
        case ROW_MOUSE:
            DefineMouseBtns();
            break;
        case ROW_JOYSTICK:
            DefineJoyBtns();
            break;
        case ROW_KEYS:
            DefineKeyBtns();
            break;
        case ROW_MOVEMENT:
            DefineKeyMove();
            break;
        default:
            break;
        }
        // The editor left the row's window empty, so the row is drawn again, highlighted because
        // the cursor is still on it.
        DrawRowOfItem(which, true);
    }
    MenuFadeOut();
    return 0;
}
