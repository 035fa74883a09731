/*
 * Holds the administration switches, credentials and access grant, and turns them into a console
 * script and back. Saving joins this state with the votes read from the running game server;
 * loading resets the switches and the grant, then runs the script. Credentials are checked where
 * they come in, so the script writer puts them out without checking again.
 */
#include "game/app/AdminSettings.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "game/api/IGameServer.h"
#include "game/app/ScriptSafeText.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SettingsSecretLines.h"
#include "game/app/SetupRemoteConsole.h"
#include "game/rules/SettingsFileWriter.h"
#include "io/api/Console.h"

#include <sstream>

namespace quor::gw {

using namespace quor::tal2;

namespace {

const char kAdminSettingsFile[] = "Settings/AdminSettings.con";

void voteLine(std::ostream& out, const char* command, bool on) { out << command << ' ' << (on ? 1 : 0) << '\n'; }

void voteLine(std::ostream& out, const char* command, float value) {
    out << command << ' ';
    writeFloat(out, value);
    out << '\n';
}

}  // namespace

AdminSettings& AdminSettings::initAdminSettings() {
    mRemoteConsoleEnabled = false;
    mRemoteAdminEnabled = false;
    // Goes through the setter, not the field, so that a remote console that exists now loses its
    // wider access too.
    setRemoteConsoleAccess(io::EndUserAccess);
    return *this;
}

void AdminSettings::loadAdminSettings() {
    // The script has no line for a switch that is off, so without this reset an earlier "on" would
    // survive the load.
    initAdminSettings();
    const SettingsSecretLines secrets(nullptr);
    if (io::mainConsole)
        io::mainConsole->run(mParts.loadSettingsPath(kAdminSettingsFile), "", "", "", "", "", "", "", "",
            io::Console::ignoredString_);
}

bool AdminSettings::saveAdminSettings() {
    // script() uses the server without a null check, so this test has to come first.
    if (!getGameServer())
        return false;
    return writeSettingsFile(mParts.saveSettingsPath(kAdminSettingsFile), script(), SettingsSecrecy::OwnerOnly);
}

std::string AdminSettings::script() const {
    IGameServer* server = getGameServer();
    std::ostringstream out;
    if (mRemoteAdminEnabled)
        out << "admin.enableRemoteAdmin " << scriptText(mRemoteAdminPassword) << '\n';
    if (mRemoteConsoleEnabled) {
        out << "admin.enableRemoteConsole " << scriptText(mUserName) << ' ' << scriptText(mPassword) << ' ' << mPort
            << '\n';
    }
    // End-user access is what a load starts from, so it needs no line: a grant of 2 writes
    // "admin.remoteConsoleAccess 2", a grant of 1 nothing.
    if (mRemoteConsoleAccess != io::EndUserAccess)
        out << "admin.remoteConsoleAccess " << mRemoteConsoleAccess << '\n';
    voteLine(out, "admin.enableMapVote", server->getEnableMapVote());
    voteLine(out, "admin.enableKickPlayerVote", server->getEnableKickPlayerVote());
    voteLine(out, "admin.enableKickTeamPlayerVote", server->getEnableKickTeamPlayerVote());
    voteLine(out, "admin.voteMapMajority", server->getVoteMapMajority());
    voteLine(out, "admin.voteKickPlayerMajority", server->getVoteKickPlayerMajority());
    voteLine(out, "admin.voteKickTeamPlayerMajority", server->getVoteKickTeamPlayerMajority());
    voteLine(out, "admin.votingTime", server->getVotingTime());
    return out.str();
}

void AdminSettings::setAdminEnableRemoteAdminPassword(const std::string& password) {
    const char* fault = scriptTextFault(password);
    // Set anew on each call, so a valid password lifts an earlier refusal; remote administration
    // still stays off until it is switched on again.
    mRemoteAdminPasswordRefused = fault != nullptr;
    if (mRemoteAdminPasswordRefused) {
        mRemoteAdminEnabled = false;
        debugError() << "Remote admin password refused: " << fault;
        return;
    }
    mRemoteAdminPassword = password;
}

void AdminSettings::setAdminEnableRemoteAdmin(bool on) { mRemoteAdminEnabled = on && !mRemoteAdminPasswordRefused; }

bool AdminSettings::enableRemoteConsole(const std::string& userName, const std::string& password, int port) {
    const char* fault = scriptTextFault(userName);
    if (!fault)
        fault = scriptTextFault(password);
    // Both texts are checked before anything is stored, so a refusal leaves the earlier
    // credentials, port and switch as they were.
    if (fault) {
        debugError() << "Remote console not enabled: its user name or password is refused: " << fault;
        return false;
    }
    mUserName = userName;
    mPassword = password;
    mPort = port;
    // Switched on before the start is tried: when the services fail to start, the switch stays on,
    // is saved, and startEnabledRemoteConsole can try again.
    mRemoteConsoleEnabled = true;
    return mRemoteConsole.startServices(userName, password, port);
}

bool AdminSettings::setRemoteConsoleAccess(int access) {
    if (access != io::EndUserAccess && access != io::FullAccess && access != io::TotalAccess) {
        debugError() << "Remote console access " << access << " refused: it is 1 (end user), 2 (full) or 7 (total)";
        return false;
    }
    mRemoteConsoleAccess = access;
    if (io::remoteConsole)
        io::remoteConsole->setAccess(access);
    return true;
}

bool AdminSettings::getRemoteConsoleEnabled() const { return mRemoteConsole.isRunning(); }

bool AdminSettings::startEnabledRemoteConsole() {
    // With the switch off nothing is started and the result is true.
    return !mRemoteConsoleEnabled || mRemoteConsole.startServices(mUserName, mPassword, mPort);
}

bool AdminSettings::disableRemoteConsole() {
    mRemoteConsoleEnabled = false;
    mRemoteConsole.endServices();
    return true;
}

}  // namespace quor::gw
