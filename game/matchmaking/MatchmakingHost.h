#pragma once
// The hosted game's matchmaking: its own server record, which the game's five callbacks fill when a hosting
// service is about to answer, and the hosting services ("matchnet", "lan") it starts and stops by id.
#include "game/api/HostMatchmaking.h"
#include "game/matchmaking/Matchmaking.h"
#include "game/matchmaking/ServerDataRecord.h"

#include <string>

namespace quor::matchmaking {

class MatchmakingHost final : public Matchmaking, public HostMatchmaking {
public:
    MatchmakingHost(const HostCallbacks& callbacks, std::string firstGameName, std::string secondGameName);

    // True when the holder was made, even for an id that names no service.
    bool addBackendService(const std::string& serviceId, const std::string& bindAddress, unsigned queryPort) override;
    // Every holder with the id, in the order added; an empty id reaches all.
    void startHost(const std::string& serviceId) override;
    void stopHost(const std::string& serviceId) override;
    void update() override;
    // Kept for the game; the services do not read it.
    void setPort(int port) override { mPort = port; }
    int getPort() const override { return mPort; }

    void basicRequest(void* argument) { call(mCallbacks.basic, argument); }
    void infoRequest(void* argument) { call(mCallbacks.info, argument); }
    void playersRequest(void* argument) { call(mCallbacks.players, argument); }
    void teamsRequest(void* argument) { call(mCallbacks.teams, argument); }
    void rulesRequest(void* argument) { call(mCallbacks.rules, argument); }

    ServerDataRecord& getServerData() override { return mServerData; }

private:
    void call(ReplyCallback callback, void* argument) {
        if (callback)
            callback(mCallbacks.context, argument);
    }
    template <typename Action>
    void forEachHost(const std::string& serviceId, Action action);

    ServerDataRecord mServerData;
    HostCallbacks mCallbacks;
    int mPort = 0;
};

}  // namespace quor::matchmaking
