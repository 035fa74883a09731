/*
 * Joins the settings record's accessors, its file and the admin settings into one part, and turns
 * the record into the values a game is hosted with. Before hosting, the caller asks
 * hostingAllowed, which relies on the accessors' note of a refused password.
 */
#include "game/app/SetupServerSettings.h"

#include "game/api/IShell.h"
#include "game/app/BanListFile.h"
#include "platform/mac/PSL.h"

namespace quor::gw {

// mFile is built from mAccess, so mAccess has to stay declared before it in the class: members are
// initialised in declaration order, whatever this list says.
SetupServerSettings::SetupServerSettings(SetupServerRecord& record, SetupMode& mode, const SetupRunningMod& mod,
    InputProcessing& input, const SetupPartsInUse& parts, const SetupCommandLine& commandLine,
    const SetupProcess& process, SetupRemoteConsole& remoteConsole)
    : mParts(parts), mAccess(record, mode, mod, input), mFile(record, mAccess, parts, commandLine, mode, process),
      mAdmin(parts, remoteConsole) {}

HostGameValues hostGameValues(const ServerSettings& s) {
    HostGameValues values;
    values.serverName = s.serverName;
    values.maxPlayers = s.maxPlayers;
    values.scoreLimit = s.scoreLimit;
    values.timeLimit = s.gameTime;
    values.startDelay = static_cast<float>(s.gameStartDelay);
    values.roundStartDelay = static_cast<float>(s.gameRoundStartDelay);
    // Percentages become fractions from here on: 50 is passed on as 0.5.
    values.soldierFriendlyFire = static_cast<float>(s.soldierFriendlyFire) / 100.0f;
    values.vehicleFriendlyFire = static_cast<float>(s.vehicleFriendlyFire) / 100.0f;
    values.ticketRatio = static_cast<float>(s.ticketRatio) / 100.0f;
    values.attackerTicketsMod = static_cast<float>(s.objectiveAttackerTicketsMod) / 100.0f;
    values.numberOfRounds = s.numberOfRounds;
    values.spawnTime = s.spawnTime;
    values.password = s.password;
    values.freeCamera = s.freeCamera;
    return values;
}

bool SetupServerSettings::storeBanList() { return quor::gw::storeBanList(mParts); }

bool SetupServerSettings::hostingAllowed() {
    if (!mAccess.getServerPasswordRefused())
        return true;
    const std::string& why = mAccess.getServerPasswordRefusal();
    if (shell)
        shell->errorDie("kErrPasswordRefused", why);
    else
        PSL::ErrorDie("kErrPasswordRefused", why.c_str());
    // Reached only if the alert returns; serveFirstGame then skips startHostGame.
    return false;
}

}  // namespace quor::gw
