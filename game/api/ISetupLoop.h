#pragma once
// The application object's frame and its records: the debug callback and log files, the window messages,
// the main loop and the threaded input that samples the devices. The application object calls them through
// this part: its own (game/app/SetupLoop.h), or one a test hands it.
#include "io/api/GamePath.h"

#include <string>

namespace quor::gw {

class ISetupLoop {
public:
    // Hands every debug record to the application's log; false when that cannot be done.
    virtual bool initDebugCallBack() = 0;
    // The game's pure log file, opened anew at once; false when it cannot be opened.
    virtual bool openPureLog(const quor::tal2::io::GamePath& path) = 0;
    // The server program's pure log file: its records wait in memory until openHeldPureLog opens it anew
    // (false when it cannot be opened), so that a start refused before it touches no log.
    virtual void holdPureLog(const quor::tal2::io::GamePath& path) = 0;
    virtual bool openHeldPureLog() = 0;
    // Pumps every pending window message.
    virtual void handleInGameWinMessages() = 0;
    // Pumps them too; a quit among them closes the engine and ends the process, otherwise the input devices
    // follow the window's focus.
    virtual void handleWinMessages() = 0;
    // One frame; false when the program is to end.
    virtual bool mainLoop() = 0;
    // The input sampling at the rate (per second) with room for that many samples; false when it could not
    // be made.
    virtual bool createThreadedInput(float rate, int samples) = 0;
    // Its rate; meaningful only while it exists.
    virtual float getThreadedInputRate() = 0;
    virtual void deleteThreadedInput() = 0;
    // A local player's control map under its index among the local players; false when the map is unknown
    // or there is no threaded input.
    virtual bool setPlayerControlMap(const std::string& name, int playerIndex) = 0;
    // Drops the samples not read yet, so that no backlog of ticks runs at once.
    virtual void catchUp() = 0;

protected:
    ~ISetupLoop() = default;
};

}  // namespace quor::gw
