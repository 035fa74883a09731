/*
 * Carries out the hosted server's frame step, connection type changes, object creation and kills
 * by handing each on to the base game, the client's connection, the network manager or the player.
 */
#include "game/net/HostedGameServer.h"

#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/IObject.h"

namespace quor::gw {

using namespace quor::tal2;

bool HostedGameServer::simulateFrame(float tickLength) {
    ++mTickNumber;
    updateWorldCollision(tickLength);
    return true;
}

bool HostedGameServer::setConnectionType(int connectionId, ConnectionType type) {
    ClientConnection* connection = getClient(connectionId);
    // CTNumTypes itself is refused; an unknown id or a type out of range changes nothing.
    if (!connection || type < CTConnecting || type >= CTNumTypes)
        return false;
    connection->setConnectionType(type);
    return true;
}

IObject* HostedGameServer::createObjectOnAllClients(const world::IObjectTemplate* objectTemplate,
    const Pos3& position, const Vec3& rotation, bool, int networkId) {
    IObject* object = Game::spawnObject(objectTemplate, position, rotation);
    // An object that is not networkable, or one made without a network manager, is still returned,
    // just not registered.
    if (object && object->mNetworkable && io::networkManager)
        io::networkManager->addObject(object, static_cast<unsigned short>(networkId));
    return object;
}

void HostedGameServer::killPlayer(GWPlayer* player, bool) {
    if (player)
        player->setIsAlive(false);
}

}  // namespace quor::gw
