#pragma once
// SoldierAnimator: the states of the soldier's animation layers: by name and number, the upper body's
// return state, the states active kit parts override, and the lean of a strafing soldier.
#include <string>

namespace quor::tal2::world {

class Bundle;
class GWSoldier;
class GWSoldierTemplate;
class SoldierBody;
class SoldierInventory;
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

    // Layer 1's return state before an active kit part replaced it; -1 while none does.
    int getUpperBodyBaseState() const { return mUpperBodyBaseState; }
    // The states layers 0 and 1 had before an active kit part overrode them; -1 while none does.
    int getSavedLowerBodyState() const { return mSavedLowerBodyState; }
    int getSavedUpperBodyState() const { return mSavedUpperBodyState; }
    float getLean() const { return mLean; }
    void setLean(float lean) { mLean = lean; }
    float getLeanTarget() const { return mLeanTarget; }

private:
    friend class GWSoldier;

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
