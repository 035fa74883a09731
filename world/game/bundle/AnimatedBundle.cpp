/*
 * Gives an object and its parts a skeleton of their own and drives it by animation states. The
 * constructor copies the template's skeleton, hands it to the animated meshes in the object's tree
 * and notes which child belongs to which bone; then it enters the template's starting state, if
 * one is named. Later calls set single bones, switch the state or exchange the geometry. The
 * meshes are given a bare pointer to the skeleton, which this object owns.
 */
#include "world/game/bundle/AnimatedBundle.h"

#include "anim/machine/AnimationStateMachine.h"
#include "anim/machine/AnimationStateMachineInstance.h"
#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "world/api/ISoundObject.h"
#include "world/game/bundle/AnimatedBundleTemplate.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"

namespace quor::tal2::world {

static_assert(sizeof(AnimatedBundle) <= kObjectBlockSize, "an animated bundle must fit a block of the object pool");

namespace {

geom::IAnimatedMesh* animatedMeshOf(const IObject* object) {
    geom::IGeometry* geometry = object ? object->getGeometry() : nullptr;
    return geometry ? static_cast<geom::IAnimatedMesh*>(geometry->queryInterface(geom::IID_IAnimatedMesh)) : nullptr;
}

IObject* firstChild(IObject* object) { return object ? object->getChild() : nullptr; }

}  // namespace

AnimatedBundle::AnimatedBundle(const AnimatedBundleTemplate* t) : RefCountedExtends(t) {
    mTextureTransform.setIdentity();
    if (t->getSkeleton()) {
        // A copy, so posing this object's bones leaves the template's skeleton as it was.
        mSkeleton.reset(new anim::Skeleton(*t->getSkeleton()));
        updateFlags(OFHasVisualUpdate, 0);
    }
    bindSkeletonToTree(t);
    // A missing part is only reported; the bundle goes on with the children that were found.
    if (mChildToSkeleton.size() < t->getChildToSkeleton().size())
        debugError() << "animatedBundle() bindToSkeleton, all parts not found. sz=" << mChildToSkeleton.size()
                     << " != " << t->getChildToSkeleton().size();
    if (mSoundObject)
        mSoundObject->play();
    if (!t->getBoneParts().empty())
        updateFlags(OFHasVisualUpdate, 0);
    if (!t->animatedBundleSettings().animationState.empty())
        setAnimationState(t->animatedBundleSettings().animationState);
}

AnimatedBundle::~AnimatedBundle() = default;

const AnimatedBundleTemplate* AnimatedBundle::getAnimatedTemplate() const {
    return static_cast<const AnimatedBundleTemplate*>(getTemplate());
}

// Level by level: the object and its siblings, then the children of each level's first object.
void AnimatedBundle::bindSkeletonToTree(const AnimatedBundleTemplate* t) {
    int level = 0;
    for (IObject* first = this; first; first = firstChild(first), ++level) {
        int position = 0;
        for (IObject* object = first; object; object = object->getSibling(), ++position) {
            if (geom::IAnimatedMesh* mesh = animatedMeshOf(object))
                mesh->setSkeleton(mSkeleton.get());
            // Only level 1, the object's own children, is matched to bones; other levels just get
            // the skeleton. An entry with childIndex 2 and boneIndex 7 ties the third child to
            // bone 7, and the first entry for a position wins.
            if (level != 1)
                continue;
            for (const internalAnimatedBundle::ChildToSkeleton& entry : t->getChildToSkeleton()) {
                if (entry.childIndex == position) {
                    mChildToSkeleton.push_back({entry.childIndex, object, entry.boneIndex});
                    break;
                }
            }
        }
    }
}

void AnimatedBundle::setRelativeBoneTransform(int bone, const Mat4& transform) {
    // Without a skeleton, or with a bone out of range, the call does nothing.
    if (mSkeleton && bone >= 0 && bone < mSkeleton->getBoneCount())
        mSkeleton->getBone(bone).mLocal = transform;
}

void AnimatedBundle::setPostAbsoluteBoneTransform(int bone, const Mat4& transform) {
    if (!mSkeleton || bone < 0 || bone >= mSkeleton->getBoneCount())
        return;
    anim::Skeleton::Bone& target = mSkeleton->getBone(bone);
    target.mHasPostAbsolute = true;
    target.mPostAbsolute = transform;
}

void AnimatedBundle::setAnimationState(const std::string& name) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    // Without an active machine the state is -1, and a negative state leaves the current one as it
    // is.
    const int state = machine ? machine->findState(name, true) : -1;
    if (state >= 0)
        setAnimationState(state);
}

void AnimatedBundle::setAnimationState(int state) {
    if (getAnimatedTemplate()->animatedBundleSettings().useSkeletonPartAsMain) {
        // The skeleton's main part is the first grandchild's.
        IObject* grandchild = firstChild(firstChild(this));
        if (IAnimatedBundle* animated = asAnimatedBundle(grandchild))
            animated->setAnimationState(state);
        return;
    }
    if (!mAnimationInstance) {
        mAnimationInstance = std::make_unique<anim::AnimationStateMachineInstance>();
        updateFlags(OFHasVisualUpdate, 0);
    }
    // Runs a visual update of zero time at once, so the new state need not wait for the next
    // regular update.
    if (mAnimationInstance->setCurrentState(state))
        handleVisualUpdate(0.0f, 0.0f);
}

// An empty name keeps the old geometry but disables the object; a later call with a name enables
// it again.
void AnimatedBundle::setGeometry(const std::string& name) {
    if (name.empty()) {
        updateFlags(OFIsDisabled, 0);
        return;
    }
    updateFlags(0, OFIsDisabled);
    world::setGeometry(this, name);
    // The skeleton has to be handed over again, since the mesh now comes from the new geometry.
    if (geom::IAnimatedMesh* mesh = animatedMeshOf(this))
        mesh->setSkeleton(mSkeleton.get());
}

}  // namespace quor::tal2::world
