// The window system's events on SDL's dummy video driver: no display is needed.
#include "platform/host/ApplicationEvents.h"
#include "platform/host/KeyChanges.h"
#include "platform/host/client/SdlDisplay.h"
#include "platform/host/client/SdlEventSource.h"
#include "platform/mac/client/Paint.h"
#include "tests/platform/DisplayFixture.h"
#include "tests/platform/client/PumpFixture.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace host = tarvos::host;

namespace {

class SdlEvents : public testing::Test {
protected:
    // The driver is chosen before the source opens SDL. The pump gets a plain pointer, and the
    // fixture keeps ownership.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        mSource = host::SdlEventSource::open();
        ASSERT_NE(mSource, nullptr) << SDL_GetError();
        PSL::InstallEventSource(mSource.get());
    }
    // The pump must let go of the source before it is destroyed, or it would keep a dangling
    // pointer.
    void TearDown() override {
        PSL::InstallEventSource(nullptr);
        mSource.reset();
    }

    // The event starts zeroed, so its repeat field is 0 and it counts as a fresh press. A repeated
    // key has to be built by hand.
    static void pushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode symbol, Uint16 modifiers = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = symbol;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }
    // Copies at most one byte less than the field holds. The event was zeroed, so the text stays
    // terminated even when it is cut.
    static void pushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }

    std::unique_ptr<host::SdlEventSource> mSource;
};

// Takes one message off the queue without waiting. WM_NULL stands for an empty queue, which lets
// the tests compare the result directly and loop until nothing is left.
MSG peek() {
    MSG msg{};
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        msg.message = WM_NULL;
    return msg;
}

TEST_F(SdlEvents, AKeyAndItsTextReachPeekMessage) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_E, SDLK_e);
    // SDL delivers the text as UTF-8, two bytes here; the WM_CHAR below must carry the single
    // Windows code 0xE9.
    pushText("\xC3\xA9");
    pushKey(SDL_KEYUP, SDL_SCANCODE_E, SDLK_e);
    MSG down = peek();
    EXPECT_EQ(down.message, WM_KEYDOWN);
    EXPECT_EQ(down.wParam, 0x45u);
    // Bits 16 to 23 of lParam hold the PC scan code, 0x12 for the E key, which is not SDL's own
    // scancode number.
    EXPECT_EQ((down.lParam >> 16) & 0xFF, 0x12);
    // The character appears only after this call, and it is handed out before the key-up that was
    // already pushed.
    ASSERT_TRUE(TranslateMessage(&down));
    MSG character = peek();
    EXPECT_EQ(character.message, WM_CHAR);
    EXPECT_EQ(character.wParam, 0xE9u);
    EXPECT_EQ(peek().message, WM_KEYUP);
}

// What the DirectInput keyboard reads holds a key that a program queued itself, from its key-down to its key-up.
TEST_F(SdlEvents, AQueuedKeyIsHeldFromItsDownToItsUp) {
    host::ScancodeState held;
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_EQ(peek().message, WM_KEYDOWN);
    // The state is read after the peek because the held key is noted when the pump takes the
    // event, not when it is pushed.
    mSource->keyboardState(held);
    EXPECT_TRUE(held.test(SDL_SCANCODE_RETURN));
    pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN);
    EXPECT_EQ(peek().message, WM_KEYUP);
    mSource->keyboardState(held);
    EXPECT_FALSE(held.test(SDL_SCANCODE_RETURN));
}

// A tap within one pump (the window system's press and release a millisecond apart) leaves the keys held as
// they were, but both changes wait in order for the keyboard's buffered read; a repeat is no change.
TEST_F(SdlEvents, EveryPressAndReleaseIsNotedInOrderAsTheEventsAreTaken) {
    // The list of changes is shared by the whole process, so whatever earlier tests left in it is
    // dropped first.
    host::clearKeyChanges();
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_DOWN, SDLK_DOWN);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_DOWN;
    repeat.key.keysym.sym = SDLK_DOWN;
    SDL_PushEvent(&repeat);
    pushKey(SDL_KEYUP, SDL_SCANCODE_DOWN, SDLK_DOWN);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    // Empties the queue. Taking the events is what notes the changes, so the messages themselves
    // are ignored.
    while (peek().message != WM_NULL) {
    }
    host::ScancodeState held;
    mSource->keyboardState(held);
    EXPECT_FALSE(held.test(SDL_SCANCODE_DOWN));
    std::vector<std::pair<int, bool>> noted;
    for (host::KeyChange change; host::takeKeyChange(change);)
        noted.emplace_back(change.scancode, change.down);
    // Four events went in and three changes come out: the repeated press is missing, and Down's
    // press and release are both there although the key is no longer held.
    EXPECT_EQ(noted, (std::vector<std::pair<int, bool>>{
                         {SDL_SCANCODE_DOWN, true}, {SDL_SCANCODE_DOWN, false}, {SDL_SCANCODE_LSHIFT, true}}));
}

TEST_F(SdlEvents, CtrlIsTheCommandKeyAndTheRightButtonAControlClick) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL);
    MSG control = peek();
    EXPECT_EQ(control.message, WM_KEYDOWN);
    EXPECT_EQ(control.wParam, 0x11u);
    MSG key = peek();
    ASSERT_EQ(key.wParam, 0x43u);
    ASSERT_TRUE(TranslateMessage(&key));
    // The letter's code 0x43 becomes the control character 0x43 - 0x40 = 3 while Ctrl is held.
    EXPECT_EQ(peek().wParam, 3u);  // Command-C

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.x = 12;
    click.button.y = 34;
    SDL_PushEvent(&click);
    MSG down = peek();
    EXPECT_EQ(down.message, WM_RBUTTONDOWN);
    // The position is packed with x in the low word and y in the high word: 12 + 34 * 65536 =
    // 2228236.
    EXPECT_EQ(down.lParam, 12 + (34 << 16));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The peek that handles the request answers nothing; the next one has the quit message.
    EXPECT_EQ(peek().message, WM_NULL);
    EXPECT_EQ(peek().message, WM_QUIT);
}

// Records what it gets; consumes clicks when asked to.
struct RecordingHandler final : host::ApplicationEventHandler {
    // Every event is recorded, consumed or not. Moves and wheel steps are never consumed, even
    // with consume set.
    bool handleMouseEvent(const host::MouseEvent& event) override {
        seen.push_back(event);
        return consume && (event.kind == host::kEventMouseDown || event.kind == host::kEventMouseUp);
    }
    std::vector<host::MouseEvent> seen;
    bool consume = false;
};

TEST_F(SdlEvents, ApplicationHandlersSeeClicksMovesAndWheelStepsBeforeThePump) {
    RecordingHandler handler;
    // The mask has every bit set, so no kind of event is filtered out.
    host::installApplicationEventHandler(&handler, ~0u);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 5;
    motion.motion.yrel = -3;
    SDL_PushEvent(&motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    // A flipped wheel reports its steps with the opposite sign, so -2 has to reach the handler as
    // 2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_MIDDLE;
    SDL_PushEvent(&click);
    click.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&click);
    // The first message is the right button's: the move, the wheel step and the middle button
    // reached the handler but gave the pump no message ahead of it.
    EXPECT_EQ(peek().message, WM_RBUTTONDOWN);
    ASSERT_EQ(handler.seen.size(), 4u);
    EXPECT_EQ(handler.seen[0].kind, host::kEventMouseMoved);
    EXPECT_EQ(handler.seen[0].deltaX, 5);
    EXPECT_EQ(handler.seen[0].deltaY, -3);
    EXPECT_EQ(handler.seen[1].kind, host::kEventMouseWheelMoved);
    EXPECT_EQ(handler.seen[1].wheelAxis, 1);
    EXPECT_EQ(handler.seen[1].wheelDelta, 2);
    // The handler's button numbers differ from SDL's, where middle is 2 and right is 3: here
    // middle is 3 and right is 2.
    EXPECT_EQ(handler.seen[2].button, 3);
    EXPECT_EQ(handler.seen[3].button, 2);

    handler.consume = true;
    SDL_PushEvent(&click);
    EXPECT_EQ(peek().message, WM_NULL) << "a consumed click makes no message";
    EXPECT_EQ(handler.seen.size(), 5u);
    // The handler lives on this test's stack, so it must be removed before the test returns. The
    // count staying at 5 shows that it no longer gets events.
    host::removeApplicationEventHandler(&handler);
    click.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&click);
    EXPECT_EQ(peek().message, WM_LBUTTONDOWN);
    EXPECT_EQ(handler.seen.size(), 5u);
}

TEST_F(SdlEvents, AnExposedWindowIsPaintedOnceAndHoldsNoEventBack) {
    std::unique_ptr<host::Display> display = host::SdlDisplay::open();
    ASSERT_NE(display, nullptr);
    ScopedDisplay installed(display.get());
    HWND window = CreateWindowExA(0, nullptr, "t", 0, 0, 0, 64, 48, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // Whatever the driver said of the new window is painted first.
    DefWindowProcA(window, WM_PAINT, 0, 0);
    // Creation may have queued messages of its own; they are drained so that the expectations
    // below see only the pushed events.
    while (peek().message != WM_NULL) {
    }

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = window->hostWindow();
    SDL_PushEvent(&exposed);
    // Two reasons to paint for the same window must end in a single WM_PAINT.
    exposed.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&exposed);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_E, SDLK_e);
    // The key was pushed last but comes out first, since a paint waits until no other input is
    // left.
    EXPECT_EQ(peek().message, WM_KEYDOWN);
    MSG paint = peek();
    EXPECT_EQ(paint.message, WM_PAINT);
    EXPECT_EQ(paint.hwnd, window);
    // The default procedure does the painting and settles the request; without it the paint would
    // still be due at the last peek.
    DefWindowProcA(window, WM_PAINT, 0, 0);
    pushKey(SDL_KEYUP, SDL_SCANCODE_E, SDLK_e);
    EXPECT_EQ(peek().message, WM_KEYUP);
    EXPECT_EQ(peek().message, WM_NULL);
    // The window goes while its display is still installed. The locals then leave in reverse
    // order, the installation before the display.
    DestroyWindow(window);
}

}  // namespace
