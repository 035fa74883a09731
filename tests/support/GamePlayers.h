#pragma once
// Game players of the real player manager for tests that run the engine: one made alive in an object (his
// soldier) as his own vehicle, and all of them released again, which the player manager, not owning them,
// leaves to their maker. Header only: a test program that uses it links the game library.
#include "game/rules/GWPlayer.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

inline quor::gw::GWPlayer* playerIn(const std::string& name, quor::tal2::world::IObject* body) {
    auto* player = quor::gw::asGWPlayer(quor::tal2::world::playerManager
                                            ? quor::tal2::world::playerManager->createPlayer("GWPlayer", name, -1)
                                            : nullptr);
    EXPECT_NE(player, nullptr) << name;
    if (!player || !body)
        return player;
    player->setDefaultVehicle(dynamic_cast<quor::tal2::world::IPlayerObject*>(body));
    EXPECT_TRUE(player->setVehicle(body, -1));
    player->setIsAlive(true);
    return player;
}

inline void releaseAllPlayers() {
    if (!quor::tal2::world::playerManager)
        return;
    const std::vector<quor::tal2::world::IPlayer*> all(quor::tal2::world::playerManager->getPlayers().begin(),
        quor::tal2::world::playerManager->getPlayers().end());
    for (quor::tal2::world::IPlayer* player : all) {
        quor::tal2::world::playerManager->removePlayer(player);
        player->release();
    }
}

}  // namespace tarvos::test
