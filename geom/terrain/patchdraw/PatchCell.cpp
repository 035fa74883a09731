// Patches with their textures and shadow bits, cells with their bounds, water cells with their place.
#include "geom/terrain/patchdraw/PatchCell.h"

#include "core/Debug.h"
#include "geom/api/IHeightMap.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

// Keeps a patch's colour texture and run-length coded shadow rows, and works out a cell's bounds
// from the height map. Shadow rows come from load, which replaces what the patch held, or from
// initLightmapBits and later filling through row; save writes the layout load reads, and
// getLightmapBit walks the runs. Having no bits is a valid state, saved as a width of 0 and
// answered as unshadowed. Cell bounds are a snapshot of the global heightMap, so changed heights
// need another PatchCell::init.
void Patch::init(unsigned int x, unsigned int z, const char* name) {
    mOriginX = x;
    mOriginZ = z;
    // Cleared first, so that each early return below leaves the patch without a texture instead of
    // with its former one.
    mTexture = SmartPtr<rend::ITexture2D>();
    if (!name || !rend::textureManager)
        return;
    SmartPtr<rend::ITexture> texture(rend::textureManager->load(name));
    // The manager answers a missing file with its default texture.
    SmartPtr<rend::ITexture> fallback(rend::textureManager->load("defaultTexture"));
    if (!texture || texture.get() == fallback.get())
        return;
    if (rend::renderer)
        rend::renderer->preLoadTexture(texture.get());
    mTexture.share(static_cast<rend::ITexture2D*>(texture->queryInterface(rend::IID_ITexture2D)));
}

void Patch::initLightmapBits(unsigned int width, unsigned int rows) {
    mWidth = width;
    mRows.assign(rows, std::vector<RLEShadowBit>(1));
}

void Patch::dropBits() {
    mWidth = 0;
    mRows.clear();
}

bool Patch::load(io::IStream* stream) {
    if (!stream)
        return true;
    dropBits();
    unsigned int width = 0, rows = 0;
    if (io::read(stream, width) != 4) {
        debugError() << "LightmapShadowBits.lsb ends before the record of a patch";
        return false;
    }
    // A width of 0 is a whole record of 4 bytes: no row count follows, and the patch stays without
    // bits.
    if (width == 0)
        return true;
    // Each row takes at least its count and its first run: 6 bytes.
    if (io::read(stream, rows) != 4 || rows > stream->getAvailableBytes() / 6) {
        debugError() << "LightmapShadowBits.lsb: a record's row count is more than the file holds";
        return false;
    }
    std::vector<unsigned int> extra(rows);
    // A stored count leaves out the row's first run, hence the start at rows: counts 0 and 2 make
    // 2 + 0 + 2 = 4 runs, 8 bytes. The 64-bit sum cannot wrap past the size check, which has to
    // come before any row is resized.
    std::uint64_t runs = rows;
    for (unsigned int& count : extra) {
        io::read(stream, count);
        runs += count;
    }
    if (runs * 2 > stream->getAvailableBytes()) {
        debugError() << "LightmapShadowBits.lsb: a record's runs are more than the file holds";
        return false;
    }
    initLightmapBits(width, rows);
    for (unsigned int r = 0; r < rows; ++r) {
        std::vector<RLEShadowBit>& runsOfRow = mRows[r];
        runsOfRow.resize(std::size_t(extra[r]) + 1);
        unsigned int total = 0;
        for (RLEShadowBit& bit : runsOfRow) {
            unsigned short word = 0;
            io::read(stream, word);
            bit.run = word;
            total += word & RLEShadowBit::kLengthMask;
        }
        if (total != width) {
            debugError() << "LightmapShadowBits.lsb: the runs of a row do not add up to its width";
            dropBits();
            return false;
        }
    }
    return true;
}

bool Patch::save(io::IStream* stream) const {
    if (!stream)
        return false;
    bool ok = io::write(stream, mWidth) == 4;
    if (mWidth == 0)
        return ok;
    ok = io::write(stream, static_cast<unsigned int>(mRows.size())) == 4 && ok;
    // The count is stored less one, so each row must hold at least one run; for an empty row the
    // subtraction would wrap.
    for (const std::vector<RLEShadowBit>& runs : mRows)
        ok = io::write(stream, static_cast<unsigned int>(runs.size() - 1)) == 4 && ok;
    for (const std::vector<RLEShadowBit>& runs : mRows)
        for (const RLEShadowBit& bit : runs)
            ok = io::write(stream, static_cast<unsigned short>(bit.run)) == 2 && ok;
    return ok;
}

bool Patch::getLightmapBit(float u, float v) const {
    if (mRows.empty())
        return false;
    // A position outside the row, f = 1 included, falls back to texel 0.
    auto texel = [](float f, unsigned int count) {
        const auto t = static_cast<long long>(f * static_cast<float>(count));
        return t >= 0 && t < count ? static_cast<unsigned int>(t) : 0u;
    };
    const unsigned int column = texel(u, mWidth);
    // The first run whose end lies beyond the column holds the texel. With width 8, runs 0x0003
    // and 0x2005 and u = 0.5, the column is 4: the total 3 is not past it, 8 is, so bit 13 of
    // 0x2005 answers true.
    unsigned int total = 0;
    for (const RLEShadowBit& bit : mRows[texel(v, getRowCount())]) {
        total += bit.run & RLEShadowBit::kLengthMask;
        if (total > column)
            return (bit.run & RLEShadowBit::kShadowBit) != 0;
    }
    return false;
}

void PatchCell::init(unsigned int cx, unsigned int cz, float xzScale, float yScale, int mapSize) {
    Vec3& low = mBox.getMin();
    Vec3& high = mBox.getMax();
    std::vector<Vec3> vertices;
    vertices.reserve(17 * 17);
    for (int r = 0; r <= 16; ++r)
        for (int c = 0; c <= 16; ++c) {
            // Only the height lookup wraps; the position keeps the unwrapped sample. With mapSize
            // 32, cell 1 reaches x = 32 and takes the height of x = 0. mapSize must not be 0.
            const int x = 16 * static_cast<int>(cx) + c, z = 16 * static_cast<int>(cz) + r;
            const float h = heightMap ? heightMap->getHeight(x % mapSize, z % mapSize) : 0.0f;
            vertices.emplace_back(static_cast<float>(x) * xzScale, h * yScale, static_cast<float>(z) * xzScale);
        }
    low = high = vertices.front();
    for (const Vec3& v : vertices) {
        low.set(std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z));
        high.set(std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z));
    }
    // The corners were written straight through the references, so the radii kept in the box no
    // longer fit them.
    mBox.mRadius = mBox.mCenterRadius = 0;
    mBox.mRadiiStale = true;
    mCenter = mBox.getCenter();
    // Measured to the farthest vertex, not to a corner of the box, where there may be no ground.
    mRadius = 0;
    for (const Vec3& v : vertices)
        mRadius = std::max(mRadius, (v - mCenter).getMagnitude());
    mTop = high.y;
    mBottom = low.y;
}

// The axes stay those of the world, so the matrix only translates; the two unnamed floats are
// ignored.
void PatchWaterCell::setPosition(int x, int z, const Vec3& position, float, float) {
    mX = x;
    mZ = z;
    mTransformation.set(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), position);
}

}  // namespace quor::tal2::geom
