#pragma once
// A triangle set divided into a two-level grid in the X-Z plane, for large meshes that are only ever
// translated: a coarse grid of leaves, each with its own fine grid of face lists. A query walks the cells
// along the segment and reports the first face it hits in walk order, not the nearest.
#include "core/RefCounted.h"
#include "geom/api/ICollision.h"
#include "geom/collision/GridWalk.h"
#include "io/api/IStreamPersist.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::geom {

class GridCollisionMesh;

class GridCollisionLeaf {
public:
    // The leaf part of the query, in the mesh's local coordinates; outputs as getDistanceToGeometry's. The
    // normal output takes each tested face's normal, hit or not.
    bool checkCollisions(const GridCollisionMesh& mesh, const Vec3& start, const Vec3& vector, Vec3& normal,
        Vec3& point, float& facing, float& depth, float& distance, int* material) const;

    // The stream form; validate checks it against the mesh's face count.
    bool read(io::IStream* stream);
    void write(io::IStream* stream) const;
    bool validate(std::size_t faceCount) const;

    GridArea mArea;
    float mCellScale = 0.0f;        // fine cells per unit length
    std::uint32_t mResolution = 0;  // fine cells per side
    bool mShortLists = false;
    std::vector<std::uint32_t> mCellStarts;   // index cx * resolution + cz
    std::vector<std::uint16_t> mFaceLists16;  // runs ended by 0xFFFF, used when the lists are short
    std::vector<std::uint32_t> mFaceLists32;  // runs ended by 0xFFFFFFFF otherwise
};

// What a grid mesh loads and saves.
struct GridCollisionData {
    GridArea mArea;
    std::vector<GridCollisionLeaf> mLeaves;
    std::uint32_t mResolution = 0;           // coarse cells per side
    std::vector<std::uint32_t> mCellStarts;  // index cx * resolution + cz, into the leaf lists
    std::vector<std::uint16_t> mLeafLists;   // runs of leaf indexes ended by 0xFFFF
    std::vector<Vec3> mVertexPositions;
    std::vector<Vec3> mVertexNormals;
    std::vector<std::uint32_t> mFaceVertexIndexes;  // three per face
    std::vector<std::uint32_t> mFaceNormalIndexes;  // three per face
    std::vector<Vec3> mFaceNormals;
    std::vector<std::uint8_t> mFaceMaterials;

    bool validate() const;
};

class GridCollisionMesh : public RefCounted<IGridCollisionMesh, io::IStreamPersist> {
public:
    static constexpr unsigned int kVersion = 2;

    // The flag is not used; only the transformation's translation places the mesh.
    bool getDistanceToGeometry(bool flag, const Mat4& transformation, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) override;
    void setUsePhongInterpolation(bool on) override { mSmoothNormals = on; }
    bool getUsePhongInterpolation() override { return mSmoothNormals; }

    unsigned int getClassID() override { return CID_GridCollisionMesh; }
    // Counts, indexes and run terminators are checked against the data and each other: a damaged mesh is
    // refused and the mesh keeps what it held.
    bool load(io::IStream* stream) override;
    bool save(io::IStream* stream) override;
    bool isDirty() override { return true; }
    // IStreamPersist without IPersist.
    IBase* queryInterface(unsigned int iid) override;

    // The three corner normals of a face; false for a face that does not exist.
    bool getTriangleNormals(std::uint32_t face, Vec3 normals[3]) const;

private:
    friend class GridCollisionLeaf;

    ~GridCollisionMesh() override = default;

    GridCollisionData mData;
    bool mSmoothNormals = false;
};

}  // namespace quor::tal2::geom
