#pragma once
// The hosted game's matchmaking: its own server record, which the game's five callbacks fill when a hosting
// service is about to answer, and the hosting services ("matchnet", "lan") it starts and stops by id.
#include "game/matchmaking/Matchmaking.h"
#include "game/matchmaking/ServerData.h"

#include <string>

namespace quor::matchmaking {

class HostMatchmaking : public Matchmaking {
public:
    using Callback = void (*)(void* context, void* argument);

    HostMatchmaking(Callback basic, Callback info, Callback players, Callback teams, Callback rules, void* context,
        std::string firstGameName, std::string secondGameName);

    // True when the holder was made, even for an id that names no service.
    bool addBackendService(const std::string& serviceId, const std::string& bindAddress, unsigned queryPort);
    // Every holder with the id, in the order added; an empty id reaches all.
    void startHost(const std::string& serviceId);
    void stopHost(const std::string& serviceId);
    void update();

    void basicRequest(void* argument) { call(mBasic, argument); }
    void infoRequest(void* argument) { call(mInfo, argument); }
    void playersRequest(void* argument) { call(mPlayers, argument); }
    void teamsRequest(void* argument) { call(mTeams, argument); }
    void rulesRequest(void* argument) { call(mRules, argument); }

    ServerData& getServerData() { return mServerData; }

private:
    void call(Callback callback, void* argument) {
        if (callback)
            callback(mContext, argument);
    }
    template <typename Action>
    void forEachHost(const std::string& serviceId, Action action);

    ServerData mServerData;
    void* mContext;
    Callback mBasic, mInfo, mPlayers, mTeams, mRules;
};

}  // namespace quor::matchmaking
