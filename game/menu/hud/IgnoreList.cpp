/*
 * Holds the ids of ignored players and checks them against the player manager when one is added or
 * the list is printed.
 */
#include "game/menu/hud/IgnoreList.h"

#include "game/menu/hud/MessageLines.h"
#include "world/api/IPlayer.h"

#include <algorithm>

namespace quor::gw {

namespace {

tal2::world::IPlayer* findPlayer(int id) {
    return tal2::world::playerManager ? tal2::world::playerManager->getPlayerFromId(id) : nullptr;
}

}  // namespace

bool IgnoreList::isInIgnoreList(int playerId) const {
    return std::find(mIds.begin(), mIds.end(), playerId) != mIds.end();
}

// The duplicate test comes first, so an id still listed after its player left is reported as
// already ignored, not as unknown, until ignoreList() drops it.
void IgnoreList::addToIgnoreList(int playerId) {
    if (isInIgnoreList(playerId))
        MessageLines::outputToConsole("Error: Player is already ignored!");
    else if (findPlayer(playerId))
        mIds.push_front(playerId);
    else
        MessageLines::outputToConsole("Error: Could not locate player: " + std::to_string(playerId));
}

void IgnoreList::removeFromIgnoreList(int playerId) {
    auto found = std::find(mIds.begin(), mIds.end(), playerId);
    if (found != mIds.end())
        mIds.erase(found);
}

// Not const, because printing also prunes: erase returns the entry after the removed one, so the
// loop steps forward itself only when it keeps an entry.
std::string IgnoreList::ignoreList() {
    std::string listing;
    for (auto entry = mIds.begin(); entry != mIds.end();) {
        if (tal2::world::IPlayer* player = findPlayer(*entry)) {
            listing += "id: " + std::to_string(*entry) + " name: " + player->getName() + "\n";
            ++entry;
        } else {
            entry = mIds.erase(entry);
        }
    }
    return listing;
}

}  // namespace quor::gw
