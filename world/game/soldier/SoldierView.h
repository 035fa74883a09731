#pragma once
// SoldierView: how the soldier is seen: first or third person, the eased field of view and hands offset of
// a zooming weapon, the parts drawn by distance, the first-person camera's shake, and the recoil a shot
// gives the aim.
#include "core/Matrix4.h"

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class ICompositeObject;
class IFireArms;
class IFireArmsTemplate;
class IObject;
class SoldierBody;
class SoldierInventory;
class SoldierSeat;

// The first-person field of view (-1: none) of o, its following siblings and what is below them; kit parts
// are left out.
void setFirstPersonFov(ICompositeObject* o, float fov);

class SoldierView {
public:
    SoldierView(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, const SoldierInventory& inventory,
        const SoldierSeat& seat);

    // First person for a local human occupant, else third: the skeleton back in its bind pose, the aim
    // centred, kit parts hidden in first person, the parts' field of view, and the parts drawn.
    void setFirstPerson(bool on, IObject* parachute);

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
    // A zooming weapon's view: the field-of-view factor and hands offset the visual update eases to.
    void setZoomTargets(float fovFactor, const Vec3& handsOffset) {
        mFovModifierTarget = fovFactor;
        mHandsOffsetTarget = handsOffset;
    }
    // The first-person field of view times the factor, on every part but kit parts.
    void applyFovModifier(float factor);
    // One visual frame of easing the hands offset and field of view towards a zooming weapon's targets.
    void easeZoom();
    // The camera distance times the field of view over the template's lodDistance, in [0, 1].
    float getLevelOfDetail();
    // The parts drawn in the view and at the distance, their dynamic shadows, the open parachute's look.
    void updateVisibleSets(IObject* parachute);
    // The item in hand shown or hidden as the pose says; in first person a zoomed scope hides arms and weapon.
    void presentItemInHand();
    // The first-person camera turned by the aim and eased towards the pose's eye height.
    void placeCamera(IObject* camera);
    // The zoom and alternate-fire switches of the weapon in hand, mirrored into the state bits.
    bool getIsZoomed();
    void setIsZoomed(bool zoomed);
    bool getInhibtAltFire();
    void setInhibtAltFire(bool inhibit);

    float getVisibleSetLod() const { return mVisibleSetLod; }
    void setVisibleSetLod(float lod) { mVisibleSetLod = lod; }
    // The camera distance times the render view's field of view, as the last level-of-detail choice saw it.
    float getViewDistance() const { return mViewDistance; }
    void setViewDistance(float distance) { mViewDistance = distance; }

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
    void setRecoilPitch(float amplitude) { mRecoilPitch = amplitude; }
    float getRecoilYaw() const { return mRecoilYaw; }
    void setRecoilYaw(float amplitude) { mRecoilYaw = amplitude; }

    // The firearm template of an item, or null.
    static IFireArmsTemplate* fireArmsTemplate(IObject* item);

private:
    // In first person: a zoomed scope hides arms and weapon, a weapon that zooms shows them.
    void presentZoomedWeapon(IObject* item);
    // The recoil step of one amplitude: 0 without an item in hand, silenced by one without recoil force.
    float recoilStep(float amplitude);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    const SoldierInventory& mInventory;
    const SoldierSeat& mSeat;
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
