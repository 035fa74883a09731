#pragma once
// SoldierLadder: the locomotion mode of a soldier on a ladder: noticed by touch, climbed along the
// ladder's up axis on a line in front of it, left by jumping, at the ends or in water.
#include "core/Vector.h"

namespace quor::tal2::world {

class GWSoldier;
class IObject;

// The point on the ladder's climbing line at the position's height, 0.48 in front of the ladder. lateral is
// the place across the ladder chosen at the first projection (-4711: none yet, then chosen here, kept 0.4
// inside the ladder's ends). Without a ladder geometry: (0, 0, 0) and lateral unchanged.
Vec3 getLadderClosestPosition(const Vec3& position, float& lateral, IObject* ladder);

class SoldierLadder {
public:
    static constexpr float kNoLateral = -4711.0f;

    // The ladder touched or climbed, null without one.
    IObject* getLadder() const { return mLadder; }
    void setLadder(IObject* ladder) { mLadder = ladder; }
    // The ladder material of the touch that has not yet led to climbing; 0 once climbing or without one.
    int getLadderMaterial() const { return mLadderMaterial; }
    void setLadderMaterial(int material) { mLadderMaterial = material; }
    // The place across the ladder (see getLadderClosestPosition).
    float getLadderPosition() const { return mLadderPosition; }
    void setLadderPosition(float lateral) { mLadderPosition = lateral; }
    // After getting off on foot, the soldier counts as his own platform for a second.
    float getOwnPlatformTimer() const { return mOwnPlatformTimer; }
    void setOwnPlatformTimer(float seconds) { mOwnPlatformTimer = seconds; }

private:
    friend class GWSoldier;

    IObject* mLadder = nullptr;
    int mLadderMaterial = 0;
    float mLadderPosition = kNoLateral;
    float mOwnPlatformTimer = 0.0f;
};

}  // namespace quor::tal2::world
