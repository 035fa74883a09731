#pragma once
// PhysicsNode: the rigid-body node of a mobile object. It keeps the object's speeds, gathers the
// accelerations and friction of a step, and turns them into new transformations of its composite
// object when the node manager steps it (PhysicsNodeStep.cpp). A node of a child object never moves on
// its own: what is applied to it goes to the node of its parent, and its speeds read zero. The nodes of
// the vehicle parts derive from it and share its pool.
#include "world/physics/PhysicsNodeBase.h"
#include "world/physics/PhysicsPool.h"

#include <cstddef>

namespace quor::tal2::geom {
class IGeometry;
}

namespace quor::tal2::world {

inline constexpr unsigned int CID_PhysicsNode = 50211;
// One block of the PhysicsNode pool holds a PhysicsNode or any node derived from it (each derived class
// checks that it fits).
inline constexpr std::size_t kPhysicsNodeBlockSize = 512;

class PhysicsNode : public MobilePhysicsNode, public PhysicsPooled<PhysicsNode, kPhysicsNodeBlockSize> {
public:
    static constexpr const char* kPoolName = "PhysicsNode";
    static IBase* create(unsigned int iid, IBase* outer);

    PhysicsNode() : MobilePhysicsNode(0.1f) {}

    const Vec3& getPositionalSpeed() override;
    const Vec3& getRotationalSpeed() override;
    void setPositionalSpeed(const Vec3& speed) override { mPositionalSpeed = speed; }
    void setRotationalSpeed(const Vec3& speed) override { mRotationalSpeed = speed; }
    void addPositionalSpeed(const Vec3& speed) override { mPositionalSpeed += speed; }
    void addRotationalSpeed(const Vec3& speed) override { mRotationalSpeed += speed; }
    void setPositionalAcceleration(const Vec3& a) override { mPositionalAcceleration = a; }
    void setRotationalAcceleration(const Vec3& a) override { mRotationalAcceleration = a; }
    void setPositionalFriction(const Vec3& f) override { mPositionalFriction = f; }
    void setRotationalFriction(const Vec3& f) override { mRotationalFriction = f; }
    void addSpeedAtAbsolutePosition(const Pos3& point, const Vec3& speed) override;
    void addSpeedAtRelativePosition(const Vec3& offset, const Vec3& speed) override;
    void addAccelerationAtAbsolutePosition(const Pos3& point, const Vec3& acceleration) override;
    void addAccelerationAtRelativePosition(const Vec3& offset, const Vec3& acceleration) override;
    void addFrictionAtAbsolutePosition(const Pos3& point, const Vec3& friction) override;
    // The zero vector when the root object has no node.
    Vec3 getTangentSpeed(const Pos3& point) override;
    const Vec3& getPositionalAcceleration() override { return mPositionalAcceleration; }
    const Vec3& getRotationalAcceleration() override { return mRotationalAcceleration; }
    const Vec3& getPositionalFriction() override { return mPositionalFriction; }
    const Vec3& getRotationalFriction() override { return mRotationalFriction; }
    void setDragOffset(const Vec3& offset) override { mDragOffset = offset; }
    const Vec3& getDragOffset() override { return mDragOffset; }
    void updatePhysics(float timeStep) override;
    void setCenterOfMassOffset(const Vec3& offset) override { mCenterOfMassOffset = offset; }
    const Vec3& getCenterOfMassOffset() override { return mCenterOfMassOffset; }
    void setInertiaModifier(const Vec3& modifier) override { mInertiaModifier = modifier; }
    const Vec3& getInertiaModifier() override { return mInertiaModifier; }
    void reset() override;
    bool getIsPoint() override { return false; }

    // The highest node this one hands its changes to: itself when it is not fixed to its parent.
    IPhysicsNode* getTopFixParent();
    // The node of the object's root (this node for a root object); null when the root has none.
    IPhysicsNode* getRootNode();

    // Moments of inertia per unit mass of the geometry's box, about z, y and x in that order.
    static Vec3 getGeometryInertia(geom::IGeometry* geometry);

protected:
    ~PhysicsNode() override = default;

    // The parent's node when changes go there instead.
    IPhysicsNode* forwardTarget();
    void clearStep();
    void updatePositionalDragSimple(float radius, float k);
    void updatePositionalDragAdvanced(float a1, float a2, float a3, float k);
    void updateRotationalDragAdvanced(float a1, float a2, float a3, float k);
    void updatePositionalPhysics(float timeStep);
    void updateRotationalPhysics(float timeStep);

    Vec3 mPositionalSpeed;
    Vec3 mRotationalSpeed;  // radians per second about world axes; the direction is the axis
    Vec3 mPositionalAcceleration;
    Vec3 mRotationalAcceleration;
    Vec3 mPositionalFriction;  // the step's friction samples, averaged
    Vec3 mRotationalFriction;
    Vec3 mDragOffset;  // kept and returned; the step does not use it
    float mFrictionCount = 0;
    Vec3 mCenterOfMassOffset;
    Vec3 mInertiaModifier{1, 1, 1};
    // Changes go to the parent's node; the spring's node is the one that moves on its own.
    bool mFixedToParent = true;
};

}  // namespace quor::tal2::world
