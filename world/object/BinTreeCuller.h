#pragma once
// The culler of static objects: a binary tree of bounding spheres whose leaves are the entries and
// whose inner nodes enclose their two children. Built by insertion, balanced once on request. The queries
// walk a compact copy of the tree (BinTreeCullerQueries.cpp), made again by the first query after the tree
// changed: a static tree changes rarely once it is balanced, and each node of the copy carries two levels
// of spheres below a node of the tree, so a walk reads only what it enters, half as often.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "world/api/ICuller.h"
#include "world/object/SphereTreeBins.h"

#include <cstdint>
#include <vector>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

class BinTreeCuller final : public RefCounted<ICuller> {
public:
    // Destroyed by the last release.
    ~BinTreeCuller();
    BinTreeCuller();

    unsigned int getClassID() override { return CID_BinTreeCuller; }

    CullerHandle createObject(const Vec3& centre, float radius, IObject* object) override;
    void initQuadTree(const Vec3&, float, float, float) override {}
    void destroyObject(CullerHandle handle) override;
    CullerHandle updateObject(CullerHandle handle, const Vec3& centre, float radius) override;
    void optimize() override;
    void clear() override;
    void getAllObjects(Objects& objects) override;
    void getObjects(const Pos3& start, const Vec3& ray, Hits& hits) override;
    void getObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) override;
    void getObjects(const Frustum& frustum, Objects& inside, Objects& border, ObjectPredicator* predicator) override;
    void clearGetObjects() override {}
    void appendGetObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) override {
        getObjects(centre, radius, objects, predicator);
    }

    struct Node {
        Node* mLeft = nullptr;  // null in a leaf
        Node* mRight = nullptr;
        Node* mParent = nullptr;
        Vec3 mCentre;
        float mRadius = -1.0f;          // -1 in a new inner node until computed
        IObject* mUserValue = nullptr;  // leaves
        std::uint32_t mWeight = 0;      // inner nodes: leaves below, kept by optimize
        std::uint32_t mMaxDepth = 0;    // inner nodes: height of the subtree, kept by optimize

        bool isLeaf() const { return !mLeft; }
    };

    // A node of the compact copy: an inner node of the tree, met already by the walk, with its two
    // children and their children side by side, so that one visit tests two levels of the tree. Lanes 2c
    // and 2c + 1 hold the children of child c; a child that is a leaf stands in lane 2c itself and leaves
    // lane 2c + 1 empty. A lane's reference has kLeafBit set and counts the leaves in walk order, or counts
    // the wide nodes; an empty lane's is kNoLane. The spheres lie coordinate by coordinate, so that a
    // visit tests the four lanes (and the two children) at once.
    static constexpr std::uint32_t kLeafBit = 0x80000000u;
    static constexpr std::uint32_t kNoLane = 0xffffffffu;
    struct Sphere {
        Vec3 mCentre;
        float mRadius;
    };
    struct alignas(64) WideNode {
        float mX[4], mY[4], mZ[4], mR[4];
        float mChildX[2], mChildY[2], mChildZ[2], mChildR[2];
        std::uint32_t mRef[4];
        std::uint32_t mFirstLeaf, mEndLeaf;  // the leaves below, in walk order
    };

    // For tests: the root of the tree, null when empty.
    const Node* getRoot() const { return mRoot; }

    static IBase* create(unsigned int iid, IBase* outer);

private:
    Node* newNode();
    void freeNode(Node* node);
    // Puts n (a leaf or a whole subtree) in the tree by descending from start (the root when null).
    void insertNode(Node* n, Node* start = nullptr);
    // Unlinks n; its parent node is freed and its sibling takes the parent's place.
    void removeNode(Node* n);
    // Recomputes the enclosing spheres from node upwards while they change.
    void updateNodePosAndRadius(Node* node);
    void replaceChild(Node* parent, Node* oldChild, Node* newChild);
    void computeWeights();
    void propagateWeights(Node* node);
    void balance(Node* node);
    // Brings the compact copy up to the tree as it is now; false when the tree is empty.
    bool layout();
    // The compact walks' stack of pending references, room enough for any walk. The queries do not nest.
    std::uint32_t* walkStack();
    // Every tree change makes the compact copy stale.
    void changed() { mLayoutStale = true; }
    // Where a leaf or a wide node stands in the compact copy: the wide node and lane above it.
    struct LanePlace {
        std::uint32_t wide = kNoLane;  // kNoLane for the root
        std::uint32_t lane = 0;
    };
    // Whether every sphere the walk tests on its way down to the leaf touches: the spheres of the lanes
    // and children above it (the root's is tested already).
    template <class Touches>
    bool reachedByWalk(std::uint32_t leaf, Touches touches) const;
    // A small query's leaves without the walk: those of the bins within around of centre (x and z) that the
    // walk would reach, into mCandidates in walk order. False when the bins leave the query to the walk.
    template <class Touches>
    bool reachedThroughBins(const Vec3& centre, float around, Touches touches);

    Node* mRoot = nullptr;
    SmartPtr<IMemoryPool> mNodePool;
    std::vector<Node*> mStack;  // scratch of the tree walks
    // The compact copy: the root's sphere and reference, the wide nodes, the leaves' objects.
    Sphere mRootSphere{};
    std::uint32_t mRootRef = 0;
    std::vector<WideNode> mWide;
    // The leaves' objects and centres, apart: the sphere and frustum queries read only the objects.
    std::vector<IObject*> mLeafObjects;
    std::vector<Vec3> mLeafCentres;
    std::vector<LanePlace> mLeafPlaces, mWidePlaces;
    // The leaves by where they lie: the candidates of a short segment or a small sphere.
    SphereTreeBins mBins;
    std::vector<std::uint32_t> mCandidates;
    bool mLayoutStale = true;
    std::vector<std::uint32_t> mWalk;  // scratch of the compact walks
    std::vector<IObject*> mFound;      // scratch of the sphere query
};

}  // namespace quor::tal2::world
