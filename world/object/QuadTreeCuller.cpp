#include "world/object/QuadTreeCuller.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "core/MemoryPool.h"
#include "world/object/CullerBlocks.h"
#include "world/api/IObject.h"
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

// Quad tree cullers holding the shared pools; the last one to go releases them.
int poolUsers = 0;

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

}  // namespace quor::tal2::world
