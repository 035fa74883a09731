/*
 * Follows an object's movement through three channels: its physics node for speeds, portal events
 * for the last portal, and the path map for the last valid position. init subscribes to the events
 * and seeds the position, positionChanged keeps it current, and the destructor ends the
 * subscription. Speed, engine and sector are looked up on each call, so they reflect the object as
 * it is now.
 */
#include "game/ai/world/AIObjectMobile.h"

#include "core/Debug.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/InformationManager.h"
#include "game/ai/world/WorldObjects.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/physics/Engine.h"
#include "world/physics/VehiclePartIds.h"
#include "world/services/portal/PortalPassing.h"

#include <deque>

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool AIObjectMobile::s_pool(sizeof(AIObjectMobile), 20);

void AIObjectMobile::PortalEventCallback::handleEvent(world::PortalEvent* event) {
    if (!event)
        return;
    // The id stays until the next leave event, whichever portal that one names; -1 means none.
    if (event->getType() == world::PortalEventEnter)
        mMobile->mLastPassedPortal = static_cast<int>(event->getPortalId());
    else if (event->getType() == world::PortalEventLeave)
        mMobile->mLastPassedPortal = -1;
    else
        debugError() << "Unwanted event sent to callback";
}

AIObjectMobile::AIObjectMobile(AIObject* owner, IAIMobileTemplate* mobileTemplate)
    : AIObjectPlugIn(owner), mTemplate(mobileTemplate),
      mTemplateShare(addRefed(mobileTemplate ? mobileTemplate->getShare() : nullptr)) {}

AIObjectMobile::~AIObjectMobile() {
    // The manager was given the address of mCallback, a member that dies with this part, so both
    // subscriptions must end here with the same type, object and callback as in init.
    if (mSubscribed && world::portalManager)
        for (world::PortalEventType type : {world::PortalEventEnter, world::PortalEventLeave})
            world::portalManager->unSubscribePortalPassingObjectEvents(type, mOwner->getObject(), &mCallback);
}

InformationPlugIn* AIObjectMobile::createInformationPlugIn(unsigned int handle, bool real) {
    Information* record = lookUpInformation(handle);
    if (real)
        return checkPointer(new IPIMobileReal(record, this));
    return checkPointer(new IPIMobileKnown(record, this));
}

IBase* AIObjectMobile::portalPassing() const {
    world::IObject* object = mOwner->getObject();
    return object ? object->queryComponent(world::IID_IPortalPassing, world::IID_IPortalPassing) : nullptr;
}

void AIObjectMobile::init() {
    // The flag keeps a repeated init from subscribing twice. If the manager or the component was
    // missing the first time, a later init can still subscribe.
    if (!mSubscribed && portalPassing() && world::portalManager) {
        for (world::PortalEventType type : {world::PortalEventEnter, world::PortalEventLeave})
            world::portalManager->subscribePortalPassingObjectEvents(type, mOwner->getObject(), &mCallback);
        mSubscribed = true;
    }
    const int vehicle = mTemplate ? mTemplate->getVehicleNumber() : -1;
    if (aiPathfinding && aiPathfinding->isVehicleUsed(vehicle)) {
        mValidPosition = mOwner->getPosition();
        // The position is stored even when it is off the map; the flag alone decides whether
        // getValidPosition hands it out.
        mValidPositionSet = onPathMap(mValidPosition);
    }
}

// The map is flat, so world x and z become the two coordinates. Without pathfinding no position is
// valid.
bool AIObjectMobile::onPathMap(const Pos3& at) const {
    const int vehicle = mTemplate ? mTemplate->getVehicleNumber() : -1;
    return aiPathfinding && aiPathfinding->isValidPosition(vehicle, Vec2(at.x, at.z));
}

void AIObjectMobile::positionChanged() {
    const Pos3& at = mOwner->getPosition();
    // Off the map the previous valid position is kept.
    if (onPathMap(at)) {
        mValidPosition = at;
        mValidPositionSet = true;
    }
}

Vec3 AIObjectMobile::getSpeed() const {
    world::IObject* object = mOwner->getObject();
    world::IPhysicsNode* node = object ? object->getPhysicsNode() : nullptr;
    return node ? node->getPositionalSpeed() : Vec3(0.0f, 0.0f, 0.0f);
}

Vec3 AIObjectMobile::getRotationalSpeed() const {
    world::IObject* object = mOwner->getObject();
    world::IPhysicsNode* node = object ? object->getPhysicsNode() : nullptr;
    return node ? node->getRotationalSpeed() : Vec3(0.0f, 0.0f, 0.0f);
}

float AIObjectMobile::getSoundSphereRadius() const {
    if (!mTemplate)
        return 0.0f;
    const float v = getSpeed().getMagnitude();
    const float m = mTemplate->getMaxSpeed();
    // This also catches a maximum speed of 0, so the division below never has a zero divisor.
    if (m <= v)
        return mTemplate->getSoundSphereRadiusMax();
    const float r = v / m;
    // Linear between the two radii. At speed 5 of 20, with radii 10 and 50, r is 0.25 and the
    // result is 12.5 + 7.5 = 20.
    return r * mTemplate->getSoundSphereRadiusMax() + (1.0f - r) * mTemplate->getSoundSphereRadiusMin();
}

world::IObject* AIObjectMobile::getEngine() const {
    // A queue visits the tree level by level, so an engine nearer the root wins over a deeper one.
    // A null owner object is queued too and skipped in the loop.
    std::deque<world::IObject*> queue{mOwner->getObject()};
    while (!queue.empty()) {
        world::IObject* at = queue.front();
        queue.pop_front();
        if (!at)
            continue;
        const unsigned int kind = templateClassOf(at);
        if (kind == world::CID_EngineTemplate)
            return at;
        // Only the children are left out; siblings were queued along with this node. If the
        // owner's object is itself of such a kind, no engine is found.
        if (kind == world::CID_EffectBundleTemplate || kind == world::CID_GWSoldierTemplate)
            continue;
        for (world::IObject* child = at->getChild(); child; child = child->getSibling())
            queue.push_back(child);
    }
    return nullptr;
}

float AIObjectMobile::getEngineHeat() const {
    // The search matches the template's class, not the C++ type, so the cast is checked.
    auto* engine = dynamic_cast<world::Engine*>(getEngine());
    return engine ? engine->getHeat() : 0.0f;
}

AIObject* AIObjectMobile::getSector() const {
    // The component was queried by the IPortalPassing id, which the static_cast relies on.
    auto* passing = static_cast<world::IPortalPassing*>(portalPassing());
    return passing ? aiObjectOf(passing->getSector()) : nullptr;
}

// On false, out is left untouched.
bool AIObjectMobile::getValidPosition(Pos3& out) const {
    if (!mValidPositionSet)
        return false;
    out = mValidPosition;
    return true;
}

// Taken without asking the path map; the next positionChanged on the map replaces it.
void AIObjectMobile::setValidPosition(const Pos3& position) {
    mValidPosition = position;
    mValidPositionSet = true;
}

}  // namespace quor::gw::ai
