#pragma once
// SoldierBody: the soldier's shared pose, which every other part reads: the replicated state bits, the dead
// flag, the four animation layers (lower body, upper body, camera shake, hand signs), the two copies of the
// template's skeleton (one posed for drawing, one for the hit tests) with the children bound to their
// bones, the aim and head angles, and whether the tick is a replay.
#include "anim/machine/AnimationStateMachineInstance.h"
#include "world/api/ISoldierReplay.h"
#include "world/game/soldier/GWSoldierTemplate.h"

#include <array>
#include <vector>

namespace quor::tal2::geom {
class ISkeletonCollisionMesh;
}

namespace quor::tal2::world {

// The soldier's state bits.
enum SoldierStateBits : unsigned int {
    SsbForward = 0x0001,
    SsbBackward = 0x0002,
    SsbStrafeNegative = 0x0004,
    SsbStrafePositive = 0x0008,
    SsbParachuteOpen = 0x0010,
    SsbZoomed = 0x0020,
    SsbGroundContact = 0x0040,
    SsbInhibitAltFire = 0x0080,
    SsbRecoil = 0x1F00,
    SsbFreeFall = 0x2000,
    SsbAirborne = 0x4000,
};

class SoldierBody : public ISoldierReplay {
public:
    static constexpr int kLayerCount = 4;

    // Copies the skeleton twice ("no skeleton set" without one).
    explicit SoldierBody(const anim::Skeleton* templateSkeleton);

    unsigned short getStateBits() const { return mStateBits; }
    void setStateBits(unsigned short bits) { mStateBits = bits; }
    void setStateBit(unsigned int bit, bool on);
    bool hasStateBit(unsigned int bit) const { return (mStateBits & bit) != 0; }

    bool getIsDead() const { return mIsDead; }
    void setIsDead(bool dead) { mIsDead = dead; }
    // Set while the client re-simulates its player's buffered input.
    bool getIsReplaying() const { return mIsReplaying; }
    void setIsReplaying(bool replaying) override { mIsReplaying = replaying; }

    anim::AnimationStateMachineInstance& layer(int index) { return mLayers[index]; }
    const anim::AnimationStateMachineInstance& layer(int index) const { return mLayers[index]; }
    // The layer's current state; -1 for a layer outside 0 to 3.
    int getAnimationState(int layer) const;
    // The lower-body state's flags (GWSoldierTemplate::AsmFlags).
    unsigned int getLowerBodyFlags() const;
    // 0 standing, 1 crouching, 2 lying, from the lower-body state.
    int getPose() const;

    anim::Skeleton* getSkeleton() const { return mSkeleton.get(); }
    anim::Skeleton* getCollisionSkeleton() const { return mCollisionSkeleton.get(); }
    geom::ISkeletonCollisionMesh* getCollisionMesh() const { return mCollisionMesh; }
    void setCollisionMesh(geom::ISkeletonCollisionMesh* mesh) { mCollisionMesh = mesh; }
    // Seconds until the hit-test skeleton takes the drawn pose again.
    float getCollisionSkeletonTimer() const { return mCollisionSkeletonTimer; }
    void setCollisionSkeletonTimer(float seconds) { mCollisionSkeletonTimer = seconds; }

    // The children that follow bones: the template's bound members, then the kit parts.
    const std::vector<ChildToSkeleton>& getBoundChildren() const { return mBoundChildren; }
    void bindChild(const ChildToSkeleton& child) { mBoundChildren.push_back(child); }
    // False when the object follows no bone.
    bool unbindChild(const IObject* object);

    float getAimPitch() const { return mAimPitch; }
    void setAimPitch(float degrees) { mAimPitch = degrees; }
    float getAimYaw() const { return mAimYaw; }
    void setAimYaw(float degrees) { mAimYaw = degrees; }
    float getHeadPitch() const { return mHeadPitch; }
    void setHeadPitch(float degrees) { mHeadPitch = degrees; }
    float getHeadYaw() const { return mHeadYaw; }
    void setHeadYaw(float degrees) { mHeadYaw = degrees; }

private:
    unsigned short mStateBits = 0;
    bool mIsDead = false;
    bool mIsReplaying = false;
    std::array<anim::AnimationStateMachineInstance, kLayerCount> mLayers;
    SkeletonPtr mSkeleton;
    SkeletonPtr mCollisionSkeleton;
    geom::ISkeletonCollisionMesh* mCollisionMesh = nullptr;
    float mCollisionSkeletonTimer = 0.0f;
    std::vector<ChildToSkeleton> mBoundChildren;
    float mAimPitch = 0.0f;
    float mAimYaw = 0.0f;
    float mHeadPitch = 0.0f;
    float mHeadYaw = 0.0f;
};

}  // namespace quor::tal2::world
