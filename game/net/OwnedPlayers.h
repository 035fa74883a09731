#pragma once
// The players a game made: the player manager lists them by plain pointer, the game holds them. A player
// goes from both at once; whatever is left goes from the manager when the game does.
#include "core/SmartPtr.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"

#include <algorithm>
#include <vector>

namespace quor::gw {

class OwnedPlayers {
public:
    OwnedPlayers() = default;
    OwnedPlayers(const OwnedPlayers&) = delete;
    OwnedPlayers& operator=(const OwnedPlayers&) = delete;
    ~OwnedPlayers() { removeAll(); }
    // Every player out of the manager and let go.
    void removeAll() {
        for (auto& player : mPlayers)
            if (quor::tal2::world::playerManager)
                quor::tal2::world::playerManager->removePlayer(player.get());
        mPlayers.clear();
    }

    void hold(GWPlayer* player) { mPlayers.emplace_back().share(player); }
    // The reference the player manager's createPlayer handed over.
    void adopt(GWPlayer* player) { mPlayers.emplace_back().reset(player); }
    // Out of the manager and let go; false when the game did not make it.
    bool remove(GWPlayer* player) {
        if (quor::tal2::world::playerManager)
            quor::tal2::world::playerManager->removePlayer(player);
        auto found = std::find_if(mPlayers.begin(), mPlayers.end(), [&](const auto& held) { return held.get() == player; });
        if (found == mPlayers.end())
            return false;
        mPlayers.erase(found);
        return true;
    }
    std::size_t size() const { return mPlayers.size(); }

private:
    std::vector<quor::tal2::SmartPtr<GWPlayer>> mPlayers;
};

}  // namespace quor::gw
