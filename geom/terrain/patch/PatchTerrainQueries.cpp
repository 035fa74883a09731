// What the world asks the patch terrain: heights and normals on the finest cell triangulation, slopes,
// materials, and the first hit of a moving point.
#include "geom/terrain/patch/PatchTerrain.h"

#include "geom/api/IHeightMap.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

// Sample positions beyond this are not on any terrain (and would not fit an int).
constexpr float kMaxSample = 1 << 30;

// The integer part (towards zero) and the fraction of a sample coordinate; 0 and 0 for one that is not
// a usable number.
inline void splitSample(float s, int& whole, float& fraction) {
    if (!(std::fabs(s) < kMaxSample)) {
        whole = 0;
        fraction = 0;
        return;
    }
    whole = static_cast<int>(s);
    fraction = s - static_cast<float>(whole);
}

}  // namespace

[[gnu::always_inline]] inline PatchTerrain::Samples PatchTerrain::samples() const {
    static const std::uint16_t kNoSamples[1] = {0};
    if (!heightMap || !heightMap->getSamples().data)
        return Samples{kNoSamples};
    const HeightSamples& view = heightMap->getSamples();
    return Samples{view.data, view.mask, view.shift};
}

[[gnu::always_inline]] inline PatchTerrain::Place PatchTerrain::placeOf(float x, float z) const {
    Place p;
    splitSample(x * mInvXZScale, p.ix, p.fx);
    splitSample(z * mInvXZScale, p.iz, p.fz);
    // The quad is split like the finest cell: along (0,0)-(1,1) when ix + iz is even, else along
    // (0,1)-(1,0).
    p.even = ((p.ix + p.iz) & 1) == 0;
    p.upper = p.even ? p.fx <= p.fz : 1 - p.fx <= p.fz;  // the triangle that touches (0, 1)
    return p;
}

[[gnu::always_inline]] inline PatchTerrain::Triangle PatchTerrain::triangleOf(const Samples& H, const Place& p) const {
    const int ix = p.ix, iz = p.iz;
    const float h00 = H.at(ix, iz), h10 = H.at(ix + 1, iz), h01 = H.at(ix, iz + 1), h11 = H.at(ix + 1, iz + 1);
    // On each triangle the height is base + fx dx + fz dz, one expression for all four.
    const bool even = p.even, upper = p.upper;
    Triangle t;
    t.dx = upper ? h11 - h01 : h10 - h00;
    t.dz = even ? (upper ? h01 - h00 : h11 - h10) : (upper ? h11 - h10 : h01 - h00);
    const float base = even || !upper ? h00 : h01 + h10 - h11;
    t.height = base + p.fx * t.dx + p.fz * t.dz;
    return t;
}

[[gnu::always_inline]] inline PatchTerrain::Triangle PatchTerrain::triangleAt(const Samples& H, float x,
    float z) const {
    return triangleOf(H, placeOf(x, z));
}

[[gnu::always_inline]] inline float PatchTerrain::heightOf(const Triangle& t) const {
    const float height = t.height * mYScale;
    return height == 0 ? mTemplate->getSeaFloorLevel() : height;
}

[[gnu::always_inline]] inline void PatchTerrain::normalOf(const Triangle& t, Vec3& normal) const {
    // The triangle's cross product divided by xzScale. Its y is xzScale, at least 1 once init has
    // succeeded, so one scaling without normalize's tests is enough (0 before init).
    const float nx = -t.dx * mYScale, ny = mXZScale, nz = -t.dz * mYScale;
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    const float inverse = length > 0 ? 1 / length : 0;
    normal.set(nx * inverse, ny * inverse, nz * inverse);
}

float PatchTerrain::getHeight(float x, float z) const { return heightOf(triangleAt(samples(), x, z)); }

float PatchTerrain::getAltitude(const Pos3& position) const { return position.y - getHeight(position.x, position.z); }

void PatchTerrain::getNormal(float x, float z, Vec3& normal) const { normalOf(triangleAt(samples(), x, z), normal); }

void PatchTerrain::getPhongInterpolation(float x, float z, Vec3& normal) const {
    const Samples H = samples();
    int ix, iz;
    float fx, fz;
    splitSample(x * mInvXZScale, ix, fx);
    splitSample(z * mInvXZScale, iz, fz);
    auto vertexNormal = [&](int i, int k) {
        Vec3 n(-mXZScale * mYScale * (H.at(i + 1, k) - H.at(i, k)), mXZScale * mXZScale,
            -mXZScale * mYScale * (H.at(i, k + 1) - H.at(i, k)));
        n.normalize();
        return n;
    };
    auto blend = [](const Vec3& a, const Vec3& b, float t) {
        Vec3 n = a + (b - a) * t;
        n.normalize();
        return n;
    };
    const Vec3 upper = blend(vertexNormal(ix, iz), vertexNormal(ix + 1, iz), fx);
    const Vec3 lower = blend(vertexNormal(ix, iz + 1), vertexNormal(ix + 1, iz + 1), fx);
    normal = blend(upper, lower, fz);
}

float PatchTerrain::getHeightAndNormal(float x, float z, Vec3& normal) const {
    const Triangle t = triangleAt(samples(), x, z);
    if (mSmoothNormals)
        getPhongInterpolation(x, z, normal);
    else
        normalOf(t, normal);
    return heightOf(t);
}

[[gnu::always_inline]] inline float PatchTerrain::slopeOf(const Triangle& t) const {
    Vec3 normal;
    normalOf(t, normal);
    return std::acos(std::clamp(normal.y, -1.0f, 1.0f));
}

float PatchTerrain::getSlope(float x, float z) const { return slopeOf(triangleAt(samples(), x, z)); }

bool PatchTerrain::exceedsSlope(float x, float z, int count, float step, float limit) const {
    const Samples H = samples();
    // A few points of a cell lie on one or two triangles: the slopes of the last two are kept.
    struct Seen {
        int ix, iz;
        bool upper;
        float slope;
    } seen[2];
    int kept = 0, next = 0;
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) {
            const Place p = placeOf(x + float(i) * step, z + float(j) * step);
            int k = 0;
            while (k < kept && !(seen[k].ix == p.ix && seen[k].iz == p.iz && seen[k].upper == p.upper))
                ++k;
            float slope;
            if (k < kept) {
                slope = seen[k].slope;
            } else {
                slope = slopeOf(triangleOf(H, p));
                seen[next] = Seen{p.ix, p.iz, p.upper, slope};  // over the older of the two
                next ^= 1;
                kept = kept < 2 ? kept + 1 : 2;
            }
            if (slope > limit)
                return true;
        }
    return false;
}

int PatchTerrain::getMaterial(float x, float z) const {
    if (!(x >= 0 && z >= 0 && x <= getSizeX() && z <= getSizeZ()) || mMaterialData.empty())
        return 0;
    const auto mx = static_cast<unsigned int>(x * mInvMaterialCellSize);
    const auto mz = static_cast<unsigned int>(z * mInvMaterialCellSize);
    const std::size_t half = static_cast<std::size_t>(mMaterialSize) / 2;
    const std::size_t index = std::min<std::size_t>(mx / 2 + mz * half, mMaterialData.size() - 1);
    const std::uint8_t pair = mMaterialData[index];
    return mx % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

bool PatchTerrain::getDistanceToGeometry(bool, const Mat4& transformation, const Vec3& start, const Vec3& vector,
    Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int*) {
    if (!heightMap || mXZScale == 0 || mYScale == 0)
        return false;
    const Vec3 end = start + vector;
    auto toMap = [this](const Vec3& v) { return Vec3(v.x * mInvXZScale, v.y / mYScale, v.z * mInvXZScale); };
    Vec3 hit;
    if (!heightMap->intersectRay(toMap(start), toMap(end), toMap(vector), hit))
        return false;
    point.set(hit.x * mXZScale, hit.y * mYScale, hit.z * mXZScale);
    getNormal(point.x, point.z, normal);
    const Vec3 translation(transformation(3, 0), transformation(3, 1), transformation(3, 2));
    const float d = normal.dot(end - point - translation);
    depth = distance = d;
    facing = normal.dot(vector);
    return facing < -0.00001f && d <= 0;
}

}  // namespace quor::tal2::geom
