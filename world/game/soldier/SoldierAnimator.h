#pragma once
// SoldierAnimator: the states of the soldier's animation layers and the pose they give his skeleton: states
// by name and number, the upper body's return state and the states active kit parts
// override, every frame's state updates, and every visual frame the skeleton posed from the layers, bent by
// the aim and the strafe lean, with the item in hand and the bound children following their bones.
#include <string>

namespace quor::anim {
class AnimationStateMachine;
}

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IObject;
class SoldierBody;
class SoldierInventory;
class SoldierView;
class SoldierVoice;

class SoldierAnimator {
public:
    SoldierAnimator(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierVoice& voice,
        const SoldierInventory& inventory);

    // Layers 0 and 1 by state name; the same state again only when forced.
    void setAnimationState(int layer, const std::string& name, bool force);
    void setAnimationState(int layer, int state);
    // Layers 0 and 1 back to the template's default states, and the face at rest.
    void setDefaultAnimationStates();
    void showAnimationStateInfo();
    // The upper body plays its fire animation (lying or standing).
    void triggerFireAnimation();

    // The first active kit part that overrides the pose's animations takes the layers it names; layers no
    // longer overridden return to the states they had before.
    void applyKitPartOverrides();
    // Layer 1's return state: the pose's base state, or the first active kit part's fall-back state.
    void updateUpperBodyBaseState(const anim::AnimationStateMachine& machine, bool onLadder);
    // Layers 0 and 1 one frame on in the view's slots; the face state the last of them asks for, or -1.
    int updateLayerStates(float timeStep, bool firstPerson);

    // One visual frame of the pose: the layers onto the skeleton, then the skeleton under the object (far:
    // without aim), or in first person under the camera with its shake and the hands offset.
    void updateAnimations(float timeStep, const SoldierView& view, IObject* camera);

    // Layer 1's return state before an active kit part replaced it; -1 while none does.
    int getUpperBodyBaseState() const { return mUpperBodyBaseState; }
    // The states layers 0 and 1 had before an active kit part overrode them; -1 while none does.
    int getSavedLowerBodyState() const { return mSavedLowerBodyState; }
    int getSavedUpperBodyState() const { return mSavedUpperBodyState; }
    float getLean() const { return mLean; }
    void setLean(float lean) { mLean = lean; }
    float getLeanTarget() const { return mLeanTarget; }

private:
    // The weapon-state bookkeeping of the upper body, its start in step with the legs, then updateState.
    void updateLayerState(int layer, float timeStep, int choice, int* weaponState);
    void poseAimBones(float pitch, float yaw, unsigned int flags);
    // An animated bundle in hand takes the hand bone as its first bone.
    void placeItemInHand(float timeStep);
    void placeBoundChildren(float timeStep);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierVoice& mVoice;
    const SoldierInventory& mInventory;
    int mUpperBodyBaseState = -1;
    int mSavedLowerBodyState = -1;
    int mSavedUpperBodyState = -1;
    int mLastUpperBodyState = -1;
    float mLean = 0.0f;
    float mLeanTarget = 0.0f;
};

}  // namespace quor::tal2::world
