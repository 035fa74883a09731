#include "world/object/QuadTreeCuller.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "core/MemoryPool.h"
#include "world/object/CullerBlocks.h"
#include "world/object/CullerLanes.h"
#include "world/object/ObjectChanges.h"
#include "world/api/IObject.h"
#include "world/object/ObjectPosition.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

IMemoryPool* nodeMemoryPool = nullptr;
IMemoryPool* objectMemoryPool = nullptr;

namespace {

using namespace lanes;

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
    const float rootRadius = radius + 2;
    // Every node of a depth has the same radius, so the leaves all lie at one depth and the nodes can be
    // numbered breadth first.
    int depth = 0;
    for (float r = rootRadius; !(minRadius >= r || depth >= kMaxDepth); r /= 2)
        ++depth;
    std::uint32_t inner = 0;
    for (int d = 0; d < depth; ++d)
        inner = inner * 4 + 1;
    const std::uint32_t nodes = inner * 4 + 1;
    mFirstLeaf = inner;
    mQuads.assign(inner, Quad{});
    mLists.reset(new SlotList[nodes + 1]);  // a list is read with the word after it
    mNodeAt.assign(nodes, nullptr);
    mVisited.assign(nodes + 4, 0);  // a walk lists four leaves at a time
    mRoot = newNode();
    mInitialised = 1;
    mRootX = centre.x;
    mRootZ = centre.z;
    mRootRadius = rootRadius;
    mRootCount = 0;
    const float offset = 0.5f * std::sqrt(0.5f * rootRadius * rootRadius);
    fillNode(mRoot, 0, Vec3(centre.x, 0, centre.z), offset, minRadius, rootRadius, 0);
    for (Entry* entry = mEntries; entry; entry = entry->mNext)
        insertObject(entry);
}

void QuadTreeCuller::fillNode(Node* node, std::uint32_t index, const Vec3& centre, float offset, float minRadius,
    float radius, int depth) {
    node->mCentre = centre;
    node->mRadius = radius;
    node->mIndex = index;
    mNodeAt[index] = node;
    if (minRadius >= radius || depth >= kMaxDepth)
        return;
    const float a = offset;
    const Vec3 centres[4] = {Vec3(centre.x - a, 0, centre.z - a), Vec3(centre.x + a, 0, centre.z - a),
        Vec3(centre.x + a, 0, centre.z + a), Vec3(centre.x - a, 0, centre.z + a)};
    Quad& quad = mQuads[index];
    for (int i = 0; i < 4; ++i) {
        Node* child = newNode();
        child->mParent = node;
        node->mChildren[i] = child;
        quad.mX[i] = centres[i].x;
        quad.mZ[i] = centres[i].z;
    }
    quad.mRadius = radius / 2;
    for (int i = 0; i < 4; ++i)
        fillNode(node->mChildren[i], 4 * index + 1 + std::uint32_t(i), centres[i], a / 2, minRadius, radius / 2,
            depth + 1);
}

void QuadTreeCuller::freeTree() {
    if (!mRoot)
        return;
    for (Entry* entry = mEntries; entry; entry = entry->mNext)
        entry->mNodes.clear();
    for (Node* node : mNodeAt)
        freeInPool(nodeMemoryPool, node);
    mRoot = nullptr;
    mNodeAt.clear();
    mQuads.clear();
    mLists.reset();
    mRootCount = 0;
    mFirstLeaf = 0;
}

void QuadTreeCuller::setHolding(std::uint32_t index) {
    if (!index)
        return;
    const std::uint32_t bit = 1u << ((index - 1) & 3);
    std::uint32_t& holding = mQuads[(index - 1) >> 2].mHolding;
    holding = mLists[index].empty() ? holding & ~bit : holding | bit;
}

int QuadTreeCuller::insertObject(Entry* entry) {
    // The root is tested as its children are, four at a time.
    const float reach = entry->mRadius + mRootRadius;
    const float dx = mRootX - entry->mPosition.x, dz = mRootZ - entry->mPosition.z;
    return dx * dx + dz * dz > reach * reach ? 0 : insertBelow(0, mRootRadius, entry);
}

int QuadTreeCuller::insertBelow(std::uint32_t index, float r, Entry* entry) {
    if (isLeafIndex(index) || entry->mRadius >= r) {
        mLists[index].push(entry->mSlot);
        setHolding(index);
        entry->mNodes.push_back({mNodeAt[index], index});
        ++countAt(index);
        return 1;
    }
    const Quad& quad = mQuads[index];
    const Lanes reach = splat(entry->mRadius) + splat(quad.mRadius);
    const Lanes dx = lanesOf(quad.mX) - splat(entry->mPosition.x), dz = lanesOf(quad.mZ) - splat(entry->mPosition.z);
    const Mask met = ~(dx * dx + dz * dz > reach * reach);
    int taken = 0;
    for (std::uint32_t i = 0; i < 4; ++i)
        if (met[i])
            taken += insertBelow(4 * index + 1 + i, quad.mRadius, entry);
    countAt(index) += taken;
    return taken;
}

// --- entries ---

CullerHandle QuadTreeCuller::createObject(const Vec3& position, float radius, IObject* object) {
    if (!canHold(position, radius))
        return kNoCullerEntry;
    Entry* entry = makeInPool<Entry>(objectMemoryPool);
    entry->mUserValue = object;
    entry->mSlot = takeSlot(entry);
    return place(entry, position, radius);
}

bool QuadTreeCuller::canHold(const Vec3& position, float radius) const {
    // Height exactly 0 marks an object that has not been placed yet.
    return mRoot && position.y != 0.0f && isFinite(position) && std::isfinite(radius);
}

std::uint32_t QuadTreeCuller::takeSlot(Entry* entry) {
    std::uint32_t slot;
    if (mFreeSlots.empty()) {
        slot = static_cast<std::uint32_t>(mSlots.size());
        mSlots.emplace_back();
    } else {
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
    }
    mSlots[slot] = Slot{};
    mSlots[slot].mObject = entry->mUserValue;
    if (mSlotEntries.size() <= slot) {
        mSlotEntries.resize(slot + 1);
        mSlotCopies.resize(slot + 1);
        mStamps.resize(slot + 1);
    }
    mSlotCopies[slot] = SlotCopy{};
    mSlotCopies[slot].mCopies = isPlacedByCore(entry->mUserValue);
    mSlotEntries[slot] = entry;
    return slot;
}

void QuadTreeCuller::freeEntry(Entry* entry) {
    mSlots[entry->mSlot] = Slot{};
    mSlotEntries[entry->mSlot] = nullptr;
    mFreeSlots.push_back(entry->mSlot);
    freeInPool(objectMemoryPool, entry);
}

CullerHandle QuadTreeCuller::place(Entry* entry, const Vec3& position, float radius) {
    entry->mPosition = position;
    entry->mRadius = radius;
    mStamps[entry->mSlot] = 0;
    if (!insertObject(entry)) {
        freeEntry(entry);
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
        mLists[registration.mIndex].erase(entry->mSlot);
        setHolding(registration.mIndex);
        for (std::uint32_t index = registration.mIndex;; index = (index - 1) >> 2) {
            --countAt(index);
            if (!index)
                break;
        }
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
    freeEntry(entry);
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
        freeEntry(entry);
        return kNoCullerEntry;
    }
    return place(entry, position, radius);
}

}  // namespace quor::tal2::world
