// The quad tree's queries: the sphere, frustum and direction walks over the nodes, and the entries they
// meet, each reported once per query by its stamp.
#include "world/object/QuadTreeCuller.h"

#include "world/api/IObject.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectPosition.h"

namespace quor::tal2::world {

namespace {

constexpr int kSidePlaneOrder[4] = {FPNear, FPFar, FPLeft, FPRight};

// A node's entries in the order they were registered in, the latest first.
struct LatestFirst {
    const std::vector<QuadTreeCuller::Entry*>& entries;
    auto begin() const { return entries.rbegin(); }
    auto end() const { return entries.rend(); }
};
LatestFirst latestFirst(const std::vector<QuadTreeCuller::Entry*>& entries) { return {entries}; }

// The queries ask an object for its flags, position and radius: with the world's objects these lie in
// the first few cache lines of the object.
void prefetchObject(const IObject* object) {
    const char* bytes = reinterpret_cast<const char*>(object);
    for (int line = 0; line < 5; ++line)
        __builtin_prefetch(bytes + 64 * line);
}

}  // namespace

bool QuadTreeCuller::stampIfNew(Entry* entry) {
    if (entry->mStamp == mQueryCounter)
        return false;
    entry->mStamp = mQueryCounter;
    return true;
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
    sphereWalk(mRoot, centre, radius);
    gatherVisited();
    for (Entry* entry : mMet) {
        IObject* object = entry->mUserValue;
        if (predicator && !predicator->predicate(object))
            continue;
        const float touch = object->getBoundingRadius() + radius;
        if ((centre - positionOf(object)).getMagnitudeSqr() < touch * touch)
            objects.push_back(object);
    }
}

void QuadTreeCuller::sphereWalk(const Node* node, const Vec3& centre, float radius) {
    const float reach = radius + node->mRadius;
    if (flatDistanceSqr(node->mCentre, centre) > reach * reach)
        return;
    visit(node);
    for (const Node* child : node->mChildren) {
        if (child && child->mCount)
            sphereWalk(child, centre, radius);
    }
}

void QuadTreeCuller::visit(const Node* node) {
    if (!node->mEntries.empty()) {
        __builtin_prefetch(node->mEntries.data());
        mVisited.push_back(node);
    }
}

void QuadTreeCuller::gatherVisited() {
    // The nodes' lists and then their entries are sent for before any is read, so that the fetches run
    // side by side; the entries are then taken in the order the walk met the nodes.
    for (const Node* node : mVisited)
        for (Entry* entry : node->mEntries)
            __builtin_prefetch(&entry->mStamp);
    mMet.clear();
    for (const Node* node : mVisited)
        gather(node);
}

void QuadTreeCuller::gather(const Node* node) {
    for (Entry* entry : latestFirst(node->mEntries)) {
        if (stampIfNew(entry)) {
            prefetchObject(entry->mUserValue);
            mMet.push_back(entry);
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
    for (Entry* entry : latestFirst(node->mEntries)) {
        IObject* object = entry->mUserValue;
        if (mVisibilityWalk) {
            if ((object->getFlags() & OFIsVisible) && stampIfNew(entry))
                mBorder->push_back(object);
        } else if (stampIfNew(entry) && mPredicator->predicate(object)) {
            mBorder->push_back(object);
        }
    }
    for (const Node* child : node->mChildren) {
        if (child && child->mCount)
            frustumWalk(child);
    }
}

void QuadTreeCuller::reportAll(const Node* node, const Node* reference) {
    for (Entry* entry : latestFirst(node->mEntries)) {
        IObject* object = entry->mUserValue;
        if (mVisibilityWalk && !(object->getFlags() & OFIsVisible))
            continue;
        if (!stampIfNew(entry))
            continue;
        if (!mVisibilityWalk && !mPredicator->predicate(object))
            continue;
        bool inside = entry->mNodes.size() == 1;
        if (!inside) {
            const float reach = object->getBoundingRadius() + reference->mRadius;
            inside = flatDistanceSqr(positionOf(object), reference->mCentre) < reach * reach;
        }
        (inside ? mInside : mBorder)->push_back(object);
    }
    for (const Node* child : node->mChildren) {
        if (child && child->mCount)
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
    directionWalk(mRoot);
    gatherVisited();
    for (Entry* entry : mMet) {
        IObject* object = entry->mUserValue;
        const float radius = object->getBoundingRadius();
        const float rr = radius * radius;
        const Vec3 centre = positionOf(object);
        const float t = mRayUnit.dot(centre - mRayStart);
        if ((mRayStart - centre).getMagnitudeSqr() < rr || (mRayEnd - centre).getMagnitudeSqr() < rr ||
            (t >= 0 && (mRayStart + mRayUnit * t - centre).getMagnitudeSqr() < rr))
            hits.emplace_back(t, object);
    }
}

void QuadTreeCuller::directionWalk(const Node* node) {
    const float r = node->mRadius;
    const float reach = r + mFlatHalfLength;
    if (flatDistanceSqr(mFlatMid, node->mCentre) > reach * reach)
        return;
    const Vec3 toCentre(node->mCentre.x - mRayStart.x, 0, node->mCentre.z - mRayStart.z);
    const float along = mFlatUnit.dot(toCentre);
    const Vec3 nearest = mRayStart + mFlatUnit * along;
    if (flatDistanceSqr(nearest, node->mCentre) > r * r)
        return;
    if (along < 0 && flatDistanceSqr(mRayStart, node->mCentre) > r * r)
        return;
    if (along > mFlatLength && flatDistanceSqr(mRayEnd, node->mCentre) > r * r)
        return;
    visit(node);
    for (const Node* child : node->mChildren) {
        if (child && child->mCount)
            directionWalk(child);
    }
}

}  // namespace quor::tal2::world
