#include "game/app/ServerSettingsLoad.h"

#include "core/Debug.h"
#include "game/app/ServerSettingsAccess.h"
#include "game/app/ServerSettingsWriter.h"
#include "game/app/SettingsFileWriter.h"
#include "game/app/Setup.h"
#include "io/api/Console.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr std::size_t kMaxServerNameLength = 31;
constexpr std::size_t kMaxPasswordLength = 30;

}  // namespace

ServerSettingsFile::ServerSettingsFile(Setup& setup, ServerSettingsAccess& access) : mSetup(setup), mAccess(access) {}

ServerSettings ServerSettingsFile::loadServerSettings() {
    mLoading = true;
    ServerSettings& record = mSetup.editServerSettings();
    ServerSettingsAccess::initServerSettings(record);
    const std::string path = mSetup.getValidLoadSettingsDir("Settings/" + mSetup.getServerSettingsFileName());
    if (io::mainConsole)
        io::mainConsole->run(path, "", "", "", "", "", "", "", "", io::Console::ignoredString_);
    applyProgramOverrides();
    normaliseNameAndPassword();
    if (mSetup.getContentCrc() || mSetup.getGenerateMapListForCrcContent()) {
        record.serverDedicated = false;
        mSetup.setDedicated(false);
    }
    endProgramDedicatedMode();
    record.officialStatsReporting = false;
    mLoading = false;
    return record;
}

void ServerSettingsFile::normaliseNameAndPassword() {
    ServerSettings& record = mSetup.editServerSettings();
    std::replace(record.serverName.begin(), record.serverName.end(), '_', ' ');
    if (record.serverName.empty()) {
        if (!mSetup.lookUpComputerName(record.serverName)) {
            record.serverName = "unknown";
            Debug(DebugType::Log) << "Couldn't look up hostname, using \"unknown\" instead.";
        }
    } else if (record.serverName.size() > kMaxServerNameLength) {
        record.serverName.resize(kMaxServerNameLength);
    }
    if (record.password.size() > kMaxPasswordLength)
        record.password.resize(kMaxPasswordLength);
}

bool ServerSettingsFile::saveServerSettings(const ServerSettings& settings) {
    if (mLoading)
        return false;
    if (const char* command = unwritableServerSetting(settings)) {
        debugError() << "Server settings not saved: the value of " << command
                     << " holds a character a script cannot carry";
        return false;
    }
    const std::string path = mSetup.getValidSaveSettingsDir("Settings/" + mSetup.getServerSettingsFileName());
    if (!writeSettingsFile(path, serverSettingsScript(settings), SettingsSecrecy::OwnerOnly))
        return false;
    loadServerSettings();
    return true;
}

bool ServerSettingsFile::saveServerSettings() {
    const ServerSettings copy = mSetup.getServerSettings();
    return saveServerSettings(copy);
}

}  // namespace quor::gw
