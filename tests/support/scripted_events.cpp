#include "support/scripted_events.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "base/settings.h"
#include "support/virtual_clock.h"

namespace {

struct Happening {
    uint32_t at;
    std::function<void()> apply;
};

struct Joystick {
    bool attached = false;
    bool opens = true;
    bool open = false;
    std::vector<Sint16> axes;
    std::vector<Uint8> buttons;
    std::vector<Uint8> hats;
};

// SDL hands out joysticks as pointers to its own opaque record; any stable address will do here.
char joystickHandle;

std::vector<Happening> script; // in order of time, and of scripting within one time
std::deque<SDL_Event> queue;
std::array<bool, 256> ignored{};
// Modifiers of keys held down are kept apart from those set by SetModState or toggled by lock
// keys, so that releasing a key clears only its own bit.
SDLMod heldMods = KMOD_NONE;
SDLMod setMods = KMOD_NONE;
bool grabbed = false;
int warps = 0;
Uint8 mouseButtons = 0;
bool mouseMoved = false; // before that, the mouse rests in the middle of the screen
int mouseX = 0, mouseY = 0;
int relativeX = 0, relativeY = 0;
Joystick joystick;

// An ignored type loses only its event: the closures change the device state themselves, so state
// reads still see the change.
void Queue(const SDL_Event& event) {
    if (!ignored[event.type])
        queue.push_back(event);
}

uint32_t lastLook = 0;

// Also runs on every virtual delay and from MousePosition, so those count as a look at the input
// for LastLook too.
void DeliverDue() {
    uint32_t now = virtual_clock::Now();
    lastLook = now;
    while (!script.empty() && script.front().at <= now) {
        // The closure is taken out of the script before it runs, because it may schedule more and
        // so shift or reallocate the vector. Whatever it adds for a time already reached runs in
        // this same loop.
        auto apply = std::move(script.front().apply);
        script.erase(script.begin());
        apply();
    }
}

void Schedule(uint32_t at, std::function<void()> apply) {
    // upper_bound places a new entry behind those of the same time: with entries at 100, 100 and
    // 200, another one for 100 becomes the third.
    auto later = std::upper_bound(script.begin(), script.end(), at,
                                  [](uint32_t time, const Happening& h) { return time < h.at; });
    script.insert(later, Happening{at, std::move(apply)});
}

SDLMod Mods() {
    return static_cast<SDLMod>(heldMods | setMods);
}

SDLMod ModOfKey(int key) {
    switch (key) {
    case SDLK_LSHIFT:
        return KMOD_LSHIFT;
    case SDLK_RSHIFT:
        return KMOD_RSHIFT;
    case SDLK_LCTRL:
        return KMOD_LCTRL;
    case SDLK_RCTRL:
        return KMOD_RCTRL;
    case SDLK_LALT:
        return KMOD_LALT;
    case SDLK_RALT:
        return KMOD_RALT;
    default:
        return KMOD_NONE;
    }
}

void ApplyKey(int key, bool down) {
    SDLMod mod = ModOfKey(key);
    if (down) {
        heldMods = static_cast<SDLMod>(heldMods | mod);
        // Lock keys toggle on the press alone; their release changes no modifier, since ModOfKey
        // gives KMOD_NONE for them.
        if (key == SDLK_CAPSLOCK)
            setMods = static_cast<SDLMod>(setMods ^ KMOD_CAPS);
        if (key == SDLK_NUMLOCK)
            setMods = static_cast<SDLMod>(setMods ^ KMOD_NUM);
    } else {
        heldMods = static_cast<SDLMod>(heldMods & ~mod);
    }
    SDL_Event event{};
    event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(key);
    // Read after the change, so the press of a Shift key already carries its own bit and the
    // release no longer does.
    event.key.keysym.mod = Mods();
    Queue(event);
}

// The middle is worked out at each call, so an unmoved mouse follows a change of screen size.
void MouseRestPosition(int& x, int& y) {
    if (mouseMoved) {
        x = mouseX;
        y = mouseY;
    } else {
        x = static_cast<int>(screenWidth / 2);
        y = static_cast<int>(screenHeight / 2);
    }
}

template <class T> void SetEntry(std::vector<T>& entries, int index, T value) {
    if (index >= 0 && index < static_cast<int>(entries.size()))
        entries[index] = value;
}

// An index the joystick does not have reads as 0, which is also a centred axis, a released button
// and a centred hat.
template <class T> T Entry(const std::vector<T>& entries, int index) {
    if (index >= 0 && index < static_cast<int>(entries.size()))
        return entries[index];
    return 0;
}

[[noreturn]] void NothingToWaitFor() {
    std::fprintf(stderr,
                 "scripted events: the program waits for an event at %u ms, and none is "
                 "scripted\n",
                 virtual_clock::Now());
    std::abort();
}

// Each test starts with a clean script, whatever the one before left.
class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { scripted_events::Reset(); }
};

// Runs while the program's globals are initialised, before any test. The delay listener makes
// input arrive during SDL_Delay as well; googletest takes ownership of the appended listener.
[[maybe_unused]] const bool installed = [] {
    virtual_clock::SetDelayListener([](uint32_t) { DeliverDue(); });
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return true;
}();

} // namespace

namespace scripted_events {

void Reset() {
    script.clear();
    queue.clear();
    ignored.fill(false);
    heldMods = setMods = KMOD_NONE;
    grabbed = false;
    warps = 0;
    mouseButtons = 0;
    // With this cleared, mouseX and mouseY are not read until the next move or warp sets them, so
    // they need no reset.
    mouseMoved = false;
    relativeX = relativeY = 0;
    joystick = Joystick{};
    // The clock itself is left alone, so script times count from its own zero and not from this
    // reset.
    lastLook = virtual_clock::Now();
}

void KeyDown(uint32_t atMs, int key) {
    Schedule(atMs, [key] { ApplyKey(key, true); });
}

void KeyUp(uint32_t atMs, int key) {
    Schedule(atMs, [key] { ApplyKey(key, false); });
}

void Tap(int key, uint32_t downMs, uint32_t upMs) {
    KeyDown(downMs, key);
    KeyUp(upMs, key);
}

void SetModState(SDLMod mod) {
    setMods = mod;
}

void CloseWindow(uint32_t atMs) {
    Schedule(atMs, [] {
        SDL_Event event{};
        event.type = SDL_QUIT;
        Queue(event);
    });
}

void At(uint32_t atMs, std::function<void()> action) {
    Schedule(atMs, std::move(action));
}

void MouseButton(uint32_t atMs, int button, bool down) {
    Schedule(atMs, [button, down] {
        // SDL_BUTTON turns a button number into its mask bit: the left button, 1, gives 1 and the
        // right one, 3, gives 4.
        Uint8 bit = SDL_BUTTON(button);
        mouseButtons = down ? mouseButtons | bit : mouseButtons & ~bit;
        SDL_Event event{};
        event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.button = static_cast<Uint8>(button);
        int x, y;
        MouseRestPosition(x, y);
        event.button.x = static_cast<Uint16>(x);
        event.button.y = static_cast<Uint16>(y);
        Queue(event);
    });
}

void Click(int button, uint32_t downMs, uint32_t upMs) {
    MouseButton(downMs, button, true);
    MouseButton(upMs, button, false);
}

void MouseMoveTo(uint32_t atMs, int x, int y) {
    Schedule(atMs, [x, y] {
        int oldX, oldY;
        MouseRestPosition(oldX, oldY);
        mouseMoved = true;
        mouseX = x;
        mouseY = y;
        // Moves add up until SDL_GetRelativeMouseState collects them. On a 640 x 400 screen, a
        // first move to (330, 190) starts from (320, 200) and adds 10 and -10.
        relativeX += x - oldX;
        relativeY += y - oldY;
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.state = mouseButtons;
        event.motion.x = static_cast<Uint16>(x);
        event.motion.y = static_cast<Uint16>(y);
        event.motion.xrel = static_cast<Sint16>(x - oldX);
        event.motion.yrel = static_cast<Sint16>(y - oldY);
        Queue(event);
    });
}

// Takes effect at once, not at a scripted time, and replaces any earlier joystick, including its
// open state.
void AttachJoystick(const JoystickShape& shape) {
    joystick = Joystick{};
    joystick.attached = true;
    joystick.opens = shape.opens;
    joystick.axes.assign(shape.axes, 0);
    joystick.buttons.assign(shape.buttons, 0);
    joystick.hats.assign(shape.hats, SDL_HAT_CENTERED);
}

void JoyAxis(uint32_t atMs, int axis, int16_t value) {
    Schedule(atMs, [axis, value] {
        // An index beyond the attached shape stores nothing, yet the event below is still queued.
        SetEntry(joystick.axes, axis, static_cast<Sint16>(value));
        SDL_Event event{};
        event.jaxis.type = SDL_JOYAXISMOTION;
        event.jaxis.axis = static_cast<Uint8>(axis);
        event.jaxis.value = value;
        Queue(event);
    });
}

void JoyButton(uint32_t atMs, int button, bool down) {
    Schedule(atMs, [button, down] {
        SetEntry(joystick.buttons, button, static_cast<Uint8>(down));
        SDL_Event event{};
        event.jbutton.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        event.jbutton.button = static_cast<Uint8>(button);
        event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        Queue(event);
    });
}

void JoyHat(uint32_t atMs, int hat, uint8_t value) {
    Schedule(atMs, [hat, value] {
        SetEntry(joystick.hats, hat, static_cast<Uint8>(value));
        SDL_Event event{};
        event.jhat.type = SDL_JOYHATMOTION;
        event.jhat.hat = static_cast<Uint8>(hat);
        event.jhat.value = value;
        Queue(event);
    });
}

bool InputGrabbed() {
    return grabbed;
}

int WarpCount() {
    return warps;
}

void MousePosition(int& x, int& y) {
    DeliverDue();
    MouseRestPosition(x, y);
}

bool EventIgnored(Uint8 type) {
    return ignored[type];
}

bool JoystickOpen() {
    return joystick.open;
}

// Counts the script only; events already delivered to the queue but not yet polled are not
// included.
int Pending() {
    return static_cast<int>(script.size());
}

uint32_t LastLook() {
    return lastLook;
}

} // namespace scripted_events

// The stand-ins for SDL's own calls.

extern "C" void SDL_PumpEvents(void) {
    DeliverDue();
}

extern "C" int SDL_PollEvent(SDL_Event* event) {
    DeliverDue();
    if (queue.empty())
        return 0;
    // With a null pointer the call only tells whether an event is waiting, and leaves it in the
    // queue.
    if (event) {
        *event = queue.front();
        queue.pop_front();
    }
    return 1;
}

extern "C" int SDL_WaitEvent(SDL_Event* event) {
    DeliverDue();
    // One delivery may queue nothing, as when the happening is an At action or its event type is
    // ignored, so the loop goes on to the next. At 40 ms with the next entry at 100, the clock
    // jumps to 100.
    while (queue.empty()) {
        if (script.empty())
            NothingToWaitFor();
        virtual_clock::Set(std::max(virtual_clock::Now(), script.front().at));
        DeliverDue();
    }
    return SDL_PollEvent(event);
}

extern "C" Uint8 SDL_EventState(Uint8 type, int state) {
    Uint8 was = ignored[type] ? SDL_IGNORE : SDL_ENABLE;
    // Any other state, such as SDL_QUERY, only reports the setting. Ignoring a type also drops its
    // events that are already queued.
    if (state == SDL_IGNORE || state == SDL_ENABLE) {
        ignored[type] = state == SDL_IGNORE;
        if (ignored[type])
            std::erase_if(queue, [type](const SDL_Event& e) { return e.type == type; });
    }
    return was;
}

extern "C" SDLMod SDL_GetModState(void) {
    DeliverDue();
    return Mods();
}

extern "C" Uint8 SDL_GetMouseState(int* x, int* y) {
    DeliverDue();
    int atX, atY;
    MouseRestPosition(atX, atY);
    if (x)
        *x = atX;
    if (y)
        *y = atY;
    return mouseButtons;
}

extern "C" Uint8 SDL_GetRelativeMouseState(int* x, int* y) {
    DeliverDue();
    if (x)
        *x = relativeX;
    if (y)
        *y = relativeY;
    // Reading uses up the movement: a second call gives 0 and 0 until the mouse is moved again.
    // The absolute position is unaffected.
    relativeX = relativeY = 0;
    return mouseButtons;
}

// A warp queues no motion event and adds nothing to the relative movement; only the position
// changes.
extern "C" void SDL_WarpMouse(Uint16 x, Uint16 y) {
    mouseMoved = true;
    mouseX = x;
    mouseY = y;
    ++warps;
}

extern "C" SDL_GrabMode SDL_WM_GrabInput(SDL_GrabMode mode) {
    if (mode != SDL_GRAB_QUERY)
        grabbed = mode == SDL_GRAB_ON;
    return grabbed ? SDL_GRAB_ON : SDL_GRAB_OFF;
}

extern "C" int SDL_NumJoysticks(void) {
    return joystick.attached ? 1 : 0;
}

extern "C" SDL_Joystick* SDL_JoystickOpen(int index) {
    if (index != 0 || !joystick.attached || !joystick.opens)
        return nullptr;
    joystick.open = true;
    // The handle is a mere address. The other joystick calls ignore their argument and use the
    // single modelled joystick.
    return reinterpret_cast<SDL_Joystick*>(&joystickHandle);
}

extern "C" void SDL_JoystickClose(SDL_Joystick*) {
    joystick.open = false;
}

extern "C" int SDL_JoystickNumAxes(SDL_Joystick*) {
    return static_cast<int>(joystick.axes.size());
}

extern "C" int SDL_JoystickNumButtons(SDL_Joystick*) {
    return static_cast<int>(joystick.buttons.size());
}

extern "C" int SDL_JoystickNumHats(SDL_Joystick*) {
    return static_cast<int>(joystick.hats.size());
}

// The axis, button and hat reads below deliver nothing themselves, so due changes reach them
// through this call or another that delivers.
extern "C" void SDL_JoystickUpdate(void) {
    DeliverDue();
}

extern "C" Sint16 SDL_JoystickGetAxis(SDL_Joystick*, int axis) {
    return Entry(joystick.axes, axis);
}

extern "C" Uint8 SDL_JoystickGetButton(SDL_Joystick*, int button) {
    return Entry(joystick.buttons, button);
}

extern "C" Uint8 SDL_JoystickGetHat(SDL_Joystick*, int hat) {
    return Entry(joystick.hats, hat);
}
