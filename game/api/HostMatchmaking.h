#pragma once
// Advertising the hosted game on the back-end services ("matchnet" and "lan") as the lobby and the create-game
// page drive it, made through the matchmaking factory. The services ask the game for the answers through the
// five reply callbacks, which fill the hosted game's own record before a reply is built.
#include <string>

namespace quor::matchmaking {

class ServerData;

// (context, request): the context is what the maker was given; the request is not used by the game.
using ReplyCallback = void (*)(void* context, void* request);

struct HostCallbacks {
    ReplyCallback basic = nullptr;
    ReplyCallback info = nullptr;
    ReplyCallback players = nullptr;
    ReplyCallback teams = nullptr;
    ReplyCallback rules = nullptr;
    void* context = nullptr;
};

class HostMatchmaking {
public:
    virtual ~HostMatchmaking() = default;

    // False only when the service could not be made; bindAddress is the local address the service binds and
    // queryPort the first query port it tries.
    virtual bool addBackendService(const std::string& serviceId, const std::string& bindAddress,
                                   unsigned queryPort) = 0;
    virtual void update() = 0;
    // Every service with that id (all of them for an empty id) starts or stops advertising.
    virtual void startHost(const std::string& serviceId) = 0;
    virtual void stopHost(const std::string& serviceId) = 0;
    // The hosted game's port, set before the advertising starts.
    virtual void setPort(int port) = 0;
    virtual int getPort() const = 0;
    // The advertised server's record.
    virtual ServerData& getServerData() = 0;
};

}  // namespace quor::matchmaking
