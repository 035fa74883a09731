#pragma once
// ServerObjects: objects that come into the world or leave it during a game, made or destroyed on every client
// alike. A land vehicle, or an aircraft that does not start from the water, is not made within 2 units of a
// living human's soldier.
#include "core/Vector.h"
#include "game/net/server/ServerConnectionMap.h"

#include <vector>

namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::gw {

class ClientConnection;
class GWPlayer;

class ServerObjects {
public:
    // The owner's steps a destroyed object leads to: the players in its vehicle die, and no connection ghosts it.
    class Host {
    public:
        virtual void killPlayer(GWPlayer* player, bool noMessage) = 0;
        virtual void updateGhostable(ClientConnection& connection, quor::tal2::world::IObject* object, bool add) = 0;

    protected:
        ~Host() = default;
    };
    static constexpr int kMaxObjectsPerEvent = 15;

    // Under a new network id (0) or the one given, told to every connection or only the joined ones; null when
    // none is made.
    static quor::tal2::world::IObject* create(const ServerConnectionMap& connections,
        const quor::tal2::world::IObjectTemplate* objectTemplate, const quor::tal2::Pos3& position,
        const quor::tal2::Vec3& rotation, bool joinedOnly, int networkId);
    // The objects' ids added to the list; the joined clients hear of them in events of at most 15.
    static void createMany(const ServerConnectionMap& connections, std::vector<unsigned int>& listed,
        const quor::tal2::world::IObjectTemplate* objectTemplate, int count);
    // Its rider lets it out and the players in its vehicle die first; false when it is gone already.
    static bool destroy(Host& host, const ServerConnectionMap& connections, quor::tal2::world::IObject* object);
    // The networked object of that id, or null.
    static quor::tal2::world::IObject* withNetworkId(unsigned short networkId);
};

}  // namespace quor::gw
