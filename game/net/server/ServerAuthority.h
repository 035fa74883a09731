#pragma once
// The world's authority slot while a game server runs: it fills the slot when it is made and empties it when
// it goes, and hands each question to the server's part that owns it.
#include "world/api/IAuthority.h"

namespace quor::gw {

class ServerCombat;
class ServerObjects;
class ServerPlayerServices;
struct GameServerSettings;

class ServerAuthority final : public quor::tal2::world::IAuthority {
public:
    ServerAuthority(ServerCombat& combat, ServerPlayerServices& services, ServerObjects& objects,
        const GameServerSettings& settings);
    ~ServerAuthority();
    ServerAuthority(const ServerAuthority&) = delete;
    ServerAuthority& operator=(const ServerAuthority&) = delete;

    void giveDamage(quor::tal2::world::IObject* target, float damage, const quor::tal2::Pos3& position) override;
    void triggerSpecialGameEvent(quor::tal2::world::IPlayer* player, int type) override;
    void triggerObjectSpawner(unsigned int spawnerId) override;
    int getMaterialToGiveDamage() override;

private:
    ServerCombat& mCombat;
    ServerPlayerServices& mServices;
    ServerObjects& mObjects;
    const GameServerSettings& mSettings;
};

}  // namespace quor::gw
