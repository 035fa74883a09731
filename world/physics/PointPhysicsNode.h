#pragma once
// PointPhysicsNode: moves its object as a point mass without rotation (small fast objects such as
// projectiles). It integrates in four quarter steps, has no sleep test and keeps stepping while asleep.
// Unlike the rigid body's, its step has no clamps; like it, non-finite accelerations are cleared and a
// non-finite position or transformation never reaches the object.
#include "world/physics/PhysicsNodeBase.h"
#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

class PointPhysicsNode : public MobilePhysicsNode, public PhysicsPooled<PointPhysicsNode> {
public:
    static constexpr const char* kPoolName = "PointPhysicsNode";

    PointPhysicsNode() : MobilePhysicsNode(0) {}

    IPhysicsNode* getParent() override { return nullptr; }
    // Its own speed, also for a child object.
    const Vec3& getPositionalSpeed() override { return mPositionalSpeed; }
    const Vec3& getRotationalSpeed() override;
    void setPositionalSpeed(const Vec3& speed) override { mPositionalSpeed = speed; }
    void setRotationalSpeed(const Vec3&) override {}
    void addPositionalSpeed(const Vec3& speed) override { mPositionalSpeed += speed; }
    void addRotationalSpeed(const Vec3&) override {}
    void setPositionalAcceleration(const Vec3& a) override { mPositionalAcceleration = a; }
    void setRotationalAcceleration(const Vec3&) override {}
    void setPositionalFriction(const Vec3& f) override { mPositionalFriction = f; }
    void setRotationalFriction(const Vec3&) override {}
    // The point does not matter: only the positional part is taken.
    void addSpeedAtAbsolutePosition(const Pos3&, const Vec3& speed) override { mPositionalSpeed += speed; }
    void addSpeedAtRelativePosition(const Vec3&, const Vec3& speed) override { mPositionalSpeed += speed; }
    void addAccelerationAtAbsolutePosition(const Pos3&, const Vec3& a) override { mPositionalAcceleration += a; }
    void addAccelerationAtRelativePosition(const Vec3&, const Vec3& a) override { mPositionalAcceleration += a; }
    void addFrictionAtAbsolutePosition(const Pos3&, const Vec3&) override {}
    Vec3 getTangentSpeed(const Pos3&) override { return mPositionalSpeed; }
    const Vec3& getPositionalAcceleration() override { return mPositionalAcceleration; }
    const Vec3& getRotationalAcceleration() override;
    // Kept and returned, never applied.
    const Vec3& getPositionalFriction() override { return mPositionalFriction; }
    const Vec3& getRotationalFriction() override;
    void setDragOffset(const Vec3&) override {}
    const Vec3& getDragOffset() override;
    void updatePhysics(float timeStep) override;
    void setCenterOfMassOffset(const Vec3&) override {}
    const Vec3& getCenterOfMassOffset() override;
    void setInertiaModifier(const Vec3&) override {}
    const Vec3& getInertiaModifier() override;
    // Speed and acceleration; the friction stays.
    void reset() override;
    bool getIsPoint() override { return true; }

protected:
    ~PointPhysicsNode() override = default;

private:
    Vec3 mPositionalSpeed;
    Vec3 mPositionalAcceleration;
    Vec3 mPositionalFriction;
};

}  // namespace quor::tal2::world
