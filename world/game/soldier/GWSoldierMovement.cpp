// The soldier's movement: the smoothed forward and strafe inputs, the walking velocity they give in the
// pose, and how it reaches the physics (the surface speed of the collision response, the pushes of a
// jump, air control, active kit parts and swimming, or the node's speed on a ladder), then the movement
// state bits and the airborne timer.
#include "game/api/SimulationRate.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/soldier/GWSoldier.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

constexpr int kSmoothedMax = 127;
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

}  // namespace

void GWSoldier::smoothInputs(float throttle, float strafe) {
    mLocomotion.mForwardInput = smoothed(mLocomotion.mForwardInput, throttle);
    mLocomotion.mStrafeInput = smoothed(mLocomotion.mStrafeInput, strafe);
}

Vec3 GWSoldier::movementVector(float animSpeed, bool walk, const Vec3& direction) {
    float slow = 1.0f;
    if (mLocomotion.mSlowedByObstacle) {
        // An obstacle touched in the last physics pass slows this tick only.
        mLocomotion.mSlowedByObstacle = false;
        slow = soldierTemplate()->getSlowDownMod();
    }
    const int pose = mBody.getPose();
    const float maxSpeed = animSpeed * mLocomotion.mSpeedFactor *
                           GWSoldierTemplate::directionalSpeed[pose][mLocomotion.mForwardInput > 0 ? 0 : 1];
    const float walkFactor = walk && pose == 0 ? GWSoldierTemplate::walkSpeedFactor : 1.0f;
    const float forward = slow * maxSpeed * curve(mLocomotion.mForwardInput) * walkFactor;
    const float side = slow * GWSoldierTemplate::strafeSpeed[pose] * curve(mLocomotion.mStrafeInput) * walkFactor;
    Vec3 move = direction * forward + Vec3(getAbsoluteTransformation().at(0)) * side;
    if (move.getMagnitudeSqr() > maxSpeed * maxSpeed)
        move *= maxSpeed / move.getMagnitude();
    return move;
}

void GWSoldier::applyMovement(
    IPlayer* player, const io::PlayerInput& input, unsigned int flags, bool jump, Vec3 move) {
    IPhysicsNode* node = getPhysicsNode();
    const bool onFoot = !getParent();
    if (onFoot && !mInventory.getActiveKitParts().empty() && ghostActiveKitPart(this))
        for (IPlayerObject* part : mInventory.getActiveKitParts())
            if (auto* kitPart = dynamic_cast<ActiveKitPart*>(part))
                kitPart->update(input, flags, player);
    if (mLocomotion.mLadder.mLadder) {
        // On a ladder the soldier hangs on it: no gravity, and the movement is the velocity.
        node->setGravityModifier(0.0f);
        node->setPositionalSpeed(move);
        return;
    }
    node->setGravityModifier(1.0f);
    const Vec3 none(0, 0, 0);
    const float fps = gw::g_simulationFps;
    if (jump) {
        Vec3 heading(move.x, 0.0f, move.z);
        heading.normalize();
        // Jumping uphill lifts less; braking takes a quarter of the movement off.
        const float k = std::min(mLocomotion.mGroundNormal.dot(heading) + 1.0f, 1.0f);
        const Vec3 lift(kJumpBraking * move.x, kJumpLift * k * mLocomotion.mGroundNormal.y + kJumpBraking * move.y,
            kJumpBraking * move.z);
        node->addAccelerationAtRelativePosition(none, lift * fps);
        move = none;
    } else if (mResponsePhysics && mResponsePhysics->getContactCount() == 0) {
        node->addAccelerationAtRelativePosition(none, move * kAirControl);
    }
    if (onFoot) {
        const Mat4& frame = getAbsoluteTransformation();
        for (IPlayerObject* part : mInventory.getActiveKitParts()) {
            auto* kitPart = dynamic_cast<ActiveKitPart*>(part);
            if (!kitPart)
                continue;
            const Vec3& a = kitPart->getAcceleration();
            if (a.dot(a) > 1.0f)
                node->addAccelerationAtRelativePosition(
                    none, Vec3(frame.at(0)) * a.x + Vec3(frame.at(1)) * a.y + Vec3(frame.at(2)) * a.z);
        }
    }
    if (flags & GWSoldierTemplate::IsSwimming)
        node->addAccelerationAtRelativePosition(none, move * kSwimThrust);
    if (mResponsePhysics)
        mResponsePhysics->setSurfacePositionalSpeed(move);
}

void GWSoldier::updateMovementBits(unsigned int flags, float timeStep) {
    unsigned int bits = mBody.mStateBits;
    if (mLocomotion.mForwardInput > 0)
        bits |= SsbForward;
    else if (mLocomotion.mForwardInput < 0)
        bits |= SsbBackward;
    if (mLocomotion.mStrafeInput > 0)
        bits |= SsbStrafePositive;
    else if (mLocomotion.mStrafeInput < 0)
        bits |= SsbStrafeNegative;
    if ((flags & GWSoldierTemplate::IsLying) && mLocomotion.mForwardInput == 0)
        bits &= ~static_cast<unsigned int>(SsbForward | SsbBackward | SsbStrafeNegative | SsbStrafePositive);
    if (bits & SsbGroundContact) {
        bits &= ~static_cast<unsigned int>(SsbAirborne);
        mLocomotion.mAirTime = timeStep;
    } else if (mLocomotion.mAirTime > kAirborneAfter) {
        bits |= SsbAirborne;
    } else {
        bits &= ~static_cast<unsigned int>(SsbAirborne);
        mLocomotion.mAirTime += timeStep;
    }
    // The next physics pass's collisions set the contact again.
    bits &= ~static_cast<unsigned int>(SsbGroundContact);
    mBody.mStateBits = static_cast<unsigned short>(bits);
}

}  // namespace quor::tal2::world
