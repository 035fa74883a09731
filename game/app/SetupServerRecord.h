#pragma once
// The hosted game's server settings record, which the server settings part loads and the console sets, and
// the game play mode the record shares with the program.
#include "game/api/ServerSettings.h"

namespace quor::gw {

class SetupCommandLine;
class SetupMode;

class SetupServerRecord {
public:
    SetupServerRecord(const SetupCommandLine& commandLine, SetupMode& mode) : mCommandLine(commandLine), mMode(mode) {}

    const ServerSettings& get() const { return mRecord; }
    ServerSettings& edit() { return mRecord; }
    // The application's game play mode and the record's; with the content checksum switch the command line's
    // mode replaces the one given.
    void setServerGamePlayMode(GamePlayMode mode);

private:
    const SetupCommandLine& mCommandLine;
    SetupMode& mMode;
    ServerSettings mRecord;
};

}  // namespace quor::gw
