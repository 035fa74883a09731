#pragma once
// PointPhysicsNode: moves its object as a point mass without rotation (small fast objects such as
// projectiles). It integrates in four quarter steps, has no sleep test and keeps stepping while asleep.
// Unlike the rigid body's, its step has no clamps; like it, non-finite accelerations are cleared and a
// non-finite position or transformation never reaches the object.
#include "world/physics/PhysicsNodeBase.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

class PointPhysicsNode : public PhysicsNodeBase {
public:
    static constexpr unsigned char mFramesBeforeSafeToSleep = 100;
    static IMemoryPool* mMemoryPool;
    static bool initMemory();
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    PointPhysicsNode() { setIsAwake(); }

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
    void setDrag(float drag) override { mDrag = drag; }
    float getDrag() override { return mDrag; }
    void setMass(float mass) override { mMass = mass; }
    float getMass() override { return mMass; }
    void setCenterOfMassOffset(const Vec3&) override {}
    const Vec3& getCenterOfMassOffset() override;
    void setInertiaModifier(const Vec3&) override {}
    const Vec3& getInertiaModifier() override;
    void setGravityModifier(float modifier) override { mGravityModifier = modifier; }
    void setHasSeparatePhysicsUpdate(bool separate) override { mHasSeparatePhysicsUpdate = separate; }
    bool getHasSeparatePhysicsUpdate() override { return mHasSeparatePhysicsUpdate; }
    void setUnderWater(float depth) override { mUnderWater = depth; }
    float getUnderWater() override { return mUnderWater; }
    // Speed and acceleration; the friction stays.
    void reset() override;
    bool isSleeping() override { return mSleepiness <= 0; }
    void setIsSleeping() override { mSleepiness = 0; }
    void setIsAwake() override { mSleepiness = mFramesBeforeSafeToSleep; }
    void setSleepiness(int steps) override { mSleepiness = steps; }
    int getSleepiness() override { return mSleepiness; }
    bool getIsMobile() override { return true; }
    bool getIsPoint() override { return true; }

protected:
    ~PointPhysicsNode() override = default;

private:
    Vec3 mPositionalSpeed;
    Vec3 mPositionalAcceleration;
    Vec3 mPositionalFriction;
    float mDrag = 0;
    float mMass = 1;
    float mGravityModifier = 1;
    float mUnderWater = 0;
    bool mHasSeparatePhysicsUpdate = false;
    int mSleepiness = mFramesBeforeSafeToSleep;
};

}  // namespace quor::tal2::world
