// The simple-object template's physics components: the node and response kinds its settings ask for,
// taken from their own pools, attached to the object and listed with their managers. They live with the
// physics because they construct its component classes.
#include "core/Debug.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/physics/PhysicsNode.h"
#include "world/physics/PhysicsNodeManager.h"
#include "world/physics/PointPhysicsNode.h"
#include "world/physics/PointResponsePhysics.h"
#include "world/physics/ResponsePhysics.h"
#include "world/physics/StaticPhysicsNode.h"
#include "world/physics/StaticResponsePhysics.h"
#include "world/template/SimpleObjectTemplate.h"

namespace quor::tal2::world {

void SimpleObjectTemplate::setPhysicsNodeComponent(ICompositeObject* object) const {
    const SimpleObjectSettings& s = mSettings;
    // Each kind from its class's pool; the node keeps the reference it was made with until its removal.
    IPhysicsNode* node = !object               ? nullptr
                         : !s.hasMobilePhysics ? static_cast<IPhysicsNode*>(new StaticPhysicsNode())
                         : s.hasPointPhysics   ? static_cast<IPhysicsNode*>(new PointPhysicsNode())
                                               : static_cast<IPhysicsNode*>(new PhysicsNode());
    if (!node)
        return;
    node->setCompositeObject(object);
    object->setComponent(IID_IPhysicsNode, node);
    if (!s.hasMobilePhysics)
        return;  // a static node gets no mass settings and is never stepped
    object->updateFlags(OFIsDynamic, 0);
    node->setDrag(s.drag);
    node->setDragOffset(s.dragOffset);
    node->setMass(s.mass);
    if (!s.hasPointPhysics)
        node->setCenterOfMassOffset(s.centerOfMassOffset);
    node->setInertiaModifier(s.inertiaModifier);
    addToNodeManager(node);
}

void SimpleObjectTemplate::removePhysicsNodeComponent(ICompositeObject* object) const {
    auto* node =
        object ? static_cast<IPhysicsNode*>(object->queryComponent(IID_IPhysicsNode, IID_IPhysicsNode)) : nullptr;
    if (!node)
        return;
    if (physicsNodeManager)
        physicsNodeManager->removePhysicsNode(node);
    object->setComponent(IID_IPhysicsNode, nullptr);
    node->release();
}

void SimpleObjectTemplate::setResponsePhysicsComponent(ICompositeObject* object) const {
    const SimpleObjectSettings& s = mSettings;
    // Kept, like the node, until removeResponsePhysicsComponent.
    IResponsePhysics* response = !object              ? nullptr
                                 : s.hasPointPhysics  ? static_cast<IResponsePhysics*>(new PointResponsePhysics())
                                 : s.hasMobilePhysics ? static_cast<IResponsePhysics*>(new ResponsePhysics())
                                                      : static_cast<IResponsePhysics*>(new StaticResponsePhysics());
    if (!response)
        return;
    object->setComponent(IID_IResponsePhysics, response);
    response->setObject(object);
    response->setPermanentGrip(s.grip);
    response->addToCollisionGroup(s.collisionGroups);
    if (responsePhysicsManager)
        responsePhysicsManager->addObject(object);
    else
        debugError() << "No responsePhysicsManager allocated.";  // the component stays attached
}

void SimpleObjectTemplate::removeResponsePhysicsComponent(ICompositeObject* object) const {
    IResponsePhysics* response = object ? object->mResponsePhysics.get() : nullptr;
    if (!response)
        return;
    if (responsePhysicsManager)
        responsePhysicsManager->removeObject(object);
    object->setComponent(IID_IResponsePhysics, nullptr);
    response->release();
}

}  // namespace quor::tal2::world
