// The server compatibility that only the game application's lobby and join pages ask.
#include "game/app/Mods.h"
#include "game/app/Setup.h"
#include "game/app/SetupRunningMod.h"

namespace quor::gw {

namespace {

bool named(const std::string& modId) { return !modId.empty() && modId != "(NONE)"; }

}  // namespace

bool Mods::isCompatibleServer(const std::string& modId, const std::string& secondModId) const {
    const std::string running = mMod.getModId();
    if (running != modId && running != secondModId && named(modId) && named(secondModId))
        return isInstalledMod(modId);
    return true;
}

bool Setup::isCompatibleServer(const std::string& gameId, const std::string& mapId) {
    return mOwnContent.mods().isCompatibleServer(gameId, mapId);
}

}  // namespace quor::gw
