#pragma once
// The motion component of an object (component and interface id 50210): its speeds, the accelerations
// and friction gathered during a physics step, and its mass settings. The node never owns the
// transformation: position, orientation and radius are those of its composite object. Vectors are
// world axes, per second, and accelerations and torques per unit mass.
#include "core/IBase.h"
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class ICompositeObject;
class IPhysicsNode;

inline constexpr unsigned int IID_IPhysicsNode = 50210;

// A node's place in the node manager's list, kept by the manager alone; a node knows whether (and in
// which list) it is listed, so removal needs no search and never touches a list the node is not in.
struct PhysicsNodeListPosition {
    const void* mList = nullptr;  // the list holding the node; null while unlisted
    IPhysicsNode* mPrevious = nullptr;
    IPhysicsNode* mNext = nullptr;
};

class IPhysicsNode : public IBase {
public:
    static constexpr unsigned int IID = IID_IPhysicsNode;

    virtual void setCompositeObject(ICompositeObject* object) = 0;
    virtual ICompositeObject* getCompositeObject() = 0;
    // Does nothing: the parent is always the node of the object's parent.
    virtual void setParent(IPhysicsNode* parent) = 0;
    virtual IPhysicsNode* getParent() = 0;
    virtual float getBoundingRadius() = 0;
    virtual const Mat4& getAbsoluteTransformation() = 0;
    // Handed on only when finite (every kind but the static one).
    virtual void setAbsoluteTransformation(const Mat4& transformation) = 0;
    virtual const Mat4& getRelativeTransformation() = 0;
    virtual Pos3 getAbsolutePosition() = 0;
    virtual void setAbsolutePosition(const Pos3& position) = 0;
    virtual Vec3 getRelativePosition() = 0;
    // Zero for a rigid body's child: parts move with their root.
    virtual const Vec3& getPositionalSpeed() = 0;
    virtual const Vec3& getRotationalSpeed() = 0;
    virtual void setPositionalSpeed(const Vec3& speed) = 0;
    virtual void setRotationalSpeed(const Vec3& speed) = 0;
    virtual void addPositionalSpeed(const Vec3& speed) = 0;
    virtual void addRotationalSpeed(const Vec3& speed) = 0;
    virtual void setPositionalAcceleration(const Vec3& acceleration) = 0;
    virtual void setRotationalAcceleration(const Vec3& acceleration) = 0;
    virtual void setPositionalFriction(const Vec3& friction) = 0;
    virtual void setRotationalFriction(const Vec3& friction) = 0;
    // The lever-arm forms: a node fixed to its parent hands them on to the parent's node.
    virtual void addSpeedAtAbsolutePosition(const Pos3& point, const Vec3& speed) = 0;
    virtual void addSpeedAtRelativePosition(const Vec3& offset, const Vec3& speed) = 0;
    virtual void addAccelerationAtAbsolutePosition(const Pos3& point, const Vec3& acceleration) = 0;
    virtual void addAccelerationAtRelativePosition(const Vec3& offset, const Vec3& acceleration) = 0;
    // Samples of one step are averaged; only a root takes them.
    virtual void addFrictionAtAbsolutePosition(const Pos3& point, const Vec3& friction) = 0;
    // The speed of the point as a part of the root's body.
    virtual Vec3 getTangentSpeed(const Pos3& point) = 0;
    virtual const Vec3& getPositionalAcceleration() = 0;
    virtual const Vec3& getRotationalAcceleration() = 0;
    virtual const Vec3& getPositionalFriction() = 0;
    virtual const Vec3& getRotationalFriction() = 0;
    virtual void setDragOffset(const Vec3& offset) = 0;
    virtual const Vec3& getDragOffset() = 0;
    // One physics step of the node, in seconds.
    virtual void updatePhysics(float timeStep) = 0;
    virtual void setDrag(float drag) = 0;
    virtual float getDrag() = 0;
    virtual void setMass(float mass) = 0;
    virtual float getMass() = 0;
    virtual void setCenterOfMassOffset(const Vec3& offset) = 0;
    virtual const Vec3& getCenterOfMassOffset() = 0;
    virtual void setInertiaModifier(const Vec3& modifier) = 0;
    virtual const Vec3& getInertiaModifier() = 0;
    virtual void setGravityModifier(float modifier) = 0;
    // The owner steps the node itself; the managers' full pass leaves it out.
    virtual void setHasSeparatePhysicsUpdate(bool separate) = 0;
    virtual bool getHasSeparatePhysicsUpdate() = 0;
    // The submerged depth floating parts report; it raises the drag.
    virtual void setUnderWater(float depth) = 0;
    virtual float getUnderWater() = 0;
    // Clears the speeds, accelerations and friction.
    virtual void reset() = 0;
    virtual bool isSleeping() = 0;
    virtual void setIsSleeping() = 0;
    virtual void setIsAwake() = 0;
    virtual void setSleepiness(int steps) = 0;
    virtual int getSleepiness() = 0;
    // Mobile nodes are the ones the node manager steps.
    virtual bool getIsMobile() = 0;
    virtual bool getIsPoint() = 0;
    // The node kind the tag names (a tag as partTag gives) when the node is of it, else null: how an object
    // reaches its own node kind every frame without a cast.
    virtual void* answeringPart(const void* /*tag*/) { return nullptr; }

    PhysicsNodeListPosition mListPosition;

protected:
    ~IPhysicsNode() = default;
};

}  // namespace quor::tal2::world
