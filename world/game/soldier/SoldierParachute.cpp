// The parachute: opened and closed with its state bit.
#include "world/game/soldier/SoldierParachute.h"

#include "world/api/IAnimatedBundle.h"
#include "world/api/IPhysicsNode.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/template/Bundle.h"

namespace quor::tal2::world {

SoldierParachute::SoldierParachute(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t,
    SoldierAnimator& animator)
    : mSoldier(soldier), mBody(body), mTemplate(t), mAnimator(animator) {}

void SoldierParachute::setIsParachuting(bool open) {
    if (mBody.hasStateBit(SsbParachuteOpen) == open)
        return;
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
    const bool dead = mBody.getIsDead();
    mAnimator.setAnimationState(0, dead ? "Lb_ParachuteDeadHitGround" : "Lb_ParachuteHitGround", false);
    mAnimator.setAnimationState(1, dead ? "Ub_ParachuteDeadHitGround" : "Ub_ParachuteHitGround", false);
}

}  // namespace quor::tal2::world
