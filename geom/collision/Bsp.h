#pragma once
// A binary space partition over the triangles of a collision or portal mesh. It answers which faces a
// segment may touch: only those in the leaves the segment reaches, and only those it runs against. A tree
// is built in memory (addFaces, then autoAddSplitPlane per axis) or loaded from a stream; both keep their
// nodes in one array and their face lists as slices of one pool.
//
// Queries share one state (a query number that stamps the faces already collected, the traversal stack):
// main thread only, never nested. The collected face pointers stay valid until the tree changes.
#include "geom/api/ICollision.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::geom {

// Eight 32-bit words in memory and in the stream.
struct BspFace {
    Vec3 mNormal;                          // unit face normal
    std::uint32_t mStamp = 0;              // the number of the last query that collected the face
    std::uint32_t mVertex[3] = {0, 0, 0};  // into the owner's vertex array
    std::uint32_t mTag = 0;                // a collision face's material, a portal face's portal index
};

struct BspNode {
    std::uint32_t mCount = 0;  // faces in the node's list; 0 for an inner node
    std::uint32_t mFirst = 0;  // where the list starts in the face-list pool
    Vec3 mPlanePoint;
    Vec3 mPlaneNormal;         // the front side is where (p - point) . normal >= 0
    std::int32_t mFront = -1;  // child node indexes, -1 for none
    std::int32_t mBack = -1;
};

class Bsp {
public:
    Bsp();

    // The root's face list from the faces (index words and tags set; normals and stamps are made here).
    // Nothing happens when the root has a list already; false when a vertex index is not below
    // vertexCount or a corner is not finite (nothing changes then).
    bool addFaces(const CollisionVertex* vertices, std::size_t vertexCount, const std::vector<BspFace>& faces);
    // Splits every leaf of 10 or more faces once, along the best-balanced of the planes with that normal
    // (a unit vector along x, y or z) one unit apart from the box minimum up to the maximum (at most 65,536
    // of them). A leaf whose best plane leaves every face on one side stays a leaf. False (reported) when
    // the tree would pass maxNodeCount: the build is refused then, and every later call returns false until
    // the next addFaces.
    bool autoAddSplitPlane(const CollisionVertex* vertices, const Vec3& boxMin, const Vec3& boxMax, const Vec3& normal);
    // Appends the faces near the segment that it runs against, each once; returns true.
    bool getCollidingFaces(std::vector<const BspFace*>& result, const Vec3& start, const Vec3& end);
    // The same faces, each once, handed to test.testFace(const BspFace&) nearest the start first; it
    // answers the fraction along the segment (0 at the start, 1 at the end) of the nearest hit so far, above
    // 1 while there is none. The tree is walked along the segment with each side given only its part of
    // it, and a part that begins beyond the nearest hit is not visited. Defined in BspWalk.h.
    template <class HitTest>
    void findFirstHit(const Vec3& start, const Vec3& end, HitTest& test) {
        findFirstHitBelow(0, start, end, test);
    }
    // Segments from one start part at a node: above it each end lies on the start's side of every plane,
    // so every walk goes down to it alike. -1 when they all leave the tree on the way (no child on that side).
    std::int32_t findPartingNode(const Vec3& start, const Vec3* ends, std::size_t count) const;
    // findFirstHit's walk begun at the node that findPartingNode gave for a set of segments holding this one:
    // the same faces in the same order. Defined in BspWalk.h.
    template <class HitTest>
    void findFirstHitBelow(std::int32_t node, const Vec3& start, const Vec3& end, HitTest& test);

    // Reads the stream form; a damaged form (counts too small for what the nodes take or beyond the data,
    // more nodes than maxNodeCount, face indexes outside the faces, child flags other than 0 and 1) is
    // reported and refused, and the tree then stays as it was.
    bool load(io::IStream* stream);
    bool save(io::IStream* stream) const;
    void destroy();

    // The most nodes besides the root that a tree over that many faces may have, built or loaded.
    static std::uint64_t maxNodeCount(std::uint64_t faceCount) { return kMaxNodesPerFace * faceCount; }

    bool isLoaded() const { return mLoaded; }
    std::uint32_t getNodeCount() const { return static_cast<std::uint32_t>(mNodes.size() - 1); }
    // Face-list entries ever allocated while building (what a loaded tree's pool may hold).
    std::uint32_t getFaceListTotal() const { return mFaceListTotal; }
    const std::vector<BspFace>& getFaces() const { return mFaces; }
    const std::vector<BspNode>& getNodes() const { return mNodes; }  // the root first
    // A node's face list as indexes into getFaces().
    const std::uint32_t* getFaceList(const BspNode& node) const { return mFaceLists.data() + node.mFirst; }
    std::uint32_t findFaceIndex(const BspFace* face) const { return static_cast<std::uint32_t>(face - mFaces.data()); }

    // Faces returned by all queries since the count was last reset (statistics).
    static std::uint64_t getTotalCheckedFaces();
    static void resetTotalCheckedFaces();
    // The number of the latest query, which stamps the faces it collects.
    static std::uint32_t getQueryNumber();

private:
    // The part of a segment, as fractions of it, still to walk below a node.
    struct WalkSpan {
        std::int32_t node;
        float from, to;
    };
    // The shared query state: the next query number, the walk's stack, the statistics.
    static std::uint32_t beginQuery();
    static std::vector<WalkSpan>& walkStack();
    static void addCheckedFaces(std::uint64_t count);

    std::int32_t allocateNewBspNode(const std::vector<std::uint32_t>& faces);
    std::uint32_t allocateNewFaceList(std::uint32_t count);
    // Splits the leaf along the best of the planes (coordinates on the axis); false when the split would
    // pass the node bound.
    bool splitLeaf(std::int32_t node, const CollisionVertex* vertices, const std::vector<float>& planes, int axis);

    // Without faces copied into both halves a tree has fewer than two nodes per face; the rest is room
    // for the faces that span a plane.
    static constexpr std::uint64_t kMaxNodesPerFace = 8;

    bool mLoaded = false;
    bool mBuildFailed = false;
    std::vector<BspNode> mNodes;  // [0] is the root
    std::vector<BspFace> mFaces;
    std::vector<std::uint32_t> mFaceLists;  // every list ever allocated, in order
    std::uint32_t mFaceListTotal = 0;       // the pool's size when built; the stored total when loaded
};

}  // namespace quor::tal2::geom
