#pragma once
// What a relaunch carries beyond its command line: the named quit event another program signals to end a
// server, the mod a client's relaunch goes to, and the switch that makes a relaunch an exit.
#include <string>

namespace quor::gw {

class ISetupContent;

class SetupRelaunch {
public:
    SetupRelaunch() = default;
    ~SetupRelaunch() { closeQuitEvent(); }
    SetupRelaunch(const SetupRelaunch&) = delete;
    SetupRelaunch& operator=(const SetupRelaunch&) = delete;

    // Reported when the event cannot be made; then null.
    void openQuitEvent();
    void closeQuitEvent();
    void* getQuitEvent() const { return mQuitEvent; }

    void setNextModForClientRestart(const std::string& modId) { mNextModForClientRestart = modId; }
    const std::string& getNextModForClientRestart() const { return mNextModForClientRestart; }
    void setExitAtRestart(bool exit) { mExitAtRestart = exit; }
    bool getExitAtRestart() const { return mExitAtRestart; }

    // The relaunch's mod: the client's next mod when one is set, else the one given, else the running one;
    // kept only when it is installed and a plain name (a server announced it), else the running one.
    std::string chooseMod(const std::string& modId, ISetupContent* content, const std::string& runningMod) const;

private:
    void* mQuitEvent = nullptr;
    std::string mNextModForClientRestart;
    bool mExitAtRestart = false;
};

}  // namespace quor::gw
