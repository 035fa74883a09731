#pragma once
// A triangle list with a BSP tree over its faces, loaded from a mesh file: the segment test of static
// meshes. It also hands its raw vertices and faces to callers.
#include "core/BoundingBox.h"
#include "core/RefCounted.h"
#include "geom/api/ICollision.h"
#include "geom/collision/Bsp.h"
#include "io/api/IStreamPersist.h"

namespace quor::tal2::geom {

class SimpleCollisionMesh : public RefCounted<IVectorCollider, ICollisionMesh, io::IStreamPersist> {
public:
    static constexpr unsigned int kVersion = 5;
    // Faces of this material are passed through by queries whose material pointer holds 0.
    static constexpr unsigned int kSkippableMaterial = 90;

    bool getDistanceToGeometry(bool twoSided, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;
    // The pieces that meet the mesh's box share the tree's walk down to where they part.
    void getFanDistancesToGeometry(bool twoSided, const Mat4& transformation, const Vec3& start, const Vec3* ends,
        unsigned int count, VectorHit* hits) override;

    unsigned int getClassID() override { return CID_SimpleCollisionMesh; }
    // Version 5, the vertices, the faces, the tree. Every face and tree face must name existing vertices;
    // anything else is refused and the mesh keeps what it held.
    bool load(io::IStream* stream) override;
    bool save(io::IStream* stream) override;
    bool isDirty() override { return true; }

    void setCollisionLod(unsigned int) override {}
    unsigned int getCollisionLod() override { return 0; }
    unsigned int getNumCollisionLods() override { return 0; }
    unsigned int getVertexCount() override { return static_cast<unsigned int>(mVertices.size()); }
    const CollisionVertex* getVertices() override { return mVertices.empty() ? nullptr : mVertices.data(); }
    unsigned int getFaceCount() override { return static_cast<unsigned int>(mFaces.size()); }
    const CollisionFace* getFaces() override { return mFaces.empty() ? nullptr : mFaces.data(); }

    // Local bounds, grown from the origin over the vertices.
    const LocalBoundingBox& getBox() const { return mBox; }
    const Bsp& getBsp() const { return mBsp; }

private:
    ~SimpleCollisionMesh() override = default;

    // The query's start, or a vector, in the mesh's own frame (and scale).
    Vec3 localPoint(const Mat4& inverse, const Mat4& transformation, const Vec3& world) const;
    Vec3 localVector(const Mat4& inverse, const Vec3& world) const;
    // The nearest hit of the walk below the node (0: the whole tree), handed out as getDistanceToGeometry does.
    bool answer(std::int32_t node, bool twoSided, const Mat4& transformation, const Vec3& localStart,
        const Vec3& localEnd, Vec3& normal, Vec3& point, float& depth, float& distance, int* material);

    // A fan query's local ends that meet the box, and which pieces they are.
    std::vector<Vec3> mFanEnds;
    std::vector<unsigned int> mFanPieces;

    LocalBoundingBox mBox;
    std::vector<CollisionVertex> mVertices;
    std::vector<CollisionFace> mFaces;
    Bsp mBsp;
};

}  // namespace quor::tal2::geom
