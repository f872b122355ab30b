#include "engine/input/line_input.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/tic_clock.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/video/fonts.h"
#include "engine/video/text_windows.h"
#include "engine/video/video_mode.h"

namespace {

constexpr int MaxString = 128; // the text and its NUL
constexpr int MaxLength = MaxString - 1;

// The controller's alphabet; a character outside it counts as the space.
constexpr std::string_view charSet = " ABCDEFGHIJKLMNOPQRSTUVWXYZ.,-!?0123456789";

constexpr char CursorGlyph[] = "\x80";

constexpr int64_t RepeatDelay = 17; // a held direction repeats after more than this many tics
constexpr int64_t RepeatPeriod = 8; // and then after more than this many since it last acted
constexpr int64_t ButtonDelay = 17; // buttons act this long after a delete, twice that at the start
constexpr int64_t BlinkPeriod = 35; // the cursor blinks at this many tics
constexpr int64_t BlinkAtOnce = 70; // a moved cursor shows at once

char USL_RotateChar(char ch, int dir) {
    size_t found = charSet.find(ch);
    int index = found == std::string_view::npos ? 0 : static_cast<int>(found);
    index += dir;
    if (index < 0)
        index = static_cast<int>(charSet.size()) - 1;
    else if (index >= static_cast<int>(charSet.size()))
        index = 0;
    return charSet[index];
}

uint16_t Width(const char* s) {
    uint16_t w, h;
    USL_MeasureString(s, &w, &h);
    return w;
}

void DrawAt(int x, int y, const char* s, uint8_t color) {
    uint8_t saved = fontcolor;
    fontcolor = color;
    px = x;
    py = y;
    USL_DrawString(s);
    fontcolor = saved;
}

// Draws the cursor glyph in front of character `cursor` of `s`, alternately in the text colour and
// in the background colour, so that two calls in a row leave the screen as it was.
void USL_XORICursor(int x, int y, const char* s, int cursor) {
    static bool status = false;
    char front[MaxString];
    int n = std::min(cursor, MaxLength);
    std::memcpy(front, s, n);
    front[n] = '\0';
    status = !status;
    DrawAt(x + Width(front) - 1, y, CursorGlyph, status ? fontcolor : backcolor);
}

class LineEditor {
public:
    LineEditor(int x, int y, const char* def, bool escok, int maxchars, int maxwidth)
        : x_(x), y_(y), escok_(escok), maxchars_(maxchars), maxwidth_(maxwidth) {
        if (def) {
            std::strncpy(text_, def, MaxLength);
            text_[MaxLength] = '\0';
        }
        cursor_ = Length();
        LastScan = sc_None;
        LastASCII = 0;
        int64_t now = GetTimeCount();
        dirStart_ = dirActed_ = blinkStart_ = now;
        buttonsFrom_ = now + ButtonDelay;
        ReadAnyControl(ci_);
    }

    // One pass of the edit; true once the input has ended.
    bool Pass(char* buf) {
        ScanCode key = LastScan;
        char ch = LastASCII;
        LastScan = sc_None;
        LastASCII = 0;
        now_ = GetTimeCount();

        bool handleKeys = !StepDirection();
        if (StepButtons(buf))
            handleKeys = false;
        if (handleKeys)
            StepKey(key, ch, buf);
        Present();
        if (done_) {
            Finish();
            return true;
        }
        ReadAnyControl(ci_);
        if (cursorVisible_)
            USL_XORICursor(x_, y_, text_, cursor_);
        return false;
    }

    bool Accepted() const { return accepted_; }

private:
    int Length() const { return static_cast<int>(std::strlen(text_)); }

    // The controller may add a character while the text is short and narrow enough.
    bool MayGrow() const {
        int limit = maxchars_ > 0 ? std::min(maxchars_, MaxLength) : MaxLength;
        return Length() < limit && (maxwidth_ == 0 || Width(text_) < maxwidth_);
    }

    void Rotate(int dir) {
        if (text_[cursor_] == '\0') {
            if (!MayGrow())
                return;
            text_[cursor_ + 1] = '\0';
        }
        text_[cursor_] = USL_RotateChar(text_[cursor_], dir);
        acted_ = redraw_ = true;
    }

    void MoveEast() {
        if (cursor_ >= MaxLength)
            return;
        if (text_[cursor_] == '\0') {
            if (!MayGrow())
                return;
            text_[cursor_] = ' ';
            text_[cursor_ + 1] = '\0';
            redraw_ = true;
        }
        cursor_++;
        acted_ = cursorMoved_ = true;
    }

    void MoveWest() {
        acted_ = cursorMoved_ = true;
        if (cursor_ == 0)
            return;
        // A trailing space that East added goes again when the cursor backs over it.
        if (text_[cursor_] == ' ' && text_[cursor_ + 1] == '\0') {
            text_[cursor_] = '\0';
            redraw_ = true;
        }
        cursor_--;
    }

    // True when the direction acted, which keeps the keys from being handled in this pass.
    bool StepDirection() {
        acted_ = false;
        bool fires;
        if (ci_.ctrldir != lastDir_) {
            lastDir_ = ci_.ctrldir;
            dirStart_ = now_;
            fires = true;
        } else {
            fires = now_ - dirStart_ > RepeatDelay && now_ - dirActed_ > RepeatPeriod;
        }
        if (!fires)
            return false;
        dirActed_ = now_;
        switch (ci_.ctrldir) {
        case CDIR_NORTH:
            Rotate(+1);
            break;
        case CDIR_SOUTH:
            Rotate(-1);
            break;
        case CDIR_EAST:
            MoveEast();
            break;
        case CDIR_WEST:
            MoveWest();
            break;
        default:
            break;
        }
        return acted_;
    }

    void DeleteAt(int index) {
        std::memmove(text_ + index, text_ + index + 1, Length() - index);
        redraw_ = true;
    }

    void Accept(char* buf) {
        std::strcpy(buf, text_);
        done_ = accepted_ = true;
    }

    // True when a button acted.
    bool StepButtons(char* buf) {
        if (now_ - buttonsFrom_ <= ButtonDelay)
            return false;
        bool acted = false;
        if (ci_.pressed0) {
            Accept(buf);
            acted = true;
        }
        // Accept and cancel at once is an accept: the text is already in the caller's buffer.
        if (ci_.pressed1 && escok_ && !done_) {
            done_ = true;
            accepted_ = false;
            acted = true;
        }
        if (ci_.pressed2) {
            if (cursor_ > 0)
                DeleteAt(--cursor_);
            cursorMoved_ = true;
            buttonsFrom_ = now_;
            acted = true;
        }
        return acted;
    }

    void Insert(char ch) {
        int length = Length();
        if (length >= MaxLength || (maxchars_ && length >= maxchars_) ||
            (maxwidth_ && Width(text_) >= maxwidth_))
            return;
        std::memmove(text_ + cursor_ + 1, text_ + cursor_, length - cursor_ + 1);
        text_[cursor_++] = ch;
        redraw_ = true;
    }

    void StepKey(ScanCode key, char ch, char* buf) {
        switch (key) {
        case sc_LeftArrow:
            if (cursor_ > 0)
                cursor_--;
            cursorMoved_ = true;
            break;
        case sc_RightArrow:
            if (text_[cursor_])
                cursor_++;
            cursorMoved_ = true;
            break;
        case sc_Home:
            cursor_ = 0;
            cursorMoved_ = true;
            break;
        case sc_End:
            cursor_ = Length();
            cursorMoved_ = true;
            break;
        case sc_Return:
            Accept(buf);
            break;
        case sc_Escape:
            if (escok_) {
                done_ = true;
                accepted_ = false;
            }
            break;
        case sc_BackSpace:
            if (cursor_ > 0)
                DeleteAt(--cursor_);
            cursorMoved_ = true;
            break;
        case sc_Delete:
            if (text_[cursor_])
                DeleteAt(cursor_);
            cursorMoved_ = true;
            break;
        case sc_UpArrow:
        case sc_DownArrow:
        case sc_Insert:
        case sc_PgUp:
        case sc_PgDn:
        case sc_Keypad5:
            break;
        default:
            if (ch && std::isprint(static_cast<unsigned char>(ch)))
                Insert(ch);
            break;
        }
    }

    void Present() {
        if (redraw_) {
            DrawAt(x_, y_, drawn_, backcolor);
            std::strcpy(drawn_, text_);
            DrawAt(x_, y_, text_, fontcolor);
            redraw_ = false;
        }
        if (cursorMoved_) {
            cursorVisible_ = false;
            blinkStart_ = now_ - BlinkAtOnce;
            cursorMoved_ = false;
        }
        if (now_ - blinkStart_ > BlinkPeriod) {
            cursorVisible_ = !cursorVisible_;
            blinkStart_ = now_;
        } else {
            SDL_Delay(5);
        }
        if (cursorVisible_)
            USL_XORICursor(x_, y_, text_, cursor_);
        VH_UpdateScreen();
    }

    void Finish() {
        if (cursorVisible_)
            USL_XORICursor(x_, y_, text_, cursor_);
        if (!accepted_)
            DrawAt(x_, y_, drawn_, fontcolor);
        VH_UpdateScreen();
        IN_ClearKeysDown();
    }

    int x_, y_;
    bool escok_;
    int maxchars_, maxwidth_;
    char text_[MaxString] = "";
    char drawn_[MaxString] = ""; // what is on the screen, to be erased before the next drawing
    int cursor_ = 0;
    CursorInfo ci_{};
    ctrldir_t lastDir_ = CDIR_NONE;
    int64_t now_ = 0;
    int64_t dirStart_, dirActed_, buttonsFrom_, blinkStart_;
    bool acted_ = false;
    bool redraw_ = true;
    bool cursorMoved_ = true;
    bool cursorVisible_ = false;
    bool done_ = false;
    bool accepted_ = false;
};

} // namespace

bool US_LineInput(int x, int y, char* buf, const char* def, bool escok, int maxchars,
                  int maxwidth) {
    LineEditor editor(x, y, def, escok, maxchars, maxwidth);
    while (!editor.Pass(buf)) {
    }
    return editor.Accepted();
}
