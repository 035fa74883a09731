#pragma once
// StaticPhysicsNode: the node of an object that never moves. It answers the node interface with
// constants (no speed, a mass of 1e12) so that the collision response treats static and mobile objects
// alike, ignores every setting, and is never listed by the node manager.
#include "world/physics/PhysicsNodeBase.h"
#include "world/physics/PhysicsPool.h"

namespace quor::tal2::world {

class StaticPhysicsNode : public PhysicsNodeBase, public PhysicsPooled<StaticPhysicsNode> {
public:
    static constexpr const char* kPoolName = "StaticPhysicsNode";

    // Handed to the object as they are, without the finite test.
    void setAbsoluteTransformation(const Mat4& transformation) override;
    void setAbsolutePosition(const Pos3& position) override;
    const Vec3& getPositionalSpeed() override;
    const Vec3& getRotationalSpeed() override;
    void setPositionalSpeed(const Vec3&) override {}
    void setRotationalSpeed(const Vec3&) override {}
    void addPositionalSpeed(const Vec3&) override {}
    void addRotationalSpeed(const Vec3&) override {}
    void setPositionalAcceleration(const Vec3&) override {}
    void setRotationalAcceleration(const Vec3&) override {}
    void setPositionalFriction(const Vec3&) override {}
    void setRotationalFriction(const Vec3&) override {}
    void addSpeedAtAbsolutePosition(const Pos3&, const Vec3&) override {}
    void addSpeedAtRelativePosition(const Vec3&, const Vec3&) override {}
    void addAccelerationAtAbsolutePosition(const Pos3&, const Vec3&) override {}
    void addAccelerationAtRelativePosition(const Vec3&, const Vec3&) override {}
    void addFrictionAtAbsolutePosition(const Pos3&, const Vec3&) override {}
    Vec3 getTangentSpeed(const Pos3&) override { return Vec3(); }
    const Vec3& getPositionalAcceleration() override;
    const Vec3& getRotationalAcceleration() override;
    const Vec3& getPositionalFriction() override;
    const Vec3& getRotationalFriction() override;
    void setDragOffset(const Vec3&) override {}
    const Vec3& getDragOffset() override;
    void updatePhysics(float) override {}
    void setDrag(float) override {}
    float getDrag() override { return 0; }
    void setMass(float) override {}
    // The float nearest 1e12: nothing pushes a static object.
    float getMass() override { return 1e12f; }
    void setCenterOfMassOffset(const Vec3&) override {}
    const Vec3& getCenterOfMassOffset() override;
    void setInertiaModifier(const Vec3&) override {}
    const Vec3& getInertiaModifier() override;
    void setGravityModifier(float) override {}
    void setHasSeparatePhysicsUpdate(bool) override {}
    bool getHasSeparatePhysicsUpdate() override { return false; }
    void setUnderWater(float) override {}
    float getUnderWater() override { return 0; }
    void reset() override {}
    bool isSleeping() override { return false; }
    void setIsSleeping() override {}
    void setIsAwake() override {}
    void setSleepiness(int) override {}
    int getSleepiness() override { return -1; }
    bool getIsMobile() override { return false; }
    bool getIsPoint() override { return false; }

protected:
    ~StaticPhysicsNode() override = default;
};

}  // namespace quor::tal2::world
