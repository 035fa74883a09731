#pragma once
// SoldierAnimator: the states of the soldier's animation layers and the pose they give his skeleton: states
// by name and number, the upper body's return state and the states active kit parts override, and every
// frame's state updates; its pose part poses the skeleton from the layers every visual frame.
#include "world/game/soldier/SoldierPose.h"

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

// Switched on by the animation tweaking keys' users; F5 to F8 then change the animation speeds.
extern bool g_soldierAnimationTweaking;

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

    // One visual frame of the pose: in first person the layers' states and the weapon's first, then the
    // skeleton posed by the pose part.
    void updateAnimations(float timeStep, const SoldierView& view, IObject* camera);

    SoldierPose& pose() { return mPose; }

    // Layer 1's return state before an active kit part replaced it; -1 while none does.
    int getUpperBodyBaseState() const { return mUpperBodyBaseState; }
    // The states layers 0 and 1 had before an active kit part overrode them; -1 while none does.
    int getSavedLowerBodyState() const { return mSavedLowerBodyState; }
    int getSavedUpperBodyState() const { return mSavedUpperBodyState; }

private:
    // The weapon-state bookkeeping of the upper body, its start in step with the legs, then updateState.
    void updateLayerState(int layer, float timeStep, int choice, int* weaponState);

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierVoice& mVoice;
    const SoldierInventory& mInventory;
    int mUpperBodyBaseState = -1;
    int mSavedLowerBodyState = -1;
    int mSavedUpperBodyState = -1;
    int mLastUpperBodyState = -1;
    SoldierPose mPose;
};

}  // namespace quor::tal2::world
