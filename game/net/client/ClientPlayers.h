#pragma once
// The game client's players: the local one the server made on request, the remote ones it announces, and
// every one the client made, which it holds. The player requests of createPlayer wait here for the server.
#include "game/net/OwnedPlayers.h"
#include "io/api/Input.h"

#include <deque>
#include <list>
#include <map>
#include <string>

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::gw {

class ClientConnection;
class GWPlayer;
class InfoBuffer;

class ClientPlayers {
public:
    // The game's input queues of its local players, by player id.
    using InputQueues = std::map<int, std::list<quor::tal2::io::PlayerInput>>;

    GWPlayer* local() const { return mLocalPlayer; }
    void setLocal(GWPlayer* player) { mLocalPlayer = player; }
    const std::map<unsigned char, GWPlayer*>& remotes() const { return mRemotePlayers; }
    void addRemote(unsigned char id, GWPlayer* player) { mRemotePlayers[id] = player; }
    GWPlayer* find(unsigned char playerId) const;

    // A request of createPlayer with the view the player gets; false when the game is full.
    bool request(quor::tal2::rend::IRenderView* view, int maxPlayers);
    void resetPlayerCount() { mPlayerCount = 0; }
    // The local player of the server's answer with the requested view, and its input queue.
    GWPlayer* createLocal(int id, const std::string& name, InputQueues& queues);
    // A remote player the server announces, held by the client; null when none could be made.
    GWPlayer* createRemote(int id, const std::string& name);
    // The player goes: announced, out of the network manager, its queue and the client's hold.
    bool destroy(GWPlayer* player, InfoBuffer& info, InputQueues& queues);
    void forgetRemote(unsigned char playerId) { mRemotePlayers.erase(playerId); }
    // The local player leaves every reference to it, then goes.
    void dropLocal(ClientConnection* connection, InfoBuffer& info, InputQueues& queues);

    // The remote players' firing, which the tick replays on their vehicles while their ghosts are active.
    void fireRemoteWeapons() const;

private:
    GWPlayer* mLocalPlayer = nullptr;
    std::map<unsigned char, GWPlayer*> mRemotePlayers;
    std::deque<quor::tal2::rend::IRenderView*> mPlayerRequests;
    int mPlayerCount = 0;
    // Every player the client made, the local one and the remote ones.
    OwnedPlayers mOwnedPlayers;
};

}  // namespace quor::gw
