#pragma once
// The culler of moving objects: a fixed quad tree over the horizontal plane (x and z), built once by
// initQuadTree. An entry is registered in the leaves its circle overlaps, or higher up when it is as
// large as a node; each node counts the registrations at and below it, so empty subtrees are skipped.
// Entries stand for objects: the queries test each object's current position and bounding radius.
#include "core/RefCounted.h"
#include "rend/math/Frustum.h"
#include "world/api/ICuller.h"

#include <cstdint>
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
    void clearGetObjects() override { ++mQueryCounter; }
    void appendGetObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) override;

    struct Entry;

    struct Node {
        int mCount = 0;  // registrations here and below
        Node* mParent = nullptr;
        // Null in a leaf; children 0 to 3 lie at (-a, -a), (+a, -a), (+a, +a), (-a, +a) in (x, z).
        Node* mChildren[4] = {};
        Vec3 mCentre;  // y is 0
        float mRadius = 0.0f;  // of the circle around the node's square
        // The entries registered here, the latest last; the walks read them latest first.
        std::vector<Entry*> mEntries;

        bool isLeaf() const { return !mChildren[0]; }
    };

    // One registration of an entry: the node whose list holds it.
    struct NodeObject {
        Node* mNode;
    };

    struct Entry {
        Vec3 mPosition;  // as given when the entry was made
        float mRadius;
        IObject* mUserValue;
        std::uint64_t mStamp = 0;  // the last query that reported it
        std::vector<NodeObject> mNodes;
        // Every entry of the culler, registered or not.
        Entry* mPrevious = nullptr;
        Entry* mNext = nullptr;
    };

    // For tests.
    const Node* getRoot() const { return mRoot; }

    static IBase* create(unsigned int iid, IBase* outer);

private:
    // The square of the distance in the horizontal plane.
    static float flatDistanceSqr(const Vec3& a, const Vec3& b) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return dx * dx + dz * dz;
    }

    Node* newNode();
    void fillNode(Node* node, const Vec3& centre, float offset, float minRadius, float radius, int depth);
    void freeTree();
    int insertObject(Node* node, Entry* entry);
    bool canHold(const Vec3& position, float radius) const;
    // Registers the entry (not yet among the culler's entries) at the position; its handle, or 0 when no
    // node takes it (the entry's block is freed then).
    CullerHandle place(Entry* entry, const Vec3& position, float radius);
    void unregister(Entry* entry);
    // Takes the entry out of the list of the culler's entries.
    void unlink(Entry* entry);
    void sphereQuery(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator);
    // Lists the nodes the sphere meets (that hold entries) in mVisited, in walk order.
    void sphereWalk(const Node* node, const Vec3& centre, float radius);
    void visit(const Node* node);
    // The entries of the visited nodes, each once, into mMet.
    void gatherVisited();
    // The node's entries not yet met by this query, into mMet, their objects sent for.
    void gather(const Node* node);
    void frustumWalk(const Node* node);
    void reportAll(const Node* node, const Node* reference);
    bool stampIfNew(Entry* entry);
    bool accepts(IObject* object) const;
    // Lists the nodes the segment's flat shadow meets (that hold entries) in mVisited, in walk order.
    void directionWalk(const Node* node);

    int mInitialised = 0;
    bool mUsesPools = false;
    Node* mRoot = nullptr;
    Entry* mEntries = nullptr;
    std::uint64_t mQueryCounter = 1;  // above the stamp of new entries, so they are reported at once

    // Scratch of the sphere and direction queries.
    std::vector<const Node*> mVisited;
    std::vector<Entry*> mMet;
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
