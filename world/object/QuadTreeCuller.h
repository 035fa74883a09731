#pragma once
// The culler of moving objects: a fixed quad tree over the horizontal plane (x and z), built once by
// initQuadTree. An entry is registered in the leaves its circle overlaps, or higher up when it is as
// large as a node; each node counts the registrations at and below it, so empty subtrees are skipped.
// Entries stand for objects: the queries test each object's current position and bounding radius.
#include "core/RefCounted.h"
#include "rend/math/Frustum.h"
#include "world/api/ICuller.h"
#include "world/object/ObjectChanges.h"
#include "world/object/SlotList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

// The pools shared by every quad tree culler; they live while any culler with a tree exists.
extern IMemoryPool* nodeMemoryPool;
extern IMemoryPool* objectMemoryPool;

class QuadTreeCuller final : public RefCounted<ICuller> {
public:
    // Destroyed by the last release.
    ~QuadTreeCuller();
    QuadTreeCuller() = default;

    unsigned int getClassID() override { return CID_QuadTreeCuller; }

    CullerHandle createObject(const Vec3& position, float radius, IObject* object) override;
    // size is not used; minRadius: nodes are split until their radius is at most this.
    void initQuadTree(const Vec3& centre, float size, float minRadius, float radius) override;
    void destroyObject(CullerHandle handle) override;
    CullerHandle updateObject(CullerHandle handle, const Vec3& position, float radius) override;
    void optimize() override {}
    void clear() override {}
    void getAllObjects(Objects&) override {}
    void getObjects(const Pos3& start, const Vec3& ray, Hits& hits) override;
    void getObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) override;
    void getObjects(const Frustum& frustum, Objects& inside, Objects& border, ObjectPredicator* predicator) override;
    void clearGetObjects() override { nextQuery(); }
    void appendGetObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) override;

    struct Entry;

    // The tree's nodes, blocks of nodeMemoryPool linked as a tree. The walks do not read them: they read the
    // culler's flat copy of the same centres and radii (below), numbered alike.
    struct Node {
        Node* mParent = nullptr;
        // Null in a leaf; children 0 to 3 lie at (-a, -a), (+a, -a), (+a, +a), (-a, +a) in (x, z).
        Node* mChildren[4] = {};
        Vec3 mCentre;          // y is 0
        float mRadius = 0.0f;  // of the circle around the node's square
        // Breadth first from the root at 0: the children of node i are 4i + 1 to 4i + 4.
        std::uint32_t mIndex = 0;

        bool isLeaf() const { return !mChildren[0]; }
    };

    // One registration of an entry: the node whose list holds it.
    struct NodeObject {
        Node* mNode;
        std::uint32_t mIndex;  // the node's
    };

    struct Entry {
        Vec3 mPosition;  // as given when the entry was made
        float mRadius;
        IObject* mUserValue;
        std::uint32_t mSlot = 0;  // its place in the culler's slots; node lists hold it
        std::vector<NodeObject> mNodes;
        // Every entry of the culler, registered or not.
        Entry* mPrevious = nullptr;
        Entry* mNext = nullptr;
    };

    // For tests.
    const Node* getRoot() const { return mRoot; }
    // The registrations in the node and below it.
    int getCount(const Node* node) const { return node ? countOf(node->mIndex) : 0; }

    static IBase* create(unsigned int iid, IBase* outer);

private:
    // The square of the distance in the horizontal plane.
    static float flatDistanceSqr(const Vec3& a, const Vec3& b) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return dx * dx + dz * dz;
    }

    // The four children of an inner node, coordinate by coordinate, with their registration counts and
    // which of them hold registrations of their own: a walk tests them together, from one cache line.
    struct alignas(64) Quad {
        float mX[4], mZ[4];
        std::int32_t mCount[4];
        float mRadius;           // the four are alike
        std::uint32_t mHolding;  // bit i: child i's own list is not empty
    };
    // What the walks read of an entry: its object, the object's position and bounding radius as last asked
    // (still true while the world's change count, or else the object's own, is the one seen then). Two to a
    // cache line, none across two.
    struct alignas(32) Slot {
        IObject* mObject = nullptr;
        std::uint64_t mSeen = 0;  // the world's change count when the copy was last known true; 0: ask
        Vec3 mPosition;
        float mRadius = 0.0f;
    };
    static_assert(offsetof(Slot, mRadius) == offsetof(Slot, mPosition) + 12);
    // How the slot's copy was taken, read only when the world has changed since.
    struct SlotCopy {
        std::uint32_t mCount = 0;  // the object's change count when it was asked
        bool mCopies = false;      // the object's class is placed by the core: the copy may be kept
        bool mCopied = false;      // the copy was taken
    };

    Node* newNode();
    void fillNode(Node* node, std::uint32_t index, const Vec3& centre, float offset, float minRadius, float radius,
        int depth);
    void freeTree();
    bool isLeafIndex(std::uint32_t index) const { return index >= mFirstLeaf; }
    int& countAt(std::uint32_t index) { return index ? mQuads[(index - 1) >> 2].mCount[(index - 1) & 3] : mRootCount; }
    int countOf(std::uint32_t index) const {
        return index ? mQuads[(index - 1) >> 2].mCount[(index - 1) & 3] : mRootCount;
    }
    bool holdsOwn(std::uint32_t index) const {
        return index ? (mQuads[(index - 1) >> 2].mHolding >> ((index - 1) & 3)) & 1 : !mLists[0].empty();
    }
    void setHolding(std::uint32_t index);
    // Registers the entry from the root down; the registrations made.
    int insertObject(Entry* entry);
    // Registers the entry in the node of radius r, which it meets, or below it.
    int insertBelow(std::uint32_t index, float r, Entry* entry);
    bool canHold(const Vec3& position, float radius) const;
    std::uint32_t takeSlot(Entry* entry);
    void freeEntry(Entry* entry);
    // Registers the entry (not yet among the culler's entries) at the position; its handle, or 0 when no
    // node takes it (the entry's block is freed then).
    CullerHandle place(Entry* entry, const Vec3& position, float radius);
    void unregister(Entry* entry);
    // Takes the entry out of the list of the culler's entries.
    void unlink(Entry* entry);
    void sphereQuery(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator);
    // Lists in mVisited, in walk order, the nodes that meets(centres x, centres z, radii) accepts and that
    // hold entries; their count. Only children with registrations below them are tested, four side by side.
    template <class Meets>
    std::size_t walk(Meets meets);
    // Lists the nodes the sphere meets (that hold entries).
    std::size_t sphereWalk(const Vec3& centre, float radius);
    // The entries of the first `visited` nodes of mVisited not yet met by this query, each once and in
    // walk order, into mGathered, their slots sent for; their end.
    const std::uint32_t* gatherVisited(std::size_t visited);
    // The slot with its object's current position and bounding radius: the copy when it is still true,
    // else asked of the object (radius first, then transformation) and kept.
    const Slot& placed(std::uint32_t slot) {
        const Slot& s = mSlots[slot];
        return s.mSeen == currentObjectChanges() ? s : refresh(slot);
    }
    const Slot& refresh(std::uint32_t slot);
    void frustumWalk(const Node* node);
    void reportAll(const Node* node, const Node* reference);
    bool stampIfNew(std::uint32_t slot);
    // A new query: its stamp.
    void nextQuery();
    // Lists the nodes the segment's flat shadow meets (that hold entries).
    std::size_t directionWalk();

    int mInitialised = 0;
    bool mUsesPools = false;
    Node* mRoot = nullptr;
    Entry* mEntries = nullptr;
    // The running query's stamp, never 0, the stamp of new entries, so they are reported at once. Each
    // slot's stamp is the last query that reported it: one byte, so that a walk's look-ups stay in the
    // nearest cache.
    std::uint8_t mQueryStamp = 1;
    std::vector<std::uint8_t> mStamps;

    // The flat copy of the tree, numbered as the nodes: the root's circle and count, the children of
    // each inner node, each node's list of registrations (slots, latest last) and its block.
    float mRootX = 0.0f, mRootZ = 0.0f, mRootRadius = 0.0f;
    int mRootCount = 0;
    std::uint32_t mFirstLeaf = 0;
    std::vector<Quad> mQuads;
    std::unique_ptr<SlotList[]> mLists;
    std::vector<Node*> mNodeAt;
    std::vector<Slot> mSlots;
    std::vector<SlotCopy> mSlotCopies;
    std::vector<Entry*> mSlotEntries;
    std::vector<std::uint32_t> mFreeSlots;

    // Scratch of the sphere and direction queries: room for every node listed, for every registration
    // (copied from the lists, then kept once each) and for its object.
    std::vector<std::uint32_t> mVisited;
    std::vector<std::uint32_t> mGathered;
    std::vector<std::uint32_t> mStaged;
    std::vector<IObject*> mFound;
    // State of the running frustum or direction query.
    Frustum mFrustum;
    ObjectPredicator* mPredicator = nullptr;
    bool mVisibilityWalk = false;
    Objects* mInside = nullptr;
    Objects* mBorder = nullptr;
    Vec3 mRayStart, mRayEnd, mRayUnit;
    Vec3 mFlatUnit, mFlatMid;
    float mFlatHalfLength = 0.0f;
    float mFlatLength = 0.0f;
};

}  // namespace quor::tal2::world
