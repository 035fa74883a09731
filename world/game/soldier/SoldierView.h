#pragma once
// SoldierView: how the soldier is seen: first or third person, the eased field of view and hands offset of
// a zooming weapon, the parts drawn by distance, and (in its shake part) the camera's shake and the recoil.
#include "world/game/soldier/SoldierViewShake.h"

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class ICompositeObject;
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
    float getFovModifierTarget() const { return mFovModifierTarget; }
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

    // The camera's shake, as the soldier's view interface names it, and the recoil.
    SoldierViewShake& shake() { return mShake; }
    const SoldierViewShake& shake() const { return mShake; }
    void triggerCameraShake(int trigger, float first, float second) {
        mShake.triggerCameraShake(trigger, first, second);
    }
    void triggerCameraShake(int state) { mShake.triggerCameraShake(state); }
    void updateCameraShake(float timeStep) { mShake.updateCameraShake(timeStep); }
    const Mat4& getCameraShakeTransformation() const { return mShake.getCameraShakeTransformation(); }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    // In first person: a zoomed scope hides arms and weapon, a weapon that zooms shows them.
    void presentZoomedWeapon(IObject* item);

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
    SoldierViewShake mShake;
};

}  // namespace quor::tal2::world
