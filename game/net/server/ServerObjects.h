#pragma once
// ServerObjects: objects that come into the world or leave it during a game, made or destroyed on every client
// alike, and the object spawners' effects. A land vehicle, or an aircraft that does not start from the water,
// is not made within 2 units of a living human's soldier. The players in a destroyed vehicle die first.
#include "core/Vector.h"

#include <string>
#include <vector>

namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world

namespace quor::gw {

class ServerConnections;
class ServerDeaths;

class ServerObjects {
public:
    using IObject = quor::tal2::world::IObject;
    using IObjectTemplate = quor::tal2::world::IObjectTemplate;
    static constexpr int kMaxObjectsPerEvent = 15;

    ServerObjects(const ServerConnections& connections, ServerDeaths& deaths)
        : mConnections(connections), mDeaths(deaths) {}

    // Under a new network id (0) or the one given, told to every connection or only the joined ones; null when
    // none is made.
    IObject* createObjectOnAllClients(const IObjectTemplate* objectTemplate, const quor::tal2::Pos3& position,
        const quor::tal2::Vec3& rotation, bool joinedOnly, int networkId);
    // By template name, for the joined clients.
    IObject* createObjectOnAllClients(const std::string& templateName, const quor::tal2::Pos3& position,
        const quor::tal2::Vec3& rotation);
    // The objects' ids added to the list; the joined clients hear of them in events of at most 15.
    void createMany(std::vector<unsigned int>& listed, const IObjectTemplate* objectTemplate, int count);
    // Its rider lets it out and the players in its vehicle die first; false when it is gone already.
    bool destroy(IObject* object);
    // The networked object of that id; false without one.
    bool destroy(unsigned short networkId);
    // The networked object of that id, or null.
    static IObject* withNetworkId(unsigned short networkId);
    // The spawner's effect (by its object id) on every joined client and, with a local player, here.
    void triggerSpawner(unsigned int spawnerId);

private:
    const ServerConnections& mConnections;
    ServerDeaths& mDeaths;
};

}  // namespace quor::gw
