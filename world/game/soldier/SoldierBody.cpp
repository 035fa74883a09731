/*
 * Builds the soldier's two skeleton copies and derives his pose from the lower-body layer. The
 * pose isn't stored: getPose reads layer 0's flags, so setting that layer's state changes the pose
 * too. Each copy belongs to its own pointer, and both are null when the template has no skeleton,
 * so users must test for that.
 */
#include "world/game/soldier/SoldierBody.h"

#include "anim/skeleton/Skeleton.h"
#include "core/Debug.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// A copy of the template's skeleton ("error nBones 0" when the copy has no bones), none without one.
SkeletonPtr copyOf(const anim::Skeleton* original) {
    if (!original)
        return SkeletonPtr(nullptr, freeSkeleton);
    auto* copy = new anim::Skeleton(*original);
    if (copy->getBoneCount() == 0)
        debugError() << "error nBones 0\n";
    return SkeletonPtr(copy, freeSkeleton);
}

}  // namespace

SoldierBody::SoldierBody(const anim::Skeleton* templateSkeleton)
    : mSkeleton(copyOf(templateSkeleton)), mCollisionSkeleton(copyOf(templateSkeleton)) {
    if (!templateSkeleton)
        debugError() << "no skeleton set\n";
}

void SoldierBody::setStateBit(unsigned int bit, bool on) {
    // The bit may be a mask of several bits, which are then set or cleared together.
    mStateBits = static_cast<unsigned short>(on ? mStateBits | bit : mStateBits & ~bit);
}

int SoldierBody::getAnimationState(int layer) const {
    return layer >= 0 && layer < kLayerCount ? mLayers[layer].getCurrentState() : -1;
}

unsigned int SoldierBody::getLowerBodyFlags() const { return mLayers[0].getCurrentStateFlags(); }

int SoldierBody::getPose() const {
    const unsigned int flags = getLowerBodyFlags();
    // Crouching is tested first and wins if a state carries both flags.
    if (flags & GWSoldierTemplate::IsCrouching)
        return 1;
    return (flags & GWSoldierTemplate::IsLying) ? 2 : 0;
}

bool SoldierBody::unbindChild(const IObject* object) {
    const auto found = std::find_if(mBoundChildren.begin(), mBoundChildren.end(),
        [object](const ChildToSkeleton& child) { return child.object == object; });
    if (found == mBoundChildren.end())
        return false;
    mBoundChildren.erase(found);
    return true;
}

}  // namespace quor::tal2::world
