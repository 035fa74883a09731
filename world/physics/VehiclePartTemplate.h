#pragma once
// The frame every vehicle-part template shares: a template kind on a bundle base whose objects get the
// kind's own physics node (a node derived from PhysicsNode, from the PhysicsNode pool) in place of the
// simple object's. The node's owner is the part, and the node manager steps it like any other.
//
//   class WingTemplate : public VehiclePartTemplate<WingTemplate, Wing, CID_WingTemplate,
//                                                   RotationalBundleTemplate, PhysicsWing> {...};
//
// Node::make(template) constructs the kind's node for the template (null when the pool gives none).
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

class IPhysicsNode;

// Gives the part its node: owner, the object's physics node component, then the node manager's list.
// The node keeps the reference it was made with until the template's removePhysicsNodeComponent.
void attachVehiclePartNode(ICompositeObject* object, IPhysicsNode* node);

template <class Self, class Object, unsigned int ClassId, class Base, class Node>
class VehiclePartTemplate : public TemplateKind<Self, Object, ClassId, Base> {
public:
    void setPhysicsNodeComponent(ICompositeObject* object) const override {
        if (object)
            attachVehiclePartNode(object, Node::make(static_cast<const Self*>(this)));
    }

protected:
    ~VehiclePartTemplate() override = default;
};

}  // namespace quor::tal2::world
