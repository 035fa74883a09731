// The soldier's animation states: by name and number, the pose keys, the fire animation, the states active
// kit parts override, and every frame's state updates of the lower and upper body.
#include "world/game/soldier/SoldierAnimator.h"

#include "anim/api/AnimationStates.h"
#include "anim/machine/AnimationStateMachine.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"
#include "world/api/IActiveKitPart.h"
#include "world/api/IAnimatedBundle.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierVoice.h"
#include "world/template/Bundle.h"

namespace quor::tal2::world {

namespace {

const anim::AnimationStateMachine* activeMachine() {
    return anim::AnimationStateMachine::getActiveAnimationStateMachine();
}

// Whether a first-person soldier may show the item's pose change on the arms: a weapon still raising may not.
bool readyToUse(IObject* item) {
    auto* fireArms = dynamic_cast<FireArms*>(item);
    return !fireArms || fireArms->isReadyToUse();
}

// Keys F5 to F8: the speed change per second they ask for, the last held in that order.
float tweakRate() {
#ifdef TARVOS_DEDICATED
    return 0.0f;
#else
    io::IInputDevice* device =
        io::inputDeviceManager ? io::inputDeviceManager->getInputDevice(io::IDFKeyboard) : nullptr;
    auto* keyboard =
        device ? static_cast<io::IKeyboardDevice*>(device->queryInterface(io::IID_IKeyboardDevice)) : nullptr;
    if (!keyboard)
        return 0.0f;
    constexpr std::pair<int, float> kKeys[] = {{0x3F, -1.0f}, {0x40, 1.0f}, {0x41, -3.0f}, {0x42, 3.0f}};
    float rate = 0.0f;
    for (const auto& [key, keyRate] : kKeys)
        if (keyboard->isKeyDown(key))
            rate = keyRate;
    return rate;
#endif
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

void SoldierAnimator::triggerFireAnimation() {
    setAnimationState(1, (mBody.getLowerBodyFlags() & GWSoldierTemplate::IsLying) ? "Ub_LieFire" : "Ub_Fire", false);
}

void SoldierAnimator::handlePoseKeys(const io::PlayerInput& input, unsigned int flags, float throttle,
    bool firstPerson) {
    const auto change = [this, firstPerson](const std::string& name) {
        setAnimationState(0, "Lb_" + name, false);
        if (!firstPerson || readyToUse(mInventory.itemInHand()))
            setAnimationState(1, "Ub_" + name, false);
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
            mBody.layer(0).getCurrentState(speed, unused0, unused1);
            change(speed * throttle > 0.0f ? "RunStandToLie" : "StandToLie");
        }
    }
}

void SoldierAnimator::applyKitPartOverrides() {
    int mask = 0;
    for (IPlayerObject* part : mInventory.getActiveKitParts()) {
        const ActiveKitPartTemplate* t = activeKitPartTemplateOf(part);
        std::string lower, upper;
        mask = t ? t->animOverride(lower, upper, mBody.getLowerBodyFlags(), mBody.getStateBits()) : 0;
        if (!mask)
            continue;
        if (mask & 1) {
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
    if (!(mask & 1))
        restore(0, mSavedLowerBodyState);
    if (!(mask & 2))
        restore(1, mSavedUpperBodyState);
}

void SoldierAnimator::updateUpperBodyBaseState(const anim::AnimationStateMachine& machine, bool onLadder) {
    const unsigned int flags = mBody.getLowerBodyFlags();
    int base = mTemplate.upperBodyBaseStates[mBody.getPose()];
    bool overridden = false;
    const std::vector<IPlayerObject*>& parts = mInventory.getActiveKitParts();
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

void SoldierAnimator::tweakAnimationSpeeds(float timeStep, bool firstPerson) {
    if (!g_soldierAnimationTweaking)
        return;
    const float rate = tweakRate() * timeStep;
    if (rate == 0.0f)
        return;
    if (firstPerson) {
        mBody.layer(1).changeAnimationSpeed(0.0f, rate);
    } else {
        mBody.layer(0).changeAnimationSpeed(rate, 0.0f);
        mBody.layer(1).changeAnimationSpeed(rate, 0.0f);
    }
}

}  // namespace quor::tal2::world
