// The soldier's animation states: by name and number, the fire animation, the states active kit parts
// override, and every frame's state updates of the lower and upper body, in first person before the pose.
#include "world/game/soldier/SoldierAnimator.h"

#include "anim/api/AnimationStates.h"
#include "anim/machine/AnimationStateMachine.h"
#include "world/api/IActiveKitPart.h"
#include "world/api/IAnimatedBundle.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierView.h"
#include "world/game/soldier/SoldierVoice.h"
#include "world/template/Bundle.h"

namespace quor::tal2::world {

namespace {

const anim::AnimationStateMachine* activeMachine() {
    return anim::AnimationStateMachine::getActiveAnimationStateMachine();
}

}  // namespace

SoldierAnimator::SoldierAnimator(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierVoice& voice,
    const SoldierInventory& inventory)
    : mSoldier(soldier), mBody(body), mTemplate(t), mVoice(voice), mInventory(inventory),
      mPose(soldier, body, t, inventory) {}

void SoldierAnimator::setAnimationState(int layer, const std::string& name, bool force) {
    const anim::AnimationStateMachine* machine = activeMachine();
    if (!machine || (layer != 0 && layer != 1))
        return;
    // A name that isn't found gives a negative number, and the layer then keeps the state it has.
    const int state = machine->findState(name, true);
    if (state < 0)
        return;
    if (force || state != mBody.layer(layer).getCurrentState())
        setAnimationState(layer, state);
}

// Unlike the overload by name, this one takes all four layers and doesn't compare with the current
// state, so setting the same number again enters it again.
void SoldierAnimator::setAnimationState(int layer, int state) {
    if (layer < 0 || layer >= SoldierBody::kLayerCount || !activeMachine())
        return;
    // The state is set first because the weapon test below reads getOtherState(1) of the state
    // just entered.
    mBody.layer(layer).setCurrentState(state);
    // The weapon's own animation stops whenever the upper body enters a state without one.
    if (layer == 1 && mBody.layer(1).getOtherState(1) < 0)
        if (IAnimatedBundle* weapon = asAnimatedBundle(mInventory.itemInHand())) {
            const int stop = activeMachine()->findState("StopDummyState");
            if (stop >= 0)
                weapon->setAnimationState(stop);
        }
}

// Resets the layers directly, so no active machine is needed and the weapon's animation isn't
// stopped. The saved override states stay as they are.
void SoldierAnimator::setDefaultAnimationStates() {
    mBody.layer(0).reset(mTemplate.defaultStates[0]);
    mBody.layer(1).reset(mTemplate.defaultStates[1]);
    mVoice.restFace();
}

void SoldierAnimator::showAnimationStateInfo() { activeMachine(); }

void SoldierAnimator::triggerFireAnimation() {
    // Crouching soldiers use the same state as standing ones. As the call isn't forced, a trigger
    // while that state is still current changes nothing.
    setAnimationState(1, (mBody.getLowerBodyFlags() & GWSoldierTemplate::IsLying) ? "Ub_LieFire" : "Ub_Fire", false);
}

void SoldierAnimator::applyKitPartOverrides() {
    int mask = 0;
    for (IPlayerObject* part : mInventory.kit().getActiveKitParts()) {
        const ActiveKitPartTemplate* t = activeKitPartTemplateOf(part);
        std::string lower, upper;
        // Bit 1 of the mask stands for layer 0 and bit 2 for layer 1. Each pass overwrites it, so
        // after the loop it holds the winning part's mask, or 0 when no part overrides or the kit
        // is empty.
        mask = t ? t->animOverride(lower, upper, mBody.getLowerBodyFlags(), mBody.getStateBits()) : 0;
        if (!mask)
            continue;
        if (mask & 1) {
            // The state is saved once, when the override begins. On the next frame the layer
            // already plays the override, and saving again would lose the way back: if 12 is saved
            // and 40 plays, 12 must stay saved while 40 runs.
            if (mSavedLowerBodyState == -1)
                mSavedLowerBodyState = mBody.getAnimationState(0);
            setAnimationState(0, lower, false);
        }
        if (mask & 2) {
            if (mSavedUpperBodyState == -1)
                mSavedUpperBodyState = mBody.getAnimationState(1);
            setAnimationState(1, upper, false);
        }
        break;
    }
    auto restore = [this](int layer, int& saved) {
        if (saved == -1)
            return;
        if (mBody.getAnimationState(layer) != saved)
            setAnimationState(layer, saved);
        saved = -1;
    };
    // A mask that drops from 3 to 1 keeps the legs overridden and gives layer 1 its saved state
    // back.
    if (!(mask & 1))
        restore(0, mSavedLowerBodyState);
    if (!(mask & 2))
        restore(1, mSavedUpperBodyState);
}

void SoldierAnimator::updateUpperBodyBaseState(const anim::AnimationStateMachine& machine, bool onLadder) {
    const unsigned int flags = mBody.getLowerBodyFlags();
    int base = mTemplate.upperBodyBaseStates[mBody.getPose()];
    bool overridden = false;
    const std::vector<IPlayerObject*>& parts = mInventory.kit().getActiveKitParts();
    // A ladder, a parent object, swimming or the first parachute state rules out the parts'
    // fall-back states, and an override in force then ends below.
    if (!parts.empty() && !onLadder && !mSoldier.getParent() && !(flags & GWSoldierTemplate::IsSwimming) &&
        mBody.layer(0).getCurrentState() != mTemplate.parachuteStates[0] && ghostActiveKitPart(&mSoldier)) {
        for (IPlayerObject* part : parts) {
            const IActiveKitPartTemplate* kitPart = getActiveKitPartTemplate(part);
            std::string name;
            if (!kitPart || !kitPart->fallBackAnimOverride(name, flags, mBody.getStateBits()))
                continue;
            const int state = machine.findState(name, true);
            if (state < 0)
                continue;
            if (mUpperBodyBaseState == -1)
                mUpperBodyBaseState = base;
            base = state;
            overridden = true;
            break;
        }
    }
    // The first call after an override takes the base remembered when it began, even if the pose
    // has changed since. With 5 remembered while standing and 6 for crouching, a soldier who
    // crouched meanwhile gets 5 once and then 6.
    if (!overridden && mUpperBodyBaseState != -1) {
        base = mUpperBodyBaseState;
        mUpperBodyBaseState = -1;
    }
    // Content without the pose's base state keeps the return state its last reset gave.
    if (base >= 0)
        mBody.layer(1).setPoseState(base);
}

int SoldierAnimator::updateLayerStates(float timeStep, bool firstPerson) {
    int faceState = -1;
    // Layer 0 goes first because layer 1 takes its start time from layer 0's clock. The face state
    // is read before updateState runs, and layer 1's wins when both have one.
    for (int layer = 0; layer < 2; ++layer) {
        if (mBody.layer(layer).getOtherState(0) >= 0)
            faceState = mBody.layer(layer).getOtherState(0);
        const int choice =
            firstPerson ? (layer == 0 ? anim::kFirstPersonIfAnySlot : anim::kFirstPersonSlot) : anim::kThirdPersonSlot;
        updateLayerState(layer, timeStep, choice, nullptr);
    }
    return faceState;
}

void SoldierAnimator::updateLayerState(int layer, float timeStep, int choice, int* weaponState) {
    anim::AnimationStateMachineInstance& instance = mBody.layer(layer);
    if (layer == 1) {
        const int current = instance.getCurrentState();
        // Reports the weapon's state once per change: if state 30 asks for weapon state 7, the
        // first call writes 7 and remembers 30, and the next writes nothing. A state without a
        // weapon state leaves -1 behind, so a return to 30 reports 7 again.
        if (current != mLastUpperBodyState) {
            mLastUpperBodyState = -1;
            if (instance.getOtherState(1) >= 0) {
                mLastUpperBodyState = current;
                if (weaponState)
                    *weaponState = instance.getOtherState(1);
            }
        }
        // A new upper-body animation starts in step with the legs.
        instance.setStartTime(mBody.layer(0).getTime());
    }
    IObject* item = mInventory.itemInHand();
    const IObjectTemplate* itemTemplate = item ? item->getTemplate() : nullptr;
    instance.updateState(timeStep, choice, itemTemplate ? itemTemplate->getName() : std::string());
}

void SoldierAnimator::updateAnimations(float timeStep, const SoldierView& view, IObject* camera) {
    if (!mBody.getSkeleton())
        return;
    // Read before the layers are updated, so the pose gets the flags of the state in which the
    // frame began, even if an update changes it.
    const unsigned int flags = mBody.getLowerBodyFlags();
    if (view.isFirstPerson()) {
        // Stays -1 unless the upper body has just entered a state with a weapon state, so the
        // weapon isn't given the same state again each frame.
        int weaponState = -1;
        updateLayerState(0, timeStep, anim::kFirstPersonIfAnySlot, nullptr);
        updateLayerState(1, timeStep, anim::kFirstPersonSlot, &weaponState);
        if (mLastUpperBodyState != -1 && weaponState >= 0)
            if (IAnimatedBundle* weapon = asAnimatedBundle(mInventory.itemInHand()))
                weapon->setAnimationState(weaponState);
    }
    mPose.update(timeStep, flags, view, camera);
}

}  // namespace quor::tal2::world
