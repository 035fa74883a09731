#pragma once
// SoldierPose: every visual frame the soldier's skeleton posed from the animation layers, bent by the aim and
// the strafe lean, placed under the object or the first-person camera, with the item in hand and the bound
// children following their bones.

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IObject;
class SoldierBody;
class SoldierInventory;
class SoldierView;

class SoldierPose {
public:
    SoldierPose(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, const SoldierInventory& inventory);

    // The layers onto the skeleton, then the skeleton under the object (far: without aim), or in first person
    // under the camera with its shake and the hands offset; then what follows the bones. Needs a skeleton;
    // flags are the lower body's as the frame began.
    void update(float timeStep, unsigned int flags, const SoldierView& view, IObject* camera);

    float getLean() const { return mLean; }
    float getLeanTarget() const { return mLeanTarget; }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    void poseAimBones(float pitch, float yaw, unsigned int flags);
    // An animated bundle in hand takes the hand bone as its first bone.
    void placeItemInHand(float timeStep);
    void placeBoundChildren(float timeStep);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    const SoldierInventory& mInventory;
    float mLean = 0.0f;
    float mLeanTarget = 0.0f;
};

}  // namespace quor::tal2::world
