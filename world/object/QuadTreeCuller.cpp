#include "world/object/QuadTreeCuller.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "core/MemoryPool.h"
#include "world/object/CullerBlocks.h"
#include "world/api/IObject.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectPosition.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

IMemoryPool* nodeMemoryPool = nullptr;
IMemoryPool* objectMemoryPool = nullptr;

namespace {

constexpr int kBlocksPerChunk = 2048;
// Nodes are split no further than this many times below the root, whatever the sizes asked for: a
// 2048 square needs seven levels, and each level more quadruples the nodes.
constexpr int kMaxDepth = 8;
constexpr int kSidePlaneOrder[4] = {FPNear, FPFar, FPLeft, FPRight};

// Quad tree cullers holding the shared pools; the last one to go releases them.
int poolUsers = 0;

float flatDistanceSqr(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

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

bool isFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

IBase* QuadTreeCuller::create(unsigned int iid, IBase* outer) { return standardFactory<QuadTreeCuller>(iid, outer); }

QuadTreeCuller::~QuadTreeCuller() {
    freeTree();
    while (mEntries) {
        Entry* entry = mEntries;
        mEntries = entry->mNext;
        freeInPool(objectMemoryPool, entry);
    }
    if (mUsesPools && --poolUsers == 0) {
        safeRelease(nodeMemoryPool);
        safeRelease(objectMemoryPool);
    }
}

// --- the tree ---

QuadTreeCuller::Node* QuadTreeCuller::newNode() { return makeInPool<Node>(nodeMemoryPool); }

void QuadTreeCuller::initQuadTree(const Vec3& centre, float, float minRadius, float radius) {
    if (!(minRadius > 0) || !(radius > 0) || !std::isfinite(radius) || !isFinite(centre)) {
        debugError() << "Quad tree culler: no tree for radius " << radius << " and minimum radius " << minRadius;
        return;
    }
    if (!mUsesPools) {
        mUsesPools = true;
        ++poolUsers;
        if (!nodeMemoryPool)
            nodeMemoryPool = createMemoryPool(int(sizeof(Node)), kBlocksPerChunk * int(sizeof(Node)), false, 0);
        if (!objectMemoryPool)
            objectMemoryPool = createMemoryPool(int(sizeof(Entry)), kBlocksPerChunk * int(sizeof(Entry)), false, 0);
    }
    // A new tree replaces the old one; the entries move over to it (or stay unregistered when they lie
    // outside it), so the handles given out stay valid.
    freeTree();
    mRoot = newNode();
    mInitialised = 1;
    const float rootRadius = radius + 2;
    const float offset = 0.5f * std::sqrt(0.5f * rootRadius * rootRadius);
    fillNode(mRoot, Vec3(centre.x, 0, centre.z), offset, minRadius, rootRadius, 0);
    for (Entry* entry = mEntries; entry; entry = entry->mNext)
        insertObject(mRoot, entry);
}

void QuadTreeCuller::fillNode(Node* node, const Vec3& centre, float offset, float minRadius, float radius, int depth) {
    node->mCentre = centre;
    node->mRadius = radius;
    if (minRadius >= radius || depth >= kMaxDepth)
        return;
    const float a = offset;
    const Vec3 centres[4] = {Vec3(centre.x - a, 0, centre.z - a), Vec3(centre.x + a, 0, centre.z - a),
        Vec3(centre.x + a, 0, centre.z + a), Vec3(centre.x - a, 0, centre.z + a)};
    // The four children side by side in the pool: the walks test them together.
    for (int i = 0; i < 4; ++i) {
        Node* child = newNode();
        child->mParent = node;
        node->mChildren[i] = child;
    }
    for (int i = 0; i < 4; ++i)
        fillNode(node->mChildren[i], centres[i], a / 2, minRadius, radius / 2, depth + 1);
}

void QuadTreeCuller::freeTree() {
    if (!mRoot)
        return;
    for (Entry* entry = mEntries; entry; entry = entry->mNext)
        entry->mNodes.clear();
    std::vector<Node*> nodes{mRoot};
    mRoot = nullptr;
    while (!nodes.empty()) {
        Node* node = nodes.back();
        nodes.pop_back();
        for (Node* child : node->mChildren) {
            if (child)
                nodes.push_back(child);
        }
        freeInPool(nodeMemoryPool, node);
    }
}

int QuadTreeCuller::insertObject(Node* node, Entry* entry) {
    const float reach = entry->mRadius + node->mRadius;
    if (flatDistanceSqr(node->mCentre, entry->mPosition) > reach * reach)
        return 0;
    if (node->isLeaf() || entry->mRadius >= node->mRadius) {
        node->mEntries.push_back(entry);
        entry->mNodes.push_back({node});
        ++node->mCount;
        return 1;
    }
    int taken = 0;
    for (Node* child : node->mChildren)
        taken += insertObject(child, entry);
    node->mCount += taken;
    return taken;
}

// --- entries ---

CullerHandle QuadTreeCuller::createObject(const Vec3& position, float radius, IObject* object) {
    if (!canHold(position, radius))
        return kNoCullerEntry;
    Entry* entry = makeInPool<Entry>(objectMemoryPool);
    entry->mUserValue = object;
    return place(entry, position, radius);
}

bool QuadTreeCuller::canHold(const Vec3& position, float radius) const {
    // Height exactly 0 marks an object that has not been placed yet.
    return mRoot && position.y != 0.0f && isFinite(position) && std::isfinite(radius);
}

CullerHandle QuadTreeCuller::place(Entry* entry, const Vec3& position, float radius) {
    entry->mPosition = position;
    entry->mRadius = radius;
    entry->mStamp = 0;
    if (!insertObject(mRoot, entry)) {
        freeInPool(objectMemoryPool, entry);
        return kNoCullerEntry;
    }
    entry->mPrevious = nullptr;
    entry->mNext = mEntries;
    if (mEntries)
        mEntries->mPrevious = entry;
    mEntries = entry;
    return reinterpret_cast<CullerHandle>(entry);
}

void QuadTreeCuller::unregister(Entry* entry) {
    for (const NodeObject& registration : entry->mNodes) {
        std::vector<Entry*>& entries = registration.mNode->mEntries;
        entries.erase(std::find(entries.begin(), entries.end(), entry));
        for (Node* node = registration.mNode; node; node = node->mParent)
            --node->mCount;
    }
    entry->mNodes.clear();
}

void QuadTreeCuller::unlink(Entry* entry) {
    if (entry->mPrevious)
        entry->mPrevious->mNext = entry->mNext;
    else
        mEntries = entry->mNext;
    if (entry->mNext)
        entry->mNext->mPrevious = entry->mPrevious;
}

void QuadTreeCuller::destroyObject(CullerHandle handle) {
    if (!handle)
        return;
    Entry* entry = reinterpret_cast<Entry*>(handle);
    unregister(entry);
    unlink(entry);
    freeInPool(objectMemoryPool, entry);
}

CullerHandle QuadTreeCuller::updateObject(CullerHandle handle, const Vec3& position, float radius) {
    if (!handle)
        return kCullerEntryKept;
    Entry* entry = reinterpret_cast<Entry*>(handle);
    IObject* object = entry->mUserValue;
    // Small moves cost nothing: the registration stays, also when the radius has changed.
    if ((entry->mPosition - positionOf(object)).getMagnitudeSqr() < 1.0f)
        return kCullerEntryKept;
    if (radius < 0)
        radius = object->getBoundingRadius();
    // The entry is made anew in its own block, which keeps the memory of its registrations: new, it is
    // reported at once and comes first among the culler's entries.
    unregister(entry);
    unlink(entry);
    if (!canHold(position, radius)) {
        freeInPool(objectMemoryPool, entry);
        return kNoCullerEntry;
    }
    return place(entry, position, radius);
}

// --- queries ---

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
