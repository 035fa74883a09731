// The quad tree's frustum query: the nodes are tested in the plane against the frustum's side planes, and
// a node wholly inside reports its subtree without further tests; each entry is reported once by its stamp.
#include "world/object/QuadTreeCuller.h"

#include "world/api/IObject.h"
#include "world/object/ObjectPredicator.h"

namespace quor::tal2::world {

namespace {

constexpr int kSidePlaneOrder[4] = {FPNear, FPFar, FPLeft, FPRight};

}  // namespace

void QuadTreeCuller::getObjects(const Frustum& frustum, Objects& inside, Objects& border,
    ObjectPredicator* predicator) {
    if (!mRoot)
        return;
    nextQuery();
    mInside = &inside;
    mBorder = &border;
    mPredicator = predicator;
    mVisibilityWalk = !predicator || (predicator->getFlags() & OFIsVisible);

    // The nodes are tested in the plane: turn the frustum to the camera's heading, without its pitch.
    const Mat4& view = frustum.getTransformation();
    const Vec3 up(0, 1, 0);
    Vec3 forward = view.at(2);
    forward.normalize();
    Vec3 right;
    right.cross(up, forward);
    right.normalize();  // keeps the far plane where it is when the camera looks up or down
    forward.cross(right, up);
    Mat4 heading;
    heading.set(right, up, forward, view.at(3));
    mFrustum = frustum;
    mFrustum.transform(heading);
    frustumWalk(mRoot);
}

void QuadTreeCuller::frustumWalk(const Node* node) {
    const Vec3 point(node->mCentre.x, mFrustum.getPosition().y, node->mCentre.z);
    bool whollyInside = true;
    for (int plane : kSidePlaneOrder) {
        const float d = mFrustum.getPlane(plane).distanceToPoint(point);
        if (d > node->mRadius)
            return;
        if (!(d + node->mRadius < 0))
            whollyInside = false;
    }
    if (whollyInside) {
        reportAll(node, node);
        return;
    }
    for (std::uint32_t slot : latestFirst(mLists[node->mIndex])) {
        IObject* object = mSlots[slot].mObject;
        if (mVisibilityWalk) {
            if ((object->getFlags() & OFIsVisible) && stampIfNew(slot))
                mBorder->push_back(object);
        } else if (stampIfNew(slot) && mPredicator->predicate(object)) {
            mBorder->push_back(object);
        }
    }
    for (const Node* child : node->mChildren) {
        if (child && countOf(child->mIndex))
            frustumWalk(child);
    }
}

void QuadTreeCuller::reportAll(const Node* node, const Node* reference) {
    for (std::uint32_t slot : latestFirst(mLists[node->mIndex])) {
        IObject* object = mSlots[slot].mObject;
        if (mVisibilityWalk && !(object->getFlags() & OFIsVisible))
            continue;
        if (!stampIfNew(slot))
            continue;
        if (!mVisibilityWalk && !mPredicator->predicate(object))
            continue;
        bool inside = mSlotEntries[slot]->mNodes.size() == 1;
        if (!inside) {
            const Slot& s = placed(slot);
            const float reach = s.mRadius + reference->mRadius;
            inside = flatDistanceSqr(s.mPosition, reference->mCentre) < reach * reach;
        }
        (inside ? mInside : mBorder)->push_back(object);
    }
    for (const Node* child : node->mChildren) {
        if (child && countOf(child->mIndex))
            reportAll(child, reference);
    }
}

}  // namespace quor::tal2::world
