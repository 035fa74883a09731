#pragma once
// The terminal dialogs of one character screen: the windows in front-to-back order, the events handlers
// answer, the modal loops and the application loop with its timers on an injectable clock, and the
// standard alerts. Only one session is current; the shell's calls go to it. Each loop paints only the rows
// that changed since the screen last showed them.
#include "platform/host/CharacterScreen.h"
#include "platform/host/tui/Canvas.h"
#include "platform/host/tui/Window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::host::tui {

// The loops' time. wait lets the time pass (a real clock sleeps); false ends the loop (a test's script ran
// out) with kLoopTimedOut.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t milliseconds() = 0;
    virtual bool wait(int milliseconds) = 0;
};
// The steady clock, sleeping in its waits.
Clock& systemClock();

using TimerId = int;

class Session {
public:
    Session(CharacterScreen& screen, int rows, int columns, Clock& clock = systemClock());
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The session the shell's calls reach; null when none is open.
    static Session* current();

    CharacterScreen& screen() const { return mScreen; }
    int rows() const { return mRows; }
    int columns() const { return mColumns; }
    Clock& clock() const { return mClock; }

    // A new hidden window; it lives until disposed of or the session ends.
    Window& createWindow(std::string title, int rows, int columns);
    void disposeWindow(Window* window);
    // Shows it in front (a window-showing event first). A window shows without a focus until Tab gives one,
    // so that Enter is its default button.
    void showWindow(Window& window);
    void hideWindow(Window& window);
    // Shows it as its parent's sheet.
    void showSheet(Window& sheet, Window& parent);
    // The front shown window; null when none is shown.
    Window* frontWindow() const;
    bool owns(const Window* window) const;

    // The event goes to the control's handlers, then the window's, newest first, then the standard
    // behaviour: a control's hit sends its command (when it has one) to the window.
    Status send(Event& event);
    // The hit of a control with a part.
    Status hit(Control& control, int part);
    // A command event to the window.
    Status sendCommand(Window& window, std::uint32_t command);

    // Runs until quitModal (kNoError) or the clock ends it (kLoopTimedOut). The window is shown first.
    Status runModal(Window& window);
    void quitModal(Window& window);
    Status runApplicationLoop();
    void quitApplicationLoop();

    // A repeating timer; an owner's ticks are dropped while another window is in front.
    TimerId installTimer(int firstDelayMs, int intervalMs, std::function<void()> fire, Window* owner = nullptr);
    void removeTimer(TimerId timer);

    // A key as the screen gives it, to the front window.
    void key(int key);
    // A click at a screen cell, to the front window's control there.
    void click(int row, int column, int count);

    // A modal alert: 1 for the default button, 2 for the cancel one (only when it has a title).
    int alert(const std::string& title, const std::string& message, const std::string& explanation,
        const std::string& defaultButton = "OK", const std::string& cancelButton = {});

    // Which typed characters edit texts take (a character set's limits); all when empty.
    void setCharacterFilter(std::function<bool(char32_t)> accept) { mAccept = std::move(accept); }
    bool accepts(char32_t character) const { return !mAccept || mAccept(character); }

    // Paints every shown window and hands the screen the rows that differ from what it shows.
    void paint();
    // The next paint draws every row.
    void invalidate() { mShown.reset(); }

private:
    struct Timer {
        TimerId id;
        std::uint64_t due;
        int interval;
        std::function<void()> fire;
        Window* owner;
    };
    // True when a timer fired.
    bool fireTimers();
    void place(Window& window);
    void paintWindow(Canvas& canvas, Window& window);
    Status runUntil(const bool& done);

    CharacterScreen& mScreen;
    int mRows;
    int mColumns;
    Clock& mClock;
    Session* mPrevious;
    std::vector<std::unique_ptr<Window>> mWindows;
    // Shown windows, back to front.
    std::vector<Window*> mStack;
    std::vector<Timer> mTimers;
    TimerId mNextTimer = 1;
    bool mQuitApplication = false;
    std::function<bool(char32_t)> mAccept;
    std::optional<Canvas> mShown;
    int mCursorRow = -1;
    int mCursorColumn = -1;
    // The modal loops running, innermost last: their window and end flag.
    std::vector<std::pair<Window*, bool*>> mModal;
};

}  // namespace tarvos::host::tui
