/*
 * Links a part and its new node in both directions, then lists the node for stepping; if either is
 * null, nothing happens.
 */
#include "world/physics/VehiclePartTemplate.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/physics/PhysicsNodeManager.h"

namespace quor::tal2::world {

void attachVehiclePartNode(ICompositeObject* object, IPhysicsNode* node) {
    if (!object || !node)
        return;
    node->setCompositeObject(object);
    object->setComponent(IID_IPhysicsNode, node);
    addToNodeManager(node);
}

}  // namespace quor::tal2::world
