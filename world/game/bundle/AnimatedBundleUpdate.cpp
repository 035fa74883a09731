// The animated bundle's visual update: its animation state, the grandchild it updates itself, the IK points
// of the soldier occupying it, the texture scroll, and the bones that drive its members or are driven by them.
#include "anim/machine/AnimationStateMachineInstance.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/bundle/AnimatedBundle.h"
#include "world/game/bundle/AnimatedBundleTemplate.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/physics/PhysicsEngine.h"
#include "world/physics/VehiclePartIds.h"

namespace quor::tal2::world {

namespace {

// A half turn about the y axis.
const Mat4& halfTurn() {
    // Turns (1, 2, 3) into (-1, 2, -3); applied twice it changes nothing.
    static const Mat4 s(Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1));
    return s;
}

// The products below read from left to right: a is applied first, then b, with the translation in
// row 3.
Mat4 product(const Mat4& a, const Mat4& b) {
    Mat4 r;
    r.mult(a, b);
    return r;
}

// The nearest of the object and its parents that a player controls.
IPlayerControlObject* controlObjectAbove(IObject* object) {
    for (; object; object = object->getParent())
        if (auto* pco = static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject)))
            return pco;
    return nullptr;
}

// The soldier occupying the object (through the control object above it), when it has a skeleton.
GWSoldier* occupyingSoldier(IObject* object) {
    IPlayerControlObject* pco = controlObjectAbove(object);
    IObject* occupant = pco && pco->getOccupingPlayer() ? pco->getOccupingObject() : nullptr;
    // The class is checked before the static_cast below, which checks nothing itself.
    if (!occupant || !occupant->getTemplate() || occupant->getTemplate()->getClassID() != CID_GWSoldierTemplate)
        return nullptr;
    auto* soldier = static_cast<GWSoldier*>(occupant);
    return soldier->body().getSkeleton() ? soldier : nullptr;
}

// Counts along the sibling list, so an index means the same member as in the template only while
// the children stand in template order. Past the last child the result is null: with two children,
// index 2 gives none.
IObject* childAt(IObject* object, int index) {
    IObject* child = object->getChild();
    for (int j = 0; child && j < index; ++j)
        child = child->getSibling();
    return child;
}

}  // namespace

// The order matters: the state machine may reset the pose first, and updateAnimations then poses
// the skeleton and moves the members that depend on it.
void AnimatedBundle::handleVisualUpdate(float timeStep, float distanceToCamera) {
    const AnimatedBundleTemplate* t = getAnimatedTemplate();
    if (mAnimationInstance) {
        mAnimationInstance->checkTransitions();
        // When updateState returns true, the bones restart from the template's local transforms,
        // so a bone that nothing writes afterwards does not keep its last pose. The loop stops at
        // the shorter of the two skeletons.
        if (mAnimationInstance->updateState(timeStep, 0, t->getName()) && mSkeleton && t->getSkeleton()) {
            for (int bone = 0; bone < mSkeleton->getBoneCount() && bone < t->getSkeleton()->getBoneCount(); ++bone)
                mSkeleton->getBone(bone).mLocal = t->getSkeleton()->getBone(bone).mLocal;
        }
    }
    // The first grandchild is updated right after this object, never by the world's own pass.
    IObject* child = getChild();
    if (IObject* grandchild = child ? child->getChild() : nullptr) {
        if (grandchild->getFlags() & OFHasVisualUpdate)
            grandchild->updateFlags(0, OFHasVisualUpdate);
        grandchild->handleVisualUpdate(timeStep, distanceToCamera);
    }
    updateIk();
    updateAnimations(timeStep);
}

void AnimatedBundle::updateIk() {
    const AnimatedBundleTemplate* t = getAnimatedTemplate();
    if (t->getSkeletonIks().empty())
        return;
    GWSoldier* soldier = occupyingSoldier(this);
    if (!soldier)
        return;
    anim::Skeleton& hands = *soldier->body().getSkeleton();
    Mat4 toSoldier;
    // World space to the soldier's space, in which the IK targets are given.
    toSoldier.setInverse(soldier->getAbsoluteTransformation());
    for (AnimatedBundleTemplate::SkeletonIkInfo& ik : t->skeletonIks()) {
        if (ik.boneIndex == -2)
            continue;
        // The result is kept in the template's entry, which its objects share: -1 is looked up
        // once, and a missing bone becomes -2 and is passed over from then on.
        if (ik.boneIndex == -1) {
            const short bone = hands.getBoneIndex(ik.boneName);
            ik.boneIndex = bone < 0 ? -2 : bone;
            if (bone < 0)
                continue;
        }
        IObject* frame = ik.childIndex < 0 ? this : childAt(this, ik.childIndex);
        if (!frame)
            continue;
        const Mat4& p = frame->getAbsoluteTransformation();
        Vec3 target;
        // The point goes from the member's frame to the world and then to the soldier. Without
        // rotations, a point (0, 1, 0) in a frame at (10, 0, 0) is (10, 1, 0) in the world and (2,
        // 1, 0) for a soldier at (8, 0, 0). The rotation takes the same path in the product below.
        p.transformVec(ik.position, target);
        toSoldier.transformVec(target);
        hands.applyIk(ik.boneIndex, target, product(product(ik.rotation, p), toSoldier));
    }
}

void AnimatedBundle::updateAnimations(float timeStep) {
    const AnimatedBundleTemplate* t = getAnimatedTemplate();
    // Comes before the skeleton check, so a bundle without a skeleton still scrolls its texture.
    scrollTexture();
    if (!mSkeleton)
        return;
    if (mAnimationInstance)
        mAnimationInstance->updateAnimations(*mSkeleton, 0, -1);
    // Runs after the animation, so that for bone parts the member's position replaces what the
    // animation wrote.
    moveBoneParts(t);
    // With the switch on and fewer than two bones neither branch runs, and the object stays where
    // it is.
    if (t->animatedBundleSettings().useSkeletonPartAsMain && mSkeleton->getBoneCount() >= 2) {
        // Bone 1 is composed with bone 0, and the half turn in front changes the facing but not
        // the resulting position.
        setRelativeTransformation(
            product(halfTurn(), product(mSkeleton->getBone(1).mLocal, mSkeleton->getBone(0).mLocal)));
        updateComponents();
    } else if (!t->animatedBundleSettings().useSkeletonPartAsMain) {
        mSkeleton->transform(nullptr, -1);
    }
    for (const internalAnimatedBundle::ChildToSkeleton& bound : mChildToSkeleton) {
        IObject* member = bound.object;
        // A hidden or disabled member keeps its last transform until it is shown or enabled again.
        if (!member || !(member->getFlags() & OFIsVisible) || (member->getFlags() & OFIsDisabled))
            continue;
        if (bound.boneIndex < 0 || bound.boneIndex >= mSkeleton->getBoneCount())
            continue;
        // The half turns on both sides express the bone's transform in axes turned about y: a bone
        // at (1, 2, 3) puts the member at (-1, 2, -3), and an identity bone leaves it unturned at
        // its parent's origin.
        member->setRelativeTransformation(
            product(halfTurn(), product(mSkeleton->getBone(bound.boneIndex).mLocal, halfTurn())));
        member->updateComponents();
    }
}

// The scroll follows the engine the object sits on: its differential rpm at the object's side times its ratio.
void AnimatedBundle::scrollTexture() {
    const Vec2& speed = getAnimatedTemplate()->animatedBundleSettings().animatedTextureSpeed;
    IObject* parent = getParent();
    if ((speed.x == 0.0f && speed.y == 0.0f) || !parent)
        return;
    // Stays 0 unless the parent is an engine with engine physics, and the texture then keeps its
    // offset.
    float f = 0.0f;
    const IObjectTemplate* parentTemplate = parent->getTemplate();
    if (parentTemplate && parentTemplate->getClassID() == CID_EngineTemplate)
        if (auto* engine = dynamic_cast<PhysicsEngine*>(parent->getPhysicsNode()))
            f = engine->getCurrentDifferentialRPM(getRelativePosition().x) * engine->getCurrentRatio();
    // Row 3 is the translation and adds up over the updates: with an rpm of 100, a ratio of 2 and
    // a speed of 0.01 the offset grows by 2.
    mTextureTransform(3, 0) += f * speed.x;
    mTextureTransform(3, 1) += f * speed.y;
    if (geom::IGeometry* geometry = getGeometry())
        if (auto* mesh = static_cast<geom::IAnimatedMesh*>(geometry->queryInterface(geom::IID_IAnimatedMesh)))
            mesh->setTextureTransform(mTextureTransform);
}

// Bone k follows the position of its member while the skeleton has one bone per bone part.
void AnimatedBundle::moveBoneParts(const AnimatedBundleTemplate* t) {
    const std::vector<AnimatedBundleTemplate::BoneInfo>& parts = t->getBoneParts();
    // A skeleton with another number of bones cannot be matched to the parts by index, so its pose
    // is left alone.
    if (parts.empty() || mSkeleton->getBoneCount() != static_cast<int>(parts.size()))
        return;
    std::size_t k = 0;
    int j = 0;
    // One pass over the children, which needs the parts in rising order of childIndex, as
    // useAsBone appends them. Parts for members 1 and 3 drive bones 0 and 1. If two parts name
    // member 1, the second is never matched and the report below reads 1!=2.
    for (IObject* child = getChild(); child && k < parts.size(); child = child->getSibling(), ++j) {
        if (parts[k].childIndex != j)
            continue;
        // The bone takes the member's position without its rotation.
        Mat4 local = Mat4::getIdentity();
        local.at(3) = child->getRelativeTransformation().at(3);
        mSkeleton->getBone(static_cast<int>(k)).mLocal = local;
        ++k;
    }
    if (k < parts.size())
        debugError() << "updateAnimations:" << k << "!=" << parts.size();
}

}  // namespace quor::tal2::world
