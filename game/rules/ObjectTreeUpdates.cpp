/*
 * Walks an object tree recursively through getChild and getSibling, either to step it or to switch
 * a state on it. The update walks share updateWalkSkips, and the switch walks hand a small effect
 * to switchWalk. The two meet in the state they leave on the objects: disableObject sets the flag
 * that makes later update walks pass over a child, and disablePhysics sets the frequency type that
 * isPhysicsDisabled reads.
 */
#include "game/rules/ObjectTreeUpdates.h"

#include "world/api/GameObjectKinds.h"
#include "world/api/ICompositeObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IResponsePhysics.h"
#include "world/object/ObjectSearch.h"

namespace quor::gw {

using namespace quor::tal2::world;

namespace {

// The update frequency type of an object taken out of the general physics step.
const UpdateFreqencyType kPhysicsOff = static_cast<UpdateFreqencyType>(10);

// Null when the object is not a player control object; the object itself must not be null.
IPlayerControlObject* controlObjectOf(IObject* object) {
    return static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject));
}

// The update walks pass over disabled children and, unless asked, child vehicles and soldiers.
bool updateWalkSkips(const IObject* child, bool includeControlObjects) {
    // Tested first, so a disabled child is left out even when control objects are included. Only
    // children are tested: a walk started at a disabled object still handles that object.
    if (child->getFlags() & OFIsDisabled)
        return true;
    return !includeControlObjects &&
           (hasTemplateClass(child, CID_PlayerControlObjectTemplate) || hasTemplateClass(child, CID_GWSoldierTemplate));
}

// The switch walks visit the object and every child but, unless asked, player control objects.
template <class Effect>
void switchWalk(IObject* object, bool includeControlObjects, const Effect& effect) {
    if (!object)
        return;
    // The starting object always gets the effect, even when it is a player control object itself.
    // A child that is passed over takes everything below it out of the walk.
    effect(*object);
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        if (includeControlObjects || !controlObjectOf(child))
            switchWalk(child, includeControlObjects, effect);
}

// Only a root, or a player control object, is switched on or off as a whole.
bool switchesAsWhole(IObject* object) { return object && (!object->getParent() || controlObjectOf(object)); }

}  // namespace

void performHandleUpdate(float timeStep, IObject* object, unsigned int pass, bool includeControlObjects) {
    if (!object)
        return;
    // Without this flag the object and its rider get no update, but the walk still goes on to the
    // children.
    if (object->getFlags() & OFHasUpdate) {
        object->handleUpdate(timeStep, pass);
        if (hasTemplateClass(object, CID_PlayerControlObjectTemplate))
            if (IPlayerControlObject* vehicle = controlObjectOf(object)) {
                // The rider is reached through the vehicle, since the walk below leaves out child
                // soldiers unless asked. It gets the same time step and pass as the vehicle.
                IObject* rider = vehicle->getOccupingObject();
                if (hasTemplateClass(rider, CID_GWSoldierTemplate))
                    rider->handleUpdate(timeStep, pass);
            }
    }
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        if (!updateWalkSkips(child, includeControlObjects))
            performHandleUpdate(timeStep, child, pass, includeControlObjects);
}

void performMobilePhysicsUpdate(float timeStep, IObject* object, bool includeControlObjects) {
    // An object that is not mobile ends the walk here, so mobile parts below it are not stepped
    // either.
    IPhysicsNode* node = object ? object->getPhysicsNode() : nullptr;
    if (!node || !node->getIsMobile())
        return;
    // Children go first: for a hull with a turret that carries a barrel, the order is barrel,
    // turret, hull.
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        if (!updateWalkSkips(child, includeControlObjects))
            performMobilePhysicsUpdate(timeStep, child, includeControlObjects);
    if (physicsNodeManager)
        physicsNodeManager->update(timeStep, 0, node);
}

void performMobileCollisionUpdate(float timeStep, IObject* object, bool includeControlObjects) {
    if (!object)
        return;
    // Parents respond before their children, the reverse of the physics walk. An object that fails
    // a condition is passed over alone; its children are still visited.
    if (object->mResponsePhysics && (object->getFlags() & OFHasCollision) && responsePhysicsManager)
        responsePhysicsManager->update(timeStep, object);
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        if (!updateWalkSkips(child, includeControlObjects))
            performMobileCollisionUpdate(timeStep, child, includeControlObjects);
}

void reenablePhysics(IObject* object, bool includeControlObjects) {
    switchWalk(object, includeControlObjects, [](IObject& o) {
        if (IPhysicsNode* node = o.getPhysicsNode())
            node->setHasSeparatePhysicsUpdate(false);
        // Goes back to type 0 whatever the type was before disablePhysics, which does not remember
        // it.
        o.setUpdateFrequencyType(static_cast<UpdateFreqencyType>(0));
    });
}

void disablePhysics(IObject* object, bool includeControlObjects) {
    switchWalk(object, includeControlObjects, [](IObject& o) {
        if (IPhysicsNode* node = o.getPhysicsNode())
            node->setHasSeparatePhysicsUpdate(true);
        // The node's flag and this type are changed together; isPhysicsDisabled looks only at the
        // type, so setting just one would make its answer disagree with the node.
        o.setUpdateFrequencyType(kPhysicsOff);
    });
}

// Looks at this object alone. After a disablePhysics that left out control objects, a child
// vehicle can still answer false while its parent answers true.
bool isPhysicsDisabled(IObject* object) { return object && object->getUpdateFrequencyType() == kPhysicsOff; }

void disableGhosting(IObject* object, bool includeControlObjects) {
    switchWalk(object, includeControlObjects, [](IObject& o) {
        if (o.mNetworkable)
            o.mNetworkable->mGhostActive = false;
    });
}

// For a child that is not a player control object this does nothing, so a part cannot be enabled
// separately from its root.
void enableObject(IObject* object, bool) {
    if (switchesAsWhole(object))
        object->updateFlags(0, OFIsDisabled);
}

void disableObject(IObject* object, bool) {
    // Only this object's flag changes; the children keep their own.
    if (switchesAsWhole(object))
        object->updateFlags(OFIsDisabled, 0);
}

void resetPhysics(IObject* object, bool includeControlObjects) {
    switchWalk(object, includeControlObjects, [](IObject& o) {
        if (IPhysicsNode* node = o.getPhysicsNode())
            node->reset();
        if (o.mResponsePhysics)
            o.mResponsePhysics->reset();
    });
}

}  // namespace quor::gw
