// The ROAM terrain's queries on the full-resolution height field (not on the view's tessellation), its
// ray test, and the height-map edits that refresh the variance trees of the patches they touch.
#include "geom/terrain/roam/RoamTerrain.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace quor::tal2::geom {

namespace {

// Truncation towards zero, 0 outside the int range.
int whole(float value) { return value > -2147483520.0f && value < 2147483520.0f ? static_cast<int>(value) : 0; }

// Without a height map every sample reads 0, so the height queries see flat ground.
float raw(int i, int j) { return static_cast<float>(heightMap ? heightMap->getHeight(i, j) : 0); }

}  // namespace

// Splits the position into a cell and a fraction within it, then interpolates on the one cell
// triangle that contains the point. The height and the dx, dz slopes are in raw height units per
// sample; callers apply the scales.
RoamTerrain::Triangle RoamTerrain::triangleAt(float x, float z) const {
    const float sx = x * Base::mOneOverXZScale, sz = z * Base::mOneOverXZScale;
    const int i = whole(sx), j = whole(sz);
    const float fx = sx - static_cast<float>(i), fz = sz - static_cast<float>(j);
    const float h00 = raw(i, j), h10 = raw(i + 1, j), h01 = raw(i, j + 1), h11 = raw(i + 1, j + 1);
    // Quads alternate their diagonal like a chessboard.
    if (((i + j) & 1) == 0) {
        // Even cells are cut from h00 to h11. With h00 = 10, h01 = 20, h11 = 40 at fx = 0.25, fz =
        // 0.75, the height is 20 + 5 - 2.5 = 22.5, with slopes 20 and 10.
        if (fx <= fz)
            return {h01 + fx * (h11 - h01) + (1 - fz) * (h00 - h01), h11 - h01, h01 - h00};
        return {h10 + (1 - fx) * (h00 - h10) + fz * (h11 - h10), h10 - h00, h11 - h10};
    }
    // Odd cells are cut from h10 to h01, and a point exactly on the cut goes to the h11 triangle;
    // both formulas agree there.
    if (fx + fz < 1)
        return {h00 + fx * (h10 - h00) + fz * (h01 - h00), h10 - h00, h01 - h00};
    return {h11 + (1 - fz) * (h10 - h11) + (1 - fx) * (h01 - h11), h11 - h01, h11 - h10};
}

// Turns raw slopes into world slopes: with a Y scale of 0.5 and an XZ scale of 4, a dx of 2
// becomes 0.25. Y starts at 1, so the normal points upwards.
void RoamTerrain::normalOf(const Triangle& triangle, Vec3& normal) {
    const float scale = Base::mYScale * Base::mOneOverXZScale;
    normal.set(-triangle.dx * scale, 1, -triangle.dz * scale);
    normal.normalize();
}

float RoamTerrain::getHeight(float x, float z) const { return Base::mYScale * triangleAt(x, z).height; }

float RoamTerrain::getAltitude(const Pos3& position) const { return position.y - getHeight(position.x, position.z); }

void RoamTerrain::getNormal(float x, float z, Vec3& normal) const { normalOf(triangleAt(x, z), normal); }

float RoamTerrain::getHeightAndNormal(float x, float z, Vec3& normal) const {
    const Triangle triangle = triangleAt(x, z);
    normalOf(triangle, normal);
    return Base::mYScale * triangle.height;
}

// The angle in radians between the normal and the vertical, 0 on level ground. The clamp keeps a
// rounded y just above 1 from making acos return NaN.
float RoamTerrain::getSlope(float x, float z) const {
    Vec3 normal;
    getNormal(x, z, normal);
    return std::acos(std::clamp(normal.y, -1.0f, 1.0f));
}

// Casts the ray in sample units and scales the hit back to the world. Falling from y = 5 by -10
// onto level ground at 0, with no translation, gives depth -5 and facing -10, a hit. The output
// values are already written when one of the last two tests rejects it.
bool RoamTerrain::getDistanceToGeometry(bool, const Mat4& transformation, const Vec3& start, const Vec3& vector,
    Vec3& normal, Vec3& point, float& facing, float& depth, float& distance, int*) {
    if (!heightMap)
        return false;
    const Vec3 end = start + vector;
    auto toSamples = [](const Vec3& v) {
        return Vec3(v.x * Base::mOneOverXZScale, v.y / Base::mYScale, v.z * Base::mOneOverXZScale);
    };
    Vec3 hit;
    if (!heightMap->intersectRay(toSamples(start), toSamples(end), toSamples(vector), hit))
        return false;
    point.set(hit.x * Base::mXZScale, hit.y * Base::mYScale, hit.z * Base::mXZScale);
    getNormal(point.x, point.z, normal);
    depth = normal.dot(end - point - transformation.at(3));
    distance = depth;
    facing = normal.dot(vector);
    // Rays that leave the surface or run almost along it do not count as hits.
    if (facing >= -0.00001f)
        return false;
    return depth <= 0;
}

// --- editing

bool RoamTerrain::load(const io::GamePath& name) {
    invalidateTessellation();
    IHeightMapDeformable* map = deformable();
    return map && map->load(name);
}

bool RoamTerrain::save(const io::GamePath& name, bool eightBit, bool detail) {
    IHeightMapDeformable* map = deformable();
    return map && map->save(name, eightBit, detail);
}

// Takes sample units and rebuilds the variance of the patch holding the corner, plus the next one
// right, below and diagonally when the edit reaches them. An edit is thus taken to span at most
// two patches each way.
void RoamTerrain::recalcVariance(int x, int z, int width, int depth) {
    const int n = mPatchesPerSide, size = Base::mPatchSize - 1;
    if (n <= 0)
        return;
    invalidateTessellation();
    // The remainder of a negative number is negative in C++, hence the second step: with 8
    // patches, -1 wraps to 7.
    auto wrap = [n](int v) { return ((v % n) + n) % n; };
    // Floor division, so edits west or north of the origin find their patch too.
    const int column = x >= 0 ? x / size : -((size - 1 - x) / size);
    const int row = z >= 0 ? z / size : -((size - 1 - z) / size);
    const int localX = x - column * size, localZ = z - row * size;
    const bool right = localX + width >= Base::mPatchSize, below = localZ + depth >= Base::mPatchSize;
    auto refresh = [&](int c, int r) {
        BinTriPatch* patch = getPatch(wrap(c), wrap(r));
        // Patches lacking either variance tree are passed over.
        if (patch->mVarianceLeft && patch->mVarianceRight)
            patch->calcVarianceTree(mVarianceSize);
    };
    refresh(column, row);
    if (right)
        refresh(column + 1, row);
    if (below)
        refresh(column, row + 1);
    if (right && below)
        refresh(column + 1, row + 1);
}

// Shared path of the brush edits: converts the position to samples, runs the edit, then refreshes
// the variance, which must come after so that it sees the new heights. The refresh runs even when
// the edit reports false.
bool RoamTerrain::editWithBrush(float x, float z, IHeightMap* brush,
    const std::function<bool(IHeightMapDeformable&, float, float)>& edit) {
    IHeightMapDeformable* map = deformable();
    if (!map || !brush)
        return false;
    const float sx = x * Base::mOneOverXZScale, sz = z * Base::mOneOverXZScale;
    const bool edited = edit(*map, sx, sz);
    recalcVariance(whole(sx), whole(sz), std::max(0, brush->getSizeX()), std::max(0, brush->getSizeZ()));
    return edited;
}

bool RoamTerrain::addArea(float x, float z, IHeightMap* brush) {
    return editWithBrush(x, z, brush,
        [brush](IHeightMapDeformable& map, float sx, float sz) { return map.addArea(sx, sz, brush); });
}

bool RoamTerrain::addArea(float x, float z, IHeightMap* brush, float strength) {
    return editWithBrush(x, z, brush,
        [&](IHeightMapDeformable& map, float sx, float sz) { return map.addArea(sx, sz, brush, strength); });
}

bool RoamTerrain::subArea(float x, float z, IHeightMap* brush) {
    return editWithBrush(x, z, brush,
        [brush](IHeightMapDeformable& map, float sx, float sz) { return map.subArea(sx, sz, brush); });
}

bool RoamTerrain::subArea(float x, float z, IHeightMap* brush, float strength) {
    return editWithBrush(x, z, brush,
        [&](IHeightMapDeformable& map, float sx, float sz) { return map.subArea(sx, sz, brush, strength); });
}

bool RoamTerrain::smoothArea(float x, float z, IHeightMap* brush, float strength) {
    return editWithBrush(x, z, brush,
        [&](IHeightMapDeformable& map, float sx, float sz) { return map.smoothArea(sx, sz, brush, strength); });
}

bool RoamTerrain::setArea(float x, float z, IHeightMap* brush, float value) {
    return editWithBrush(x, z, brush, [&](IHeightMapDeformable& map, float sx, float sz) {
        // The value is a world height while the map stores raw ones: 20 at a Y scale of 0.5 is
        // written as 40.
        return map.setArea(sx, sz, brush, value / Base::mYScale);
    });
}

bool RoamTerrain::setArea(float x, float z, float width, float depth, float value) {
    IHeightMapDeformable* map = deformable();
    if (!map)
        return false;
    const float s = Base::mOneOverXZScale;
    const bool edited = map->setArea(x * s, z * s, width * s, depth * s, value / Base::mYScale);
    recalcVariance(whole(x * s), whole(z * s), whole(width * s), whole(depth * s));
    return edited;
}

}  // namespace quor::tal2::geom
