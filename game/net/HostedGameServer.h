#pragma once
// The game server as the class manager makes it (class 121002, "quor.gw.gameServer"). The steps whose own
// code comes with the tick, the scoping, the choke, the objects on every client, the deaths, the votes and
// the team-kill rules are filled here with their plainest forms until that code lands beside them.
#include "game/net/GameServer.h"

namespace quor::gw {

class HostedGameServer final : public GameServer {
public:
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer) {
        return GameServer::create<HostedGameServer>(iid, outer);
    }

    void handleExplosion(const Pos3&, float, int, float, int, quor::tal2::world::IArmor*, int, int, float, IObject*,
        float, bool, bool) override {}
    void handleChatMessage(const ChatMessage&) override {}
    void addTextToChatWindow(const char*) override {}

protected:
    // Filled by the tick, the scoping and the choke.
    bool simulateFrame(float tickLength) override;
    void updateStateMasks() override {}
    void updatePlayerControlObject(ClientConnection&) override {}
    void updateGhostManager(ClientConnection&) override {}
    void chokeBandwidth() override {}
    bool setConnectionType(int connectionId, ConnectionType type) override;
    void addStaticGhosts(int) override {}
    // Filled by the objects on every client.
    IObject* createObjectOnAllClients(const quor::tal2::world::IObjectTemplate* objectTemplate, const Pos3& position,
        const Vec3& rotation, bool joinedOnly, int networkId) override;
    bool destroyObject(unsigned short) override { return false; }
    // Filled by the deaths, the votes, the map restart and the team-kill rules.
    void killPlayer(GWPlayer* player, bool noMessage) override;
    void updateVoteSystem(float) override {}
    void restartMap() override { resetTimers(); }
    void clearWorld() override {}
    void kickPlayers() override {}
    void _giveDamage(IObject*, float, int, int, int, const Pos3&, int, bool, bool, bool) override {}
    void giveDamage(IObject*, float, int, int, int, const Pos3&, int, bool, bool) override {}
    bool castVote(int, int, int, int, int) override { return false; }
    void cancelKickVotesOn(GWPlayer*) override {}
    void TKPunish(int) override {}
    void TKForgive(int) override {}
    void toggleScoutCamera(unsigned int, int) override {}
};

}  // namespace quor::gw
