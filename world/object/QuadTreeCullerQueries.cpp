// The quad tree's queries: the sphere, frustum and direction walks over the nodes, and the entries they
// meet, each reported once per query by its stamp.
#include "world/object/QuadTreeCuller.h"

#include "world/api/IObject.h"
#include "world/object/CullerLanes.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectPosition.h"

#include <cstring>
#include <iterator>

namespace quor::tal2::world {

namespace {

using namespace lanes;

constexpr int kSidePlaneOrder[4] = {FPNear, FPFar, FPLeft, FPRight};

// A node's registrations, the latest first.
struct LatestFirst {
    const SlotList& list;
    auto begin() const { return std::reverse_iterator(list.data() + list.size()); }
    auto end() const { return std::reverse_iterator(list.data()); }
};
LatestFirst latestFirst(const SlotList& list) { return {list}; }

// The queries ask an object for its flags, position and radius. Where its transformation lies is known
// once a query has asked for it; until then the first few cache lines of the object are sent for.
void prefetchObject(const IObject* object, const Mat4* place) {
    const char* bytes = reinterpret_cast<const char*>(object);
    __builtin_prefetch(bytes);
    if (place) {
        const char* translation = reinterpret_cast<const char*>(&place->at(3));
        __builtin_prefetch(translation);
        __builtin_prefetch(translation + 16);  // where the bounding radius usually lies
        return;
    }
    for (int line = 1; line < 5; ++line)
        __builtin_prefetch(bytes + 64 * line);
}

// The depth of a walk's stack: each level adds at most three waiting siblings.
constexpr int kWalkStack = 64;

}  // namespace

bool QuadTreeCuller::stampIfNew(std::uint32_t slot) {
    Slot& s = mSlots[slot];
    if (s.mStamp == mQueryCounter)
        return false;
    s.mStamp = mQueryCounter;
    return true;
}

Vec3 QuadTreeCuller::currentPosition(std::uint32_t slot) {
    Slot& s = mSlots[slot];
    const Mat4& transformation = s.mObject->getAbsoluteTransformation();
    s.mPlace = &transformation;
    return transformation.at(3);
}

void QuadTreeCuller::getObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    if (!mRoot)
        return;
    ++mQueryCounter;
    sphereQuery(centre, radius, objects, predicator);
}

void QuadTreeCuller::appendGetObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    if (mRoot)
        sphereQuery(centre, radius, objects, predicator);
}

void QuadTreeCuller::sphereQuery(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    // The walk first gathers the entries it meets and sends for their objects, which lie anywhere in
    // memory; the objects are asked once they have had time to arrive, in the order the walk met them.
    mVisited.clear();
    sphereWalk(centre, radius);
    gatherVisited();
    for (std::uint32_t slot : mMet) {
        IObject* object = mSlots[slot].mObject;
        if (predicator && !predicator->predicate(object))
            continue;
        const float touch = object->getBoundingRadius() + radius;
        if ((centre - currentPosition(slot)).getMagnitudeSqr() < touch * touch)
            objects.push_back(object);
    }
}

template <class Meets>
void QuadTreeCuller::walk(Meets meets) {
    if (!meets(splat(mRootX), splat(mRootZ), splat(mRootRadius))[0])
        return;
    // Depth first, children in order: the met children wait on the stack, the first on top. The four
    // children of a node are tested side by side.
    std::uint32_t pending[kWalkStack];
    int top = 0;
    pending[top++] = 0;
    while (top) {
        const std::uint32_t index = pending[--top];
        visit(index);
        if (isLeafIndex(index))
            continue;
        const Quad& quad = mQuads[index];
        Mask counts;
        std::memcpy(&counts, quad.mCount, sizeof counts);
        const Mask met = meets(lanesOf(quad.mX), lanesOf(quad.mZ), splat(quad.mRadius)) & (counts != 0);
        for (int i = 3; i >= 0; --i) {
            pending[top] = 4 * index + 1 + std::uint32_t(i);
            top -= met[i];
        }
    }
}

void QuadTreeCuller::sphereWalk(const Vec3& centre, float radius) {
    walk([cx = splat(centre.x), cz = splat(centre.z), radius](const Lanes& x, const Lanes& z, const Lanes& r) {
        const Lanes reach = radius + r;
        const Lanes dx = x - cx, dz = z - cz;
        return ~(dx * dx + dz * dz > reach * reach);
    });
}

void QuadTreeCuller::visit(std::uint32_t index) {
    // The node's list is read only when it holds something, as its parent tells.
    if (holdsOwn(index)) {
        __builtin_prefetch(&mLists[index]);
        mVisited.push_back(index);
    }
}

void QuadTreeCuller::gatherVisited() {
    // The entries' slots are sent for before any is read, so that the fetches run side by side; the
    // entries are then taken in the order the walk met the nodes.
    for (std::uint32_t index : mVisited)
        for (std::uint32_t slot : latestFirst(mLists[index]))
            __builtin_prefetch(&mSlots[slot]);
    mMet.clear();
    for (std::uint32_t index : mVisited)
        gather(index);
}

void QuadTreeCuller::gather(std::uint32_t index) {
    for (std::uint32_t slot : latestFirst(mLists[index])) {
        if (stampIfNew(slot)) {
            prefetchObject(mSlots[slot].mObject, mSlots[slot].mPlace);
            mMet.push_back(slot);
        }
    }
}

bool QuadTreeCuller::accepts(IObject* object) const {
    return mVisibilityWalk ? (object->getFlags() & OFIsVisible) != 0 : mPredicator->predicate(object);
}

void QuadTreeCuller::getObjects(const Frustum& frustum, Objects& inside, Objects& border, ObjectPredicator* predicator) {
    if (!mRoot)
        return;
    ++mQueryCounter;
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
            const float reach = object->getBoundingRadius() + reference->mRadius;
            inside = flatDistanceSqr(positionOf(object), reference->mCentre) < reach * reach;
        }
        (inside ? mInside : mBorder)->push_back(object);
    }
    for (const Node* child : node->mChildren) {
        if (child && countOf(child->mIndex))
            reportAll(child, reference);
    }
}

void QuadTreeCuller::getObjects(const Pos3& start, const Vec3& ray, Hits& hits) {
    if (!mRoot)
        return;
    const float length = ray.getMagnitude();
    if (length < 0.001f)
        return;
    mRayStart = start;
    mRayEnd = mRayStart + ray;
    mRayUnit = ray * (1.0f / length);
    Vec3 flat(ray.x, 0, ray.z);
    mFlatLength = flat.getMagnitude();
    flat.normalize();
    mFlatUnit = flat;
    mFlatHalfLength = mFlatLength / 2;
    mFlatMid = mRayStart + mFlatUnit * mFlatHalfLength;
    ++mQueryCounter;
    // As the sphere query: the entries first, then their objects, in the order the walk met them.
    mVisited.clear();
    directionWalk();
    gatherVisited();
    for (std::uint32_t slot : mMet) {
        IObject* object = mSlots[slot].mObject;
        const float radius = object->getBoundingRadius();
        const float rr = radius * radius;
        const Vec3 centre = currentPosition(slot);
        const float t = mRayUnit.dot(centre - mRayStart);
        if ((mRayStart - centre).getMagnitudeSqr() < rr || (mRayEnd - centre).getMagnitudeSqr() < rr ||
            (t >= 0 && (mRayStart + mRayUnit * t - centre).getMagnitudeSqr() < rr))
            hits.emplace_back(t, object);
    }
}

void QuadTreeCuller::directionWalk() {
    // A node is left out when its circle is beyond the reach of the shadow's middle, when the shadow's line
    // passes outside it, or when it lies before the start or beyond the end without holding that point.
    const Lanes startX = splat(mRayStart.x), startZ = splat(mRayStart.z), endX = splat(mRayEnd.x),
                endZ = splat(mRayEnd.z), midX = splat(mFlatMid.x), midZ = splat(mFlatMid.z), unitX = splat(mFlatUnit.x),
                unitY = splat(mFlatUnit.y), unitZ = splat(mFlatUnit.z), half = splat(mFlatHalfLength),
                length = splat(mFlatLength), zero = splat(0.0f);
    walk([&](const Lanes& x, const Lanes& z, const Lanes& r) {
        const Lanes reach = r + half;
        const Lanes rr = r * r;
        const Lanes mx = midX - x, mz = midZ - z;
        const Lanes along = unitX * (x - startX) + unitY * zero + unitZ * (z - startZ);
        const Lanes nx = (startX + unitX * along) - x, nz = (startZ + unitZ * along) - z;
        const Lanes sx = startX - x, sz = startZ - z;
        const Lanes ex = endX - x, ez = endZ - z;
        const Mask out = (mx * mx + mz * mz > reach * reach) | (nx * nx + nz * nz > rr) |
                         ((along < 0.0f) & (sx * sx + sz * sz > rr)) | ((along > length) & (ex * ex + ez * ez > rr));
        return ~out;
    });
}

}  // namespace quor::tal2::world
