/*
 * Drives the terminal windows from a single loop that fires due timers, reads a key or waits on
 * the clock, and repaints after whatever may have changed the screen. Keys and clicks go to the
 * front window, the last entry of mStack; what a control makes of them comes back as events
 * through send. There a chain of handlers runs, control before window, and an unhandled hit
 * becomes a command. Modal loops nest as ordinary calls, each ended by a flag that mModal points
 * to. Alerts reach the current session through a global pointer.
 */
#include "platform/host/tui/Session.h"

#include "platform/host/Alert.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tarvos::host::tui {

namespace {

// Sessions nest: each remembers the one that was current and restores it when it ends, so they
// must be destroyed newest first.
Session* gCurrent = nullptr;
// How long a loop waits for a key before it looks again.
constexpr int kIdleMs = 10;

class SystemClock final : public Clock {
public:
    std::uint64_t milliseconds() override {
        // The steady clock does not jump when the system time is changed, so due times stay valid.
        // Its starting point is arbitrary; only differences mean anything.
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch()).count());
    }
    bool wait(int milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return true;
    }
};

bool matches(const std::vector<EventKind>& kinds, EventKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// While a session is open the shell's alerts are its own.
int presentAlert(const AlertRequest& request) {
    if (!gCurrent)
        return printAlert(request);
    return gCurrent->alert(request.title, request.message, request.explanation, request.defaultButton,
        request.cancelButton);
}

}  // namespace

// The handlers an event meets, in order, then the standard behaviour.
class HandlerChain {
public:
    HandlerChain(Session& session, std::vector<Handler> handlers) : mSession(session), mHandlers(std::move(handlers)) {}
    // Each handler is told its own position, so that HandlerCall::next can resume right behind it.
    // With three handlers, a next from the first runs positions 1 and 2 and then the standard
    // behaviour. The first status other than kEventNotHandled ends the walk.
    Status run(std::size_t from, Event& event) {
        for (std::size_t i = from; i < mHandlers.size(); ++i) {
            const Status status = mHandlers[i](HandlerCall{this, i}, event);
            if (status != kEventNotHandled)
                return status;
        }
        return standard(event);
    }

private:
    Status standard(Event& event) {
        // Command 0 means the control has none, and its hit stays unhandled. Otherwise the hit
        // counts as handled whatever the command's handlers return.
        if (event.kind == EventKind::ControlHit && event.control && event.control->command() != 0 && event.window) {
            mSession.sendCommand(*event.window, event.control->command());
            return kNoError;
        }
        return kEventNotHandled;
    }

    Session& mSession;
    std::vector<Handler> mHandlers;
};

Status HandlerCall::next(Event& event) const { return chain ? chain->run(position + 1, event) : kEventNotHandled; }

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

Session::Session(CharacterScreen& screen, int rows, int columns, Clock& clock)
    : mScreen(screen), mRows(rows), mColumns(columns), mClock(clock), mPrevious(gCurrent) {
    gCurrent = this;
    setAlertPresenter(&presentAlert);
}

Session::~Session() {
    gCurrent = mPrevious;
    // The presenter goes only with the outermost session; after a nested one ends, the restored
    // session still needs it.
    if (!gCurrent)
        setAlertPresenter(nullptr);
}

Session* Session::current() { return gCurrent; }

Window& Session::createWindow(std::string title, int rows, int columns) {
    // Windows are held by pointer so that their addresses survive growth of the vector; the stack,
    // the timers and the modal list keep raw pointers to them.
    mWindows.push_back(std::make_unique<Window>(*this, std::move(title), rows, columns));
    return *mWindows.back();
}

bool Session::owns(const Window* window) const {
    return std::any_of(mWindows.begin(), mWindows.end(), [window](const auto& w) { return w.get() == window; });
}

void Session::disposeWindow(Window* window) {
    // Compares addresses without following the pointer, so null or a window already disposed of is
    // ignored.
    if (!owns(window))
        return;
    // The window leaves the stack, its modal loops are told to end, and its timers and sheet links
    // go before it is destroyed, since all of these point to it. The mModal entries stay until
    // their own runModal calls remove them.
    hideWindow(*window);
    for (auto& [modal, done] : mModal)
        if (modal == window)
            *done = true;
    std::erase_if(mTimers, [window](const Timer& timer) { return timer.owner == window; });
    for (auto& other : mWindows)
        if (other->mSheetParent == window)
            other->mSheetParent = nullptr;
    std::erase_if(mWindows, [window](const auto& w) { return w.get() == window; });
}

void Session::showWindow(Window& window) {
    if (window.mVisible)
        return;
    Event showing{EventKind::WindowShowing, &window};
    // Sent while the window is still hidden and off the stack, so handlers can prepare it before
    // its first paint. The status is ignored: a handler cannot prevent the showing. A window
    // already shown gets no event and keeps its place in the stack.
    send(showing);
    window.mVisible = true;
    mStack.push_back(&window);
}

void Session::hideWindow(Window& window) {
    window.mVisible = false;
    std::erase(mStack, &window);
}

void Session::showSheet(Window& sheet, Window& parent) {
    // Set before showing, so that window-showing handlers already see the parent.
    sheet.mSheetParent = &parent;
    showWindow(sheet);
}

Window* Session::frontWindow() const { return mStack.empty() ? nullptr : mStack.back(); }

Status Session::send(Event& event) {
    // The handlers are copied before the first one runs, so a handler may install or remove others
    // without disturbing this walk. One removed meanwhile is still called for this event.
    std::vector<Handler> handlers;
    auto collect = [&](const std::vector<Control::Installed>& installed) {
        for (auto it = installed.rbegin(); it != installed.rend(); ++it)
            if (matches(it->kinds, event.kind))
                handlers.push_back(it->handler);
    };
    if (event.control)
        collect(event.control->handlers());
    if (event.window)
        collect(event.window->handlers());
    HandlerChain chain(*this, std::move(handlers));
    return chain.run(0, event);
}

Status Session::hit(Control& control, int part) {
    Event event{EventKind::ControlHit, &control.window(), &control, part};
    return send(event);
}

Status Session::sendCommand(Window& window, std::uint32_t command) {
    Event event{EventKind::Command, &window};
    event.command = command;
    return send(event);
}

Status Session::runUntil(const bool& done) {
    paint();
    while (!done) {
        if (fireTimers())
            paint();
        // A timer may have ended the loop. Checking before reading leaves a waiting key for the
        // loop outside.
        if (done)
            break;
        const int typed = mScreen.readKey();
        if (typed != -1) {
            key(typed);
            paint();
            // Goes round without waiting while keys keep coming, yet due timers still get their
            // turn between two keys.
            continue;
        }
        if (!mClock.wait(kIdleMs))
            return kLoopTimedOut;
    }
    return kNoError;
}

Status Session::runModal(Window& window) {
    showWindow(window);
    bool done = false;
    mModal.emplace_back(&window, &done);
    const Status status = runUntil(done);
    // Removed by the flag's address, not by window, so that nested loops on one window keep their
    // own entries. The window may have been disposed of during the loop and is not touched after
    // it.
    std::erase_if(mModal, [&done](const auto& entry) { return entry.second == &done; });
    return status;
}

void Session::quitModal(Window& window) {
    // Marks all running loops of the window. An outer loop marked this way returns only after the
    // loops inside it have returned.
    for (auto& [modal, done] : mModal)
        if (modal == &window)
            *done = true;
}

Status Session::runApplicationLoop() {
    // Clears the flag left by an earlier quit; a quit asked for before the loop starts is
    // therefore lost.
    mQuitApplication = false;
    return runUntil(mQuitApplication);
}

void Session::quitApplicationLoop() { mQuitApplication = true; }

TimerId Session::installTimer(int firstDelayMs, int intervalMs, std::function<void()> fire, Window* owner) {
    const TimerId id = mNextTimer++;
    // Negative delays count as 0, which makes the timer due at the next look. An interval of 0
    // gives a timer that comes due once.
    mTimers.push_back({id, mClock.milliseconds() + static_cast<std::uint64_t>(std::max(firstDelayMs, 0)),
        std::max(intervalMs, 0), std::move(fire), owner});
    return id;
}

void Session::removeTimer(TimerId timer) {
    std::erase_if(mTimers, [timer](const Timer& t) { return t.id == timer; });
}

bool Session::fireTimers() {
    const std::uint64_t now = mClock.milliseconds();
    // Ids are gathered first because a callback may install or remove timers and so move the
    // vector's entries. Each is looked up again before firing, and one removed by an earlier
    // callback is skipped.
    std::vector<TimerId> due;
    for (const Timer& timer : mTimers)
        if (timer.due <= now)
            due.push_back(timer.id);
    bool fired = false;
    for (TimerId id : due) {
        const auto found = std::find_if(mTimers.begin(), mTimers.end(), [id](const Timer& t) { return t.id == id; });
        if (found == mTimers.end())
            continue;
        // Counted from now rather than from the missed due time, so late ticks are not made up:
        // due at 1000 with interval 100 but seen at 1350, it fires once and is next due at 1450. A
        // timer without interval stays listed, out of reach, until removed.
        found->due = found->interval > 0 ? now + static_cast<std::uint64_t>(found->interval) : UINT64_MAX;
        // A tick while another window is in front of the timer's own is dropped.
        if (found->owner && frontWindow() != found->owner)
            continue;
        // Copied because the callback may remove its own timer, which would destroy the function
        // while it runs. The iterator must not be used after the call.
        const std::function<void()> fire = found->fire;
        fire();
        fired = true;
    }
    return fired;
}

void Session::key(int typed) {
    Window* window = frontWindow();
    if (typed == kScreenKeyResize) {
        invalidate();
        return;
    }
    if (typed == kScreenKeyMouse) {
        int row = 0;
        int column = 0;
        int count = 1;
        if (mScreen.mouseClick(row, column, count))
            click(row, column, count);
        return;
    }
    if (!window)
        return;
    // Tab is taken before the focused control sees it, so a control cannot keep the focus from
    // moving on.
    if (typed == kScreenKeyTab || typed == kScreenKeyBackTab) {
        window->advanceFocus(typed == kScreenKeyTab);
        return;
    }
    // The focused control comes first: a key it takes, such as Return in an edit text of several
    // lines, does not reach the default button.
    if (Control* focus = window->focus(); focus && focus->key(typed))
        return;
    std::uint32_t command = 0;
    if (typed == kScreenKeyReturn || typed == kScreenKeyEnter)
        command = kCommandOk;
    else if (typed == kScreenKeyEscape)
        command = kCommandCancel;
    else if (typed == kKeyControlQ)
        command = kCommandQuit;
    if (Control* button = command ? window->controlWithCommand(command) : nullptr)
        button->press();
}

void Session::click(int row, int column, int count) {
    Window* window = frontWindow();
    if (!window)
        return;
    // From screen cells to the window's, then to the control's own: a click on row 9 in a window
    // at row 5 is window row 4, and row 1 of a control at row 3. The event carries window cells,
    // while the hit test and clicked get the control's.
    const int r = row - window->screenRow();
    const int c = column - window->screenColumn();
    Control* control = window->controlAt(r, c);
    if (!control || !control->active())
        return;
    const int localRow = r - control->rect().row;
    const int localColumn = c - control->rect().column;
    Event event{EventKind::ControlClick, window, control, kPartButton, count, r, c};
    if (control->kind() == ControlKind::UserPane)
        event.part = control->paneProcs().hitTest ? control->paneProcs().hitTest(*control, localRow, localColumn) : 0;
    // A handler that takes the click also keeps the focus from moving and the control from
    // reacting.
    if (send(event) != kEventNotHandled)
        return;
    window->setFocus(control);
    control->clicked(localRow, localColumn, event.part);
}

}  // namespace tarvos::host::tui
