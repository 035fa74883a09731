#pragma once
// SoldierViewShake: what jolts the soldier's view: the first-person camera's shake and the recoil a shot
// gives the aim.
#include "core/Matrix4.h"

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IFireArmsTemplate;
class IObject;
class SoldierBody;
class SoldierInventory;

class SoldierViewShake {
public:
    SoldierViewShake(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, const SoldierInventory& inventory);

    // The shake layer's state the template names for the trigger; trigger -1 resets the shake.
    void triggerCameraShake(int trigger, float first, float second);
    void triggerCameraShake(int state);
    // The shake transformation of the first-person camera: the walking bob (not in a vehicle) times the shake
    // and upper-body layers' shakes.
    void updateCameraShake(float timeStep);
    const Mat4& getCameraShakeTransformation() const { return mCameraShakeTransform; }
    void setCameraShakeTransformation(const Mat4& m) { mCameraShakeTransform = m; }

    // Draws the recoil of a shot of the weapon in hand, the same on every machine for one action number.
    void calcRecoil();
    // The aim change of the current recoil step; a weapon without recoil force ends the recoil.
    float yawRecoil();
    float pitchRecoil();
    // One recoil step into the look input, and the recoil counted down.
    void applyRecoil(float& lookX, float& lookY);
    // The recoil state into the state bits (only with an item in hand).
    void getRecoilState();
    // Whether a weapon change may happen now: no recoil running and no shot under way.
    bool isNotFireingOrHaveRecoil() const;
    // The recoil still to come: counts down from 20 or 8 by one per input tick.
    int recoilState() const { return mRecoilState; }
    void setRecoilState(int state) { mRecoilState = state; }
    float getRecoilPitch() const { return mRecoilPitch; }
    float getRecoilYaw() const { return mRecoilYaw; }

    // The firearm template of an item, or null.
    static IFireArmsTemplate* fireArmsTemplate(IObject* item);

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    // The recoil step of one amplitude: 0 without an item in hand, silenced by one without recoil force.
    float recoilStep(float amplitude);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    const SoldierInventory& mInventory;
    Mat4 mCameraShakeTransform;
    int mRecoilState = 0;
    float mRecoilPitch = 0.0f;
    float mRecoilYaw = 0.0f;
};

}  // namespace quor::tal2::world
