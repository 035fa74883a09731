#pragma once
// SoldierLadder: the locomotion mode of a soldier on a ladder. A touch of a ladder's material while pressing
// forward and facing it gets him on (on the server; clients follow the forced animation states); he hangs
// on a vertical line in front of the ladder and climbs along its up axis, and gets off by jumping, at the
// ends, in water, when the state machine says so or when the ladder breaks.
#include "core/Vector.h"
#include "io/api/Input.h"

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IObject;
class SoldierAnimator;
class SoldierBody;

// The point on the ladder's climbing line at the position's height, 0.48 in front of the ladder. lateral is
// the place across the ladder chosen at the first projection (-4711: none yet, then chosen here, kept 0.4
// inside the ladder's ends). Without a ladder geometry: (0, 0, 0) and lateral unchanged.
Vec3 getLadderClosestPosition(const Vec3& position, float& lateral, IObject* ladder);

class SoldierLadder {
public:
    static constexpr float kNoLateral = -4711.0f;

    SoldierLadder(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator);

    // A collision: a ladder's material remembers the ladder until climbing starts or is refused.
    void notice(IObject* other, int material);
    // The input hook, with the input's working copy and the movement direction (on a ladder its up axis).
    void handleClimbAction(io::PlayerInput& input, Vec3& direction);
    void startClimbing();
    void stopClimbing();
    // The ladder's root armour broke: the soldier lets go.
    void letGoIfBroken();
    void countDownOwnPlatform(float timeStep);

    // The ladder touched or climbed, null without one.
    IObject* getLadder() const { return mLadder; }
    // The ladder material of the touch that has not yet led to climbing; 0 once climbing or without one.
    int getLadderMaterial() const { return mLadderMaterial; }
    // The place across the ladder (see getLadderClosestPosition).
    float getLadderPosition() const { return mLadderPosition; }
    // After getting off on foot, the soldier counts as his own platform for a second.
    float getOwnPlatformTimer() const { return mOwnPlatformTimer; }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierAnimator& mAnimator;
    IObject* mLadder = nullptr;
    int mLadderMaterial = 0;
    float mLadderPosition = kNoLateral;
    float mOwnPlatformTimer = 0.0f;
};

}  // namespace quor::tal2::world
