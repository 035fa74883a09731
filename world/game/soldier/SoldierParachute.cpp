// The parachute: the free fall, the parachute opened and closed with its state bit, gliding and landing.
#include "world/game/soldier/SoldierParachute.h"

#include "geom/api/ITerrain.h"
#include "world/api/IAnimatedBundle.h"
#include "world/api/IPhysicsNode.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/template/Bundle.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

// Vertical speed is negative on the way down. A fall starts only below -8, while landing needs a
// speed between -2 and 2, so a fall that has just begun cannot count as landed until the soldier
// has slowed.
constexpr float kFallSpeed = -8.0f;
constexpr float kFallHeight = 10.0f;
constexpr float kLandingSpeed = 2.0f;

}  // namespace

SoldierParachute::SoldierParachute(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t,
    SoldierAnimator& animator)
    : mSoldier(soldier), mBody(body), mTemplate(t), mAnimator(animator) {}

bool SoldierParachute::landingSlowly(IPhysicsNode& node) {
    // The sign is dropped, so a slow rise passes as well: 1.5 and -1.5 both land, -2 does not.
    return std::fabs(node.getPositionalSpeed().y) < kLandingSpeed;
}

bool SoldierParachute::isOpen() const { return mBody.hasStateBit(SsbParachuteOpen); }

bool SoldierParachute::isFalling() const {
    // The template's state can be negative, as startFalling() also allows for; without the test
    // for lower >= 0, two negative values would match and read as falling.
    const int lower = mBody.getAnimationState(0);
    return lower >= 0 && lower == mTemplate.parachuteStates[0];
}

void SoldierParachute::setIsParachuting(bool open) {
    if (isOpen() == open)
        return;
    // The bit changes even without a parachute child or a physics node, so isOpen() stays right
    // when the drag and animations below are skipped.
    mBody.setStateBit(SsbParachuteOpen, open);
    IPhysicsNode* node = mSoldier.getPhysicsNode();
    if (!mParachute || !node)
        return;
    if (open) {
        node->setDrag(mTemplate.parachuteDrag);
        mParachute->updateFlags(0, OFIsDisabled);
        if (IAnimatedBundle* parachute = asAnimatedBundle(mParachute))
            parachute->setAnimationState("OpenParachute");
        mAnimator.setAnimationState(0, "Lb_ParachuteOpen", false);
        mAnimator.setAnimationState(1, "Ub_ParachuteOpen", false);
        return;
    }
    node->setDrag(mTemplate.settings().drag);
    mParachute->updateFlags(OFIsDisabled, 0);
    // A soldier who died under the open parachute gets his own landing animations.
    const bool dead = mBody.getIsDead();
    mAnimator.setAnimationState(0, dead ? "Lb_ParachuteDeadHitGround" : "Lb_ParachuteHitGround", false);
    mAnimator.setAnimationState(1, dead ? "Ub_ParachuteDeadHitGround" : "Ub_ParachuteHitGround", false);
}

void SoldierParachute::startFalling(IPhysicsNode& node, bool airControlKept) {
    const std::array<int, 2>& states = mTemplate.parachuteStates;
    // The comparison is negated so that a speed that is not a number also returns. The test of the
    // current state keeps a running fall from being started anew each call.
    if (isOpen() || !(node.getPositionalSpeed().y < kFallSpeed) || airControlKept || states[0] < 0 ||
        mBody.layer(0).getCurrentState() == states[0] || !geom::terrainBase)
        return;
    const Pos3 at = mSoldier.getAbsolutePosition();
    Vec3 normal;
    // With the ground at 14, a soldier at 25 is 11 above it and falls; at 24 he is exactly 10
    // above and does not.
    if (at.y - geom::terrainBase->getHeightAndNormal(at.x, at.z, normal) > kFallHeight) {
        mAnimator.setAnimationState(0, states[0]);
        mAnimator.setAnimationState(1, states[1]);
    }
}

bool SoldierParachute::landFalling(IPhysicsNode& node) {
    // Read before the landing states are set, since they replace the state isFalling() looks at;
    // the call that lands therefore still returns true.
    const bool falling = isFalling();
    if (falling && landingSlowly(node)) {
        mAnimator.setAnimationState(0, "Lb_ParachuteHitGround", false);
        mAnimator.setAnimationState(1, "Ub_ParachuteHitGround", false);
    }
    return falling;
}

void SoldierParachute::landOpen(IPhysicsNode& node) {
    mBody.setStateBit(SsbGroundContact, false);
    if (landingSlowly(node))
        setIsParachuting(false);
}

void SoldierParachute::glide(IPhysicsNode& node, IObject* camera) {
    // Cleared first and set again only for a real free fall, so an open parachute or a soldier on
    // his feet leaves the bit off.
    mBody.setStateBit(SsbFreeFall, false);
    if (isOpen()) {
        node.addAccelerationAtRelativePosition(Vec3(0, 0, 0),
            Vec3(mSoldier.getAbsoluteTransformation().at(2)) * mTemplate.parachuteSpeed);
        return;
    }
    if (!isFalling())
        return;
    mBody.setStateBit(SsbFreeFall, true);
    if (camera) {
        Vec3 a = Vec3(camera->getAbsoluteTransformation().at(2)) * mTemplate.parachuteSpeed;
        // Only the climb is cut: looking up, a y of 3 becomes 0, while -3 stays. The horizontal
        // part is not scaled up to make good the loss.
        a.y = std::min(a.y, 0.0f);
        node.addAccelerationAtRelativePosition(Vec3(0, 0, 0), a);
    }
}

}  // namespace quor::tal2::world
