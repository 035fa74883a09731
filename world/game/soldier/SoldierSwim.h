#pragma once
// SoldierSwim: the locomotion mode of a soldier in deep water: swimming starts and ends with the depth, a
// swimmer (and a dead body) floats a fixed depth below the surface and cannot jump.
#include "core/Vector.h"
#include "io/api/Input.h"

namespace quor::tal2::world {

class Bundle;
class IObject;
class SoldierAnimator;
class SoldierBody;

class SoldierSwim {
public:
    SoldierSwim(Bundle& soldier, SoldierBody& body, SoldierAnimator& animator);

    // The lower-body state's swimming flag.
    bool isSwimming() const;
    // Deep enough water (or the camera under the surface) starts swimming, shallow water ends it; swimmers
    // and the dead float just under the surface.
    void updateSwimming(float timeStep, IObject* camera);
    // The input hook: a swimmer cannot jump.
    void handleSwimAction(io::PlayerInput& input, Vec3& direction);

    bool getIsSwimming() const { return mIsSwimming; }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    Bundle& mSoldier;
    SoldierBody& mBody;
    SoldierAnimator& mAnimator;
    bool mIsSwimming = false;
};

}  // namespace quor::tal2::world
