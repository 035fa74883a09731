// Which replicated objects each client is sent, with what priority, and the frame's changed state of them.
#include "game/net/server/ServerScoping.h"

#include "core/Debug.h"
#include "game/api/IStreamManagers.h"
#include "game/api/ISetup.h"
#include "game/net/PlayerWalk.h"
#include "game/net/server/ServerConnections.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "io/net/NetworkableStateMask.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICameraObject.h"
#include "world/api/ICompositeObject.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/api/GameObjectKinds.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"
#include "world/template/FreeCamera.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;
using io::NetworkableDescriptor;

namespace {

constexpr float kFloatEpsilon = 1.0f / 8388608.0f;
constexpr float kTeamMatePriority = 0.03f;
// Scoping looks this far beyond the view distance; a new object is offered a little further.
constexpr float kScopingMargin = 20.0f;
constexpr float kNewGhostMargin = 50.0f;
// A free camera is a dead player's view, which no other player sees or aims at: at 64 players the cameras took
// more of the packets' bits than the soldiers (at a quarter of the priority still up to half of them). At a tenth
// they give way to the players in a full packet and still go in every one that has room.
constexpr float kFreeCameraWeight = 0.1f;
// Being in view and near add up to at least this: an object behind the viewer near the end of the range (its
// nearness gone to nothing) waits for its updates at most twice as long as one in view at hand.
constexpr float kLeastSight = 1.0f;

world::IObject* rootObjectOf(const NetworkableDescriptor* descriptor) {
    return networkableObjectOf(descriptor ? descriptor->getRootNetworkable() : nullptr);
}

float setupViewDistance() { return setup ? setup->getViewDistance() : 0.0f; }

float viewThresholdOf(GWPlayer* player) {
    rend::IRenderView* view = player->getRenderView();
    if (!view || view->getAspect() == 0.0f)
        return 0.0f;
    return 0.5f * view->getFieldOfView() / view->getAspect();
}

}  // namespace

ServerScoping::Scopable ServerScoping::scopableOf(NetworkableDescriptor* descriptor) {
    Scopable entry;
    world::INetworkable* root = descriptor ? descriptor->getRootNetworkable() : nullptr;
    world::IObject* object = networkableObjectOf(root);
    if (!object)
        return entry;
    entry.descriptor = descriptor;
    entry.ownerId = root->getNetworkableObject()->getOwnerID();
    entry.position = Vec3(world::getRootParent(object)->getAbsolutePosition());
    if (world::IPhysicsNode* node = object->getPhysicsNode()) {
        entry.speedTerm = node->getPositionalSpeed().getMagnitudeSqr() / 1600.0f;
        if (entry.speedTerm > 1.0f)
            entry.speedTerm = 1.0f;
    }
    entry.bonus = world::hasTemplateClass(object, world::CID_ProjectileTemplate) ? 0.3f : 0.0f;
    entry.basePriority = root->getBasePriority();
    if (world::hasTemplateClass(object, world::CID_FreeCameraTemplate))
        entry.basePriority *= kFreeCameraWeight;
    return entry;
}

float ServerScoping::priorityOf(
    const Scopable& entry, float viewThreshold, int viewerId, const Mat4& camera, float range, float rangeSquared) {
    if (!entry.descriptor || entry.ownerId == viewerId)
        return 0.0f;
    const Vec3 toObject = entry.position - Vec3(camera.at(3));
    if (toObject.getMagnitudeSqr() > rangeSquared)
        return 0.0f;
    float d = toObject.getMagnitude();
    if (d < kFloatEpsilon)
        d = 0.001f;
    const Vec3 direction = toObject * (1.0f / d);
    const float inView = Vec3(camera.at(2)).dot(direction) >= viewThreshold ? 1.0f : 0.0f;
    const float sight = std::max(inView + (1.0f - d / range), kLeastSight);
    return (sight + entry.speedTerm + entry.bonus) * entry.basePriority;
}

float ServerScoping::calculateObjectPriority(NetworkableDescriptor* descriptor, float viewThreshold, GWPlayer* player,
    const Mat4& camera, const Vec3&, float range, float rangeSquared) {
    return priorityOf(scopableOf(descriptor), viewThreshold, player ? player->getId() : kNoViewer, camera, range,
        rangeSquared);
}

bool ServerScoping::getRelevantObjects(ClientConnection& connection, const Mat4& camera, float range) const {
    GWPlayer* viewer = connection.getPlayer();
    IGhostManager* ghosts = connection.getGhostManager();
    if (!viewer || !ghosts)
        return false;
    const float threshold = viewThresholdOf(viewer);
    // What the priority needs of each object was read once after the ticks, for every connection.
    for (const Scopable& entry : mRelevantScopables) {
        const float priority = priorityOf(entry, threshold, viewer->getId(), camera, range, range * range);
        if (priority > 0.0f)
            ghosts->ghostObject(entry.descriptor, priority, false);
    }
    if (!world::playerManager || !io::networkManager)
        return true;
    for (world::IPlayer* each : world::playerManager->getPlayers()) {
        GWPlayer* other = asGWPlayer(each);
        if (!other || other == viewer || !other->getIsAlive())
            continue;
        if (other->getTeam() != viewer->getTeam() && !other->getCarriesFlag())
            continue;
        world::IObject* vehicle = other->getVehicle();
        world::INetworkable* networkable = vehicle ? vehicle->mNetworkable.get() : nullptr;
        if (!networkable || !networkable->mGhostActive || !(networkable->getBasePriority() > 0.0f))
            continue;
        if (NetworkableDescriptor* descriptor = io::networkManager->getDescriptor(networkable->mNetworkId))
            ghosts->ghostObject(descriptor, kTeamMatePriority, true);
    }
    return true;
}

void ServerScoping::updateGhostManager(ClientConnection& connection) const {
    if (!connection.getGhostManager())
        return;
    connection.getGhostManager()->resetGhostStates();
    GWPlayer* player = connection.getPlayer();
    world::ICameraObject* camera = player ? player->getCamera() : nullptr;
    Mat4 transformation;
    if (camera && camera->getTransformation(0.0f, transformation))
        getRelevantObjects(connection, transformation, setupViewDistance() + kScopingMargin);
}

void ServerScoping::followControlObject(ClientConnection& connection, int tick) {
    if (connection.getPlayer() && tick > 0 && connection.getGhostManager())
        connection.getGhostManager()->updatePlayerControlObject(connection.getPlayer(), tick);
}

void ServerScoping::addScopableGhost(NetworkableDescriptor* descriptor) {
    const float range = setupViewDistance() + kNewGhostMargin;
    for (const auto& [id, connection] : mConnections.all()) {
        GWPlayer* player = connection->getPlayer();
        world::ICameraObject* camera = player ? player->getCamera() : nullptr;
        Mat4 transformation;
        if (!connection->isJoined() || !connection->getGhostManager() || !camera ||
            !camera->getTransformation(0.0f, transformation))
            continue;
        if (rend::IRenderView* view = player->getRenderView())
            view->setTransformation(transformation);
        world::IObject* vehicle = player->getVehicle();
        world::IPhysicsNode* node = vehicle ? vehicle->getPhysicsNode() : nullptr;
        const Vec3 speed = node ? Vec3(node->getPositionalSpeed()) : Vec3();
        const float priority =
            calculateObjectPriority(descriptor, viewThresholdOf(player), player, transformation, speed, range, range * range);
        if (priority > 0.0f)
            connection->getGhostManager()->ghostObject(descriptor, priority, false);
    }
}

void ServerScoping::addStaticGhosts(ClientConnection& connection) {
    if (!io::networkManager || !connection.getGhostManager())
        return;
    for (const auto& [id, descriptor] : io::networkManager->getStaticDescriptors())
        connection.getGhostManager()->ghostObject(descriptor, -1.0f, false);
}

void ServerScoping::addStaticGhost(NetworkableDescriptor* descriptor) {
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined() && connection->getGhostManager())
            connection->getGhostManager()->ghostObject(descriptor, -1.0f, false);
}

void ServerScoping::removeGhost(NetworkableDescriptor* descriptor) {
    for (const auto& [id, connection] : mConnections.all())
        if (connection->getGhostManager())
            connection->getGhostManager()->removeGhostObject(descriptor);
    mOversizedDescriptors.erase(descriptor);
    // A descriptor may go between the collection and the send pass of a frame.
    std::erase_if(mRelevantScopables, [descriptor](const Scopable& entry) { return entry.descriptor == descriptor; });
    std::erase_if(mStateMasks, [descriptor](const auto& pair) { return pair.first == descriptor; });
}

bool ServerScoping::confirmGhost(int connectionId, unsigned int networkId) {
    ClientConnection* connection = mConnections.getClient(connectionId);
    if (!connection || !io::networkManager)
        return false;
    const auto id = static_cast<unsigned short>(networkId);
    if (world::IObject* object = io::networkManager->getObject(id)) {
        updateGhostable(*connection, object, true);
        return true;
    }
    // A networkable of no object, a player: its info forces no id, so it is sent once the client has it.
    const NetworkableDescriptor* descriptor = io::networkManager->getDescriptor(id);
    const world::INetworkable* root = descriptor ? descriptor->getRootNetworkable() : nullptr;
    if (!root || root->getNetworkableObject() || !connection->getGhostManager())
        return false;
    connection->getGhostManager()->addGhostable(id);
    return true;
}

void ServerScoping::confirmReset(int connectionId) {
    if (ClientConnection* connection = mConnections.getClient(connectionId))
        connection->setResetConfirmed(true);
}

bool ServerScoping::collectStateMask(const NetworkableDescriptor* descriptor) {
    if (descriptor->mGroups.size() > io::NetworkableStateMask::kWords) {
        // The mask has no room for the rest: such a descriptor is reported once and left out.
        if (mOversizedDescriptors.insert(descriptor).second)
            debugError() << "To many statemasks";
        return false;
    }
    io::NetworkableStateMask mask;
    mask.clear();
    io::networkManager->updateStateMask(descriptor, &mask);
    // A ghost entry carries only its groups' ghost bits: a change of the others (a resting vehicle's springs and
    // physics speeds) would send an entry of empty groups to every client that sees it.
    for (std::size_t i = 0; i < descriptor->mGroups.size(); ++i)
        if (mask.mMasks[i] != 0 && !descriptor->mGroups[i].mNetworkables.empty())
            mask.mMasks[i] &= descriptor->mGroups[i].mNetworkables.front()->getGhostStateMask();
    for (unsigned int word : mask.mMasks)
        if (word != 0) {
            mStateMasks.emplace_back(descriptor, mask);
            break;
        }
    return true;
}

void ServerScoping::refreshDescriptors() {
    const unsigned int version = io::networkManager->getDescriptorsVersion();
    if (version != 0 && version == mDescriptorsVersion)
        return;
    mDescriptorsVersion = version;
    mStatics.clear();
    for (const auto& [id, descriptor] : io::networkManager->getStaticDescriptors())
        mStatics.push_back(descriptor);
    mScopables.clear();
    for (const auto& [id, descriptor] : io::networkManager->getScopableDescriptors())
        mScopables.push_back(descriptor);
}

void ServerScoping::updateStateMasks() {
    const ServerConnectionMap& connections = mConnections.all();
    if (connections.empty() || !io::networkManager)
        return;
    refreshDescriptors();
    mStateMasks.clear();
    mRelevantScopables.clear();
    for (const NetworkableDescriptor* descriptor : mStatics)
        collectStateMask(descriptor);
    for (NetworkableDescriptor* descriptor : mScopables) {
        world::IObject* object = rootObjectOf(descriptor);
        // The flag first: the template's class is asked only of the few disabled objects.
        if (object && (object->getFlags() & world::OFIsDisabled) &&
            !world::hasTemplateClass(object, world::CID_KitTemplate))
            continue;
        if (!collectStateMask(descriptor))
            continue;
        const world::INetworkable* root = descriptor->getRootNetworkable();
        if (root && root->mGhostActive && root->getBasePriority() > 0.0f)
            if (const Scopable entry = scopableOf(descriptor); entry.descriptor)
                mRelevantScopables.push_back(entry);
    }
    for (const auto& [id, connection] : connections)
        if (connection->getGhostManager())
            connection->getGhostManager()->updateStateMasks(mStateMasks);
}

void ServerScoping::updateGhostable(ClientConnection& connection, world::IObject* object, bool add) {
    IGhostManager* ghosts = connection.getGhostManager();
    if (!object || !ghosts)
        return;
    if (object->mNetworkable && object->mNetworkable->mNetworkId != 0) {
        if (add)
            ghosts->addGhostable(object->mNetworkable->mNetworkId);
        else
            ghosts->removeGhostable(object->mNetworkable->mNetworkId);
    }
    for (world::ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        updateGhostable(connection, child, add);
}

void ServerScoping::drawPriorities(int connectionId, fx::IFont* font) const {
    ClientConnection* connection = mConnections.getClient(connectionId);
    if (!connection)
        return;
    GWPlayer* local = world::playerManager ? asGWPlayer(world::playerManager->getLocalHumanPlayer()) : nullptr;
    world::ICameraObject* camera = local ? local->getCamera() : nullptr;
    Mat4 transformation;
    if (!connection->getGhostManager() || !camera || !camera->getTransformation(0.0f, transformation))
        return;
    connection->getGhostManager()->renderPriorities(font, transformation, viewThresholdOf(local));
}

InfoBuffer* ServerScoping::ghostInfo(int connectionId) const {
    ClientConnection* connection = mConnections.getClient(connectionId);
    return connection && connection->getGhostManager() ? connection->getGhostManager()->getInfoBuffer() : nullptr;
}

}  // namespace quor::gw
