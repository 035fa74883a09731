/*
 * Keeps portal polygons together with a tree over their fan triangles and finds the portal a
 * segment crosses first. Loading fills local objects, checks them and only then moves them into
 * the mesh. A query brings the segment into the mesh's frame, rejects it by the box, collects
 * candidate faces from the tree and tests each against its polygon. A tree face carries its
 * portal's index as tag, and its corners are found relative to its first vertex index. The
 * candidate list is one for the whole file, so queries must run one at a time.
 */
#include "geom/collision/PortalMesh.h"

#include "core/Debug.h"
#include "geom/collision/CollisionStream.h"
#include "geom/collision/SegmentTriangle.h"
#include "io/file/StreamHelpers.h"

#include <cfloat>
#include <cmath>

namespace quor::tal2::geom {

namespace {

using Portals = std::vector<std::vector<Vec3>>;

// The candidates of the running crossing query, shared by all portal meshes.
std::vector<const BspFace*> gPortalCandidates;

// Minimum and maximum over every corner; all zero without corners.
LocalBoundingBox calculateBoundingBox(const Portals& portals) {
    LocalBoundingBox box;
    bool first = true;
    for (const std::vector<Vec3>& portal : portals)
        for (const Vec3& v : portal) {
            for (int i = 0; i < 3; ++i) {
                // The first corner sets both bounds, so the zeros of the fresh box do not count: a
                // lone corner at 5 gives 5 to 5, not 0 to 5.
                box.mMin[i] = first ? v[i] : min(box.mMin[i], v[i]);
                box.mMax[i] = first ? v[i] : max(box.mMax[i], v[i]);
            }
            first = false;
        }
    box.mRadiiStale = true;
    return box;
}

// A tree over the fan triangles (V0, Vj, Vj+1) of every polygon, split per axis: more splits for every
// 100 units of extent. False when the tree would pass its node bound.
bool buildBsp(Bsp& bsp, const Portals& portals, const LocalBoundingBox& box) {
    if (portals.empty())
        return true;
    std::vector<CollisionVertex> vertices;
    std::vector<BspFace> faces;
    for (std::size_t p = 0; p < portals.size(); ++p) {
        // All polygons share one vertex array while the tree is built. A polygon of four corners
        // starting at 10 gives the faces (10, 11, 12) and (10, 12, 13); subtracting the first
        // index later yields the corner numbers 0, 1, 2 and 0, 2, 3.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const Vec3& v : portals[p])
            vertices.push_back({v, static_cast<unsigned short>(p)});
        // Polygons with fewer than three corners add no face but keep their portal index.
        for (std::uint32_t j = 1; j + 1 < portals[p].size(); ++j) {
            BspFace face;
            face.mVertex[0] = base;
            face.mVertex[1] = base + j;
            face.mVertex[2] = base + j + 1;
            face.mTag = static_cast<std::uint32_t>(p);
            faces.push_back(face);
        }
    }
    bsp.addFaces(vertices.data(), vertices.size(), faces);
    const Vec3& lo = box.mMin;
    const Vec3& hi = box.mMax;
    bool built = true;
    const auto split = [&](const Vec3& normal, int times) {
        // After one failed split, built stays false and the remaining split calls do nothing.
        for (int i = 0; i < times && built; ++i)
            built = bsp.autoAddSplitPlane(vertices.data(), lo, hi, normal);
    };
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    float dx = hi.x - lo.x, dy = hi.y - lo.y, dz = hi.z - lo.z;
    split(y, dy > 100.0f ? 4 : 2);
    for (int i = 0; i < 3; ++i) {
        split(z, 1);
        split(x, 1);
    }
    // A z extent of 250 with a short x runs two rounds (250, 150) and adds four z splits. The loop
    // needs finite, bounded extents, since taking 100 from an infinite one would never end it;
    // load therefore calls buildableExtent first.
    while (built && (dz > 100.0f || dx > 100.0f)) {
        if (dz > 100.0f)
            split(z, 2);
        if (dx > 100.0f)
            split(x, 2);
        dx -= 100.0f;
        dy -= 100.0f;
        dz -= 100.0f;
    }
    return built;
}

bool refusePortals(const char* why) {
    debugError() << "Damaged portal mesh: " << why;
    return false;
}

// Every tree face must name a portal, and corners of its polygon at 0, index 1 - index 0 and
// index 2 - index 0.
bool facesFitPortals(const Bsp& bsp, const Portals& portals) {
    for (const BspFace& face : bsp.getFaces()) {
        if (face.mTag >= portals.size())
            return false;
        // Only index differences matter, as the query uses nothing else. An empty polygon fails
        // here too, because no difference is below a count of zero, so the query can read corner 0
        // of whatever polygon a face names.
        const std::size_t count = portals[face.mTag].size();
        for (int i = 1; i < 3; ++i)
            if (face.mVertex[i] < face.mVertex[0] || face.mVertex[i] - face.mVertex[0] >= count)
                return false;
    }
    return true;
}

bool finiteCorners(const Portals& portals) {
    for (const std::vector<Vec3>& portal : portals)
        for (const Vec3& v : portal)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
                return false;
    return true;
}

bool buildableExtent(const LocalBoundingBox& box) {
    for (int i = 0; i < 3; ++i) {
        const float extent = box.mMax[i] - box.mMin[i];
        // The extent test is negated so that a NaN is refused as well. Finite corners can still be
        // so far apart that their difference overflows to infinity, which also fails here.
        if (!std::isfinite(box.mMin[i]) || !std::isfinite(box.mMax[i]) || !(extent <= PortalMesh::kMaxBuildExtent))
            return false;
    }
    return true;
}

}  // namespace

unsigned int PortalMesh::getPortalVertexCount(unsigned int portal) {
    return portal < mPortals.size() ? static_cast<unsigned int>(mPortals[portal].size()) : 0;
}

void PortalMesh::getPortal(unsigned int portal, std::vector<Vec3>& vertices) {
    if (portal >= mPortals.size()) {
        vertices.clear();
        return;
    }
    if (&vertices != &mPortals[portal])
        vertices = mPortals[portal];
}

const Vec3* PortalMesh::getPortalVertex(unsigned int portal, unsigned int vertex) {
    if (portal >= mPortals.size() || vertex >= mPortals[portal].size())
        return nullptr;
    // The pointer leads into the mesh's own storage and dangles once a later load succeeds.
    return &mPortals[portal][vertex];
}

bool PortalMesh::load(io::IStream* stream) {
    unsigned int version = 0, count = 0;
    if (!io::safeRead(stream, version) || !io::safeRead(stream, count))
        return refusePortals("the stream ends in its counts");
    // Each portal takes at least its vertex count.
    if (!checkRecordCount(stream, count, 4, "portals"))
        return false;
    Portals portals(count);
    for (std::vector<Vec3>& portal : portals)
        if (!readCollisionVector(stream, portal))
            return refusePortals("the stream ends in a polygon");
    if (!finiteCorners(portals))
        return refusePortals("a corner is not a finite number");
    const LocalBoundingBox box = calculateBoundingBox(portals);
    Bsp bsp;
    if (version >= 4) {
        if (!bsp.load(stream))
            return false;
        if (!facesFitPortals(bsp, portals))
            return refusePortals("a tree face does not fit the polygons");
    } else {
        // The stored tree is dropped, but it has to be read to move the stream past its bytes.
        Bsp stored;
        if (version >= 2 && !stored.load(stream))
            return false;
        if (!buildableExtent(box))
            return refusePortals("the polygons reach too far to build a tree over them");
        if (!buildBsp(bsp, portals, box))
            return refusePortals("its tree would take too many nodes");
    }
    // Nothing can be refused from here on; the returns above have left the members untouched.
    mPortals = std::move(portals);
    mBox = box;
    mBsp = std::move(bsp);
    return true;
}

bool PortalMesh::save(io::IStream* stream) {
    // The current version is written whatever was loaded, so a mesh read from version 2 goes out
    // with its rebuilt tree, which a later load then reads instead of building.
    io::write(stream, kVersion);
    io::write(stream, static_cast<unsigned int>(mPortals.size()));
    for (const std::vector<Vec3>& portal : mPortals)
        writeCollisionVector(stream, portal);
    return mBsp.save(stream);
}

bool PortalMesh::getFirstPortalIntersection(unsigned int& portal, Vec3& normal, Vec3& point, float& depth,
    const Mat4& transformation, const Vec3& first, const Vec3& second, bool forward) {
    const Vec3& a = forward ? first : second;
    const Vec3& b = forward ? second : first;
    Mat4 inverse;
    inverse.setInverse(transformation);
    Vec3 localA, localAB;
    // The translation is taken off before rotating, so the inverse is used for its rotation only.
    inverse.rotateVec(a - transformation.at(3), localA);
    inverse.rotateVec(b - a, localAB);
    const Vec3 localB = localA + localAB;
    for (int i = 0; i < 3; ++i)
        if (max(localA[i], localB[i]) < mBox.mMin[i] || min(localA[i], localB[i]) > mBox.mMax[i])
            return false;

    gPortalCandidates.clear();
    mBsp.getCollidingFaces(gPortalCandidates, localA, localB);
    // From here on depth is written even if no portal is hit; a rejection by the box leaves it as
    // it was.
    depth = forward ? FLT_MAX : -FLT_MAX;
    const BspFace* best = nullptr;
    Vec3 bestPoint;
    for (const BspFace* face : gPortalCandidates) {
        const std::vector<Vec3>& polygon = mPortals[face->mTag];
        Vec3 hitPoint;
        float hitDepth, hitDistance;
        // Faces count only when entered from the front, so swapping the ends with forward clear
        // finds the portals that face the other way.
        if (!checkFaceAndEdgeCollision(polygon[0], polygon[face->mVertex[1] - face->mVertex[0]],
                polygon[face->mVertex[2] - face->mVertex[0]], face->mNormal, localA, localB, hitPoint, hitDepth,
                hitDistance, false))
            continue;
        // Depth is how far the end lies behind the plane, as a negative number. Take parallel
        // portals at x = 2 and x = 6, with first at 0 and second at 10. Forward the depths are -8
        // and -4 and the smaller wins; backward they are -2 and -6 and the larger wins. Both
        // choices give x = 2, the portal nearest to first.
        if (!best || (forward ? hitDepth < depth : hitDepth > depth)) {
            best = face;
            bestPoint = hitPoint;
            depth = hitDepth;
        }
    }
    if (!best)
        return false;
    transformation.rotateVec(best->mNormal, normal);
    transformation.transformVec(bestPoint, point);
    portal = best->mTag;
    return true;
}

}  // namespace quor::tal2::geom
