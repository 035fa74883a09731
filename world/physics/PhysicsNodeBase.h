#pragma once
// What every physics node kind shares: the composite object it moves (not owned), whose transformation,
// position and radius it passes through, and a parent link that setParent never changes; and what the
// two mobile kinds share besides: drag, mass, gravity modifier, depth under water, the switch of an
// update of their own and the count of quiet steps before sleep.
#include "core/RefCounted.h"
#include "world/api/IPhysicsNode.h"

namespace quor::tal2::world {

class PhysicsNodeBase : public RefCounted<IPhysicsNode> {
public:
    void setCompositeObject(ICompositeObject* object) override { mObject = object; }
    ICompositeObject* getCompositeObject() override { return mObject; }
    void setParent(IPhysicsNode*) override {}
    // The node of the object's parent.
    IPhysicsNode* getParent() override;
    float getBoundingRadius() override;
    const Mat4& getAbsoluteTransformation() override;
    // Only a finite transformation reaches the object: a diverging step must not move it anywhere invalid.
    void setAbsoluteTransformation(const Mat4& transformation) override;
    const Mat4& getRelativeTransformation() override;
    Pos3 getAbsolutePosition() override;
    // Only a finite position reaches the object.
    void setAbsolutePosition(const Pos3& position) override;
    Vec3 getRelativePosition() override;

protected:
    ~PhysicsNodeBase() override = default;

    ICompositeObject* mObject = nullptr;
};

class MobilePhysicsNode : public PhysicsNodeBase {
public:
    // Steps a root node may rest before it falls asleep.
    static constexpr unsigned char mFramesBeforeSafeToSleep = 100;

    void setDrag(float drag) override { mDrag = drag; }
    float getDrag() override { return mDrag; }
    void setMass(float mass) override { mMass = mass; }
    float getMass() override { return mMass; }
    void setGravityModifier(float modifier) override { mGravityModifier = modifier; }
    void setHasSeparatePhysicsUpdate(bool separate) override { mHasSeparatePhysicsUpdate = separate; }
    bool getHasSeparatePhysicsUpdate() override { return mHasSeparatePhysicsUpdate; }
    void setUnderWater(float depth) override { mUnderWater = depth; }
    float getUnderWater() override { return mUnderWater; }
    bool isSleeping() override { return mSleepiness <= 0; }
    void setIsSleeping() override { mSleepiness = 0; }
    void setIsAwake() override { mSleepiness = mFramesBeforeSafeToSleep; }
    void setSleepiness(int steps) override { mSleepiness = steps; }
    int getSleepiness() override { return mSleepiness; }
    bool getIsMobile() override { return true; }

protected:
    // New nodes are awake.
    explicit MobilePhysicsNode(float drag) : mDrag(drag) {}
    ~MobilePhysicsNode() override = default;

    float mDrag;  // no drag at all unless above 0
    float mMass = 1;
    float mGravityModifier = 1;
    float mUnderWater = 0;
    bool mHasSeparatePhysicsUpdate = false;
    int mSleepiness = mFramesBeforeSafeToSleep;
};

}  // namespace quor::tal2::world
