#pragma once
// SoldierLocomotion: how the soldier moves. A MoveInput record in, a Move out for the physics node: the
// smoothed forward and strafe inputs, the speeds per pose, jumps, air control, the pushes of active kit
// parts and swimming, and the movement state bits with the airborne timer. Its ground part keeps what he
// stands on; it has its modes on ladders, in water and under the parachute.
#include "core/Matrix4.h"
#include "world/api/ISoldierBlast.h"
#include "world/game/soldier/SoldierGround.h"
#include "world/game/soldier/SoldierLadder.h"
#include "world/game/soldier/SoldierParachute.h"
#include "world/game/soldier/SoldierSwim.h"

#include <vector>

namespace quor::tal2::world {

class Bundle;
class GWSoldierTemplate;
class IObject;
class IPhysicsNode;
class IResponsePhysics;
class SoldierAnimator;
class SoldierBody;
class SoldierHealth;

// One tick of movement as the input handling asks for it.
struct MoveInput {
    // Throttle and strafe (-1 to 1) with the animation's factors, and the animation's speed factor.
    float throttle = 0.0f;
    float strafe = 0.0f;
    float animSpeed = 1.0f;
    bool walk = false;
    bool jump = false;
    // The lower-body state's flags: the pose, swimming (GWSoldierTemplate::AsmFlags).
    unsigned int flags = 0;
    bool onLadder = false;
    // A collision response without ground contact in the last physics pass: the movement becomes air
    // control.
    bool airborne = false;
    // The soldier's absolute transformation (right, up and forward axes) and the way forward (on a ladder
    // its up axis).
    Mat4 frame = Mat4::getIdentity();
    Vec3 direction{0, 0, 1};
    // The active kit parts' accelerations in the soldier's axes (on foot only).
    std::vector<Vec3> kitPartAccelerations;
    float timeStep = 0.0f;
};

// What the physics node is given.
struct Move {
    float gravityModifier = 1.0f;
    // The walking velocity: the collision response's surface speed, or on a ladder the node's speed.
    Vec3 speed{0, 0, 0};
    // Added to the node in this order.
    std::vector<Vec3> accelerations;
};

// It answers what the server's impacts and explosions ask of the soldier.
class SoldierLocomotion : public ISoldierBlast {
public:
    SoldierLocomotion(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator,
        const SoldierHealth& health);

    int getPose() override;
    float getDamageDampingFromActiveKitParts() override;
    void triggerFallingAnimation() override { mGround.triggerFallingAnimation(); }
    Vec3 getPoseCameraPosition(int pose) override;

    SoldierGround& ground() { return mGround; }
    const SoldierGround& ground() const { return mGround; }
    SoldierLadder& ladder() { return mLadder; }
    const SoldierLadder& ladder() const { return mLadder; }
    SoldierSwim& swim() { return mSwim; }
    const SoldierSwim& swim() const { return mSwim; }
    SoldierParachute& parachute() { return mParachute; }
    const SoldierParachute& parachute() const { return mParachute; }

    // The smoothed inputs as the animations see them: 1 or -1 beyond 50 of 127, else 0.
    float getPressedForward() const;
    float getPressedStrafe() const;
    // One tick: the smoothed inputs, the velocity of the pose (slowed for a tick after an obstacle), the
    // pushes, and the movement state bits with the airborne timer; the ground contact bit is used up.
    Move move(const MoveInput& input);
    // The move into the node and the collision response.
    static void apply(const Move& move, bool onLadder, IPhysicsNode& node, IResponsePhysics* response);

    // A contact of the physics pass, seen by the ground part with the ladder's platform.
    void touchGround(IObject* other, const Vec3& normal, int material) {
        mGround.touchGround(other, normal, material, mLadder);
    }
    // The on-foot tick: blast flights, swimming and gliding for the living; the dead body settling.
    void updateOnFoot(IPhysicsNode& node, float timeStep, IObject* camera);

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

private:
    // The walking velocity of the smoothed inputs in the pose, limited to the pose's top speed.
    Vec3 movementVector(const MoveInput& input);
    void updateMovementBits(unsigned int flags, float timeStep);

    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    const SoldierHealth& mHealth;
    SoldierGround mGround;
    SoldierLadder mLadder;
    SoldierSwim mSwim;
    SoldierParachute mParachute;
    signed char mForwardInput = 0;
    signed char mStrafeInput = 0;
    float mSpeedFactor = 1.0f;
    bool mSlowedByObstacle = false;
    float mAirTime = 0.0f;
};

}  // namespace quor::tal2::world
