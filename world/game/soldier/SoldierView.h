#pragma once
// SoldierView: how the soldier is seen: first or third person, the eased field of view and hands offset of
// a zooming weapon, the parts drawn by distance, the first-person camera's shake, and the recoil a shot
// gives the aim.
#include "core/Matrix4.h"

namespace quor::tal2::world {

class GWSoldier;

class SoldierView {
public:
    SoldierView() { mCameraShakeTransform.setIdentity(); }

    bool isFirstPerson() const { return mIsFirstPerson; }
    bool isThirdPerson() const { return mIsThirdPerson; }
    // The view flags alone; setFirstPerson switches the whole view.
    void setIsFirstPerson(bool firstPerson) {
        mIsFirstPerson = firstPerson;
        mIsThirdPerson = !firstPerson;
    }

    float getFovModifier() const { return mFovModifier; }
    void setFovModifier(float factor) { mFovModifier = factor; }
    float getFovModifierTarget() const { return mFovModifierTarget; }
    void setFovModifierTarget(float factor) { mFovModifierTarget = factor; }
    const Vec3& getHandsOffset() const { return mHandsOffset; }
    const Vec3& getHandsOffsetTarget() const { return mHandsOffsetTarget; }
    float getVisibleSetLod() const { return mVisibleSetLod; }
    // The camera distance times the render view's field of view, as the last level-of-detail choice saw it.
    float getViewDistance() const { return mViewDistance; }
    void setViewDistance(float distance) { mViewDistance = distance; }

    const Mat4& getCameraShakeTransformation() const { return mCameraShakeTransform; }
    void setCameraShakeTransformation(const Mat4& m) { mCameraShakeTransform = m; }

    // The recoil still to come: counts down from 20 or 8 by one per input tick.
    int recoilState() const { return mRecoilState; }
    void setRecoilState(int state) { mRecoilState = state; }
    float getRecoilPitch() const { return mRecoilPitch; }
    void setRecoilPitch(float amplitude) { mRecoilPitch = amplitude; }
    float getRecoilYaw() const { return mRecoilYaw; }
    void setRecoilYaw(float amplitude) { mRecoilYaw = amplitude; }

private:
    friend class GWSoldier;

    bool mIsFirstPerson = false;
    bool mIsThirdPerson = true;
    float mFovModifier = 1.0f;
    float mFovModifierTarget = 1.0f;
    Vec3 mHandsOffset{0, 0, 0};
    Vec3 mHandsOffsetTarget{0, 0, 0};
    float mVisibleSetLod = 0.0f;
    float mViewDistance = 0.0f;
    Mat4 mCameraShakeTransform;
    int mRecoilState = 0;
    float mRecoilPitch = 0.0f;
    float mRecoilYaw = 0.0f;
};

}  // namespace quor::tal2::world
