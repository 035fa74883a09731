/*
 * Rebuilds the server settings record from its file and writes it back. A load goes from defaults
 * through the console's run of the file to the program's overrides, then limits the name and
 * password and settles the dedicated mode; each step may overrule the one before. A save checks
 * the record, writes it and then loads it again, so both ways end in the same normalised state.
 * mLoading spans the load and turns away a save asked for meanwhile.
 */
#include "game/app/ServerSettingsLoad.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "game/app/ServerSettingsAccess.h"
#include "game/app/ServerSettingsWriter.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupProcess.h"
#include "game/app/SetupServerRecord.h"
#include "game/app/SettingsSecretLines.h"
#include "game/rules/SettingsFileWriter.h"
#include "io/api/Console.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr std::size_t kMaxServerNameLength = 31;

// Said once the file ran: each bad line was named as it failed (refused by the console, or its value by its
// command), but not that the server goes on with defaults for them.
void reportSettingsRun(const std::string& path, bool ran, long failedLines) {
    // Says nothing when the file ran and no line failed.
    if (!ran)
        Debug(DebugType::Warning) << "Server settings: " << path
                                  << " was not found; every setting keeps its default, but the server hosts on the "
                                     "local network only";
    else if (failedLines == 1)
        Debug(DebugType::Warning) << "Server settings: 1 line of " << path << " failed; its setting keeps its default";
    else if (failedLines > 1)
        Debug(DebugType::Warning) << "Server settings: " << failedLines << " lines of " << path
                                  << " failed; their settings keep their defaults";
}

}  // namespace

ServerSettingsFile::ServerSettingsFile(SetupServerRecord& record, ServerSettingsAccess& access,
    const SetupPartsInUse& parts, const SetupCommandLine& commandLine, SetupMode& mode, const SetupProcess& process)
    : mParts(parts), mRecord(record), mAccess(access), mCommandLine(commandLine), mMode(mode), mProcess(process) {}

ServerSettings ServerSettingsFile::loadServerSettings() {
    mLoading = true;
    ServerSettings& record = mRecord.edit();
    // Defaults come first, so a setting that the file leaves out or gets wrong does not keep its
    // value from an earlier load.
    ServerSettingsAccess::initServerSettings(record);
    const std::string path = mParts.loadSettingsPath("Settings/" + mCommandLine.getServerSettingsFileName());
    if (io::mainConsole) {
        // Stands before the run and lasts to the end of the block, so that it covers each line of
        // the file.
        const SettingsSecretLines secrets(&mAccess);
        // A line can fail in the console or be refused by its setter, and both counts run on from
        // earlier files. With 3 and 2 before and 4 and 4 after, this run had 8 - 5 = 3 failures.
        const long failedBefore = io::mainConsole->getFailedLineCount() + mAccess.getRefusedValueCount();
        const bool ran = io::mainConsole->run(path, "", "", "", "", "", "", "", "", io::Console::ignoredString_);
        reportSettingsRun(path, ran,
            io::mainConsole->getFailedLineCount() + mAccess.getRefusedValueCount() - failedBefore);
        // Without its file the admin chose nothing: no internet server on every address.
        if (!ran)
            record.internet = false;
    }
    // Before the normalising, so that a name or password from the command line is held to the same
    // limits.
    applyProgramOverrides();
    normaliseNameAndPassword();
    // The content checksum switches take back a dedicated setting from the file, in the record and
    // in the program's switch alike. endProgramDedicatedMode comes after and has the last word.
    if (mCommandLine.getContentCrc() || mCommandLine.getGenerateMapListForCrcContent()) {
        record.serverDedicated = false;
        mMode.setDedicated(false);
    }
    endProgramDedicatedMode();
    // Off after a load, whatever the file's run left in it.
    record.officialStatsReporting = false;
    mLoading = false;
    return record;
}

void ServerSettingsFile::normaliseNameAndPassword() {
    ServerSettings& record = mRecord.edit();
    // "My_Server" becomes "My Server". A name given is cut to 31 bytes; an empty one is looked up,
    // with "unknown" when that fails.
    std::replace(record.serverName.begin(), record.serverName.end(), '_', ' ');
    if (record.serverName.empty()) {
        if (!mProcess.lookUpComputerName(record.serverName)) {
            record.serverName = "unknown";
            Debug(DebugType::Log) << "Couldn't look up hostname, using \"unknown\" instead.";
        }
    } else if (record.serverName.size() > kMaxServerNameLength) {
        record.serverName.resize(kMaxServerNameLength);
    }
    if (record.password.size() > tal2::kMaxServerPasswordLength)
        record.password.resize(tal2::kMaxServerPasswordLength);
}

bool ServerSettingsFile::saveServerSettings(const ServerSettings& settings) {
    if (mLoading)
        return false;
    // Checked before the file is touched, so a refused save leaves the old file as it was. The
    // record names the command, not the value, which may be a password.
    if (const char* command = unwritableServerSetting(settings)) {
        debugError() << "Server settings not saved: the value of " << command
                     << " holds a character a script cannot carry";
        return false;
    }
    const std::string path = mParts.saveSettingsPath("Settings/" + mCommandLine.getServerSettingsFileName());
    if (!writeSettingsFile(path, serverSettingsScript(settings), SettingsSecrecy::OwnerOnly))
        return false;
    // The per-user copy wins from now on over the data folder's file: the admin learns which file to edit.
    Debug(DebugType::Log) << "Server settings saved to " << path << " (the file the next start reads)";
    // Replaces the application's record with what the new file yields, even when the settings
    // saved were another record. The file is already written, so the answer is true whatever the
    // load reports.
    loadServerSettings();
    return true;
}

bool ServerSettingsFile::saveServerSettings() {
    // A copy, because the load at the end of the save resets the record itself.
    const ServerSettings copy = mRecord.get();
    return saveServerSettings(copy);
}

}  // namespace quor::gw
