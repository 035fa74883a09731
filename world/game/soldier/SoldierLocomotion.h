#pragma once
// SoldierLocomotion: how the soldier moves: the smoothed movement inputs, the speeds per pose, jumps and air
// control, the ground and the platform he stands on, and blast flights; on ladders, in water and under
// the parachute through its modes.
#include "core/Vector.h"
#include "world/game/soldier/SoldierLadder.h"
#include "world/game/soldier/SoldierParachute.h"
#include "world/game/soldier/SoldierSwim.h"

namespace quor::tal2::world {

class Bundle;
class GWSoldier;
class GWSoldierTemplate;
class IObject;
class SoldierAnimator;
class SoldierBody;

class SoldierLocomotion {
public:
    SoldierLocomotion(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator)
        : mParachute(soldier, body, t, animator) {}

    SoldierLadder& ladder() { return mLadder; }
    const SoldierLadder& ladder() const { return mLadder; }
    SoldierSwim& swim() { return mSwim; }
    const SoldierSwim& swim() const { return mSwim; }
    SoldierParachute& parachute() { return mParachute; }
    const SoldierParachute& parachute() const { return mParachute; }

    // The smoothed inputs, -127 to 127.
    signed char getForwardInput() const { return mForwardInput; }
    void setForwardInput(signed char value) { mForwardInput = value; }
    signed char getStrafeInput() const { return mStrafeInput; }
    void setStrafeInput(signed char value) { mStrafeInput = value; }
    // A bot's own share of the top speed.
    float getSpeedFactor() const { return mSpeedFactor; }
    void setSpeedFactor(float factor) { mSpeedFactor = factor; }
    // An obstacle touched in the last physics pass; slows the next tick only.
    bool getSlowedByObstacle() const { return mSlowedByObstacle; }
    void setSlowedByObstacle(bool slowed) { mSlowedByObstacle = slowed; }
    float getAirTime() const { return mAirTime; }
    // The steepest-upward normal of the last contacts, and whether it was the terrain's.
    const Vec3& getGroundNormal() const { return mGroundNormal; }
    void setGroundNormal(const Vec3& normal) { mGroundNormal = normal; }
    bool getGroundIsTerrain() const { return mGroundIsTerrain; }
    void setGroundIsTerrain(bool terrain) { mGroundIsTerrain = terrain; }
    // The moving object stood on (the soldier himself just after a ladder), or null.
    IObject* getStandingOn() const { return mStandingOn; }
    // The world time of the last explosion push.
    double getBlastTime() const { return mBlastTime; }
    void setBlastTime(double worldTime) { mBlastTime = worldTime; }

private:
    friend class GWSoldier;

    SoldierLadder mLadder;
    SoldierSwim mSwim;
    SoldierParachute mParachute;
    signed char mForwardInput = 0;
    signed char mStrafeInput = 0;
    float mSpeedFactor = 1.0f;
    bool mSlowedByObstacle = false;
    float mAirTime = 0.0f;
    Vec3 mGroundNormal{0, 1, 0};
    bool mGroundIsTerrain = false;
    IObject* mStandingOn = nullptr;
    double mBlastTime = 0.0;
};

}  // namespace quor::tal2::world
