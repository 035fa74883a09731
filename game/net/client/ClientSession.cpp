// The session the server announces: the mod it runs, the level with its mod, and the content check value.
#include "game/net/client/ClientSession.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/ContentCheck.h"
#include "game/api/CustomGame.h"
#include "game/api/ISetup.h"
#include "game/net/client/ClientReasons.h"
#include "game/net/client/ServerNames.h"
#include "game/rules/XpackUtils.h"
#include "io/api/Console.h"
#include "io/file/Crc32.h"
#include "rend/api/ITexture.h"

#include <algorithm>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;

// Checks what the server announces before the client acts on it. takeLevel() stores the level and
// mod, measureContent() computes the content check value, and serverMod() returns 0 to go on or a
// clientReason to leave, relaunching the game when the mod is listed but not usable as it runs.
bool ClientSession::takeLevel(const std::string& path, const std::string& mod) {
    const std::optional<io::GamePath> level = serverLevelPath(path);
    // Both values are checked before any member changes, so a refused pair leaves the earlier
    // level and mod in place.
    if (!level || !isSafeModName(mod)) {
        debugError() << "Level path or mod from the server refused: " << path << " " << mod;
        return false;
    }
    mGameLevelPath = level->str();
    if (setup)
        setup->setClientLevelPath(mGameLevelPath);
    mModName = mod;
    return true;
}

void ClientSession::measureContent() {
    const unsigned int scripts = io::mainConsole ? io::mainConsole->getCrc32() : 0;
    const unsigned int textures = rend::textureManager ? rend::textureManager->getDdsChecksum() : 0;
    // A manager that does not exist contributes 0. The textures come first in the merge and the
    // key is applied last; changing either order can change the value.
    mContentChecksum = io::Crc32::crc32merge(textures, scripts) ^ kContentCheckKey;
}

int ClientSession::serverMod(const std::string& mod, const std::string& serverAddress, const std::string& password) {
    if (!isSafeModName(mod))
        return clientReason::kMapNotFound;
    const std::vector<std::string> mods = setup ? setup->getCustomGameModIds() : std::vector<std::string>();
    // Case is ignored, but the listed spelling is used from here on: "ABC" from the server
    // relaunches as "abc" if the list has it so.
    const auto listed =
        std::find_if(mods.begin(), mods.end(), [&](const std::string& id) { return equalsIgnoreCase(id, mod); });
    if (listed == mods.end())
        return clientReason::kMapNotFound;
    CustomGame game;
    game.modId = *listed;
    // setup is non-null here, because without it the list is empty and the method has returned.
    if (equalsIgnoreCase(setup->getModId(), mod) || XpackUtils::checkXpackModId(game))
        return 0;
    return relaunchIntoMod(*listed, serverAddress, password) ? 0 : clientReason::kDisconnected;
}

bool ClientSession::relaunchIntoMod(const std::string& mod, const std::string& serverAddress,
    const std::string& password) {
    // The address becomes part of a command line, so it must pass as a host address first. The
    // password goes through setup instead, before the restart is requested.
    if (!isHostAddress(serverAddress) || !setup)
        return false;
    setup->setJoinPasswordForRestart(password);
    setup->restartTarvosexe("+joinServer " + serverAddress + " +isInternet 1", mod);
    return true;
}

}  // namespace quor::gw
