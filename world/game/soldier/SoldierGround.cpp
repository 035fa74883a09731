// The soldier on the ground: the ground normal and contact of each collision, the moving platform he stands
// on, blast flights and their landing, keeping upright or lying along the ground, and the dead body settling.
#include "world/game/soldier/SoldierGround.h"

#include "anim/skeleton/Skeleton.h"
#include "geom/api/ICollision.h"
#include "geom/api/ITerrain.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierLadder.h"
#include "world/game/soldier/SoldierParachute.h"
#include "world/object/ObjectTree.h"
#include "world/template/Bundle.h"

#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr int kWaterMaterial = 1;
constexpr double kBlastWindow = 0.2;
// Compared with the squared speed, so a flight must be faster than 8.
constexpr float kBlastSpeedSquared = 64.0f;
constexpr float kUprightThreshold = 0.1f;
constexpr float kUprightPull = 0.5f;
constexpr float kLyingPull = 0.1f;
constexpr float kSteepestLyingNormal = 0.3f;
constexpr float kDeadGroundPull = 0.7f;

const Vec3 kUprightAxis(0, 1, 0);

bool isMobile(IObject* object) { return object && object->getPhysicsNode() && object->getPhysicsNode()->getIsMobile(); }

// Re-orthonormalises m's rows from up (row 1) and forward (row 2) as far as the vectors allow: up, then
// forward, then right = up x forward are normalised, each only when the one before succeeded, and only
// then forward and up are rebuilt from right. m keeps whatever rows were reached.
void rebuildFrame(Mat4& m, Vec3 up, Vec3 forward) {
    const bool upOk = up.normalize() == 0;
    m.at(1) = up;
    if (!upOk)
        return;
    if (forward.normalize() != 0)
        return;
    m.at(2) = forward;
    Vec3 right;
    right.cross(up, forward);
    if (right.normalize() != 0)
        return;
    m.at(0) = right;
    // Up decides and forward gives way: with up (0,1,0) and forward (0,0.6,0.8), right becomes
    // (1,0,0) and forward (0,0,1). A forward parallel to up gives no right, and the rebuild has
    // ended before this.
    forward.cross(right, up);
    forward.normalize();
    up.cross(forward, right);
    up.normalize();
    m.at(1) = up;
    m.at(2) = forward;
}

}  // namespace

SoldierGround::SoldierGround(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator)
    : mSoldier(soldier), mBody(body), mTemplate(t), mAnimator(animator) {}

void SoldierGround::touchGround(IObject* other, const Vec3& normal, int material, const SoldierLadder& ladder) {
    IResponsePhysics* response = mSoldier.mResponsePhysics;
    // While the contact count is 0, a contact replaces the old normal whatever its slope; once
    // contacts are counted, it takes a larger y. From an old 1.0, counted contacts of 0.2, 0.9 and
    // 0.5 leave 0.9.
    if (!response || response->getContactCount() == 0 || normal.y > mGroundNormal.y) {
        mGroundNormal = normal;
        mGroundIsTerrain = other == nullptr;
        if (response)
            response->setMeanNormal(normal);
    }
    // Tests the kept normal rather than this contact's. The bit is set here but not cleared.
    if (mGroundNormal.y > 0.1f && material != kWaterMaterial)
        mBody.setStateBit(SsbGroundContact, true);
    findPlatform(other, ladder);
}

void SoldierGround::findPlatform(IObject* other, const SoldierLadder& ladder) {
    if (ladder.getOwnPlatformTimer() > 0.0f) {
        mStandingOn = &mSoldier;
        return;
    }
    mStandingOn = nullptr;
    if (mGroundNormal.y > 0.1f && other) {
        if (isMobile(other))
            mStandingOn = other;
        else if (IObject* root = getRootParent(other); isMobile(root))
            mStandingOn = root;
    }
    if (mStandingOn) {
        // A platform slower than about 0.32 counts as standing still. The node needs no null test,
        // because isMobile has already required one.
        const Vec3& v = mStandingOn->getPhysicsNode()->getPositionalSpeed();
        if (v.dot(v) < 0.1f)
            mStandingOn = nullptr;
    }
    // The ladder comes after the speed test, so its root is kept even while it stands still.
    if (!mStandingOn && ladder.getLadder() && (mBody.getLowerBodyFlags() & GWSoldierTemplate::IsClimbing))
        if (IObject* root = getRootParent(ladder.getLadder()); isMobile(root))
            mStandingOn = root;
}

// Just stamps the time; blastIfPushed compares it with the window, and startBlastAnimation then
// decides by the speed.
void SoldierGround::triggerFallingAnimation() { mBlastTime = WorldPref::mWorldTime; }

void SoldierGround::blastIfPushed() {
    Vec3 direction;
    if (WorldPref::mWorldTime < mBlastTime + kBlastWindow)
        startBlastAnimation(direction);
}

bool SoldierGround::startBlastAnimation(Vec3& direction) {
    IPhysicsNode* node = mSoldier.getPhysicsNode();
    const int lower = mBody.getAnimationState(0);
    // The test for lower >= 0 keeps a layer without a state from matching a negative list entry.
    // The speed test also means that the velocity normalised below has a length.
    if (!node || mBody.hasStateBit(SsbParachuteOpen) ||
        (lower >= 0 && (lower == mTemplate.explosionStates[0] || lower == mTemplate.explosionStates[1])) ||
        node->getPositionalSpeed().getMagnitudeSqr() <= kBlastSpeedSquared)
        return false;
    direction = node->getPositionalSpeed();
    direction.normalize();
    const bool backward = direction.dot(Vec3(mSoldier.getAbsoluteTransformation().at(2))) <= 0.0f;
    mAnimator.setAnimationState(0, backward ? "Lb_ExplosionBackward" : "Lb_ExplosionForward", false);
    mAnimator.setAnimationState(1, backward ? "Ub_ExplosionBackward" : "Ub_ExplosionForward", false);
    // Reversed so that a body turned to this direction keeps its back to the flight. Facing
    // (0,0,1) and flying at (0,0,-10) gives -1 against the facing, which is backward, and (0,0,1)
    // is handed back.
    if (backward)
        direction = direction * -1.0f;
    return true;
}

void SoldierGround::landFromBlast(const Vec3& normal, bool botSurvivor) {
    const int lower = mBody.getAnimationState(0);
    if (lower < 0 || (lower != mTemplate.explosionStates[0] && lower != mTemplate.explosionStates[1]))
        return;
    const bool forward = lower == mTemplate.explosionStates[0];
    auto play = [this](const std::string& name) {
        mAnimator.setAnimationState(0, "Lb_" + name, false);
        mAnimator.setAnimationState(1, "Ub_" + name, false);
    };
    if (!mBody.getIsDead()) {
        if (botSurvivor)
            play(forward ? "ExplosionLandFrontSurvive" : "ExplosionLandBackSurvive");
        else {
            mAnimator.setAnimationState(0, "Lb_Stand", false);
            mAnimator.setAnimationState(1, "Ub_StandAim", false);
        }
        return;
    }
    // Above 0.3 the surface counts as a floor. Below that, a surface must be nearly vertical, with
    // y within 0.1 of zero, to count as a wall; slopes in between and ceilings leave the flight
    // states playing.
    if (normal.y > 0.3f) {
        play(forward ? "ExplosionLandFront" : "ExplosionLandBack");
        return;
    }
    if (std::fabs(normal.y) >= 0.1f)
        return;
    // Positive when the wall's normal points the way the soldier faces, so the wall is behind him.
    // A backward flight bounces then, and a forward one when the wall is in front; the two other
    // cases change nothing.
    const float d = normal.dot(Vec3(mSoldier.getAbsoluteTransformation().at(2)));
    if (d > 0.0f && !forward)
        play("ExplosionBounceBack");
    else if (d <= 0.0f && forward)
        play("ExplosionBounceFront");
}

void SoldierGround::orient(IPhysicsNode& node) {
    Mat4 m = node.getAbsoluteTransformation();
    Vec3 up = m.at(1);
    const bool lying = mBody.getLowerBodyFlags() & GWSoldierTemplate::IsLying;
    if (!mBody.getIsDead() && !lying) {
        // Closes half the gap per call: (0.6,0.8,0) becomes (0.3,0.9,0), which rebuildFrame
        // normalises. An up vector with y at or below 0.1 snaps upright at once.
        up = up.y <= kUprightThreshold ? kUprightAxis : Vec3(up + (kUprightAxis - up) * kUprightPull);
    } else {
        anim::Skeleton* skeleton = mBody.getSkeleton();
        if (mBody.getIsDead() && mBody.getCollisionMesh() && skeleton) {
            // A skeleton without the spine bone leaves the offset where it is.
            const int spine = mTemplate.spineBone;
            if (spine >= 0 && spine < skeleton->getBoneCount()) {
                const Vec3 bone = skeleton->getBone(spine).mAbsolute.at(3);
                mBody.getCollisionMesh()->setCollisionOffset(Vec3(bone.x, 0, bone.z));
            }
        }
        // Other ground uses the normal kept by touchGround, and one with y below 0.3 sets the body
        // upright at once. Terrain is asked for its normal at the node's present position; without
        // a terrain, up stays as it is.
        if (!mGroundIsTerrain) {
            up = mGroundNormal.y >= kSteepestLyingNormal ? Vec3(up + (mGroundNormal - up) * kLyingPull) : kUprightAxis;
        } else if (geom::terrainBase) {
            Vec3 normal;
            geom::terrainBase->getNormal(m.at(3).x, m.at(3).z, normal);
            up = up + (normal - up) * kLyingPull;
        }
    }
    rebuildFrame(m, up, m.at(2));
    node.setAbsoluteTransformation(m);
}

void SoldierGround::settleDead(IPhysicsNode& node, SoldierParachute& parachute) {
    if (IResponsePhysics* response = mSoldier.mResponsePhysics) {
        const Vec3 surface = response->getSurfacePositionalSpeed();
        response->setSurfacePositionalSpeed(Vec3(0, surface.y, 0));
    }
    node.setRotationalSpeed(Vec3(0, 0, 0));
    Mat4 m = node.getAbsoluteTransformation();
    const Vec3 up = m.at(1);
    // Pulls harder than orient does: up (0,1,0) over a normal of (0.6,0.8,0) gives (0.42,0.86,0)
    // before normalising.
    rebuildFrame(m, up + (mGroundNormal - up) * kDeadGroundPull, m.at(2));
    node.setAbsoluteTransformation(m);
    if (!node.getHasSeparatePhysicsUpdate() && mBody.hasStateBit(SsbParachuteOpen) &&
        SoldierParachute::landingSlowly(node))
        parachute.setIsParachuting(false);
    node.setRotationalSpeed(Vec3(0, 0, 0));
    Vec3 direction;
    // The direction is used just when this returns true. The present up is kept, so a rising or
    // falling flight turns the body without tipping it.
    if (startBlastAnimation(direction)) {
        Mat4 facing = mSoldier.getAbsoluteTransformation();
        rebuildFrame(facing, facing.at(1), direction);
        mSoldier.setAbsoluteTransformation(facing);
    }
}

}  // namespace quor::tal2::world
