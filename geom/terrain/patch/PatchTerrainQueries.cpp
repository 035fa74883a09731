// What the world asks the patch terrain: heights and normals on the finest cell triangulation, slopes,
// materials, light from the lightmap shadow bits and texture, and the first hit of a moving point.
#include "geom/terrain/patch/PatchTerrain.h"

#include "core/Debug.h"
#include "geom/api/IHeightMap.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "rend/api/IRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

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

// The texture's lock is tried this often before the query gives up on the texel.
constexpr int kHeightLockTries = 3;

}  // namespace

inline PatchTerrain::Samples PatchTerrain::samples() const {
    static const std::uint16_t kNoSamples[1] = {0};
    Samples result{kNoSamples};
    const int side = heightMap ? heightMap->getSizeX() : 0;
    // (side & (side - 1)), not has_single_bit: that is a library call without popcnt.
    const std::uint16_t* data = side > 0 && (side & (side - 1)) == 0 ? heightMap->getDataPtr() : nullptr;
    if (data) {
        result.data = data;
        result.mask = side - 1;
        result.shift = std::countr_zero(static_cast<unsigned int>(side));
    }
    return result;
}

inline PatchTerrain::Triangle PatchTerrain::triangleAt(const Samples& H, float x, float z) const {
    int ix, iz;
    float fx, fz;
    splitSample(x * mInvXZScale, ix, fx);
    splitSample(z * mInvXZScale, iz, fz);
    const float h00 = H.at(ix, iz), h10 = H.at(ix + 1, iz), h01 = H.at(ix, iz + 1), h11 = H.at(ix + 1, iz + 1);
    // The quad is split like the finest cell: along (0,0)-(1,1) when ix + iz is even, else along
    // (0,1)-(1,0). On each triangle the height is base + fx dx + fz dz, one expression for all four.
    const bool even = ((ix + iz) & 1) == 0;
    const bool upper = even ? fx <= fz : 1 - fx <= fz;  // the triangle that touches (0, 1)
    Triangle t;
    t.dx = upper ? h11 - h01 : h10 - h00;
    t.dz = even ? (upper ? h01 - h00 : h11 - h10) : (upper ? h11 - h10 : h01 - h00);
    const float base = even || !upper ? h00 : h01 + h10 - h11;
    t.height = base + fx * t.dx + fz * t.dz;
    return t;
}

inline float PatchTerrain::heightOf(const Triangle& t) const {
    const float height = t.height * mYScale;
    return height == 0 ? mTemplate->getSeaFloorLevel() : height;
}

inline void PatchTerrain::normalOf(const Triangle& t, Vec3& normal) const {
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

float PatchTerrain::getSlope(float x, float z) const {
    Vec3 normal;
    getNormal(x, z, normal);
    return std::acos(std::clamp(normal.y, -1.0f, 1.0f));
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

float PatchTerrain::getIntensity(const Vec3& position) {
#ifdef TARVOS_DEDICATED
    (void)position;
    return 255;
#else
    constexpr float kFullLight = 255;
    if (!rend::renderer || !rend::renderer->getNativeSupportTextureFormat(rend::TF_S3TC1) || mPatches.empty())
        return kFullLight;
    const float extentX = static_cast<float>(mPatchExtentX), extentZ = static_cast<float>(mPatchExtentZ);
    if (!(position.x >= 0 && position.z >= 0 && position.x <= static_cast<float>(mPatchesPerSide) * extentX &&
            position.z <= static_cast<float>(mPatchesPerSide) * extentZ))
        return kFullLight;
    const auto px = static_cast<unsigned int>(position.x / extentX);
    const auto pz = static_cast<unsigned int>(position.z / extentZ);
    Patch* patch = getPatch(px % mPatchesPerSide, pz % mPatchesPerSide);
    if (position.y - getHeight(position.x, position.z) > mShadowSamplingCullY)
        return kFullLight;
    rend::ITexture2D* texture = patch->getTexture();
    if (!texture || patch->getWidth() == 0 || texture->getFormat() != rend::TF_S3TC1)
        return kFullLight;
    const float u = (position.x - static_cast<float>(px) * extentX) / extentX;
    const float v = (position.z - static_cast<float>(pz) * extentZ) / extentZ;
    if (!patch->getLightmapBit(u, v))
        return kFullLight;
    return lightmapIntensity(*patch, u, v);
#endif
}

float PatchTerrain::lightmapIntensity(Patch& patch, float u, float v) {
    rend::ITexture2D* texture = patch.getTexture();
    const unsigned int blocksX = texture->getWidth() / 4, blocksZ = texture->getHeight() / 4;
    if (blocksX == 0 || blocksZ == 0)
        return 255;
    const unsigned int bx = std::min(static_cast<unsigned int>(u * static_cast<float>(blocksX)), blocksX - 1);
    const unsigned int bz = std::min(static_cast<unsigned int>(v * static_cast<float>(blocksZ)), blocksZ - 1);
    void* data = nullptr;
    bool locked = false;
    for (int attempt = 0; attempt < kHeightLockTries && !locked; ++attempt)
        locked = texture->lock(nullptr, rend::TF_S3TC1, 0, &data, 0) && data;
    if (!locked)
        return 255;
    unsigned char block[8];
    std::memcpy(block, static_cast<const unsigned char*>(data) + (std::size_t(bz) * blocksX + bx) * 8, 8);
    if (!texture->unlock(0))
        debugError() << "Failed to unlock texture!!!";
    return blockIntensity(block);
}

float PatchTerrain::blockIntensity(const unsigned char* block) {
    const unsigned int c0 = block[0] | (block[1] << 8), c1 = block[2] | (block[3] << 8);
    const std::uint32_t indexes = block[4] | (block[5] << 8) | (block[6] << 16) | (std::uint32_t(block[7]) << 24);
    int red[4], green[4], blue[4];
    auto widen = [&](int slot, unsigned int c) {
        red[slot] = static_cast<int>((c >> 11) << 3);
        green[slot] = static_cast<int>(((c >> 5) & 63) << 2);
        blue[slot] = static_cast<int>((c & 31) << 3);
    };
    widen(0, c0);
    widen(1, c1);
    red[2] = (2 * red[0] + red[1]) / 3, green[2] = (2 * green[0] + green[1]) / 3, blue[2] = (2 * blue[0] + blue[1]) / 3;
    red[3] = (red[0] + 2 * red[1]) / 3, green[3] = (green[0] + 2 * green[1]) / 3, blue[3] = (blue[0] + 2 * blue[1]) / 3;
    float sum = 0;
    for (int texel = 0; texel < 16; ++texel) {
        const unsigned int slot = (indexes >> (2 * texel)) & 3;
        sum += 0.3f * static_cast<float>(red[slot]) + 0.59f * static_cast<float>(green[slot]) +
               0.11f * static_cast<float>(blue[slot]);
    }
    return sum / 16;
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
