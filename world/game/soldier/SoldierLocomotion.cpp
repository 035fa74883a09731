// The soldier's movement: the smoothed forward and strafe inputs, the walking velocity they give in the
// pose, how it reaches the physics (the surface speed of the collision response, the pushes of a jump, air
// control, active kit parts and swimming, or the node's speed on a ladder), and the movement state bits
// with the airborne timer; and the on-foot tick of its ground, swimming and parachute parts.
#include "world/game/soldier/SoldierLocomotion.h"

#include "game/api/SimulationRate.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierHealth.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

constexpr int kSmoothedMax = 127;
constexpr signed char kPressed = 50;
constexpr float kJumpLift = 6.0f;
constexpr float kJumpBraking = -0.25f;
constexpr float kAirControl = 0.75f;
constexpr float kSwimThrust = 5.0f;
constexpr float kAirborneAfter = 0.34f;

// One tick of a smoothed input towards the pressed end, or back to 0 when nothing is pressed.
signed char smoothed(signed char value, float input) {
    int v = value;
    if (input == 0.0f) {
        const int back = GWSoldierTemplate::moveDeacceleration;
        v = v > 0 ? std::max(v - back, 0) : std::min(v + back, 0);
    } else if (input > 0.0f) {
        v = std::min(std::max(v, 0) + GWSoldierTemplate::moveAcceleration, kSmoothedMax);
    } else {
        v = std::max(std::min(v, 0) - GWSoldierTemplate::moveAcceleration, -kSmoothedMax);
    }
    return static_cast<signed char>(v);
}

// The squared share of full input, keeping the sign: small inputs move slowly.
float curve(signed char value) {
    const float share = static_cast<float>(value) / kSmoothedMax;
    return share * share * (share < 0.0f ? -1.0f : 1.0f);
}

float pressedOf(signed char smoothedValue) {
    if (smoothedValue > kPressed)
        return 1.0f;
    return smoothedValue < -kPressed ? -1.0f : 0.0f;
}

int poseOf(unsigned int flags) {
    if (flags & GWSoldierTemplate::IsCrouching)
        return 1;
    return (flags & GWSoldierTemplate::IsLying) ? 2 : 0;
}

}  // namespace

SoldierLocomotion::SoldierLocomotion(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t,
    SoldierAnimator& animator, const SoldierHealth& health)
    : mBody(body), mTemplate(t), mHealth(health), mGround(soldier, body, t, animator),
      mLadder(soldier, body, t, animator), mSwim(soldier, body, animator), mParachute(soldier, body, t, animator) {}

int SoldierLocomotion::getPose() { return mBody.getPose(); }

float SoldierLocomotion::getDamageDampingFromActiveKitParts() { return mHealth.getDamageDampingFromActiveKitParts(); }

Vec3 SoldierLocomotion::getPoseCameraPosition(int pose) { return mTemplate.getPoseCameraPos(pose); }

float SoldierLocomotion::getPressedForward() const { return pressedOf(mForwardInput); }

float SoldierLocomotion::getPressedStrafe() const { return pressedOf(mStrafeInput); }

Move SoldierLocomotion::move(const MoveInput& input) {
    mForwardInput = smoothed(mForwardInput, input.throttle);
    mStrafeInput = smoothed(mStrafeInput, input.strafe);
    Move result;
    result.speed = movementVector(input);
    if (input.onLadder) {
        // On a ladder the soldier hangs on it: no gravity, and the movement is the velocity.
        result.gravityModifier = 0.0f;
    } else {
        const Vec3 none(0, 0, 0);
        Vec3& move = result.speed;
        if (input.jump) {
            Vec3 heading(move.x, 0.0f, move.z);
            heading.normalize();
            // Jumping uphill lifts less; braking takes a quarter of the movement off.
            const Vec3& ground = mGround.getGroundNormal();
            const float k = std::min(ground.dot(heading) + 1.0f, 1.0f);
            const Vec3 lift(kJumpBraking * move.x, kJumpLift * k * ground.y + kJumpBraking * move.y,
                kJumpBraking * move.z);
            result.accelerations.push_back(lift * gw::g_simulationFps);
            move = none;
        } else if (input.airborne) {
            result.accelerations.push_back(move * kAirControl);
        }
        const Mat4& frame = input.frame;
        for (const Vec3& a : input.kitPartAccelerations)
            if (a.dot(a) > 1.0f)
                result.accelerations.push_back(
                    Vec3(frame.at(0)) * a.x + Vec3(frame.at(1)) * a.y + Vec3(frame.at(2)) * a.z);
        if (input.flags & GWSoldierTemplate::IsSwimming)
            result.accelerations.push_back(move * kSwimThrust);
    }
    updateMovementBits(input.flags, input.timeStep);
    return result;
}

void SoldierLocomotion::updateOnFoot(IPhysicsNode& node, float timeStep, IObject* camera) {
    if (mBody.getIsDead()) {
        mGround.settleDead(node, mParachute);
        mSwim.updateSwimming(timeStep, camera);
        return;
    }
    mGround.blastIfPushed();
    mSwim.updateSwimming(timeStep, camera);
    mParachute.glide(node, camera);
}

void SoldierLocomotion::apply(const Move& move, bool onLadder, IPhysicsNode& node, IResponsePhysics* response) {
    node.setGravityModifier(move.gravityModifier);
    if (onLadder) {
        node.setPositionalSpeed(move.speed);
        return;
    }
    for (const Vec3& acceleration : move.accelerations)
        node.addAccelerationAtRelativePosition(Vec3(0, 0, 0), acceleration);
    if (response)
        response->setSurfacePositionalSpeed(move.speed);
}

Vec3 SoldierLocomotion::movementVector(const MoveInput& input) {
    float slow = 1.0f;
    if (mSlowedByObstacle) {
        // An obstacle touched in the last physics pass slows this tick only.
        mSlowedByObstacle = false;
        slow = mTemplate.getSlowDownMod();
    }
    const int pose = poseOf(input.flags);
    const float maxSpeed =
        input.animSpeed * mSpeedFactor * GWSoldierTemplate::directionalSpeed[pose][mForwardInput > 0 ? 0 : 1];
    const float walkFactor = input.walk && pose == 0 ? GWSoldierTemplate::walkSpeedFactor : 1.0f;
    const float forward = slow * maxSpeed * curve(mForwardInput) * walkFactor;
    const float side = slow * GWSoldierTemplate::strafeSpeed[pose] * curve(mStrafeInput) * walkFactor;
    Vec3 move = input.direction * forward + Vec3(input.frame.at(0)) * side;
    if (move.getMagnitudeSqr() > maxSpeed * maxSpeed)
        move *= maxSpeed / move.getMagnitude();
    return move;
}

void SoldierLocomotion::updateMovementBits(unsigned int flags, float timeStep) {
    unsigned int bits = mBody.getStateBits();
    if (mForwardInput > 0)
        bits |= SsbForward;
    else if (mForwardInput < 0)
        bits |= SsbBackward;
    if (mStrafeInput > 0)
        bits |= SsbStrafePositive;
    else if (mStrafeInput < 0)
        bits |= SsbStrafeNegative;
    if ((flags & GWSoldierTemplate::IsLying) && mForwardInput == 0)
        bits &= ~static_cast<unsigned int>(SsbForward | SsbBackward | SsbStrafeNegative | SsbStrafePositive);
    if (bits & SsbGroundContact) {
        bits &= ~static_cast<unsigned int>(SsbAirborne);
        mAirTime = timeStep;
    } else if (mAirTime > kAirborneAfter) {
        bits |= SsbAirborne;
    } else {
        bits &= ~static_cast<unsigned int>(SsbAirborne);
        mAirTime += timeStep;
    }
    // The next physics pass's collisions set the contact again.
    bits &= ~static_cast<unsigned int>(SsbGroundContact);
    mBody.setStateBits(static_cast<unsigned short>(bits));
}

}  // namespace quor::tal2::world
