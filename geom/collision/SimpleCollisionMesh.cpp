/*
 * Answers segment queries against a triangle list through its tree. Each query is brought into the
 * mesh's frame, has the global scale divided out if one is set, and is rejected early by the box;
 * the tree walk then feeds faces to a NearestHit, and the winner is turned back into the caller's
 * frame. Single and fan queries share that last part in answer and differ in the node they start
 * from. The scale is read on the way in and again on the way out, so it must not change during a
 * query.
 */
#include "geom/collision/SimpleCollisionMesh.h"

#include "core/Debug.h"
#include "geom/collision/CollisionScale.h"
#include "geom/collision/BspWalk.h"
#include "geom/collision/CollisionStream.h"
#include "geom/collision/SegmentTriangle.h"
#include "io/file/StreamHelpers.h"

namespace quor::tal2::geom {

// While this is set, queries on every mesh of this class divide by g_scale, whose initial zeros
// are no usable divisor: give it nonzero components before setting the flag.
bool g_scaled = false;
Vec3 g_scale(0.0f, 0.0f, 0.0f);

namespace {

// The nearest hit of one segment query, kept as the tree hands over its faces nearest the start first.
class NearestHit {
public:
    NearestHit(const std::vector<CollisionVertex>& vertices, const Vec3& start, const Vec3& end, bool twoSided,
        bool passMaterial)
        : mVertices(vertices), mStart(start), mEnd(end), mLength((end - start).getMagnitude()), mTwoSided(twoSided),
          mPassMaterial(passMaterial) {}

    // Returns the fraction of the nearest hit so far, also when this face is skipped or missed. On
    // a segment of length 10 hit 4 units from the start, the distance is -6 and the fraction 1 - 6
    // / 10 = 0.4. Distances are zero or negative, so the smaller one is nearer the start: -6 beats
    // -2.
    float testFace(const BspFace& face) {
        if (!(mPassMaterial && face.mTag == SimpleCollisionMesh::kSkippableMaterial)) {
            Vec3 hitPoint;
            float hitDepth, hitDistance;
            // A later hit at the same distance does not replace an earlier one.
            if (checkFaceAndEdgeCollision(mVertices[face.mVertex[0]].mPosition, mVertices[face.mVertex[1]].mPosition,
                    mVertices[face.mVertex[2]].mPosition, face.mNormal, mStart, mEnd, hitPoint, hitDepth, hitDistance,
                    mTwoSided) &&
                (!best || hitDistance < distance)) {
                best = &face;
                point = hitPoint;
                depth = hitDepth;
                distance = hitDistance;
                // The distance is (t - 1) times the length, t the hit's fraction along the segment.
                mFraction = mLength > 0.0f ? 1.0f + distance / mLength : 2.0f;
            }
        }
        return mFraction;
    }

    const BspFace* best = nullptr;
    Vec3 point;
    float depth = 0.0f;
    float distance = 1000000000.0f;

private:
    const std::vector<CollisionVertex>& mVertices;
    Vec3 mStart, mEnd;
    float mLength;
    bool mTwoSided, mPassMaterial;
    float mFraction = 2.0f;  // of the nearest hit so far; above 1 while there is none
};

// Whether the boxes of the segment's two points and of the mesh overlap on every axis.
bool touchesBox(const LocalBoundingBox& box, const Vec3& a, const Vec3& b) {
    // One separated axis is enough to reject. Passing proves no hit, since a slanted segment can
    // pass a corner of the box while its own box overlaps.
    for (int i = 0; i < 3; ++i) {
        if (max(a[i], b[i]) < box.mMin[i] || min(a[i], b[i]) > box.mMax[i])
            return false;
    }
    return true;
}

}  // namespace

bool SimpleCollisionMesh::load(io::IStream* stream) {
    unsigned int version = 0;
    if (!io::safeRead(stream, version) || version != kVersion) {
        debugError() << "Collision mesh of version " << version << ", not " << kVersion;
        return false;
    }
    std::vector<CollisionVertex> vertices;
    std::vector<CollisionFace> faces;
    Bsp bsp;
    if (!readCollisionVector(stream, vertices) || !readCollisionVector(stream, faces) || !bsp.load(stream))
        return false;
    // The queries index the vertices without a check of their own, so the indices of both face
    // lists are checked here, before anything is stored.
    for (const CollisionFace& face : faces)
        for (unsigned short index : face.mVertex)
            if (index >= vertices.size()) {
                debugError() << "Damaged collision mesh: a face names vertex " << index << " of " << vertices.size();
                return false;
            }
    for (const BspFace& face : bsp.getFaces())
        for (std::uint32_t index : face.mVertex)
            if (index >= vertices.size()) {
                debugError() << "Damaged collision mesh: a tree face names vertex " << index << " of "
                             << vertices.size();
                return false;
            }

    mVertices = std::move(vertices);
    mFaces = std::move(faces);
    mBsp = std::move(bsp);
    // The box always holds the local origin.
    mBox = LocalBoundingBox();
    for (const CollisionVertex& vertex : mVertices)
        for (int i = 0; i < 3; ++i) {
            // Vertices that all lie between 5 and 8 on an axis give 0 to 8.
            mBox.mMin[i] = min(mBox.mMin[i], vertex.mPosition[i]);
            mBox.mMax[i] = max(mBox.mMax[i], vertex.mPosition[i]);
        }
    mBox.mRadiiStale = true;
    return true;
}

bool SimpleCollisionMesh::save(io::IStream* stream) {
    // The box is not written, as load works it out again from the vertices.
    io::write(stream, kVersion);
    writeCollisionVector(stream, mVertices);
    writeCollisionVector(stream, mFaces);
    return mBsp.save(stream);
}

Vec3 SimpleCollisionMesh::localPoint(const Mat4& inverse, const Mat4& transformation, const Vec3& world) const {
    Vec3 local;
    inverse.rotateVec(world - transformation.at(3), local);
    // The scale comes off after the rotation because it applies along the mesh's own axes; answer
    // goes the opposite way, scaling first and rotating after.
    return g_scaled ? componentWiseDiv(local, g_scale) : local;
}

// Unlike localPoint this takes no translation off, since a vector between two points does not
// change when both are moved.
Vec3 SimpleCollisionMesh::localVector(const Mat4& inverse, const Vec3& world) const {
    Vec3 local;
    inverse.rotateVec(world, local);
    return g_scaled ? componentWiseDiv(local, g_scale) : local;
}

bool SimpleCollisionMesh::answer(std::int32_t node, bool twoSided, const Mat4& transformation, const Vec3& localStart,
    const Vec3& localEnd, Vec3& normal, Vec3& point, float& depth, float& distance, int* material) {
    // The material is input as well as output: 0 lets the walk pass through the skippable faces,
    // and a hit overwrites it with the face's tag. A caller that reuses the variable has to set it
    // to 0 again. With a null pointer no face is skipped.
    NearestHit hit(mVertices, localStart, localEnd, twoSided, material && *material == 0);
    mBsp.findFirstHitBelow(node, localStart, localEnd, hit);
    // Written even without a hit, when it is the large starting value of NearestHit; the other
    // outputs are then left alone.
    distance = hit.distance;
    const BspFace* best = hit.best;
    if (!best)
        return false;
    depth = hit.depth;
    Vec3 bestPoint = hit.point;
    Vec3 faceNormal = best->mNormal;
    if (g_scaled) {
        bestPoint = componentWiseMult(bestPoint, g_scale);
        faceNormal = componentWiseMult(faceNormal, g_scale);
    }
    transformation.rotateVec(faceNormal, normal);
    transformation.transformVec(bestPoint, point);
    if (material)
        *material = static_cast<int>(best->mTag);
    return true;
}

bool SimpleCollisionMesh::getDistanceToGeometry(bool twoSided, const Mat4& transformation, const Vec3& start,
    const Vec3& vector, Vec3& normal, Vec3& point, float&, float& depth, float& distance, int* material) {
    Mat4 inverse;
    inverse.setInverse(transformation);
    const Vec3 localStart = localPoint(inverse, transformation, start);
    const Vec3 localEnd = localStart + localVector(inverse, vector);
    // A segment rejected here leaves every output untouched, the distance included.
    if (!touchesBox(mBox, localStart, localEnd))
        return false;
    return answer(0, twoSided, transformation, localStart, localEnd, normal, point, depth, distance, material);
}

void SimpleCollisionMesh::getFanDistancesToGeometry(bool twoSided, const Mat4& transformation, const Vec3& start,
    const Vec3* ends, unsigned int count, VectorHit* hits) {
    Mat4 inverse;
    inverse.setInverse(transformation);
    const Vec3 localStart = localPoint(inverse, transformation, start);
    // These lists are members so that their memory is reused from one fan to the next; two fan
    // queries on the same mesh must therefore not overlap.
    mFanEnds.clear();
    mFanPieces.clear();
    for (unsigned int i = 0; i < count; ++i) {
        const Vec3 localEnd = localStart + localVector(inverse, ends[i] - start);
        hits[i].hit = false;
        if (touchesBox(mBox, localStart, localEnd)) {
            mFanEnds.push_back(localEnd);
            // Keeps the way back to the caller's array: if pieces 0 and 2 of three meet the box,
            // the list holds 0 and 2, and the second walk fills hits[2].
            mFanPieces.push_back(i);
        }
    }
    if (mFanEnds.empty())
        return;
    const std::int32_t node = mBsp.findPartingNode(localStart, mFanEnds.data(), mFanEnds.size());
    // One walk after another in the pieces' order, as single queries would run them.
    for (std::size_t k = 0; k < mFanEnds.size(); ++k) {
        VectorHit& h = hits[mFanPieces[k]];
        // The material in each hit is read before it is written, so its value on entry decides
        // whether that piece passes through skippable faces.
        h.hit = answer(node, twoSided, transformation, localStart, mFanEnds[k], h.normal, h.point, h.depth, h.distance,
            &h.material);
    }
}

}  // namespace quor::tal2::geom
