#pragma once
// The game server as the class manager makes it (class 121002, "quor.gw.gameServer").
#include "game/net/server/GameServer.h"

namespace quor::gw {

class HostedGameServer final : public GameServer {
public:
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        return GameServer::create<HostedGameServer>(iid, outer);
    }
};

}  // namespace quor::gw
