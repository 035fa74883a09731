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

// The rows are the X, Y and Z axes and then the position. At 90 degrees the Y axis becomes (0, 0,
// 1) and the Z axis (0, -1, 0).
Mat4 rotationX(float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    Mat4 m;
    m.set(Vec3(1, 0, 0), Vec3(0, c, s), Vec3(0, -s, c), Vec3(0, 0, 0));
    return m;
}

// At 90 degrees the X axis becomes (0, 0, -1) and the Z axis (1, 0, 0).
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

// A half turn about Y, which reverses X and Z. It is written out in whole numbers, so it carries
// no rounding from a sine or cosine.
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

unsigned int GWSoldier::getLowerBodyFlags() const { return mBody.mLayers[0].getCurrentStateFlags(); }

// The result also serves as an index into the template's upper-body base states: 0 upright, 1
// crouching, 2 lying. Crouching wins if both flags are set.
int GWSoldier::getPose() const {
    const unsigned int flags = getLowerBodyFlags();
    if (flags & GWSoldierTemplate::IsCrouching)
        return 1;
    return (flags & GWSoldierTemplate::IsLying) ? 2 : 0;
}

// A layer outside the range gives -1 and is never used as an index.
int GWSoldier::getAnimationState(int layer) const {
    return layer >= 0 && layer < SoldierBody::kLayerCount ? mBody.mLayers[layer].getCurrentState() : -1;
}

void GWSoldier::networkForceAnimationState(int layer, int state) {
    if (layer != 0 && layer != 1)
        return;
    const bool wasClimbing = getLowerBodyFlags() & GWSoldierTemplate::IsClimbing;
    mAnimator.setAnimationState(layer, state);
    const bool climbing = getLowerBodyFlags() & GWSoldierTemplate::IsClimbing;
    if (!wasClimbing && climbing)
        startClimbing();
    else if (wasClimbing && !climbing)
        stopClimbing();
}

// weaponState is written only when the upper body has entered a new state that names a weapon
// state. With 7 remembered and 9 now current, whose weapon state is 4, it receives 4 and 9 is
// remembered; the next call leaves it alone. The caller therefore has to preset it.
void GWSoldier::updateLayerState(int layer, float timeStep, int choice, int* weaponState) {
    anim::AnimationStateMachineInstance& instance = mBody.mLayers[layer];
    if (layer == 1) {
        const int current = instance.getCurrentState();
        if (current != mAnimator.mLastUpperBodyState) {
            mAnimator.mLastUpperBodyState = -1;
            if (instance.getOtherState(1) >= 0) {
                mAnimator.mLastUpperBodyState = current;
                if (weaponState)
                    *weaponState = instance.getOtherState(1);
            }
        }
        // A new upper-body animation starts in step with the legs.
        instance.setStartTime(mBody.mLayers[0].getTime());
    }
    IObject* item = mInventory.itemInHand();
    const IObjectTemplate* itemTemplate = item ? item->getTemplate() : nullptr;
    instance.updateState(timeStep, choice, itemTemplate ? itemTemplate->getName() : std::string());
}

// The base is normally the one for the current pose. An active kit part may replace it, but not on
// a ladder, in a seat, while swimming or in the first parachute state.
void GWSoldier::updateUpperBodyBaseState(const anim::AnimationStateMachine& machine) {
    const GWSoldierTemplate& t = *soldierTemplate();
    const unsigned int flags = getLowerBodyFlags();
    int base = t.upperBodyBaseStates[getPose()];
    bool overridden = false;
    if (!mInventory.getActiveKitParts().empty() && !mLocomotion.mLadder.mLadder && !getParent() &&
        !(flags & GWSoldierTemplate::IsSwimming) && mBody.mLayers[0].getCurrentState() != t.parachuteStates[0] &&
        ghostActiveKitPart(this)) {
        // The first part whose name leads to a known state decides. Parts without an override, or
        // with a name the machine does not know, are passed over.
        for (IPlayerObject* part : mInventory.getActiveKitParts()) {
            const IActiveKitPartTemplate* kitPart = getActiveKitPartTemplate(part);
            std::string name;
            if (!kitPart || !kitPart->fallBackAnimOverride(name, flags, mBody.mStateBits))
                continue;
            const int state = machine.findState(name, true);
            if (state < 0)
                continue;
            // The base in use when the override began is saved once, with -1 meaning nothing is
            // saved. If 12 was in use and a part asks for 40, 12 stays saved through later frames
            // and is handed back when the override ends.
            if (mAnimator.mUpperBodyBaseState == -1)
                mAnimator.mUpperBodyBaseState = base;
            base = state;
            overridden = true;
            break;
        }
    }
    if (!overridden && mAnimator.mUpperBodyBaseState != -1) {
        base = mAnimator.mUpperBodyBaseState;
        mAnimator.mUpperBodyBaseState = -1;
    }
    // Content without the pose's base state keeps the return state its last reset gave.
    if (base >= 0)
        mBody.mLayers[1].setPoseState(base);
}

void GWSoldier::updateFrameStates(float timeStep, const anim::AnimationStateMachine& machine) {
    updateUpperBodyBaseState(machine);
    int faceState = -1;
    // A visible soldier in first person has these two layers advanced by updateAnimations()
    // instead. Advancing them here as well would run them twice.
    if (!mView.mIsFirstPerson || !(getFlags() & OFIsVisible)) {
        for (int layer = 0; layer < 2; ++layer) {
            // The face state is read before the layer moves on. When both layers name one, the
            // upper body's replaces the lower body's.
            if (mBody.mLayers[layer].getOtherState(0) >= 0)
                faceState = mBody.mLayers[layer].getOtherState(0);
            const int choice = mView.mIsFirstPerson
                                   ? (layer == 0 ? anim::kFirstPersonIfAnySlot : anim::kFirstPersonSlot)
                                   : anim::kThirdPersonSlot;
            updateLayerState(layer, timeStep, choice, nullptr);
        }
    }
    // Speech has priority: a face asked for by the layers is dropped while the voice is speaking.
    if (faceState >= 0 && !mVoice.isSpeaking())
        mVoice.playFaceAnimation(faceState);
    updateVisibleSets();
    if (auto* item = mInventory.itemInHand()) {
        auto* itemObject = static_cast<IItemObject*>(item->queryInterface(IID_IItemObject));
        // The flags are fetched again because the layer updates above may have changed the state.
        if (!(getLowerBodyFlags() & GWSoldierTemplate::HideWeapon)) {
            if (itemObject)
                itemObject->enable();
            if (mView.mIsFirstPerson) {
                // The soldier is made visible first, because presentZoomedWeapon() may hide him
                // again for a scope. In the other order the scope view would still show the arms.
                updateFlags(OFIsVisible, 0);
                presentZoomedWeapon(item);
            }
        } else {
            if (itemObject)
                itemObject->disable();
            if (mView.mIsFirstPerson)
                updateFlags(0, OFIsVisible);
        }
    }
    // Outside a seat all bones are brought back each frame. A seated soldier is left out, because
    // this would undo the hidden legs that setUseSeat() gave him.
    if (!getParent() && mBody.mSkeleton)
        mBody.mSkeleton->resetDisableBoneTree();
}

void GWSoldier::presentZoomedWeapon(IObject* item) {
    IFireArmsTemplate* weaponTemplate = SoldierView::fireArmsTemplate(item);
    if (!weaponTemplate)
        return;
    IFireArms* fireArms = getFireArms(item);
    if (fireArms && fireArms->isZoomed() && weaponTemplate->getUseScope()) {
        // The scope replaces arms and weapon.
        updateFlags(0, OFIsVisible);
        item->updateFlags(0, OFIsVisible);
    } else if (weaponTemplate->getZoomFov() > 0.0f) {
        // This brings the item back after the scope branch has hidden it. A weapon whose zoom
        // field of view is 0 or less has its flags left untouched.
        updateFlags(OFIsVisible, 0);
        item->updateFlags(OFIsVisible, 0);
    }
}

// The result takes effect only through the skeleton's next transform, so this has to run before
// it. Lying soldiers use the template's two limits, which may be given in either order; others are
// held to 20 degrees up or down, so 35 becomes 20.
void GWSoldier::poseAimBones(const GWSoldierTemplate& t, float pitch, float yaw, unsigned int flags) {
    if (flags & GWSoldierTemplate::IsLying)
        pitch = std::clamp(pitch, std::min(t.liePointUpDownAngle[1], t.liePointUpDownAngle[0]),
            std::max(t.liePointUpDownAngle[1], t.liePointUpDownAngle[0]));
    else
        pitch = std::clamp(pitch, -20.0f, 20.0f);
    const int spine = t.spineBone;
    if (spine < 0)
        return;  // no spine bone: no aim bone at all
    // While leaning, the aim yaw gives way to a counter-turn that keeps the chest facing ahead. At
    // a lean of 0.8 the root is turned by 72 degrees, and the three spine steps each turn back by
    // 24.
    const float c = mAnimator.mLean == 0.0f ? yaw : -30.0f * mAnimator.mLean;
    // The offsets count bones from the spine bone, so they depend on the order of bones in the
    // skeleton. The third step takes half the pitch: a pitch of 20 bends the bones by 20, 20 and
    // 10.
    const struct {
        int offset;
        Mat4 transform;
    } steps[] = {
        {0, product(rotationX(pitch), rotationY(c))},
        {1, product(rotationX(pitch), rotationY(c))},
        {2, product(rotationX(pitch / 2.0f), rotationY(c))},
        {5, product(rotationX(-mBody.mHeadPitch), rotationY(-2.0f * mBody.mHeadYaw))},
    };
    for (const auto& step : steps) {
        const int bone = spine + step.offset;
        if (bone >= mBody.mSkeleton->getBoneCount())
            continue;  // a step on a bone the skeleton lacks
        anim::Skeleton::Bone& target = mBody.mSkeleton->getBone(bone);
        target.mPostAbsolute = step.transform;
        target.mHasPostAbsolute = true;
    }
}

// The order matters: layers advance, then write their bones, then the aim is added, then the
// skeleton is transformed. The item and the bound children come last because they read the
// finished bones. The helpers use the skeleton unchecked and rely on the test here.
void GWSoldier::updateAnimations(float timeStep) {
    if (!mBody.mSkeleton)
        return;
    const GWSoldierTemplate& t = *soldierTemplate();
    const unsigned int flags = getLowerBodyFlags();
    float pitch = -mBody.mAimPitch, yaw = -mBody.mAimYaw;
    if ((flags & GWSoldierTemplate::LockFreeLook) && !mView.mIsFirstPerson)
        pitch = yaw = 0.0f;
    // A seated soldier is posed under the object like one seen from outside, even when his own
    // view is first person.
    const bool fp = mView.mIsFirstPerson && !getParent();
    const int lod = !fp && mView.mViewDistance > 100.0f ? kFarDetail : -1;

    if (mView.mIsFirstPerson) {
        int weaponState = -1;
        updateLayerState(0, timeStep, anim::kFirstPersonIfAnySlot, nullptr);
        updateLayerState(1, timeStep, anim::kFirstPersonSlot, &weaponState);
        if (mAnimator.mLastUpperBodyState != -1 && weaponState >= 0)
            if (IAnimatedBundle* weapon = asAnimatedBundle(mInventory.itemInHand()))
                weapon->setAnimationState(weaponState);
    }
    // In first person the legs layer is left out and only the upper body is written to the
    // skeleton.
    for (int layer = mView.mIsFirstPerson ? 1 : 0; layer < 2; ++layer)
        mBody.mLayers[layer].updateAnimations(*mBody.mSkeleton, fp, lod);
    // State 0 means layer 3 is idle. It is tested again after the update because its animation may
    // have ended in this very step, and then the upper body has to blend back in.
    if (mBody.mLayers[3].getCurrentState() != 0) {
        mBody.mLayers[3].updateState(timeStep, 0, "");
        if (mBody.mLayers[3].getCurrentState() != 0)
            mBody.mLayers[3].updateAnimations(*mBody.mSkeleton, fp, -1);
        else
            mBody.mLayers[1].setBlend(0.0f);  // the upper body blends in again
    }

    // Beyond a distance of 100 neither aim nor lean is applied; the skeleton is only raised to the
    // character height and transformed at the far detail.
    if (lod == kFarDetail) {
        Mat4 root = skeletonBasis();
        root(3, 1) = t.characterHeight;
        mBody.mSkeleton->transform(&root, lod);
    } else if (!fp) {
        mAnimator.mLeanTarget = leanTarget(mBody.mStateBits);
        // The lean moves by 3 per second. With steps of 0.1 seconds it goes from 0 to 0.8 as 0.3,
        // 0.6, 0.8. The limits make it land exactly on the target, which the comparisons of the
        // lean with 0 depend on.
        const float step = 3.0f * timeStep;
        mAnimator.mLean = mAnimator.mLean < mAnimator.mLeanTarget
                              ? std::min(mAnimator.mLean + step, mAnimator.mLeanTarget)
                              : std::max(mAnimator.mLean - step, mAnimator.mLeanTarget);
        poseAimBones(t, pitch, yaw, flags);
        Mat4 root =
            mAnimator.mLean == 0.0f ? skeletonBasis() : product(skeletonBasis(), rotationY(90.0f * mAnimator.mLean));
        root(3, 1) = t.characterHeight;
        mBody.mSkeleton->transform(&root, -1);
    } else if (auto* camera = mSeat.getActiveCameraObject()) {
        mAnimator.mLeanTarget = leanTarget(mBody.mStateBits);
        Mat4 a = product(mView.getCameraShakeTransformation(), camera->getRelativeTransformation());
        // The offset of the hands is carried through shake and camera and then put in as the
        // position, so the arms keep their place relative to the view.
        Vec3 hands = t.center1pHands + mView.mHandsOffset;
        a.transformVec(hands);
        a.at(3) = hands;
        const Mat4 root = product(skeletonBasis(), a);
        mBody.mSkeleton->transform(&root, -1);
    }
    placeItemInHand(t, timeStep);
    placeBoundChildren(timeStep);
}

void GWSoldier::placeItemInHand(const GWSoldierTemplate& t, float timeStep) {
    IObject* item = mInventory.itemInHand();
    IAnimatedBundle* weapon = asAnimatedBundle(item);
    // An item that is not an animated bundle is neither moved to the hand nor updated here.
    if (!weapon)
        return;
    // The hand bone is read only when the skeleton has it.
    if (t.rightHandBone >= 0 && t.rightHandBone < mBody.mSkeleton->getBoneCount())
        weapon->setRelativeBoneTransform(0, mBody.mSkeleton->getBone(t.rightHandBone).mAbsolute);
    // The flag is cleared because the soldier updates the item himself, right after giving it this
    // frame's hand bone. An update from elsewhere could come before the bone is set.
    if (item->getFlags() & OFHasVisualUpdate)
        item->updateFlags(0, OFHasVisualUpdate);
    item->handleVisualUpdate(timeStep, 0.0f);
}

void GWSoldier::placeBoundChildren(float timeStep) {
    const int bones = mBody.mSkeleton->getBoneCount();
    for (const ChildToSkeleton& binding : mBody.mBoundChildren) {
        IObject* child = binding.object;
        // Bindings stay in the list while their child is hidden or disabled, as the parachute is
        // at first, and are simply passed over.
        if (!child || !(child->getFlags() & OFIsVisible) || (child->getFlags() & OFIsDisabled))
            continue;
        if (binding.boneIndex < 0 || binding.boneIndex >= bones)
            continue;
        if (child->getFlags() & OFHasVisualUpdate)
            child->updateFlags(0, OFHasVisualUpdate);
        // A bone count of 0 means a rigid child that follows one bone as a whole, with a half turn
        // between the bone's axes and its own.
        if (binding.boneCount == 0) {
            child->setRelativeTransformation(
                product(boneToChild(), mBody.mSkeleton->getBone(binding.boneIndex).mAbsolute));
            child->handleVisualUpdate(timeStep, 0.0f);
            child->updateComponents();
        } else if (IAnimatedBundle* bundle = asAnimatedBundle(child)) {
            // The bundle's first bones copy the skeleton's from the bound bone on.
            bundle->setRelativeBoneTransform(0, mBody.mSkeleton->getBone(binding.boneIndex).mAbsolute);
            // With bone index 10 and a count of 3, the child's bone 0 takes the absolute transform
            // of bone 10, and its bones 1 and 2 take the local transforms of 11 and 12. The copy
            // stops early where the skeleton ends.
            for (int i = 1; i < binding.boneCount && binding.boneIndex + i < bones; ++i) {
                const anim::Skeleton::Bone& bone = mBody.mSkeleton->getBone(binding.boneIndex + i);
                bundle->setRelativeBoneTransform(i, bone.mLocal);
                // The aim bend is kept apart from the local transform, so it has to be copied too
                // or the child would not bend with the body.
                if (bone.mHasPostAbsolute)
                    bundle->setPostAbsoluteBoneTransform(i, bone.mPostAbsolute);
            }
            child->handleVisualUpdate(timeStep, 0.0f);
        }
    }
}

}  // namespace quor::tal2::world
