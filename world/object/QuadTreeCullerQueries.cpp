// The quad tree's queries: the sphere, frustum and direction walks over the nodes, and the entries they
// meet, each reported once per query by its stamp.
#include "world/object/QuadTreeCuller.h"

#include "world/api/IObject.h"
#include "world/object/CullerLanes.h"
#include "world/object/ObjectPredicator.h"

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

// A predicator reads an object's first cache line, with its flags.
void prefetchObject(const IObject* object) { __builtin_prefetch(object); }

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

const QuadTreeCuller::Slot& QuadTreeCuller::refresh(std::uint32_t slot) {
    IObject* object = mSlots[slot].mObject;
    if (mSlots[slot].mCopied && object->mChangeCount == mSlots[slot].mCount) {
        mSlots[slot].mSeen = currentObjectChanges();
        return mSlots[slot];
    }
    const float radius = object->getBoundingRadius();
    const Vec3 position = object->getAbsoluteTransformation().at(3);
    Slot& s = mSlots[slot];
    s.mRadius = radius;
    s.mPosition = position;
    // Asking may have brought the object up to date, which counts.
    s.mCount = object->mChangeCount;
    s.mCopied = s.mCopies;
    s.mSeen = s.mCopies ? currentObjectChanges() : 0;
    return s;
}

void QuadTreeCuller::getObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    if (!mRoot)
        return;
    ++mQueryCounter;
    sphereQuery(centre, radius, objects, predicator);
}

void QuadTreeCuller::appendGetObjects(const Vec3& centre, float radius, Objects& objects,
    ObjectPredicator* predicator) {
    if (mRoot)
        sphereQuery(centre, radius, objects, predicator);
}

void QuadTreeCuller::sphereQuery(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    const auto test = [&](std::uint32_t slot) {
        const Slot& s = placed(slot);
        const float touch = s.mRadius + radius;
        if ((centre - s.mPosition).getMagnitudeSqr() < touch * touch)
            objects.push_back(s.mObject);
    };
    if (!predicator) {
        // Nothing but the copies is read while they are true: the entries are tested as the walk meets them.
        const std::uint64_t stamp = mQueryCounter;
        sphereWalk(centre, radius, [&](std::uint32_t index) {
            for (std::uint32_t slot : latestFirst(mLists[index])) {
                std::uint64_t& seen = mSlots[slot].mStamp;
                if (seen != stamp) {
                    seen = stamp;
                    test(slot);
                }
            }
        });
        return;
    }
    // The predicator reads every object, which lies anywhere in memory: the walk first gathers the entries
    // it meets and sends for their objects, which are asked once they have had time to arrive, in the order
    // the walk met them.
    mVisited.clear();
    sphereWalk(centre, radius, [this](std::uint32_t index) { visit(index); });
    gatherVisited();
    for (std::uint32_t slot : mMet) {
        if (predicator->predicate(mSlots[slot].mObject))
            test(slot);
    }
}

template <class Meets, class Visit>
void QuadTreeCuller::walk(Meets meets, Visit visit) {
    if (!meets(splat(mRootX), splat(mRootZ), splat(mRootRadius))[0])
        return;
    // Depth first, children in order: the met children wait on the stack, the first on top. The four
    // children of a node are tested side by side.
    std::uint32_t pending[kWalkStack];
    int top = 0;
    pending[top++] = 0;
    while (top) {
        const std::uint32_t index = pending[--top];
        // The node's list is read only when it holds something, as its parent tells.
        if (holdsOwn(index))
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

template <class Visit>
void QuadTreeCuller::sphereWalk(const Vec3& centre, float radius, Visit visit) {
    walk(
        [cx = splat(centre.x), cz = splat(centre.z), radius](const Lanes& x, const Lanes& z, const Lanes& r) {
            const Lanes reach = radius + r;
            const Lanes dx = x - cx, dz = z - cz;
            return ~(dx * dx + dz * dz > reach * reach);
        },
        visit);
}

void QuadTreeCuller::visit(std::uint32_t index) {
    __builtin_prefetch(&mLists[index]);
    mVisited.push_back(index);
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
            prefetchObject(mSlots[slot].mObject);
            mMet.push_back(slot);
        }
    }
}

bool QuadTreeCuller::accepts(IObject* object) const {
    return mVisibilityWalk ? (object->getFlags() & OFIsVisible) != 0 : mPredicator->predicate(object);
}

void QuadTreeCuller::getObjects(const Frustum& frustum, Objects& inside, Objects& border,
    ObjectPredicator* predicator) {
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
    // As the sphere query without a predicator: the entries are tested as the walk meets them.
    const std::uint64_t stamp = mQueryCounter;
    directionWalk([&](std::uint32_t index) {
        for (std::uint32_t slot : latestFirst(mLists[index])) {
            std::uint64_t& seen = mSlots[slot].mStamp;
            if (seen == stamp)
                continue;
            seen = stamp;
            const Slot& s = placed(slot);
            const float rr = s.mRadius * s.mRadius;
            const Vec3& centre = s.mPosition;
            const float t = mRayUnit.dot(centre - mRayStart);
            if ((mRayStart - centre).getMagnitudeSqr() < rr || (mRayEnd - centre).getMagnitudeSqr() < rr ||
                (t >= 0 && (mRayStart + mRayUnit * t - centre).getMagnitudeSqr() < rr))
                hits.emplace_back(t, s.mObject);
        }
    });
}

template <class Visit>
void QuadTreeCuller::directionWalk(Visit visit) {
    // A node is left out when its circle is beyond the reach of the shadow's middle, when the shadow's line
    // passes outside it, or when it lies before the start or beyond the end without holding that point.
    const Lanes startX = splat(mRayStart.x), startZ = splat(mRayStart.z), endX = splat(mRayEnd.x),
                endZ = splat(mRayEnd.z), midX = splat(mFlatMid.x), midZ = splat(mFlatMid.z), unitX = splat(mFlatUnit.x),
                unitY = splat(mFlatUnit.y), unitZ = splat(mFlatUnit.z), half = splat(mFlatHalfLength),
                length = splat(mFlatLength), zero = splat(0.0f);
    walk(
        [&](const Lanes& x, const Lanes& z, const Lanes& r) {
            const Lanes reach = r + half;
            const Lanes rr = r * r;
            const Lanes mx = midX - x, mz = midZ - z;
            const Lanes along = unitX * (x - startX) + unitY * zero + unitZ * (z - startZ);
            const Lanes nx = (startX + unitX * along) - x, nz = (startZ + unitZ * along) - z;
            const Lanes sx = startX - x, sz = startZ - z;
            const Lanes ex = endX - x, ez = endZ - z;
            const Mask out = (mx * mx + mz * mz > reach * reach) | (nx * nx + nz * nz > rr) |
                             ((along < 0.0f) & (sx * sx + sz * sz > rr)) |
                             ((along > length) & (ex * ex + ez * ez > rr));
            return ~out;
        },
        visit);
}

}  // namespace quor::tal2::world
