#pragma once
// The load screen: while a level loads, the file system calls loadScreenCallBack, which at most 30 times a
// second pumps the window messages and draws the load menu's bar (or three lines of progress text) from the
// load statistics. The bytes a level's first load read are kept in its "loadcounter.dat" (one unsigned
// 32-bit little-endian number), so later loads show a true percentage: the level folder's file when it
// exists, else the per-user copy below the documents folder; without a documents folder only the level
// folder's.
#include <string>

namespace quor::gw {

class RenderSetup;
class IGameViewHost;

// The load statistics' callback while the load screen is on.
void loadScreenCallBack();

class LoadScreen {
public:
    LoadScreen(IGameViewHost& setup, RenderSetup& render) : mSetup(setup), mRender(render) {}
    ~LoadScreen();

    // On reads the counter into the expected bytes and installs the callback; off ends the display and
    // writes the counter when there was none. Either does nothing when it is so already.
    void enable(bool on);
    bool isShown() const { return mShown; }
    // One call of the load callback.
    void update();
    // Where the level's counter is read and written.
    std::string counterPath() const;

    // The callback's process-wide timing: the next update is due at this time (seconds of the exact clock).
    static void resetTiming();

private:
    void drawProgress();

    IGameViewHost& mSetup;
    RenderSetup& mRender;
    bool mShown = false;
};

}  // namespace quor::gw
