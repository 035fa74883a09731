#pragma once
// SoldierAnimator: the states of the soldier's animation layers: by name and number, the upper body's
// return state, the states active kit parts override, and the lean of a strafing soldier.
#include "world/game/soldier/SoldierBody.h"

namespace quor::tal2::world {

class GWSoldier;

class SoldierAnimator {
public:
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

    int mUpperBodyBaseState = -1;
    int mSavedLowerBodyState = -1;
    int mSavedUpperBodyState = -1;
    int mLastUpperBodyState = -1;
    float mLean = 0.0f;
    float mLeanTarget = 0.0f;
};

}  // namespace quor::tal2::world
