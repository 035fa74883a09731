#pragma once
// The multiplayer lobby's share that both programs have: the host matchmaking, made on the first host call with
// the services "matchnet" and "lan" and kept for the program run (so the first call's address and ports hold),
// and the per-frame update of it. The server program's lobby is this alone; the game's lobby adds browsing.
#include "game/api/HostMatchmaking.h"
#include "game/matchmaking/HostReplies.h"

#include <memory>
#include <string>

namespace quor::gw {

class LobbyHost {
public:
    // The query ports when the settings give none.
    static constexpr unsigned kDefaultMatchnetPort = 23000;
    static constexpr unsigned kDefaultLanPort = 22000;

    // The reply callbacks the services ask (the game's own by default); without a context of their own they get
    // this host share.
    explicit LobbyHost(const matchmaking::HostCallbacks& replies = hostReplies()) : mReplies(replies) {
        if (!mReplies.context)
            mReplies.context = this;
    }
    ~LobbyHost();
    LobbyHost(const LobbyHost&) = delete;
    LobbyHost& operator=(const LobbyHost&) = delete;

    // The address is the game server's own, which the services bind. Nothing without the matchmaking factory.
    void host(const std::string& address);
    void update();
    // Null until host made it.
    matchmaking::HostMatchmaking* getHostMatchmaking() const { return mHost.get(); }

    // The server program's start: host with the game's port stored, then advertise per service.
    void hostWithPort(const std::string& address, int port);
    void startHost(const std::string& serviceId);
    void stopHost(const std::string& serviceId);

private:
    matchmaking::HostCallbacks mReplies;
    std::unique_ptr<matchmaking::HostMatchmaking> mHost;
};

}  // namespace quor::gw
