// One leaf of a grid collision mesh: its fine grid of face lists, its part of the query and its stream
// form.
#include "core/Debug.h"
#include "geom/collision/CollisionStream.h"
#include "geom/collision/GridCollisionMesh.h"
#include "geom/collision/SegmentTriangle.h"
#include "io/file/StreamHelpers.h"

namespace quor::tal2::geom {

namespace {

// A squared length, so a horizontal reach of up to 0.05 units counts as vertical.
constexpr float kLeafVerticalLength2 = 0.0025f;
// The end marks share the lists with the face indexes, so a short list can name faces 0 to 65534
// at most.
constexpr std::uint16_t kShortFaceRunEnd = 0xFFFF;
constexpr std::uint32_t kLongFaceRunEnd = 0xFFFFFFFF;

}  // namespace

// Clips the segment to the leaf's area, walks the fine cells between the clipped ends and tests
// the faces listed in each until one is hit. The clipped ends only choose cells; the faces are
// tested against the whole segment.
bool GridCollisionLeaf::checkCollisions(const GridCollisionMesh& mesh, const Vec3& start, const Vec3& vector,
    Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int* material) const {
    const GridCollisionData& d = mesh.mData;
    Vec3 first = start, last = start;
    if (vector.x * vector.x + vector.z * vector.z > kLeafVerticalLength2) {
        last = start + vector;
        if (!clipToArea(mArea, first, last))
            return false;
    } else if (!(mArea.mMinX <= start.x && start.x < mArea.mMaxX && mArea.mMinZ <= start.z && start.z < mArea.mMaxZ)) {
        return false;
    }
    Vec3 direction = vector;
    direction.normalize();
    const Vec3 end = start + vector;
    const auto cellX = [&](const Vec3& p) { return gridCell((p.x - mArea.mMinX) * mCellScale); };
    const auto cellZ = [&](const Vec3& p) { return gridCell((p.z - mArea.mMinZ) * mCellScale); };
    const int resolution = static_cast<int>(mResolution);

    // The face test; true on the first hit, with the outputs complete.
    const auto testFace = [&](std::uint32_t face) {
        normal = d.mFaceNormals[face];
        const std::uint32_t* corner = &d.mFaceVertexIndexes[3 * std::size_t(face)];
        const Vec3& p0 = d.mVertexPositions[corner[0]];
        const Vec3& p1 = d.mVertexPositions[corner[1]];
        const Vec3& p2 = d.mVertexPositions[corner[2]];
        if (!checkFaceAndEdgeCollision(p0, p1, p2, normal, start, end, point, depth, distance, false))
            return false;
        float u, v;
        // A hit that the exact ray test does not confirm, such as one on an edge, keeps the flat
        // face normal.
        if (mesh.mSmoothNormals && rayTriangle(start, direction, p0, p1, p2, u, v)) {
            Vec3 corners[3];
            mesh.getTriangleNormals(face, corners);
            // u and v weigh the second and third corners and the first takes the rest: u = 0.25
            // and v = 0.25 give it 0.5. The blend is shorter than a unit vector where the corner
            // normals differ, hence the normalize.
            normal = corners[0] * (1.0f - u - v) + corners[1] * u + corners[2] * v;
            normal.normalize();
        }
        if (material)
            *material = d.mFaceMaterials[face];
        // Uses the vector at its full length, not the direction, so the value grows with the
        // segment: normal (0, 1, 0) and vector (0, -4, 0) give -4.
        facing = normal.dot(vector);
        return true;
    };
    return walkGridLine(cellX(first), cellZ(first), cellX(last), cellZ(last), [&](int cx, int cz) {
        // Without this test a bad index could still land in the array: at resolution 8, cell (1,
        // 8) would give 16, which is cell (2, 0).
        if (cx < 0 || cx >= resolution || cz < 0 || cz >= resolution)
            return false;
        std::size_t i = mCellStarts[std::size_t(cx) * mResolution + cz];
        // The loops stop only at the end mark or a hit and rely on validate having checked the
        // runs. A face listed in several cells is tested again in each.
        if (mShortLists) {
            for (; mFaceLists16[i] != kShortFaceRunEnd; ++i)
                if (testFace(mFaceLists16[i]))
                    return true;
        } else {
            for (; mFaceLists32[i] != kLongFaceRunEnd; ++i)
                if (testFace(mFaceLists32[i]))
                    return true;
        }
        return false;
    });
}

// Takes the fields in the order write puts them out. It checks only that they arrive, and a
// failure leaves the leaf partly filled, so load reads into leaves that no query can see yet.
bool GridCollisionLeaf::read(io::IStream* stream) {
    unsigned char shortLists = 0;
    if (!io::safeRead(stream, mArea.mMinX) || !io::safeRead(stream, mArea.mMinZ) ||
        !io::safeRead(stream, mArea.mMaxX) || !io::safeRead(stream, mArea.mMaxZ) || !io::safeRead(stream, mCellScale) ||
        !io::safeRead(stream, mResolution) || !io::safeRead(stream, shortLists) ||
        !readCollisionVector(stream, mCellStarts) || !readCollisionVector(stream, mFaceLists16) ||
        !readCollisionVector(stream, mFaceLists32))
        return false;
    // Any value but 1 selects the 32-bit lists.
    mShortLists = shortLists == 1;
    return true;
}

void GridCollisionLeaf::write(io::IStream* stream) const {
    for (float value : {mArea.mMinX, mArea.mMinZ, mArea.mMaxX, mArea.mMaxZ, mCellScale})
        io::write(stream, value);
    io::write(stream, mResolution);
    io::write(stream, static_cast<unsigned char>(mShortLists ? 1 : 0));
    writeCollisionVector(stream, mCellStarts);
    // Both lists are written, used or not, because read expects a count for each.
    writeCollisionVector(stream, mFaceLists16);
    writeCollisionVector(stream, mFaceLists32);
}

bool GridCollisionLeaf::validate(std::size_t faceCount) const {
    // Squared in 64 bits: in 32 bits a resolution of 65536 would wrap to 0 and match an empty cell
    // vector.
    const bool cellsFit = std::uint64_t(mResolution) * mResolution == mCellStarts.size();
    // Only the list that queries will follow is checked.
    const bool runsFit = mShortLists ? checkGridRuns(mFaceLists16, kShortFaceRunEnd, faceCount, mCellStarts)
                                     : checkGridRuns(mFaceLists32, kLongFaceRunEnd, faceCount, mCellStarts);
    if (cellsFit && runsFit)
        return true;
    debugError() << "Damaged grid collision mesh: a leaf's "
                 << (cellsFit ? "face run leaves its list or names a face that does not exist"
                              : "cell count is not its resolution squared");
    return false;
}

}  // namespace quor::tal2::geom
