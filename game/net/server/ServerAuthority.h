#pragma once
// The world's authority slot while a game server runs: it fills the slot when it is made and empties it when
// it goes, and forwards each question to the server that owns it.
#include "world/api/IAuthority.h"

namespace quor::gw {

class GameServer;

class ServerAuthority final : public quor::tal2::world::IAuthority {
public:
    explicit ServerAuthority(GameServer& server);
    ~ServerAuthority();
    ServerAuthority(const ServerAuthority&) = delete;
    ServerAuthority& operator=(const ServerAuthority&) = delete;

    void giveDamage(quor::tal2::world::IObject* target, float damage, const quor::tal2::Pos3& position) override;
    void raiseSpecialGameEvent(quor::tal2::world::IPlayer* player, int type) override;
    void triggerObjectSpawner(unsigned int spawnerId) override;
    int getMaterialToGiveDamage() override;

private:
    GameServer& mServer;
};

}  // namespace quor::gw
