// Ladders: a soldier that touches a ladder while pressing forward and facing it gets on (on the server;
// clients follow the forced animation states), hangs on a vertical line in front of the ladder and turns
// forward or backward into climbing along the ladder's up axis, and gets off by jumping, at the ends, in
// water, or when the state machine says so.
#include "anim/machine/AnimationStateMachine.h"
#include "game/api/IGame.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quor::tal2::world {

namespace {

// Moves a soldier through three situations held in mLadder and mLadderMaterial: no ladder, a
// ladder with a non-zero material waiting for a start, and a ladder with material 0 being climbed.
// handleClimbAction makes the transitions and rewrites the caller's input and direction, so that a
// climb becomes forward motion along the ladder. getLadderClosestPosition places him on the
// climbing line and remembers the sideways place in mLadderPosition, which stopClimbing clears
// with the rest. The conditions for starting and ending a climb are tested on the server.
constexpr float kNoLateral = -4711.0f;
constexpr float kLineDistance = 0.48f;  // the climbing line in front of the ladder
constexpr float kSideMargin = 0.4f;
constexpr float kFacing = 0.8f;
constexpr float kStartDepthLimit = 0.48f;
constexpr float kFromAboveDrop = 2.0f;
constexpr float kBottomStop = 1.6f;
constexpr float kTopZone = 0.8f;
constexpr float kWaterStop = 0.5f;
constexpr float kStepOffRise = 2.0f;

// Ignoring values the size of input noise.
float inputValue(const io::PlayerInput& input, int id) {
    // Later tests compare with exactly 0, so a resting stick reporting 0.0005 has to become 0 or
    // it would count as a press.
    const float value = input.getInput(id);
    return std::fabs(value) < 0.001f ? 0.0f : value;
}

// The terrain's water level there; far below everything without a terrain.
float waterLevelAt(const Vec3& position) {
    // The lowest float makes the level minus a height hugely negative, which reads as dry in both
    // water tests.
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

// Keeps the height along the ladder, fixes the depth at kLineDistance and takes the sideways place
// from lateral. When lateral is kNoLateral, the place comes from the position and is written back,
// so later calls keep the same column. Without a geometry the result is the zero vector and
// lateral stays unchanged.
Vec3 getLadderClosestPosition(const Vec3& position, float& lateral, IObject* ladder) {
    const LocalBoundingBox* box = ladderBox(ladder);
    if (!box)
        return Vec3(0, 0, 0);
    const Vec3 local = inLadderFrame(position, ladder);
    // A box from -0.5 to 0.5 gives the range -0.1 to 0.1, so local.x 0.3 becomes 0.1. From -0.3 to
    // 0.3 the ends cross to 0.1 and -0.1, which std::clamp does not allow, hence the middle, 0.
    const float low = box->mMin.x + kSideMargin, high = box->mMax.x - kSideMargin;
    // A ladder narrower than both margins keeps the soldier on its middle.
    const float x = low <= high ? std::clamp(lateral != kNoLateral ? lateral : local.x, low, high) : (low + high) / 2;
    if (lateral == kNoLateral)
        lateral = x;
    const Mat4& frame = ladder->getAbsoluteTransformation();
    return Vec3(frame.at(3)) + Vec3(frame.at(0)) * x + Vec3(frame.at(1)) * local.y - Vec3(frame.at(2)) * kLineDistance;
}

void GWSoldier::handleClimbAction(io::PlayerInput& input, Vec3& direction) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (getParent() || !machine)
        return;
    const Vec3 remembered = direction;
    float jump = inputValue(input, io::PIAction);
    bool stop = false;
    const bool server = gw::getGameServer() != nullptr;
    const GWSoldierTemplate& t = *soldierTemplate();
    const int lowerState = mBody.mLayers[0].getCurrentState();
    if (!mLocomotion.mLadder.mLadder) {
        if (mResponsePhysics)
            mResponsePhysics->removeFromCollisionGroup(CGLadders);
    } else {
        float throttle = inputValue(input, io::PIThrottle);
        if (!server && mLocomotion.mLadder.mLadderMaterial > 0) {
            // Climbing starts on the server; a client follows through the forced states.
            mLocomotion.mLadder.mLadderMaterial = 0;
            mLocomotion.mLadder.mLadder = nullptr;
        } else if (server && mLocomotion.mLadder.mLadderMaterial == 0) {
            stop = lowerState == t.climbStates[0] || jump != 0.0f;
        } else if (server) {
            bool started = false;
            if (throttle > 0.0f) {
                const Vec3 position = getAbsolutePosition();
                const Mat4& frame = mLocomotion.mLadder.mLadder->getAbsoluteTransformation();
                // With unit vectors this is the cosine of the angle between them, so 0.8 allows
                // about 37 degrees. A ladder origin above him needs a look along its z axis, one
                // below him a look against it.
                const float facing = Vec3(frame.at(2)).dot(direction);
                const float ladderY = frame(3, 1);
                const bool fromBelow = ladderY > position.y && facing > kFacing;
                const bool fromAbove = ladderY < position.y && facing < -kFacing;
                if (waterLevelAt(position) - position.y < kStartDepthLimit && (fromBelow || fromAbove)) {
                    started = true;
                    mLocomotion.mLadder.mLadderMaterial = 0;
                    mAnimator.setAnimationState(0, "Lb_ClimbLadder1", false);
                    mAnimator.setAnimationState(1, "Ub_ClimbLadder1", false);
                    mBody.mAimYaw = mBody.mHeadYaw = 0.0f;
                    if (mResponsePhysics)
                        mResponsePhysics->addToCollisionGroup(CGLadders);
                    // From above he is first moved down, for example from height 10 to 8 on an
                    // upright ladder, and so starts lower on the climbing line.
                    if (fromAbove)
                        setAbsoluteTransformation(onLadder(mLocomotion.mLadder.mLadder,
                            getLadderClosestPosition(position - Vec3(0, kFromAboveDrop, 0),
                                mLocomotion.mLadder.mLadderPosition, mLocomotion.mLadder.mLadder)));
                }
            }
            if (!started)
                mLocomotion.mLadder.mLadder = nullptr;
        }
        if (mLocomotion.mLadder.mLadder && mLocomotion.mLadder.mLadderMaterial == 0) {
            // Repeated on each climbing call, which removes sideways and depth drift. On the
            // starting call it also brings a soldier from below onto the line.
            setAbsoluteTransformation(onLadder(mLocomotion.mLadder.mLadder,
                getLadderClosestPosition(getAbsolutePosition(), mLocomotion.mLadder.mLadderPosition,
                    mLocomotion.mLadder.mLadder)));
            // The look decides the way, whichever of forward or backward is pressed.
            if (throttle != 0.0f && mBody.mAimPitch != 0.0f)
                throttle = mBody.mAimPitch < 0.0f ? -1.0f : 1.0f;
            // With the up axis as direction, throttle 1 means up and -1 down. At pitch 0.2 even a
            // backward press has become 1; at exactly 0 the pressed input keeps its sign.
            direction = Vec3(mLocomotion.mLadder.mLadder->getAbsoluteTransformation().at(1));
            const Vec3 position = getAbsolutePosition();
            if (server) {
                if (const LocalBoundingBox* box = ladderBox(mLocomotion.mLadder.mLadder)) {
                    const float h = inLadderFrame(position, mLocomotion.mLadder.mLadder).y;
                    const int state = mBody.mLayers[0].getCurrentState();
                    // For a box from -3 to 3, a descent ends below -1.4 and the top zone begins
                    // above 2.2.
                    if (h < box->mMin.y + kBottomStop && throttle < 0.0f) {
                        stop = true;
                    } else if (h > box->mMax.y - kTopZone) {
                        if (throttle > 0.0f && state != t.climbStates[1] && state != t.climbStates[0])
                            stop = true;
                        // In these two states he is carried upward whatever is pressed. The stop
                        // test has to come first: with the throttle already forced to 1,
                        // climbStates[2] would end the climb with nothing pressed.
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
        // The ladder's up axis must not remain as the walking direction, and the action press is
        // used up so that it does not also reach the code after this call.
        direction = remembered;
        jump = 0.0f;
    }
    input.setInput(io::PIAction, jump);
    // A ladder still set at this point is one being climbed, which material 0 tells the next call.
    mLocomotion.mLadder.mLadderMaterial = 0;
}

// Takes the ladder already in mLadder, without the facing and water tests of handleClimbAction.
// Resetting the lateral makes him hang at a column chosen from his present position.
void GWSoldier::startClimbing() {
    if (mResponsePhysics)
        mResponsePhysics->addToCollisionGroup(CGLadders);
    mLocomotion.mLadder.mLadderMaterial = 0;
    mAnimator.setAnimationState(1, "Ub_ClimbLadder1", false);
    if (!mLocomotion.mLadder.mLadder)
        return;
    mLocomotion.mLadder.mLadderPosition = kNoLateral;
    setAbsoluteTransformation(
        onLadder(mLocomotion.mLadder.mLadder, getLadderClosestPosition(getAbsolutePosition(),
                                                  mLocomotion.mLadder.mLadderPosition, mLocomotion.mLadder.mLadder)));
}

// The ladder and the lateral are cleared last because the step off the top still needs them. A
// soldier with a parent is neither moved nor pushed.
void GWSoldier::stopClimbing() {
    if (mResponsePhysics)
        mResponsePhysics->removeFromCollisionGroup(CGLadders);
    if (!getParent()) {
        if (const LocalBoundingBox* box = ladderBox(mLocomotion.mLadder.mLadder)) {
            const Vec3 position = getAbsolutePosition();
            if (inLadderFrame(position, mLocomotion.mLadder.mLadder).y > box->mMax.y - kTopZone) {
                // At the top: one step up and forward off the ladder.
                const Vec3 forward(getAbsoluteTransformation().at(2));
                // On an upright ladder with its top at 3, a soldier at 2.5 goes to 4.5. If he
                // faces along its z axis, the step forward takes him from 0.48 in front of the
                // ladder's origin plane to 0.52 beyond it.
                const Vec3 top = getLadderClosestPosition(position + Vec3(0, kStepOffRise, 0),
                    mLocomotion.mLadder.mLadderPosition, mLocomotion.mLadder.mLadder);
                setAbsoluteTransformation(onLadder(mLocomotion.mLadder.mLadder, top + forward));
            }
        }
        IObject* root = getRootParent(static_cast<IObject*>(this));
        if (IPhysicsNode* node = root ? root->getPhysicsNode() : nullptr)
            node->addAccelerationAtRelativePosition(Vec3(0, 0, 0), Vec3(0, -100, 0));
        mLocomotion.mLadder.mOwnPlatformTimer = 1.0f;
    } else {
        mLocomotion.mLadder.mOwnPlatformTimer = 0.0f;
    }
    mAnimator.setDefaultAnimationStates();
    mLocomotion.mLadder.mLadder = nullptr;
    mLocomotion.mLadder.mLadderMaterial = 0;
    mLocomotion.mLadder.mLadderPosition = kNoLateral;
}

}  // namespace quor::tal2::world
