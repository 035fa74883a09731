/*
 * Writes the game server's bans as a console script with one command per ban.
 */
#include "game/app/BanListFile.h"

#include "core/Debug.h"
#include "game/api/IGameServer.h"
#include "game/app/ScriptSafeText.h"
#include "game/app/SetupPartsInUse.h"
#include "game/rules/SettingsFileWriter.h"

#include <list>
#include <string>

namespace quor::gw {

using namespace quor::tal2;

bool storeBanList(const SetupPartsInUse& parts) {
    IGameServer* server = getGameServer();
    std::list<std::string> bans;
    if (!server || !server->getBanList(bans))
        return false;
    std::string text;
    for (const std::string& ban : bans) {
        // The ban is written unquoted, so one that does not carry as words is left out and logged,
        // while the others are still saved.
        if (carriesAsWords(ban))
            text += "admin.addAddressToBanList " + ban + "\n";
        else
            debugError() << "A ban the ban list file cannot carry is left out of it";
    }
    return writeSettingsFile(parts.saveSettingsPath("Settings/banlist.con"), text, SettingsSecrecy::Plain);
}

}  // namespace quor::gw
