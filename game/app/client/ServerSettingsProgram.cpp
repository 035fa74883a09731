// The game application's server settings: a hosted game is not dedicated by default and never checks
// content, the GameRanger host's command line overrides the file, and the settings file never puts the
// program into dedicated mode.
#include "game/app/CommandLine.h"
#include "game/app/ServerSettingsAccess.h"
#include "game/app/ServerSettingsLoad.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"
#include "game/matchmaking/client/GameRangerHost.h"

namespace quor::gw {

ServerSettings ServerSettingsAccess::programDefaults() { return ServerSettings(); }

int ServerSettingsAccess::programContentCheck(int) { return 0; }

void ServerSettingsFile::applyProgramOverrides() {
    const std::optional<GameRangerHost> host = readGameRangerHost(mCommandLine.getText());
    if (!host)
        return;
    if (host->name)
        mAccess.setServerName(*host->name);
    if (host->maxPlayers && !host->maxPlayers->empty())
        mAccess.setServerMaxPlayers(commandLineInt(*host->maxPlayers));
    if (host->password)
        mAccess.setServerPassword(*host->password);
}

void ServerSettingsFile::endProgramDedicatedMode() { mMode.setDedicated(false); }

}  // namespace quor::gw
