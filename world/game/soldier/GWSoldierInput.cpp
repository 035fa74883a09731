// The soldier's input: one record a tick from its occupant turns the body and aims, moves the head, changes
// the pose, gates the weapon's animations and hands the smoothed movement to the physics. The record as
// received is kept for the weapon; a working copy is changed on the way and steers the animations.
#include "core/Debug.h"
#include "game/api/SimulationRate.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/api/IItemObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/ISeatObject.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsTemplate.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectTransform.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kDigitalThreshold = 0.1f;
constexpr float kDeadZone = 0.001f;
constexpr float kSaneLimit = 99999.0f;
constexpr float kYawPerTurn = 3.0f;
constexpr float kHeadMax = 30.0f;
constexpr float kPositionTurnFactor = 0.6f;
constexpr float kPositionPitchFactor = 0.4f;
constexpr float kHeadRecentring = 150.0f;
constexpr unsigned int kMovementBits = SsbForward | SsbBackward | SsbStrafeNegative | SsbStrafePositive;

// What the aim and the movement take from the working copy of the input.
struct Controls {
    float strafe = 0.0f;
    float throttle = 0.0f;
    float lookX = 0.0f;
    float lookY = 0.0f;
    float jump = 0.0f;
    float walk = 0.0f;
    bool grounded = false;
    bool parachuteOpen = false;
};

// How far the aim turns and pitches and the head looks around.
struct AimLimits {
    float turnLeft, turnRight, headMax, up, down;
};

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

// The values read from the working copy, made digital and sane; in the copy, no movement without ground
// (unless the air control is kept), and the smoothed movement as the animations see it. No jump in a low
// pose, in the air or while taking off; an active kit part hears of a jump in the flags.
Controls readControls(io::PlayerInput& work, unsigned int& flags, const SoldierBody& body,
    const SoldierLocomotion& locomotion, bool inVehicle, bool airControlKept, bool takingOff, bool hasKitParts) {
    if (inVehicle && (flags & GWSoldierTemplate::LockFreeLook))
        clearInputs(work, {io::PIMouseLookX, io::PIYaw});
    Controls c;
    c.parachuteOpen = body.hasStateBit(SsbParachuteOpen);
    if (c.parachuteOpen)
        clearInputs(work, {io::PIThrottle, io::PIYaw});
    c.strafe = work.getInput(io::PIYaw);
    c.throttle = work.getInput(io::PIThrottle);
    c.lookX = work.getInput(io::PIMouseLookX);
    c.lookY = work.getInput(io::PIMouseLookY);
    c.jump = work.getInput(io::PIAction);
    c.walk = work.getInput(io::PIWalk);
    c.grounded = body.hasStateBit(SsbGroundContact);
    if (!c.grounded && !locomotion.ladder().getLadder() && !airControlKept)
        clearInputs(work, {io::PIThrottle, io::PIYaw});
    c.throttle = sane(digital(c.throttle));
    c.strafe = sane(digital(c.strafe));
    c.walk = sane(c.walk);
    c.lookX = sane(c.lookX);
    c.lookY = sane(c.lookY);
    work.setInput(io::PIThrottle, locomotion.getPressedForward());
    work.setInput(io::PIYaw, locomotion.getPressedStrafe());
    if ((flags & (GWSoldierTemplate::IsCrouching | GWSoldierTemplate::IsLying)) || !c.grounded || takingOff)
        c.jump = 0.0f;
    if (c.jump != 0.0f && hasKitParts)
        flags |= GWSoldierTemplate::IsJumping;
    else
        flags &= ~static_cast<unsigned int>(GWSoldierTemplate::IsJumping);
    return c;
}

// The item in hand gates fire for the animations and bends the look input by zoom and recoil; a weapon that
// asks for it is changed when it runs dry.
void gateItemInput(io::PlayerInput& work, Controls& c, SoldierInventory& inventory, SoldierViewShake& shake,
    bool replaying) {
    IObject* item = inventory.itemInHand();
    if (!item)
        return;
    if (!getItemObject(item)) {
        // Only a broken path puts such an object into a slot; it is not treated as a weapon.
        debugError() << "item null";
        return;
    }
    auto* weapon = asFireArms(item);
    if ((item->getFlags() & OFIsDisabled) || replaying) {
        clearInputs(work, {io::PIFire, io::PIAltFire});
    } else if (weapon) {
        if (!weapon->isAnimationReadyToUse())
            work.setInput(io::PIFire, 0.0f);
        if (!weapon->isAltFireAnimationReadyToUse())
            work.setInput(io::PIAltFire, 0.0f);
    }
    IFireArms* fireArms = getFireArms(item);
    IFireArmsTemplate* zoomTemplate = SoldierViewShake::fireArmsTemplate(item);
    if (fireArms && zoomTemplate && fireArms->isZoomed()) {
        c.lookX *= zoomTemplate->getZoomFov();
        c.lookY *= zoomTemplate->getZoomFov();
    }
    shake.applyRecoil(c.lookX, c.lookY);
    const auto* weaponTemplate = dynamic_cast<const FireArmsTemplate*>(item->getTemplate());
    if (weapon && weaponTemplate && weaponTemplate->getChangeWeaponWhenNoAmmo() && weapon->getTotalAmmo() == 0)
        inventory.selectBestLoadedWeapon();
}

// Whether a first-person soldier may show the item's pose change on the arms: a weapon still raising may not.
bool readyToUse(IObject* item) {
    auto* fireArms = asFireArms(item);
    return !fireArms || fireArms->isReadyToUse();
}

// The pose keys of the input's working copy change the lower and upper body states; in first person the arms
// follow only once the item in hand is ready.
void handlePoseKeys(SoldierAnimator& animator, const SoldierBody& body, const SoldierInventory& inventory,
    const io::PlayerInput& input, unsigned int flags, float throttle, bool firstPerson) {
    const auto change = [&](const std::string& name) {
        animator.setAnimationState(0, "Lb_" + name, false);
        if (!firstPerson || readyToUse(inventory.itemInHand()))
            animator.setAnimationState(1, "Ub_" + name, false);
    };
    using T = GWSoldierTemplate;
    const bool inWaterOrOnLadder = flags & (T::IsSwimming | T::IsClimbing);
    if (input.testInput(io::PICrouch)) {
        if (!inWaterOrOnLadder && !(flags & (T::IsCrouching | T::IsLying)))
            change("StandToCrouch");
        else if (flags & T::IsLying)
            change("LieToCrouch");
    }
    if (input.testInput(io::PILie)) {
        if (flags & T::IsCrouching) {
            change("CrouchToLie");
        } else if (flags & T::IsLying) {
            change("LieToStand");
        } else if (!inWaterOrOnLadder) {
            float speed = 0.0f, unused0 = 0.0f, unused1 = 0.0f;
            body.layer(0).getCurrentState(speed, unused0, unused1);
            change(speed * throttle > 0.0f ? "RunStandToLie" : "StandToLie");
        }
    }
}

// The template's limits; a seat's multipliers in a seat, fixed shares in another vehicle position.
AimLimits aimLimits(const GWSoldierTemplate& t, ICompositeObject* position) {
    AimLimits l{t.turnLeftRightAngle[0], t.turnLeftRightAngle[1], kHeadMax, t.pointUpDownAngle[0],
        t.pointUpDownAngle[1]};
    if (!position)
        return l;
    if (ISeatObjectTemplate* seat = seatTemplateOf(position)) {
        l.turnLeft *= seat->getLeftAngleMultiplier();
        l.turnRight *= seat->getRightAngleMultiplier();
        l.headMax *= seat->getHeadMaxAngleMultiplier();
        l.up *= seat->getUpAngleMultiplier();
        l.down *= seat->getDownAngleMultiplier();
    } else {
        l.turnLeft *= kPositionTurnFactor;
        l.turnRight *= kPositionTurnFactor;
        l.headMax *= kPositionTurnFactor;
        l.up *= kPositionPitchFactor;
        l.down *= kPositionPitchFactor;
    }
    return l;
}

// The aim yaw and the head's free look; the body turns only at the limits or while moving. The turn.
float turnAim(SoldierBody& body, io::PlayerInput& work, const Controls& c, const AimLimits& l, float timeStep) {
    float turn = gw::g_simulationFps * c.lookX * timeStep;
    body.setAimYaw(body.getAimYaw() - turn);
    const float fire = work.getInput(io::PIFire);
    const bool moving = c.throttle != 0.0f || c.strafe != 0.0f;
    float head = body.getHeadYaw();
    if (fire == 0.0f && (!moving || turn != 0.0f)) {
        head -= 2.0f * turn;
    } else if (head != 0.0f) {
        if (fire != 0.0f) {
            head = 0.0f;
            body.setHeadPitch(0.0f);
        } else {
            const float step = kHeadRecentring * timeStep;
            head = head > 0.0f ? std::max(head - step, 0.0f) : std::min(head + step, 0.0f);
        }
    }
    body.setHeadYaw(std::clamp(head, -l.headMax, l.headMax));
    if (body.getAimYaw() > l.turnLeft) {
        body.setAimYaw(l.turnLeft);
    } else if (body.getAimYaw() < -l.turnRight) {
        body.setAimYaw(-l.turnRight);
    } else {
        // Within its limits the upper body turns alone.
        work.setInput(io::PIMouseLookX, 0.0f);
        if (!moving)
            turn = 0.0f;
    }
    return turn;
}

// The layers' transitions (not while replaying); the lower body's factors scale throttle, turn and strafe.
// The lower body's speed factor.
float checkTransitions(SoldierBody& body, const io::PlayerInput& work, Controls& c, float& turn) {
    if (body.getIsReplaying())
        return 1.0f;
    float speed = 1.0f, turnFactor = 1.0f, strafeFactor = 1.0f;
    body.layer(0).checkTransitions(work, speed, turnFactor, strafeFactor);
    float unused0 = 1.0f, unused1 = 1.0f, unused2 = 1.0f;
    body.layer(1).checkTransitions(work, unused0, unused1, unused2);
    c.throttle *= speed;
    turn *= turnFactor;
    c.strafe *= strafeFactor;
    return speed;
}

// The aim pitch within its limits, the body turned, and the head's pitch; the first movement folds the
// upper body's turn into the body.
void pitchAndTurn(SoldierBody& body, IObject* soldier, const Controls& c, const AimLimits& l, float turn, float fire,
    float timeStep) {
    const float pitchDelta = gw::g_simulationFps * c.lookY * timeStep;
    body.setAimPitch(std::clamp(body.getAimPitch() - pitchDelta, -l.down, l.up));
    if (turn != 0.0f) {
        Mat4 m = getTransformation(soldier);
        yaw(m, kYawPerTurn * turn);
        setTransformation(soldier, m);
    }
    if ((c.strafe != 0.0f || c.throttle != 0.0f) && body.getAimYaw() != 0.0f) {
        Mat4 m = getTransformation(soldier);
        yaw(m, -kYawPerTurn * body.getAimYaw());
        setTransformation(soldier, m);
        body.setAimYaw(0.0f);
    }
    float head = body.getHeadPitch();
    if (fire == 0.0f)
        head -= 2.0f * pitchDelta;
    body.setHeadPitch(std::clamp(head, -l.headMax, l.headMax));
}

// A hand weapon's deviation follows the jump (not on a ladder, not while replaying).
void updateDeviation(IObject* item, bool replaying, bool jumping) {
    if (replaying || !item || !item->getTemplate() || item->getTemplate()->getClassID() != CID_HandFireArmsTemplate)
        return;
    if (IFireArms* weapon = getFireArms(item))
        weapon->updateDeviation(jumping);
}

// Active kit parts take the input where they run in full; then the move of the smoothed inputs, the pose
// and the pushes goes to the physics.
void moveBody(Bundle& soldier, const SoldierInventory& inventory, SoldierLocomotion& locomotion, IPlayer* player,
    const io::PlayerInput& input, unsigned int flags, const Controls& c, float animSpeed, const Vec3& direction,
    float timeStep) {
    const bool onFoot = !soldier.getParent();
    const std::vector<IPlayerObject*>& parts = inventory.kit().getActiveKitParts();
    if (onFoot && !parts.empty() && ghostActiveKitPart(&soldier))
        for (IPlayerObject* part : parts)
            if (auto* kitPart = asActiveKitPart(part))
                kitPart->update(input, flags, player);
    MoveInput in;
    in.throttle = c.throttle;
    in.strafe = c.strafe;
    in.animSpeed = animSpeed;
    in.walk = c.walk != 0.0f;
    in.jump = c.jump != 0.0f;
    in.flags = flags;
    in.onLadder = locomotion.ladder().getLadder() != nullptr;
    // The response's own count is emptied at the end of every physics step; the state bit keeps the last
    // pass's contacts.
    in.airborne = soldier.mResponsePhysics && !c.grounded;
    in.frame = soldier.getAbsoluteTransformation();
    in.direction = direction;
    if (onFoot)
        for (IPlayerObject* part : parts)
            if (auto* kitPart = asActiveKitPart(part))
                in.kitPartAccelerations.push_back(kitPart->getAcceleration());
    in.timeStep = timeStep;
    SoldierLocomotion::apply(locomotion.move(in), in.onLadder, *soldier.getPhysicsNode(), soldier.mResponsePhysics);
}

}  // namespace

void GWSoldier::handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) {
    IPhysicsNode* node = getPhysicsNode();
    if (mBody.getIsDead() || !node)
        return;
    ICompositeObject* position = getParent();
    node->setRotationalSpeed(Vec3(0, 0, 0));
    unsigned int flags = mBody.getLowerBodyFlags();
    mSeat.setPlayerInput(input);
    io::PlayerInput work = input;
    Vec3 direction = forwardAxis();
    mLocomotion.ladder().handleClimbAction(work, direction);
    mLocomotion.swim().handleSwimAction(work, direction);
    const bool airControlKept = mInventory.kit().activeKitPartOverridesAir();
    Controls c = readControls(work, flags, mBody, mLocomotion, position, airControlKept,
        mVoice.getSoundTrigger() == SSTTakeOff, !mInventory.kit().getActiveKitParts().empty());
    if (!c.parachuteOpen)
        mLocomotion.parachute().startFalling(*node, airControlKept);
    if ((flags & GWSoldierTemplate::IsLying) && !mView.isFirstPerson() && c.throttle != 0.0f)
        clearInputs(work, {io::PIFire, io::PIReload});
    if (!position)
        gateItemInput(work, c, mInventory, mView.shake(), mBody.getIsReplaying());
    mBody.setStateBit(kMovementBits, false);
    const AimLimits limits = aimLimits(*soldierTemplate(), position);
    if (!position) {
        if (!c.parachuteOpen && mBody.layer(0).getCurrentState() != soldierTemplate()->parachuteStates[0])
            handlePoseKeys(mAnimator, mBody, mInventory, work, flags, c.throttle, mView.isFirstPerson());
        if (!c.grounded)
            work.setInput(io::PIAction, 0.0f);
    }
    float turn = turnAim(mBody, work, c, limits, timeStep);
    const float fire = work.getInput(io::PIFire);
    const float animSpeed = checkTransitions(mBody, work, c, turn);
    pitchAndTurn(mBody, this, c, limits, turn, fire, timeStep);
    moveBody(*this, mInventory, mLocomotion, player, input, flags, c, animSpeed, direction, timeStep);
    updateDeviation(mInventory.itemInHand(), mBody.getIsReplaying(),
        !mLocomotion.ladder().getLadder() && c.jump != 0.0f);
}

}  // namespace quor::tal2::world
