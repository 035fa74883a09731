// Ladders: a soldier that touches a ladder while pressing forward and facing it gets on (on the server;
// clients follow the forced animation states), hangs on a vertical line in front of the ladder and turns
// forward or backward into climbing along the ladder's up axis, and gets off by jumping, at the ends, in
// water, or when the state machine says so.
#include "anim/machine/AnimationStateMachine.h"
#include "game/api/IArmor.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/IAuthority.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierLadder.h"
#include "world/template/Bundle.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quor::tal2::world {

namespace {

constexpr float kLineDistance = 0.48f;  // the climbing line in front of the ladder
// Kept free at both sides of the ladder: with a box from -0.5 to 0.5 across, the soldier hangs
// between -0.1 and 0.1.
constexpr float kSideMargin = 0.4f;
// Limit for the dot product of the ladder's forward axis and the movement direction; for unit
// vectors 0.8 is about 37 degrees.
constexpr float kFacing = 0.8f;
constexpr float kStartDepthLimit = 0.48f;
constexpr float kFromAboveDrop = 2.0f;
constexpr float kBottomStop = 1.6f;
constexpr float kTopZone = 0.8f;
// Slightly more than kStartDepthLimit, so a start at the deepest water allowed is not ended by
// that same depth.
constexpr float kWaterStop = 0.5f;
constexpr float kStepOffRise = 2.0f;
constexpr unsigned int kLadderGroup = 4;
constexpr int kFirstLadderMaterial = 192;
constexpr int kLastLadderMaterial = 195;

// Ignoring values the size of input noise.
float inputValue(const io::PlayerInput& input, int id) {
    const float value = input.getInput(id);
    return std::fabs(value) < 0.001f ? 0.0f : value;
}

// The terrain's water level there; far below everything without a terrain.
float waterLevelAt(const Vec3& position) {
    // Callers subtract the position's height from this, so without a terrain the depth is hugely
    // negative and reads as dry.
    return geom::terrainBase ? geom::terrainBase->getWaterLevel(position.x, position.z)
                             : -std::numeric_limits<float>::max();
}

// The ladder's axes and bounding box, when it has a geometry.
const LocalBoundingBox* ladderBox(IObject* ladder) {
    IGeometry* geometry = ladder ? ladder->getGeometry() : nullptr;
    return geometry ? &geometry->getBoundingBox() : nullptr;
}

// The offset from the ladder's origin in the ladder's frame.
Vec3 inLadderFrame(const Vec3& position, IObject* ladder) {
    const Mat4& frame = ladder->getAbsoluteTransformation();
    Mat4 inverse;
    inverse.setFullInverse(frame);
    Vec3 local;
    // The origin is subtracted first and the inverse only rotates, so its translation part is not
    // needed.
    inverse.rotateVec(position - frame.at(3), local);
    return local;
}

// The ladder's orientation at the position.
Mat4 onLadder(IObject* ladder, const Vec3& position) {
    Mat4 m = ladder->getAbsoluteTransformation();
    m.at(3) = position;
    return m;
}

}  // namespace

Vec3 getLadderClosestPosition(const Vec3& position, float& lateral, IObject* ladder) {
    const LocalBoundingBox* box = ladderBox(ladder);
    if (!box)
        return Vec3(0, 0, 0);
    const Vec3 local = inLadderFrame(position, ladder);
    // Example: a box from -0.3 to 0.3 gives low 0.1 and high -0.1, which std::clamp must not be
    // given; the middle, 0, is taken instead.
    const float low = box->mMin.x + kSideMargin, high = box->mMax.x - kSideMargin;
    // A ladder narrower than both margins keeps the soldier on its middle.
    const float x = low <= high ? std::clamp(lateral != SoldierLadder::kNoLateral ? lateral : local.x, low, high)
                                : (low + high) / 2;
    // Only the first projection stores the place; later ones reuse it, so the soldier does not
    // slide sideways while climbing.
    if (lateral == SoldierLadder::kNoLateral)
        lateral = x;
    const Mat4& frame = ladder->getAbsoluteTransformation();
    // The height along the ladder is kept, only the places across and in front are replaced. The
    // line lies on the side the forward axis points away from, where a soldier facing along that
    // axis stands.
    return Vec3(frame.at(3)) + Vec3(frame.at(0)) * x + Vec3(frame.at(1)) * local.y - Vec3(frame.at(2)) * kLineDistance;
}

// Keeps references only, so the soldier, body, template and animator must outlive this object.
SoldierLadder::SoldierLadder(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator)
    : mSoldier(soldier), mBody(body), mTemplate(t), mAnimator(animator) {}

void SoldierLadder::notice(IObject* other, int material) {
    // The first ladder touched is held until it is released; later touches are ignored meanwhile.
    // The material stored is never 0 here, which marks the ladder as touched but not yet climbed.
    if (!mLadder && material >= kFirstLadderMaterial && material <= kLastLadderMaterial && other->mResponsePhysics &&
        (other->mResponsePhysics->getCollisionGroups() & kLadderGroup)) {
        mLadder = other;
        mLadderMaterial = material;
    }
}

void SoldierLadder::letGoIfBroken() {
    // The armour is looked up on the ladder's root, so a ladder on a larger object goes with that
    // object; without armour it never counts as broken.
    IArmor* armor = mLadder ? ownArmour(getRootParent(mLadder)) : nullptr;
    if (!armor || !(armor->isDestroyed() || armor->isCriticalDamaged()))
        return;
    stopClimbing();
    mLadder = nullptr;
}

void SoldierLadder::countDownOwnPlatform(float timeStep) {
    // The last step may leave a value just below 0 (0.02 - 0.03 = -0.01), which the next call sets
    // to 0.
    mOwnPlatformTimer = mOwnPlatformTimer > 0.0f ? mOwnPlatformTimer - timeStep : 0.0f;
}

// Two members hold the state: no ladder; a ladder with a material, touched only; a ladder with
// material 0, being climbed. A start in this call falls through to the climbing part below, so the
// soldier is on the line in the same tick.
void SoldierLadder::handleClimbAction(io::PlayerInput& input, Vec3& direction) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (mSoldier.getParent() || !machine)
        return;
    const Vec3 remembered = direction;
    float jump = inputValue(input, io::PIAction);
    bool stop = false;
    const bool server = isAuthority();
    const GWSoldierTemplate& t = mTemplate;
    const int lowerState = mBody.layer(0).getCurrentState();
    if (!mLadder) {
        if (mSoldier.mResponsePhysics)
            mSoldier.mResponsePhysics->removeFromCollisionGroup(CGLadders);
    } else {
        float throttle = inputValue(input, io::PIThrottle);
        if (!server && mLadderMaterial > 0) {
            // Climbing starts on the server; a client follows through the forced states.
            mLadderMaterial = 0;
            mLadder = nullptr;
        } else if (server && mLadderMaterial == 0) {
            // While climbing, the lower body reaching climbStates[0] or a press of the action
            // input lets go.
            stop = lowerState == t.climbStates[0] || jump != 0.0f;
        } else if (server) {
            bool started = false;
            if (throttle > 0.0f) {
                const Vec3 position = mSoldier.getAbsolutePosition();
                const Mat4& frame = mLadder->getAbsoluteTransformation();
                const float facing = Vec3(frame.at(2)).dot(direction);
                const float ladderY = frame(3, 1);
                // From below he looks along the ladder's forward axis, from above against it. With
                // the ladder's origin at height 10, a soldier at 8 facing 0.9 starts from below,
                // one at 13 facing -0.9 from above; at equal heights neither holds.
                const bool fromBelow = ladderY > position.y && facing > kFacing;
                const bool fromAbove = ladderY < position.y && facing < -kFacing;
                if (waterLevelAt(position) - position.y < kStartDepthLimit && (fromBelow || fromAbove)) {
                    started = true;
                    mLadderMaterial = 0;
                    mAnimator.setAnimationState(0, "Lb_ClimbLadder1", false);
                    mAnimator.setAnimationState(1, "Ub_ClimbLadder1", false);
                    mBody.setAimYaw(0.0f);
                    mBody.setHeadYaw(0.0f);
                    if (mSoldier.mResponsePhysics)
                        mSoldier.mResponsePhysics->addToCollisionGroup(CGLadders);
                    // Coming from above he is moved 2 down first, so that he hangs beneath the
                    // edge he stood on. This projection also chooses his place across the ladder
                    // if none is set.
                    if (fromAbove)
                        mSoldier.setAbsoluteTransformation(onLadder(mLadder,
                            getLadderClosestPosition(position - Vec3(0, kFromAboveDrop, 0), mLadderPosition, mLadder)));
                }
            }
            // A refused touch is forgotten; another collision has to report the ladder before he
            // can try again.
            if (!started)
                mLadder = nullptr;
        }
        if (mLadder && mLadderMaterial == 0) {
            // Repeated in each climbing tick: it takes out drift sideways and away from the ladder
            // and leaves his height along it as it is.
            mSoldier.setAbsoluteTransformation(
                onLadder(mLadder, getLadderClosestPosition(mSoldier.getAbsolutePosition(), mLadderPosition, mLadder)));
            // The look decides the way, whichever of forward or backward is pressed.
            if (throttle != 0.0f && mBody.getAimPitch() != 0.0f)
                throttle = mBody.getAimPitch() < 0.0f ? -1.0f : 1.0f;
            direction = Vec3(mLadder->getAbsoluteTransformation().at(1));
            const Vec3 position = mSoldier.getAbsolutePosition();
            if (server) {
                if (const LocalBoundingBox* box = ladderBox(mLadder)) {
                    const float h = inLadderFrame(position, mLadder).y;
                    // Read again rather than taken from lowerState, since a start above may just
                    // have changed the state.
                    const int state = mBody.layer(0).getCurrentState();
                    // For a ladder from 0 to 6, climbing down ends below 1.6 and the top zone
                    // begins above 5.2.
                    if (h < box->mMin.y + kBottomStop && throttle < 0.0f) {
                        stop = true;
                    } else if (h > box->mMax.y - kTopZone) {
                        if (throttle > 0.0f && state != t.climbStates[1] && state != t.climbStates[0])
                            stop = true;
                        // In these states the way up goes on whatever is pressed, so he does not
                        // halt or turn back in the top zone.
                        if (state == t.climbStates[1] || state == t.climbStates[2])
                            throttle = 1.0f;
                    }
                }
                if (throttle < 0.0f && waterLevelAt(position) - position.y > kWaterStop)
                    stop = true;
            }
            input.setInput(io::PIThrottle, throttle);
        }
    }
    if (stop) {
        stopClimbing();
        // The direction was replaced by the ladder's up axis; off the ladder he needs the one he
        // came with. The jump is used up as well, so the press that let go does not also make him
        // jump.
        direction = remembered;
        jump = 0.0f;
    }
    input.setInput(io::PIAction, jump);
    // A touch lasts for one call: it has become a climb by now or is dropped.
    mLadderMaterial = 0;
}

// Enters climbing without the checks on facing, height and water made in handleClimbAction.
// Without a known ladder only the collision group and the upper-body animation are set and he
// stays where he is.
void SoldierLadder::startClimbing() {
    if (mSoldier.mResponsePhysics)
        mSoldier.mResponsePhysics->addToCollisionGroup(CGLadders);
    mLadderMaterial = 0;
    mAnimator.setAnimationState(1, "Ub_ClimbLadder1", false);
    if (!mLadder)
        return;
    // Cleared first, so the place across is chosen from where he is now and not from an earlier
    // climb.
    mLadderPosition = kNoLateral;
    mSoldier.setAbsoluteTransformation(
        onLadder(mLadder, getLadderClosestPosition(mSoldier.getAbsolutePosition(), mLadderPosition, mLadder)));
}

// Everything that needs the ladder, its box and his place across it, comes before the members are
// cleared at the end. Without a ladder the step off the top is skipped and the rest still runs.
void SoldierLadder::stopClimbing() {
    if (mSoldier.mResponsePhysics)
        mSoldier.mResponsePhysics->removeFromCollisionGroup(CGLadders);
    if (!mSoldier.getParent()) {
        if (const LocalBoundingBox* box = ladderBox(mLadder)) {
            const Vec3 position = mSoldier.getAbsolutePosition();
            if (inLadderFrame(position, mLadder).y > box->mMax.y - kTopZone) {
                // At the top: one step up and forward off the ladder.
                const Vec3 forward(mSoldier.getAbsoluteTransformation().at(2));
                const Vec3 top =
                    getLadderClosestPosition(position + Vec3(0, kStepOffRise, 0), mLadderPosition, mLadder);
                // The climbing line is 0.48 before the ladder, so one unit forward puts him about
                // 0.52 beyond its origin plane when he faces along its axis.
                mSoldier.setAbsoluteTransformation(onLadder(mLadder, top + forward));
            }
        }
        IObject* root = getRootParent(static_cast<IObject*>(&mSoldier));
        if (IPhysicsNode* node = root ? root->getPhysicsNode() : nullptr)
            node->addAccelerationAtRelativePosition(Vec3(0, 0, 0), Vec3(0, -100, 0));
        mOwnPlatformTimer = 1.0f;
    } else {
        // With a parent he is neither moved nor pushed, and does not count as his own platform.
        mOwnPlatformTimer = 0.0f;
    }
    mAnimator.setDefaultAnimationStates();
    mLadder = nullptr;
    mLadderMaterial = 0;
    // Otherwise the next ladder would inherit this one's place across.
    mLadderPosition = kNoLateral;
}

}  // namespace quor::tal2::world
