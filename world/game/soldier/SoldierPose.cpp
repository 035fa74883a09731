// The soldier's pose: every visual frame the skeleton posed from the layers, bent by the aim and the strafe
// lean, placed under the object or the camera, with the item in hand and the bound children following their
// bones.
#include "world/game/soldier/SoldierPose.h"

#include "anim/skeleton/Skeleton.h"
#include "world/api/IAnimatedBundle.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierView.h"
#include "world/template/Bundle.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr int kFarDetail = 65540;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The vectors passed to set() are where the x, y and z axes go: at 90 degrees y goes to (0, 0, 1)
// and z to (0, -1, 0).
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

// A half turn about y: x and z change sign and y stays. It is applied to children that hang whole
// from one bone.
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
    // With both strafe bits set the negative side wins; below, backward likewise wins over
    // forward.
    const bool negative = (bits & SsbStrafeNegative) != 0;
    if (!(bits & (SsbForward | SsbBackward)))
        return negative ? -0.8f : 0.8f;
    // A diagonal leans less than a pure strafe, and walking backward mirrors it: negative with
    // forward gives -0.4, negative with backward 0.4, positive with backward -0.5.
    const float lean = negative ? -0.4f : 0.5f;
    return (bits & SsbBackward) ? -lean : lean;
}

}  // namespace

SoldierPose::SoldierPose(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t,
    const SoldierInventory& inventory)
    : mSoldier(soldier), mBody(body), mTemplate(t), mInventory(inventory) {}

void SoldierPose::poseAimBones(float pitch, float yaw, unsigned int flags) {
    anim::Skeleton& skeleton = *mBody.getSkeleton();
    const GWSoldierTemplate& t = mTemplate;
    // The template may hold the two lying angles in either order. They are sorted here because
    // std::clamp needs its lower bound first.
    if (flags & GWSoldierTemplate::IsLying)
        pitch = std::clamp(pitch, std::min(t.liePointUpDownAngle[1], t.liePointUpDownAngle[0]),
            std::max(t.liePointUpDownAngle[1], t.liePointUpDownAngle[0]));
    else
        pitch = std::clamp(pitch, -20.0f, 20.0f);
    const int spine = t.spineBone;
    if (spine < 0)
        return;  // no spine bone: no aim bone at all
    // While the soldier leans, the aim yaw gives way to a twist against the lean. At a lean of 0.8
    // it is -24 degrees on each of three bones, -72 together, which matches the 72 degrees by
    // which update() turns the root the other way.
    const float c = mLean == 0.0f ? yaw : -30.0f * mLean;
    // Offsets count from the spine bone. A pitch of 20 goes as 20, 20 and 10 degrees to the first
    // three; the last step ignores the body's aim and takes the head's own angles.
    const struct {
        int offset;
        Mat4 transform;
    } steps[] = {
        {0, product(rotationX(pitch), rotationY(c))},
        {1, product(rotationX(pitch), rotationY(c))},
        {2, product(rotationX(pitch / 2.0f), rotationY(c))},
        {5, product(rotationX(-mBody.getHeadPitch()), rotationY(-2.0f * mBody.getHeadYaw()))},
    };
    for (const auto& step : steps) {
        const int bone = spine + step.offset;
        if (bone >= skeleton.getBoneCount())
            continue;  // a step on a bone the skeleton lacks
        anim::Skeleton::Bone& target = skeleton.getBone(bone);
        // placeBoundChildren() reads this matrix and its flag again, so that bundles copying these
        // bones bend with them.
        target.mPostAbsolute = step.transform;
        target.mHasPostAbsolute = true;
    }
}

// The order is fixed: the layers fill the bones, the aim bones get their bend, the transform works
// out the absolute matrices, and only then can the item and children read them.
void SoldierPose::update(float timeStep, unsigned int flags, const SoldierView& view, IObject* camera) {
    anim::Skeleton& skeleton = *mBody.getSkeleton();
    const GWSoldierTemplate& t = mTemplate;
    float pitch = -mBody.getAimPitch(), yaw = -mBody.getAimYaw();
    if ((flags & GWSoldierTemplate::LockFreeLook) && !view.isFirstPerson())
        pitch = yaw = 0.0f;
    // A soldier with a parent is placed like one seen from outside, even when his own view is
    // first person.
    const bool fp = view.isFirstPerson() && !mSoldier.getParent();
    const int lod = !fp && view.getViewDistance() > 100.0f ? kFarDetail : -1;
    // In first person the lower body's layer is left out. This asks the view and not fp, so it
    // holds for a soldier with a parent too.
    for (int layer = view.isFirstPerson() ? 1 : 0; layer < 2; ++layer)
        mBody.layer(layer).updateAnimations(skeleton, fp, lod);
    // State 0 means that this layer plays nothing. updateState() may end the animation, hence the
    // second test before the layer is put on the skeleton.
    if (mBody.layer(3).getCurrentState() != 0) {
        mBody.layer(3).updateState(timeStep, 0, "");
        if (mBody.layer(3).getCurrentState() != 0)
            mBody.layer(3).updateAnimations(skeleton, fp, -1);
        else
            mBody.layer(1).setBlend(0.0f);  // the upper body blends in again
    }

    if (lod == kFarDetail) {
        // A copy, because the next line writes the height into it and the basis is shared by all
        // callers.
        Mat4 root = skeletonBasis();
        root(3, 1) = t.characterHeight;
        skeleton.transform(&root, lod);
    } else if (!fp) {
        mLeanTarget = leanTarget(mBody.getStateBits());
        const float step = 3.0f * timeStep;
        // The lean moves 3 per second and stops on the target: with steps of 0.1 s it goes 0.3,
        // 0.6, 0.8. Landing exactly on 0 matters, since the tests for mLean == 0.0f switch the aim
        // yaw back on.
        mLean = mLean < mLeanTarget ? std::min(mLean + step, mLeanTarget) : std::max(mLean - step, mLeanTarget);
        poseAimBones(pitch, yaw, flags);
        Mat4 root = mLean == 0.0f ? skeletonBasis() : product(skeletonBasis(), rotationY(90.0f * mLean));
        root(3, 1) = t.characterHeight;
        skeleton.transform(&root, -1);
    } else if (camera) {
        // Only the target follows the state bits here; mLean keeps its value until the soldier is
        // next posed from outside at near range.
        mLeanTarget = leanTarget(mBody.getStateBits());
        Mat4 a = product(view.getCameraShakeTransformation(), camera->getRelativeTransformation());
        Vec3 hands = t.center1pHands + view.getHandsOffset();
        // The hands offset goes through the matrix while its own position row is still in place;
        // the result then replaces that row.
        a.transformVec(hands);
        a.at(3) = hands;
        const Mat4 root = product(skeletonBasis(), a);
        skeleton.transform(&root, -1);
    }
    placeItemInHand(timeStep);
    placeBoundChildren(timeStep);
}

void SoldierPose::placeItemInHand(float timeStep) {
    anim::Skeleton& skeleton = *mBody.getSkeleton();
    const GWSoldierTemplate& t = mTemplate;
    IObject* item = mInventory.itemInHand();
    IAnimatedBundle* weapon = asAnimatedBundle(item);
    // An item that is not an animated bundle is left untouched, without a visual update from here.
    if (!weapon)
        return;
    // The hand bone is read only when the skeleton has it.
    if (t.rightHandBone >= 0 && t.rightHandBone < skeleton.getBoneCount())
        weapon->setRelativeBoneTransform(0, skeleton.getBone(t.rightHandBone).mAbsolute);
    if (item->getFlags() & OFHasVisualUpdate)
        item->updateFlags(0, OFHasVisualUpdate);
    item->handleVisualUpdate(timeStep, 0.0f);
}

void SoldierPose::placeBoundChildren(float timeStep) {
    anim::Skeleton& skeleton = *mBody.getSkeleton();
    const int bones = skeleton.getBoneCount();
    for (const ChildToSkeleton& binding : mBody.getBoundChildren()) {
        IObject* child = binding.object;
        // Hidden and disabled children get neither a new place nor a visual update.
        if (!child || !(child->getFlags() & OFIsVisible) || (child->getFlags() & OFIsDisabled))
            continue;
        if (binding.boneIndex < 0 || binding.boneIndex >= bones)
            continue;
        if (child->getFlags() & OFHasVisualUpdate)
            child->updateFlags(0, OFHasVisualUpdate);
        // A bone count of 0 hangs the child as a whole from the bone; otherwise the child must be
        // an animated bundle, or nothing happens.
        if (binding.boneCount == 0) {
            child->setRelativeTransformation(product(boneToChild(), skeleton.getBone(binding.boneIndex).mAbsolute));
            child->handleVisualUpdate(timeStep, 0.0f);
            child->updateComponents();
        } else if (IAnimatedBundle* bundle = asAnimatedBundle(child)) {
            // The bundle's first bones copy the skeleton's from the bound bone on.
            bundle->setRelativeBoneTransform(0, skeleton.getBone(binding.boneIndex).mAbsolute);
            // The first bone was set from an absolute matrix, the rest follow with local ones.
            // Bound at bone 10 with a count of 4 on a skeleton of 12 bones, only bones 10 and 11
            // are copied.
            for (int i = 1; i < binding.boneCount && binding.boneIndex + i < bones; ++i) {
                const anim::Skeleton::Bone& bone = skeleton.getBone(binding.boneIndex + i);
                bundle->setRelativeBoneTransform(i, bone.mLocal);
                if (bone.mHasPostAbsolute)
                    bundle->setPostAbsoluteBoneTransform(i, bone.mPostAbsolute);
            }
            // Comes after the bones are set, so the bundle updates with this frame's pose.
            child->handleVisualUpdate(timeStep, 0.0f);
        }
    }
}

}  // namespace quor::tal2::world
