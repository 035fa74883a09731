#pragma once
// What the network manager imports from the game: the game server's scoping hears of each descriptor it
// registers (static ones go to every client, scopable ones where they matter) and of each it drops. The game
// fills the slot while its modules run and passes the calls on while a game server runs.
namespace quor::tal2::io {

struct NetworkableDescriptor;

class INetworkHost {
public:
    virtual void addStaticGhost(NetworkableDescriptor* descriptor) = 0;
    virtual void addScopableGhost(NetworkableDescriptor* descriptor) = 0;
    virtual void removeGhost(NetworkableDescriptor* descriptor) = 0;

protected:
    ~INetworkHost() = default;
};

extern INetworkHost* networkHost;

}  // namespace quor::tal2::io
