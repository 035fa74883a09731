#pragma once
// The rigid-body component of an object, as far as the object tree and the object templates use it:
// a child's node is linked under its parent's node, templates hand a new node its mass settings, and
// objects read and set its speeds.
#include "core/IBase.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class ICompositeObject;

inline constexpr unsigned int IID_IPhysicsNode = 50210;

class IPhysicsNode : public IBase {
public:
    static constexpr unsigned int IID = IID_IPhysicsNode;

    // The node of the parent object, null when the object becomes a root again.
    virtual void setParent(IPhysicsNode* parent) = 0;
    // The object whose transformation the node moves.
    virtual void setCompositeObject(ICompositeObject* object) = 0;
    virtual void setDrag(float drag) = 0;
    virtual void setDragOffset(const Vec3& offset) = 0;
    virtual void setMass(float mass) = 0;
    virtual void setCenterOfMassOffset(const Vec3& offset) = 0;
    virtual void setInertiaModifier(const Vec3& modifier) = 0;
    // Linear velocity in world units per second.
    virtual const Vec3& getPositionalSpeed() = 0;
    virtual void setPositionalSpeed(const Vec3& speed) = 0;
    virtual void setRotationalSpeed(const Vec3& speed) = 0;
    // The owner steps the node itself; the managers' full pass leaves it out.
    virtual void setHasSeparatePhysicsUpdate(bool separate) = 0;
    virtual bool getHasSeparatePhysicsUpdate() = 0;

protected:
    ~IPhysicsNode() = default;
};

}  // namespace quor::tal2::world
