// What the game server asks of the application object for its map changes and bans, and the game client for
// the joined server's map list: the own map list and the ban list file.
#include "game/app/BanListFile.h"
#include "game/app/Setup.h"
#include "game/app/SetupMapList.h"

namespace quor::gw {

bool Setup::setNextLevel(const MapListEntry& entry) { return mOwnMapList.setNextLevel(entry); }

bool Setup::setNextLevel(const std::string& level, const std::string& mode, const std::string& mod) {
    return mOwnMapList.setNextLevel(level, mode, mod);
}

void Setup::runNextLevel() { mOwnMapList.runNextLevel(); }

void Setup::clearMapList() { mOwnMapList.clearMapList(); }

void Setup::addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) {
    mOwnMapList.addLevel(level, modeWord, mod);
}

bool Setup::storeBanList() { return quor::gw::storeBanList(*this); }

}  // namespace quor::gw
