#pragma once
// The server program's status screen: a 24 x 80 character screen, redrawn every 0.5 s and at every key,
// with the server's name and address, map, mode, mod, players, round and score, event log and content check,
// frame rate and load, the game's status, and the console's last lines below; keys typed there go to the
// console, with full access. It draws through a back end; the one back end draws on the character grid.
// Without a grid window (standard input or output is no terminal) nothing is drawn and no key is read: the
// console's lines go to standard output as they are printed instead (ConsoleEcho.h).
#include "game/api/IShell.h"

#include <memory>
#include <string>

namespace tarvos::ded::grid {
struct WINDOW;
}

namespace quor::gw {

class MainLoop;
class SetupMode;
class SetupPartsInUse;
class SetupRunningMod;
class SetupServerRecord;

class StatusMonitorImpl {
public:
    // The grid back end; never null.
    static std::unique_ptr<StatusMonitorImpl> createInstance();
    virtual ~StatusMonitorImpl() = default;

    // Whether to redraw now; reads one key and hands it to the console.
    virtual bool shouldUpdate() = 0;
    virtual void clearScreen() = 0;
    // -1 each without a screen.
    virtual void getDimensions(int& width, int& height) = 0;
    virtual void outputString(int column, int row, const std::string& text) = 0;
    virtual void flushToScreen() = 0;
};

class StatusMonitor final : public IStatusMonitor {
public:
    // What it shows: the server record, the game play mode, the parts in use (the level, the map's mod, the
    // content check), the running mod and the frames' rates.
    StatusMonitor(const SetupServerRecord& record, const SetupMode& mode, const SetupPartsInUse& parts,
        const SetupRunningMod& mod, const MainLoop& frames);
    ~StatusMonitor() override;

    // One redraw, when the back end says it is due.
    void update() override;

private:
    void drawItems();
    void drawConsoleLines(int top, int height, int width);

    const SetupServerRecord& mRecord;
    const SetupMode& mMode;
    const SetupPartsInUse& mParts;
    const SetupRunningMod& mMod;
    const MainLoop& mFrames;
    std::unique_ptr<StatusMonitorImpl> mImpl;
};

// The back end on the character grid.
class StatusMonitorImpl_posix final : public StatusMonitorImpl {
public:
    StatusMonitorImpl_posix();
    ~StatusMonitorImpl_posix() override;

    bool shouldUpdate() override;
    void clearScreen() override;
    void getDimensions(int& width, int& height) override;
    void outputString(int column, int row, const std::string& text) override;
    void flushToScreen() override;

    // The key handed to the console for a key typed (0: none).
    static int consoleKey(int key);

private:
    // Seconds of the exact clock; far back at first, so that the first call redraws.
    double mLastUpdate = -1000.0;
    tarvos::ded::grid::WINDOW* mWindow = nullptr;
    // Without a window: the echo of the console this screen switched on (the program may have before).
    bool mOwnEcho = false;
};

// The build's identification on the screen: "TARVOS (Ver: Thu, 22 Jan 2004 13:37:35/<tag>)".
std::string buildIdentification();

}  // namespace quor::gw
