#pragma once
// Loading and saving the application object's server settings file ("Settings/" + the file name that the
// `config` option chose, "ServerSettings.con" by default). Loading restores the defaults, runs the file
// through the main console (its lines are the `game` server commands; a warning then names a missing file or
// counts the lines that failed, whose settings keep their defaults) and normalises the result: name
// and password within their limits, a computer name for an empty server name, the program's dedicated
// mode. Saving writes the record and loads the file again, so the saved record is the application's from
// then on, normalised; it does nothing while the file is being loaded (a line of the file may ask for a
// save). The file holds passwords: it is readable by its owner only.
#include "game/api/ServerSettings.h"

namespace quor::gw {

class ServerSettingsAccess;
class SetupCommandLine;
class SetupMode;
class SetupPartsInUse;
class SetupProcess;
class SetupServerRecord;

class ServerSettingsFile {
public:
    // The record and its setters, the settings folders in use, the command line (the file's name, the content
    // checksum switches, the GameRanger host), the program's dedicated switch and the machine's name.
    ServerSettingsFile(SetupServerRecord& record, ServerSettingsAccess& access, const SetupPartsInUse& parts,
        const SetupCommandLine& commandLine, SetupMode& mode, const SetupProcess& process);

    // A copy of the loaded record.
    ServerSettings loadServerSettings();
    // True when the file was written (and loaded again). Nothing is written while loading, when the file
    // cannot be made, or when a text of the record cannot be written into a script (error record).
    bool saveServerSettings(const ServerSettings& settings);
    // The application object's own record.
    bool saveServerSettings();
    bool isLoading() const { return mLoading; }

private:
    // The game application takes the GameRanger host's name, player limit and password from the command
    // line; the server program has no such step.
    void applyProgramOverrides();
    // The end of the dedicated step: the game application never becomes dedicated through its settings
    // file, the server program always ends dedicated.
    void endProgramDedicatedMode();
    void normaliseNameAndPassword();

    const SetupPartsInUse& mParts;
    SetupServerRecord& mRecord;
    ServerSettingsAccess& mAccess;
    const SetupCommandLine& mCommandLine;
    SetupMode& mMode;
    const SetupProcess& mProcess;
    bool mLoading = false;
};

}  // namespace quor::gw
