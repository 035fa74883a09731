// The soldier's input: one record a tick from its occupant turns the body and aims, moves the head, changes
// the pose, gates the weapon's animations and hands the smoothed movement to the physics. The record as
// received is kept for the weapon; a working copy is changed on the way and steers the animations.
#include "anim/machine/AnimationStateMachine.h"
#include "core/Debug.h"
#include "game/api/SimulationRate.h"
#include "geom/api/ITerrain.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/api/IItemObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/ISeatObject.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectTransform.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kDigitalThreshold = 0.1f;
constexpr float kDeadZone = 0.001f;
constexpr float kSaneLimit = 99999.0f;
constexpr signed char kPressed = 50;
constexpr float kYawPerTurn = 3.0f;
constexpr float kHeadMax = 30.0f;
constexpr float kPositionTurnFactor = 0.6f;
constexpr float kPositionPitchFactor = 0.4f;
constexpr float kHeadRecentring = 150.0f;
constexpr float kFallSpeed = -8.0f;
constexpr float kFallHeight = 10.0f;

// Noise and values from broken devices or records read 0.
float sane(float value) {
    const float size = std::fabs(value);
    return size < kDeadZone || size > kSaneLimit ? 0.0f : value;
}

float digital(float value) {
    if (value > kDigitalThreshold)
        return 1.0f;
    return value < -kDigitalThreshold ? -1.0f : value;
}

float pressedOf(signed char smoothed) {
    if (smoothed > kPressed)
        return 1.0f;
    return smoothed < -kPressed ? -1.0f : 0.0f;
}

void clearInputs(io::PlayerInput& input, std::initializer_list<int> ids) {
    for (int id : ids)
        input.setInput(id, 0.0f);
}

// The seat template of the vehicle position the soldier sits in, or null when the position has no seat.
ISeatObjectTemplate* seatTemplateOf(ICompositeObject* position) {
    const IObjectTemplate* t = position ? position->getTemplate() : nullptr;
    if (!t || t->getClassID() != CID_SeatObjectTemplate)
        return nullptr;
    return dynamic_cast<ISeatObjectTemplate*>(const_cast<IObjectTemplate*>(t));
}

}  // namespace

bool GWSoldier::activeKitPartOverridesAir() {
    if (getParent())
        return false;
    return std::any_of(mInventory.getActiveKitParts().begin(), mInventory.getActiveKitParts().end(),
        [](IPlayerObject* part) {
            const ActiveKitPartTemplate* t = activeKitPartTemplateOf(part);
            return t && t->getOverrideAirMovementInhibitations();
        });
}

void GWSoldier::handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) {
    IPhysicsNode* node = getPhysicsNode();
    if (mBody.mIsDead || !node)
        return;
    ICompositeObject* position = getParent();
    const bool inVehicle = position != nullptr;
    const GWSoldierTemplate& t = *soldierTemplate();
    node->setRotationalSpeed(Vec3(0, 0, 0));
    unsigned int flags = mBody.getLowerBodyFlags();
    mSeat.setPlayerInput(input);
    io::PlayerInput work = input;
    Vec3 direction = forwardAxis();
    handleClimbAction(work, direction);
    handleSwimAction(work, direction);

    if (inVehicle && (flags & GWSoldierTemplate::LockFreeLook))
        clearInputs(work, {io::PIMouseLookX, io::PIYaw});
    const bool parachuteOpen = (mBody.mStateBits & SsbParachuteOpen) != 0;
    if (parachuteOpen)
        clearInputs(work, {io::PIThrottle, io::PIYaw});
    float strafe = work.getInput(io::PIYaw);
    float throttle = work.getInput(io::PIThrottle);
    float lookX = work.getInput(io::PIMouseLookX);
    float lookY = work.getInput(io::PIMouseLookY);
    float jump = work.getInput(io::PIAction);
    float walk = work.getInput(io::PIWalk);
    const bool grounded = (mBody.mStateBits & SsbGroundContact) != 0;
    if (!grounded && !mLocomotion.mLadder.mLadder && !activeKitPartOverridesAir())
        clearInputs(work, {io::PIThrottle, io::PIYaw});
    throttle = sane(digital(throttle));
    strafe = sane(digital(strafe));
    walk = sane(walk);
    lookX = sane(lookX);
    lookY = sane(lookY);
    work.setInput(io::PIThrottle, pressedOf(mLocomotion.mForwardInput));
    work.setInput(io::PIYaw, pressedOf(mLocomotion.mStrafeInput));

    if ((flags & (GWSoldierTemplate::IsCrouching | GWSoldierTemplate::IsLying)) || !grounded ||
        mVoice.getSoundTrigger() == SSTTakeOff)
        jump = 0.0f;
    if (jump != 0.0f && !mInventory.getActiveKitParts().empty())
        flags |= GWSoldierTemplate::IsJumping;
    else
        flags &= ~static_cast<unsigned int>(GWSoldierTemplate::IsJumping);

    if (!parachuteOpen && node->getPositionalSpeed().y < kFallSpeed && !activeKitPartOverridesAir() &&
        t.parachuteStates[0] >= 0 && mBody.mLayers[0].getCurrentState() != t.parachuteStates[0] && geom::terrainBase) {
        const Pos3 at = getAbsolutePosition();
        Vec3 normal;
        if (at.y - geom::terrainBase->getHeightAndNormal(at.x, at.z, normal) > kFallHeight) {
            mAnimator.setAnimationState(0, t.parachuteStates[0]);
            mAnimator.setAnimationState(1, t.parachuteStates[1]);
        }
    }
    if ((flags & GWSoldierTemplate::IsLying) && !mView.isFirstPerson() && throttle != 0.0f)
        clearInputs(work, {io::PIFire, io::PIReload});
    if (!inVehicle)
        handleItemInput(work, lookX, lookY);

    mBody.mStateBits &=
        static_cast<unsigned short>(~(SsbForward | SsbBackward | SsbStrafeNegative | SsbStrafePositive));
    float turnLeft = t.turnLeftRightAngle[0], turnRight = t.turnLeftRightAngle[1], headMax = kHeadMax;
    float up = t.pointUpDownAngle[0], down = t.pointUpDownAngle[1];
    if (inVehicle) {
        if (ISeatObjectTemplate* seat = seatTemplateOf(position)) {
            turnLeft *= seat->getLeftAngleMultiplier();
            turnRight *= seat->getRightAngleMultiplier();
            headMax *= seat->getHeadMaxAngleMultiplier();
            up *= seat->getUpAngleMultiplier();
            down *= seat->getDownAngleMultiplier();
        } else {
            turnLeft *= kPositionTurnFactor;
            turnRight *= kPositionTurnFactor;
            headMax *= kPositionTurnFactor;
            up *= kPositionPitchFactor;
            down *= kPositionPitchFactor;
        }
    }

    if (!inVehicle) {
        if (!parachuteOpen && mBody.mLayers[0].getCurrentState() != t.parachuteStates[0])
            mAnimator.handlePoseKeys(work, flags, throttle, mView.isFirstPerson());
        if (!grounded)
            work.setInput(io::PIAction, 0.0f);
    }

    float turn = gw::g_simulationFps * lookX * timeStep;
    mBody.mAimYaw -= turn;
    const float fire = work.getInput(io::PIFire);
    const bool moving = throttle != 0.0f || strafe != 0.0f;
    if (fire == 0.0f && (!moving || turn != 0.0f)) {
        mBody.mHeadYaw -= 2.0f * turn;
    } else if (mBody.mHeadYaw != 0.0f) {
        if (fire != 0.0f) {
            mBody.mHeadYaw = mBody.mHeadPitch = 0.0f;
        } else {
            const float step = kHeadRecentring * timeStep;
            mBody.mHeadYaw =
                mBody.mHeadYaw > 0.0f ? std::max(mBody.mHeadYaw - step, 0.0f) : std::min(mBody.mHeadYaw + step, 0.0f);
        }
    }
    mBody.mHeadYaw = std::clamp(mBody.mHeadYaw, -headMax, headMax);

    if (mBody.mAimYaw > turnLeft) {
        mBody.mAimYaw = turnLeft;
    } else if (mBody.mAimYaw < -turnRight) {
        mBody.mAimYaw = -turnRight;
    } else {
        // Within its limits the upper body turns alone.
        work.setInput(io::PIMouseLookX, 0.0f);
        if (!moving)
            turn = 0.0f;
    }

    float animSpeed = 1.0f;
    if (!mBody.mIsReplaying) {
        float speed = 1.0f, turnFactor = 1.0f, strafeFactor = 1.0f;
        mBody.mLayers[0].checkTransitions(work, speed, turnFactor, strafeFactor);
        float unused0 = 1.0f, unused1 = 1.0f, unused2 = 1.0f;
        mBody.mLayers[1].checkTransitions(work, unused0, unused1, unused2);
        throttle *= speed;
        turn *= turnFactor;
        strafe *= strafeFactor;
        animSpeed = speed;
    }

    const float pitchDelta = gw::g_simulationFps * lookY * timeStep;
    mBody.mAimPitch = std::clamp(mBody.mAimPitch - pitchDelta, -down, up);

    if (turn != 0.0f) {
        Mat4 m = getTransformation(this);
        yaw(m, kYawPerTurn * turn);
        setTransformation(this, m);
    }
    if ((strafe != 0.0f || throttle != 0.0f) && mBody.mAimYaw != 0.0f) {
        // The first movement folds the upper body's turn into the body.
        Mat4 m = getTransformation(this);
        yaw(m, -kYawPerTurn * mBody.mAimYaw);
        setTransformation(this, m);
        mBody.mAimYaw = 0.0f;
    }
    if (fire == 0.0f)
        mBody.mHeadPitch -= 2.0f * pitchDelta;
    mBody.mHeadPitch = std::clamp(mBody.mHeadPitch, -headMax, headMax);

    smoothInputs(throttle, strafe);
    const Vec3 move = movementVector(animSpeed, walk != 0.0f, direction);
    applyMovement(player, input, flags, jump != 0.0f, move);
    updateMovementBits(flags, timeStep);

    IObject* item = mInventory.itemInHand();
    if (!mBody.mIsReplaying && item && item->getTemplate() &&
        item->getTemplate()->getClassID() == CID_HandFireArmsTemplate)
        if (IFireArms* weapon = getFireArms(item))
            weapon->updateDeviation(!mLocomotion.mLadder.mLadder && jump != 0.0f);
}

void GWSoldier::handleItemInput(io::PlayerInput& input, float& lookX, float& lookY) {
    IObject* item = mInventory.itemInHand();
    if (!item)
        return;
    if (!getItemObject(item)) {
        // Only a broken path puts such an object into a slot; it is not treated as a weapon.
        debugError() << "item null";
        return;
    }
    auto* weapon = dynamic_cast<FireArms*>(item);
    if ((item->getFlags() & OFIsDisabled) || mBody.mIsReplaying) {
        clearInputs(input, {io::PIFire, io::PIAltFire});
    } else if (weapon) {
        if (!weapon->isAnimationReadyToUse())
            input.setInput(io::PIFire, 0.0f);
        if (!weapon->isAltFireAnimationReadyToUse())
            input.setInput(io::PIAltFire, 0.0f);
    }
    IFireArms* fireArms = getFireArms(item);
    IFireArmsTemplate* fireArmsTemplateOfItem = SoldierView::fireArmsTemplate(item);
    if (fireArms && fireArmsTemplateOfItem && fireArms->isZoomed()) {
        lookX *= fireArmsTemplateOfItem->getZoomFov();
        lookY *= fireArmsTemplateOfItem->getZoomFov();
    }
    mView.applyRecoil(lookX, lookY);
    const auto* weaponTemplate = dynamic_cast<const FireArmsTemplate*>(item->getTemplate());
    if (weapon && weaponTemplate && weaponTemplate->getChangeWeaponWhenNoAmmo() && weapon->getTotalAmmo() == 0)
        mInventory.selectBestLoadedWeapon();
}

}  // namespace quor::tal2::world
