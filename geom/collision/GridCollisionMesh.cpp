/*
 * Answers segment queries on a translated triangle mesh and loads and saves its data. A query
 * moves the start into the mesh's coordinates, walks the coarse cells along the segment and hands
 * the whole segment to each leaf listed there until one reports a hit. Loading fills a separate
 * data set, validates it and only then puts it in place. The query loops depend on that
 * validation, since they follow indexes and run ends without bounds tests of their own.
 */
#include "geom/collision/GridCollisionMesh.h"

#include "core/Debug.h"
#include "geom/collision/CollisionStream.h"
#include "io/file/StreamHelpers.h"

namespace quor::tal2::geom {

namespace {

// Horizontal lengths squared at most this count as vertical: only the cell under the start is tried.
constexpr float kGridVerticalLength2 = 0.0025f;
// Ends a run of leaf indexes, so leaf 65535 cannot be named.
constexpr std::uint16_t kLeafRunEnd = 0xFFFF;
// Area, cell scale, resolution, the list switch and three vector counts.
constexpr unsigned int kMinLeafBytes = 37;

// Always returns false, so that a check can report and fail in one statement.
bool refuseGrid(const char* why) {
    debugError() << "Damaged grid collision mesh: " << why;
    return false;
}

}  // namespace

IBase* GridCollisionMesh::queryInterface(unsigned int iid) {
    return iid == IID_IPersist ? nullptr : RefCountedOn::queryInterface(iid);
}

// Only the face number is checked here; the indexes behind it were checked by validate when the
// data was loaded.
bool GridCollisionMesh::getTriangleNormals(std::uint32_t face, Vec3 normals[3]) const {
    if (face >= mData.mFaceNormals.size())
        return false;
    for (int i = 0; i < 3; ++i)
        normals[i] = mData.mVertexNormals[mData.mFaceNormalIndexes[3 * face + i]];
    return true;
}

bool GridCollisionMesh::getDistanceToGeometry(bool, const Mat4& transformation, const Vec3& start, const Vec3& vector,
    Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) {
    const GridCollisionData& d = mData;
    const Vec3& translation = transformation.at(3);
    // The mesh is only translated, so moving the start is enough: the vector and the resulting
    // normal are the same in both coordinate systems.
    const Vec3 localStart = start - translation;
    // Coarse cells per unit length, taken from the X extent and used for Z too. A resolution of 16
    // over 64 units gives 0.25, so a point 10 units past the minimum lies at 2.5.
    const float scale = float(d.mResolution) / (d.mArea.mMaxX - d.mArea.mMinX);
    const auto cellX = [&](const Vec3& p) { return gridCell((p.x - d.mArea.mMinX) * scale); };
    const auto cellZ = [&](const Vec3& p) { return gridCell((p.z - d.mArea.mMinZ) * scale); };
    Vec3 first = localStart, last = localStart;
    // A near-vertical segment keeps both ends at the start and so visits one cell. It is not
    // tested against the area here; a start outside the grid is caught by the cell range test in
    // the walk.
    if (vector.x * vector.x + vector.z * vector.z > kGridVerticalLength2) {
        last = localStart + vector;
        if (!clipToArea(d.mArea, first, last))
            return false;
    }
    const int resolution = static_cast<int>(d.mResolution);
    const bool hit = walkGridLine(cellX(first), cellZ(first), cellX(last), cellZ(last), [&](int cx, int cz) {
        if (cx < 0 || cx >= resolution || cz < 0 || cz >= resolution)
            return false;
        // The run has no stored length: it goes from the cell's start to the end mark.
        for (std::size_t i = d.mCellStarts[std::size_t(cx) * d.mResolution + cz]; d.mLeafLists[i] != kLeafRunEnd; ++i) {
            // Each leaf gets the unclipped segment and clips it to its own area. The first hit
            // ends the query, even if a later leaf holds a nearer one.
            if (d.mLeaves[d.mLeafLists[i]].checkCollisions(*this, localStart, vector, normal, point, facing, depth,
                    distance, material))
                return true;
        }
        return false;
    });
    // The leaf's point is in local coordinates. After a miss it is left alone, as it holds no
    // result.
    if (hit)
        point += translation;
    return hit;
}

// Compares the vector sizes first, then checks each index against the vector it points into, and
// last lets every leaf check its runs against the face count. Passing means that queries can
// follow cell, leaf, face and vertex indexes unchecked.
bool GridCollisionData::validate() const {
    const std::size_t faces = mFaceNormals.size();
    if (mFaceVertexIndexes.size() != 3 * faces || mFaceNormalIndexes.size() != 3 * faces ||
        mFaceMaterials.size() != faces)
        return refuseGrid("its face vectors disagree on the face count");
    for (std::uint32_t index : mFaceVertexIndexes)
        if (index >= mVertexPositions.size())
            return refuseGrid("a face names a vertex that does not exist");
    for (std::uint32_t index : mFaceNormalIndexes)
        if (index >= mVertexNormals.size())
            return refuseGrid("a face names a normal that does not exist");
    // The product is taken in 64 bits so that a large resolution cannot wrap to a small cell
    // count.
    if (std::uint64_t(mResolution) * mResolution != mCellStarts.size())
        return refuseGrid("the cell count is not the resolution squared");
    if (!checkGridRuns(mLeafLists, kLeafRunEnd, mLeaves.size(), mCellStarts))
        return refuseGrid("a cell's leaf run leaves its list or names a leaf that does not exist");
    for (const GridCollisionLeaf& leaf : mLeaves)
        if (!leaf.validate(faces))
            return false;
    return true;
}

bool GridCollisionMesh::load(io::IStream* stream) {
    unsigned int version = 0;
    if (!io::safeRead(stream, version))
        return refuseGrid("no version");
    if (version != kVersion) {
        debugError() << "Grid collision mesh of version " << version << ", not " << kVersion;
        return false;
    }
    // Everything is read into a local, so each early return below leaves the mesh's present data
    // untouched.
    GridCollisionData d;
    std::uint32_t leafCount = 0;
    if (!io::safeRead(stream, d.mArea.mMinX) || !io::safeRead(stream, d.mArea.mMinZ) ||
        !io::safeRead(stream, d.mArea.mMaxX) || !io::safeRead(stream, d.mArea.mMaxZ) ||
        !io::safeRead(stream, d.mResolution) || !readCollisionVector(stream, d.mCellStarts) ||
        !readCollisionVector(stream, d.mLeafLists) || !readCollisionVector(stream, d.mVertexPositions) ||
        !readCollisionVector(stream, d.mFaceVertexIndexes) || !readCollisionVector(stream, d.mVertexNormals) ||
        !readCollisionVector(stream, d.mFaceNormalIndexes) || !readCollisionVector(stream, d.mFaceMaterials) ||
        !readCollisionVector(stream, d.mFaceNormals) || !io::safeRead(stream, leafCount))
        return refuseGrid("the stream ends early");
    // Tested with the smallest possible leaf before the resize, so that a damaged count cannot
    // cause a huge allocation: 100 bytes left admit 2 leaves (74 bytes) but not 3 (111).
    if (!checkRecordCount(stream, leafCount, kMinLeafBytes, "grid leaves"))
        return false;
    d.mLeaves.resize(leafCount);
    for (GridCollisionLeaf& leaf : d.mLeaves)
        if (!leaf.read(stream))
            return refuseGrid("the stream ends in a leaf");
    // Has to come before the move, as nothing checks the data afterwards.
    if (!d.validate())
        return false;
    mData = std::move(d);
    return true;
}

// The order of the fields is the format: it must match load, and a change to it needs a new
// kVersion so that load refuses older streams.
bool GridCollisionMesh::save(io::IStream* stream) {
    const GridCollisionData& d = mData;
    io::write(stream, kVersion);
    for (float value : {d.mArea.mMinX, d.mArea.mMinZ, d.mArea.mMaxX, d.mArea.mMaxZ})
        io::write(stream, value);
    io::write(stream, d.mResolution);
    writeCollisionVector(stream, d.mCellStarts);
    writeCollisionVector(stream, d.mLeafLists);
    writeCollisionVector(stream, d.mVertexPositions);
    writeCollisionVector(stream, d.mFaceVertexIndexes);
    writeCollisionVector(stream, d.mVertexNormals);
    writeCollisionVector(stream, d.mFaceNormalIndexes);
    writeCollisionVector(stream, d.mFaceMaterials);
    writeCollisionVector(stream, d.mFaceNormals);
    // The count is written as 32 bits, the width load reads, and the leaves follow without
    // separators.
    io::write(stream, static_cast<std::uint32_t>(d.mLeaves.size()));
    for (const GridCollisionLeaf& leaf : d.mLeaves)
        leaf.write(stream);
    return true;
}

}  // namespace quor::tal2::geom
