// The soldier's animation layers and its pose: states by name and number, and every visual frame the
// skeleton posed from the layers, bent by the aim and the strafe lean, placed under the object or the
// camera, with the item in hand and the bound children following their bones.
#include "anim/api/AnimationStates.h"
#include "anim/machine/AnimationStateMachine.h"
#include "anim/skeleton/Skeleton.h"
#include "game/api/IGame.h"
#include "world/api/IActiveKitPart.h"
#include "world/api/IAnimatedBundle.h"
#include "world/api/IFireArms.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/api/IItemObject.h"
#include "world/api/IPlayer.h"
#include "world/game/soldier/GWSoldier.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr int kFarDetail = 65540;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Mat4 rotationX(float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    Mat4 m;
    m.set(Vec3(1, 0, 0), Vec3(0, c, s), Vec3(0, -s, c), Vec3(0, 0, 0));
    return m;
}

Mat4 rotationY(float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    Mat4 m;
    m.set(Vec3(c, 0, -s), Vec3(0, 1, 0), Vec3(s, 0, c), Vec3(0, 0, 0));
    return m;
}

Mat4 product(const Mat4& a, const Mat4& b) {
    Mat4 r;
    r.mult(a, b);
    return r;
}

// The quarter turn from the skeleton's axes to the object's, built from the cosine and sine of 90 degrees.
const Mat4& skeletonBasis() {
    static const Mat4 basis = rotationX(90.0f);
    return basis;
}

const Mat4& boneToChild() {
    static const Mat4 turn = [] {
        Mat4 m;
        m.set(Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1), Vec3(0, 0, 0));
        return m;
    }();
    return turn;
}

// The lean the state bits ask for.
float leanTarget(unsigned int bits) {
    if (!(bits & (SsbStrafeNegative | SsbStrafePositive)))
        return 0.0f;
    const bool negative = (bits & SsbStrafeNegative) != 0;
    if (!(bits & (SsbForward | SsbBackward)))
        return negative ? -0.8f : 0.8f;
    const float lean = negative ? -0.4f : 0.5f;
    return (bits & SsbBackward) ? -lean : lean;
}

}  // namespace

bool ghostActiveKitPart(IPlayerObject* object) {
    if (gw::getGameServer())
        return true;
    IPlayer* local = playerManager ? playerManager->getLocalHumanPlayer() : nullptr;
    return local && object && local->getVehicle() == object;
}

unsigned int GWSoldier::getLowerBodyFlags() const { return mAnimationInstances[0].getCurrentStateFlags(); }

int GWSoldier::getPose() const {
    const unsigned int flags = getLowerBodyFlags();
    if (flags & GWSoldierTemplate::IsCrouching)
        return 1;
    return (flags & GWSoldierTemplate::IsLying) ? 2 : 0;
}

void GWSoldier::setDefaultAnimationStates() {
    const GWSoldierTemplate* t = soldierTemplate();
    mAnimationInstances[0].reset(t->defaultStates[0]);
    mAnimationInstances[1].reset(t->defaultStates[1]);
    if (mSpeechQueue.empty()) {
        const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
        if (machine)
            playFaceAnimation(machine->findState("FaceLook", true));
    }
}

void GWSoldier::showAnimationStateInfo() { anim::AnimationStateMachine::getActiveAnimationStateMachine(); }

void GWSoldier::setAnimationState(int layer, const std::string& name, bool force) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (!machine || (layer != 0 && layer != 1))
        return;
    const int state = machine->findState(name, true);
    if (state < 0)
        return;
    if (force || state != mAnimationInstances[layer].getCurrentState())
        setAnimationState(layer, state);
}

void GWSoldier::setAnimationState(int layer, int state) {
    if (layer < 0 || layer >= kLayerCount || !anim::AnimationStateMachine::getActiveAnimationStateMachine())
        return;
    mAnimationInstances[layer].setCurrentState(state);
    // The weapon's own animation stops whenever the upper body enters a state without one.
    if (layer == 1 && mAnimationInstances[1].getOtherState(1) < 0)
        if (IAnimatedBundle* weapon = asAnimatedBundle(itemInHand())) {
            const int stop = anim::AnimationStateMachine::getActiveAnimationStateMachine()->findState("StopDummyState");
            if (stop >= 0)
                weapon->setAnimationState(stop);
        }
}

int GWSoldier::getAnimationState(int layer) const {
    return layer >= 0 && layer < kLayerCount ? mAnimationInstances[layer].getCurrentState() : -1;
}

void GWSoldier::networkForceAnimationState(int layer, int state) {
    if (layer != 0 && layer != 1)
        return;
    const bool wasClimbing = getLowerBodyFlags() & GWSoldierTemplate::IsClimbing;
    setAnimationState(layer, state);
    const bool climbing = getLowerBodyFlags() & GWSoldierTemplate::IsClimbing;
    if (!wasClimbing && climbing)
        startClimbing();
    else if (wasClimbing && !climbing)
        stopClimbing();
}

int GWSoldier::getSoundTrigger() {
    const int upper = mAnimationInstances[1].getSoundTrigger();
    if (getParent() || upper != 0)
        return upper;
    return mAnimationInstances[0].getSoundTrigger();
}

void GWSoldier::updateSound(float timeStep) {
    if (ISoundObject* sound = getSoundObject(); sound && mSoldierSound)
        mSoldierSound->update(timeStep, sound, SoldierSoundTrigger(getSoundTrigger()));
}

void GWSoldier::triggerRefillAmmoSound() {
    if (ISoundObject* sound = getSoundObject(); sound && mSoldierSound)
        mSoldierSound->update(0.0f, sound, SSTRefill);
}

void GWSoldier::updateLayerState(int layer, float timeStep, int choice, int* weaponState) {
    anim::AnimationStateMachineInstance& instance = mAnimationInstances[layer];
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
        instance.setStartTime(mAnimationInstances[0].getTime());
    }
    IObject* item = itemInHand();
    const IObjectTemplate* itemTemplate = item ? item->getTemplate() : nullptr;
    instance.updateState(timeStep, choice, itemTemplate ? itemTemplate->getName() : std::string());
}

void GWSoldier::updateUpperBodyBaseState(const anim::AnimationStateMachine& machine) {
    const GWSoldierTemplate& t = *soldierTemplate();
    const unsigned int flags = getLowerBodyFlags();
    int base = t.upperBodyBaseStates[getPose()];
    bool overridden = false;
    if (!mActiveKitParts.empty() && !mLadder && !getParent() && !(flags & GWSoldierTemplate::IsSwimming) &&
        mAnimationInstances[0].getCurrentState() != t.parachuteStates[0] && ghostActiveKitPart(this)) {
        for (IPlayerObject* part : mActiveKitParts) {
            const IActiveKitPartTemplate* kitPart = getActiveKitPartTemplate(part);
            std::string name;
            if (!kitPart || !kitPart->fallBackAnimOverride(name, flags, mStateBits))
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
        mAnimationInstances[1].setPoseState(base);
}

void GWSoldier::updateFrameStates(float timeStep, const anim::AnimationStateMachine& machine) {
    updateUpperBodyBaseState(machine);
    int faceState = -1;
    if (!mIsFirstPerson || !(getFlags() & OFIsVisible)) {
        for (int layer = 0; layer < 2; ++layer) {
            if (mAnimationInstances[layer].getOtherState(0) >= 0)
                faceState = mAnimationInstances[layer].getOtherState(0);
            const int choice = mIsFirstPerson ? (layer == 0 ? anim::kFirstPersonIfAnySlot : anim::kFirstPersonSlot)
                                              : anim::kThirdPersonSlot;
            updateLayerState(layer, timeStep, choice, nullptr);
        }
    }
    if (faceState >= 0 && mSpeechQueue.empty())
        playFaceAnimation(faceState);
    updateVisibleSets();
    if (auto* item = itemInHand()) {
        auto* itemObject = static_cast<IItemObject*>(item->queryInterface(IID_IItemObject));
        if (!(getLowerBodyFlags() & GWSoldierTemplate::HideWeapon)) {
            if (itemObject)
                itemObject->enable();
            if (mIsFirstPerson) {
                updateFlags(OFIsVisible, 0);
                presentZoomedWeapon(item);
            }
        } else {
            if (itemObject)
                itemObject->disable();
            if (mIsFirstPerson)
                updateFlags(0, OFIsVisible);
        }
    }
    if (!getParent() && mSkeleton)
        mSkeleton->resetDisableBoneTree();
}

void GWSoldier::presentZoomedWeapon(IObject* item) {
    IFireArmsTemplate* weaponTemplate = fireArmsTemplate(item);
    if (!weaponTemplate)
        return;
    IFireArms* fireArms = getFireArms(item);
    if (fireArms && fireArms->isZoomed() && weaponTemplate->getUseScope()) {
        // The scope replaces arms and weapon.
        updateFlags(0, OFIsVisible);
        item->updateFlags(0, OFIsVisible);
    } else if (weaponTemplate->getZoomFov() > 0.0f) {
        updateFlags(OFIsVisible, 0);
        item->updateFlags(OFIsVisible, 0);
    }
}

void GWSoldier::poseAimBones(const GWSoldierTemplate& t, float pitch, float yaw, unsigned int flags) {
    if (flags & GWSoldierTemplate::IsLying)
        pitch = std::clamp(pitch, std::min(t.liePointUpDownAngle[1], t.liePointUpDownAngle[0]),
            std::max(t.liePointUpDownAngle[1], t.liePointUpDownAngle[0]));
    else
        pitch = std::clamp(pitch, -20.0f, 20.0f);
    const int spine = t.spineBone;
    if (spine < 0)
        return;  // no spine bone: no aim bone at all
    const float c = mLean == 0.0f ? yaw : -30.0f * mLean;
    const struct {
        int offset;
        Mat4 transform;
    } steps[] = {
        {0, product(rotationX(pitch), rotationY(c))},
        {1, product(rotationX(pitch), rotationY(c))},
        {2, product(rotationX(pitch / 2.0f), rotationY(c))},
        {5, product(rotationX(-mHeadPitch), rotationY(-2.0f * mHeadYaw))},
    };
    for (const auto& step : steps) {
        const int bone = spine + step.offset;
        if (bone >= mSkeleton->getBoneCount())
            continue;  // a step on a bone the skeleton lacks
        anim::Skeleton::Bone& target = mSkeleton->getBone(bone);
        target.mPostAbsolute = step.transform;
        target.mHasPostAbsolute = true;
    }
}

void GWSoldier::updateAnimations(float timeStep) {
    if (!mSkeleton)
        return;
    const GWSoldierTemplate& t = *soldierTemplate();
    const unsigned int flags = getLowerBodyFlags();
    float pitch = -mAimPitch, yaw = -mAimYaw;
    if ((flags & GWSoldierTemplate::LockFreeLook) && !mIsFirstPerson)
        pitch = yaw = 0.0f;
    const bool fp = mIsFirstPerson && !getParent();
    const int lod = !fp && mViewDistance > 100.0f ? kFarDetail : -1;

    if (mIsFirstPerson) {
        int weaponState = -1;
        updateLayerState(0, timeStep, anim::kFirstPersonIfAnySlot, nullptr);
        updateLayerState(1, timeStep, anim::kFirstPersonSlot, &weaponState);
        if (mLastUpperBodyState != -1 && weaponState >= 0)
            if (IAnimatedBundle* weapon = asAnimatedBundle(itemInHand()))
                weapon->setAnimationState(weaponState);
    }
    for (int layer = mIsFirstPerson ? 1 : 0; layer < 2; ++layer)
        mAnimationInstances[layer].updateAnimations(*mSkeleton, fp, lod);
    if (mAnimationInstances[3].getCurrentState() != 0) {
        mAnimationInstances[3].updateState(timeStep, 0, "");
        if (mAnimationInstances[3].getCurrentState() != 0)
            mAnimationInstances[3].updateAnimations(*mSkeleton, fp, -1);
        else
            mAnimationInstances[1].setBlend(0.0f);  // the upper body blends in again
    }

    if (lod == kFarDetail) {
        Mat4 root = skeletonBasis();
        root(3, 1) = t.characterHeight;
        mSkeleton->transform(&root, lod);
    } else if (!fp) {
        mLeanTarget = leanTarget(mStateBits);
        const float step = 3.0f * timeStep;
        mLean = mLean < mLeanTarget ? std::min(mLean + step, mLeanTarget) : std::max(mLean - step, mLeanTarget);
        poseAimBones(t, pitch, yaw, flags);
        Mat4 root = mLean == 0.0f ? skeletonBasis() : product(skeletonBasis(), rotationY(90.0f * mLean));
        root(3, 1) = t.characterHeight;
        mSkeleton->transform(&root, -1);
    } else if (auto* camera = dynamic_cast<IObject*>(getActiveCamera())) {
        mLeanTarget = leanTarget(mStateBits);
        Mat4 a = product(mCameraShakeTransform, camera->getRelativeTransformation());
        Vec3 hands = t.center1pHands + mHandsOffset;
        a.transformVec(hands);
        a.at(3) = hands;
        const Mat4 root = product(skeletonBasis(), a);
        mSkeleton->transform(&root, -1);
    }
    placeItemInHand(t, timeStep);
    placeBoundChildren(timeStep);
}

void GWSoldier::placeItemInHand(const GWSoldierTemplate& t, float timeStep) {
    IObject* item = itemInHand();
    IAnimatedBundle* weapon = asAnimatedBundle(item);
    if (!weapon)
        return;
    // The hand bone is read only when the skeleton has it.
    if (t.rightHandBone >= 0 && t.rightHandBone < mSkeleton->getBoneCount())
        weapon->setRelativeBoneTransform(0, mSkeleton->getBone(t.rightHandBone).mAbsolute);
    if (item->getFlags() & OFHasVisualUpdate)
        item->updateFlags(0, OFHasVisualUpdate);
    item->handleVisualUpdate(timeStep, 0.0f);
}

void GWSoldier::placeBoundChildren(float timeStep) {
    const int bones = mSkeleton->getBoneCount();
    for (const ChildToSkeleton& binding : mChildToSkeleton) {
        IObject* child = binding.object;
        if (!child || !(child->getFlags() & OFIsVisible) || (child->getFlags() & OFIsDisabled))
            continue;
        if (binding.boneIndex < 0 || binding.boneIndex >= bones)
            continue;
        if (child->getFlags() & OFHasVisualUpdate)
            child->updateFlags(0, OFHasVisualUpdate);
        if (binding.boneCount == 0) {
            child->setRelativeTransformation(product(boneToChild(), mSkeleton->getBone(binding.boneIndex).mAbsolute));
            child->handleVisualUpdate(timeStep, 0.0f);
            child->updateComponents();
        } else if (IAnimatedBundle* bundle = asAnimatedBundle(child)) {
            // The bundle's first bones copy the skeleton's from the bound bone on.
            bundle->setRelativeBoneTransform(0, mSkeleton->getBone(binding.boneIndex).mAbsolute);
            for (int i = 1; i < binding.boneCount && binding.boneIndex + i < bones; ++i) {
                const anim::Skeleton::Bone& bone = mSkeleton->getBone(binding.boneIndex + i);
                bundle->setRelativeBoneTransform(i, bone.mLocal);
                if (bone.mHasPostAbsolute)
                    bundle->setPostAbsoluteBoneTransform(i, bone.mPostAbsolute);
            }
            child->handleVisualUpdate(timeStep, 0.0f);
        }
    }
}

}  // namespace quor::tal2::world
