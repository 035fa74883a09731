// The soldier's animation states by name and number.
#include "world/game/soldier/SoldierAnimator.h"

#include "anim/machine/AnimationStateMachine.h"
#include "world/api/IAnimatedBundle.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierVoice.h"

namespace quor::tal2::world {

namespace {

const anim::AnimationStateMachine* activeMachine() {
    return anim::AnimationStateMachine::getActiveAnimationStateMachine();
}

}  // namespace

bool g_soldierAnimationTweaking = false;

SoldierAnimator::SoldierAnimator(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierVoice& voice,
    const SoldierInventory& inventory)
    : mSoldier(soldier), mBody(body), mTemplate(t), mVoice(voice), mInventory(inventory) {}

void SoldierAnimator::setAnimationState(int layer, const std::string& name, bool force) {
    const anim::AnimationStateMachine* machine = activeMachine();
    if (!machine || (layer != 0 && layer != 1))
        return;
    const int state = machine->findState(name, true);
    if (state < 0)
        return;
    if (force || state != mBody.layer(layer).getCurrentState())
        setAnimationState(layer, state);
}

void SoldierAnimator::setAnimationState(int layer, int state) {
    if (layer < 0 || layer >= SoldierBody::kLayerCount || !activeMachine())
        return;
    mBody.layer(layer).setCurrentState(state);
    // The weapon's own animation stops whenever the upper body enters a state without one.
    if (layer == 1 && mBody.layer(1).getOtherState(1) < 0)
        if (IAnimatedBundle* weapon = asAnimatedBundle(mInventory.itemInHand())) {
            const int stop = activeMachine()->findState("StopDummyState");
            if (stop >= 0)
                weapon->setAnimationState(stop);
        }
}

void SoldierAnimator::setDefaultAnimationStates() {
    mBody.layer(0).reset(mTemplate.defaultStates[0]);
    mBody.layer(1).reset(mTemplate.defaultStates[1]);
    mVoice.restFace();
}

void SoldierAnimator::showAnimationStateInfo() { activeMachine(); }

}  // namespace quor::tal2::world
