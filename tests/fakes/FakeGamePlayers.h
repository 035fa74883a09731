#pragma once
// A player manager that makes game players and holds each until it is removed. As the real manager, it
// hands the maker of a player a reference of its own; makePlayer is for tests that place a player themselves
// (the manager's the only reference, so that a use after removal shows under the sanitizers).
#include "core/SmartPtr.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/FakePlayers.h"

#include <string>
#include <vector>

namespace tarvos::test {

class GamePlayerManager : public FakePlayerManager {
public:
    ~GamePlayerManager() override;
    quor::tal2::world::IPlayer* createPlayer(unsigned int, const std::string& name, int id) override {
        quor::gw::GWPlayer* player = makePlayer(name, id);
        player->addRef();
        return player;
    }
    quor::gw::GWPlayer* makePlayer(const std::string& name, int id) {
        quor::tal2::SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
        player->setId(id);
        player->setName(name);
        addPlayer(player.get());
        made.push_back(player);
        return player.get();
    }
    void removePlayer(quor::tal2::world::IPlayer* player) override {
        FakePlayerManager::removePlayer(player);
        if (getLocalHumanPlayer() == player)
            setLocalHumanPlayer(static_cast<quor::tal2::world::IPlayer*>(nullptr));
        std::erase_if(made, [&](const auto& held) { return held.get() == player; });
    }
    std::vector<quor::tal2::SmartPtr<quor::gw::GWPlayer>> made;
};

}  // namespace tarvos::test
