// The drawing half's life: its cell geometries, loading its cells, patches, textures and water from the
// terrain's sizes and dropping them, the light of the ground its patches give, and its lightmaps.
#include "geom/terrain/patchdraw/PatchTerrainDrawing.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "geom/api/GeomHost.h"
#include "geom/api/IHeightMap.h"
#include "geom/terrain/TerrainTextures.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "geom/terrain/patchdraw/PatchCellCache.h"
#include "geom/terrain/patchdraw/PatchCellGeometry.h"
#include "geom/terrain/patchdraw/PatchTerrainLightSampling.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/api/AdapterVersion.h"
#include "rend/api/IRenderer.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// The texture's lock is tried this often before the query gives up on the texel.
constexpr int kHeightLockTries = 3;

}  // namespace

// The geometries depend only on their codes, so they are made once here and stay through every
// drop() and load(). The terrain must already have its template, because the last step writes the
// culling flag into it.
PatchTerrainDrawing::PatchTerrainDrawing(PatchTerrain& terrain) : mTerrain(terrain) {
    mWorldMatrix.setIdentity();
    for (std::uint16_t code : PatchCellGeometry::allCodes()) {
        auto geometry = std::make_unique<PatchCellGeometry>();
        geometry->init(code);
        mGeometries.emplace(code, std::move(geometry));
    }
    // Versions 1 to 3 turn back-face culling off; 0, negative values and anything from 4 up leave
    // it on.
    const int ati = rend::getATIVersion();
    settings().cullBackFaces = ati < 1 || ati > 3;
}

PatchTerrainDrawing::~PatchTerrainDrawing() = default;

// The pointer is dereferenced without a check, so the terrain needs a template for as long as this
// drawing is in use.
PatchTerrainTemplate& PatchTerrainDrawing::settings() const { return *mTerrain.getPatchTemplate(); }

// The arrays are sized from the terrain here, while getPatch and getCell ask the terrain for its
// sides again at each call. Those sides must therefore not change between load() and drop(), or
// the indexes would no longer fit the arrays.
void PatchTerrainDrawing::load() {
    const unsigned int cells = mTerrain.getCellsPerSide();
    const float xzScale = mTerrain.getXZScale(), yScale = mTerrain.getYScale();
    for (unsigned int level = 0; level < 4; ++level)
        mCaches[level] = std::make_unique<PatchCellCache>(16, 64, level);
    mCells.resize(std::size_t(cells) * cells);
    mTextureScale = 1.0f / static_cast<float>(mTerrain.getSamplesPerPatch());
    mDetailTexture = loadTexture2DFullDetail(settings().getDetailTexName());
    // Without a height map the cells are initialised with a map side of 0.
    const int mapSide = heightMap ? heightMap->getSizeX() : 0;
    // Cells lie row by row along x, the layout getCell relies on: with 64 cells per side, cell (3,
    // 2) is at 3 + 2 * 64 = 131.
    for (unsigned int z = 0; z < cells; ++z)
        for (unsigned int x = 0; x < cells; ++x)
            mCells[x + z * cells].init(x, z, xzScale, yScale, mapSide);
    makePatches();
    mDefaultTexture = loadTexture2D(levelPath() + "Textures/terrainDefault");
    // The matrix only scales, x and z by one factor and y by its own, so the terrain's corner
    // stays at the world's origin.
    mWorldMatrix.set(Vec3(xzScale, 0, 0), Vec3(0, yScale, 0), Vec3(0, 0, xzScale), Vec3(0, 0, 0));
    mWater.init(&settings(), settings().getWaterLevel(), settings().getWaveHeight(), cells, mTerrain.getCellShift(),
        mTerrain.getInvXZScale(), xzScale, yScale);
}

void PatchTerrainDrawing::drop() {
    for (std::unique_ptr<PatchCellCache>& cache : mCaches)
        cache.reset();
    // Emptying these two lists is what makes getCell and getPatch answer null, and getIntensity
    // full light, until the next load().
    mCells.clear();
    mPatches.clear();
    mDetailTexture = SmartPtr<rend::ITexture2D>();
}

// The arguments are unsigned, so a negative coordinate arrives as a huge number and fails the same
// test as one past the far side.
Patch* PatchTerrainDrawing::getPatch(unsigned int x, unsigned int z) const {
    const unsigned int side = mTerrain.getPatchesPerSide();
    return x < side && z < side && !mPatches.empty() ? const_cast<Patch*>(&mPatches[x + z * side]) : nullptr;
}

PatchCell* PatchTerrainDrawing::getCell(unsigned int x, unsigned int z) const {
    const unsigned int side = mTerrain.getCellsPerSide();
    return x < side && z < side && !mCells.empty() ? const_cast<PatchCell*>(&mCells[x + z * side]) : nullptr;
}

const PatchCellGeometry* PatchTerrainDrawing::getGeometry(unsigned int code) const {
    auto found = mGeometries.find(static_cast<std::uint16_t>(code));
    return found == mGeometries.end() ? nullptr : found->second.get();
}

// Gives each patch its texture name and reads its shadow bits from one shared stream. The records
// carry no lookup here: they are read in visiting order, x within z, so changing the loops would
// hand patches the wrong bits.
void PatchTerrainDrawing::makePatches() {
    const PatchTerrainTemplate& settings = this->settings();
    const unsigned int side = mTerrain.getPatchesPerSide();
    const int patches = static_cast<int>(side);
    const int offX = settings.texOffsetX, offY = settings.texOffsetY;
    // An offset narrows the range of patches that have textures. With 16 patches, an offset of 2
    // covers patches 2 to 13 and names them 0 to 11; an offset of -2 covers 0 to 13 under their
    // own numbers.
    const int countX = offX >= 0 ? patches - offX : patches + offX;
    const int countZ = offY >= 0 ? patches - offY : patches + offY;
    const std::optional<io::GamePath> bitsPath =
        io::GamePath::confine(texBaseFolder(settings.texBaseName.str()) + "\\LightmapShadowBits.lsb");
    SmartPtr<io::IStream> bits(
        bitsPath && io::fileManager ? io::fileManager->open(*bitsPath, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
    mPatches.resize(std::size_t(side) * side);
    for (int z = 0; z < patches; ++z)
        for (int x = 0; x < patches; ++x) {
            Patch& patch = mPatches[std::size_t(x) + std::size_t(z) * side];
            const int tx = offX >= 0 ? x - offX : x, tz = offY >= 0 ? z - offY : z;
            if (tx < 0 || tz < 0 || x >= countX || z >= countZ) {
                // A patch outside the range gets no texture and reads nothing from the stream, so
                // the next record still belongs to the next patch inside it.
                patch.init(static_cast<unsigned int>(x) * 64, static_cast<unsigned int>(z) * 64, nullptr);
                continue;
            }
            // Both numbers are padded to two digits: column 3, row 12 adds "03x12" to the base
            // name.
            const std::string name = formatString("%s%.2dx%.2d", settings.texBaseName.str().c_str(), tx, tz);
            patch.init(static_cast<unsigned int>(x) * 64, static_cast<unsigned int>(z) * 64, name.c_str());
            // After a damaged record the stream is not where a record starts: the rest get no bits.
            if (!patch.load(bits.get()))
                bits = SmartPtr<io::IStream>();
        }
}

// Runs the cheap tests first and locks the texture only for a point whose shadow bit is set.
// Whatever cannot be looked up, such as a missing texture or a point off the terrain, counts as
// fully lit.
float PatchTerrainDrawing::getIntensity(const Vec3& position) {
    constexpr float kFullLight = 255;
    if (!rend::renderer || !rend::renderer->getNativeSupportTextureFormat(rend::TF_S3TC1) || mPatches.empty())
        return kFullLight;
    const unsigned int patches = mTerrain.getPatchesPerSide();
    const float extentX = static_cast<float>(mTerrain.getPatchExtentX());
    const float extentZ = static_cast<float>(mTerrain.getPatchExtentZ());
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // also leaves here before the casts below.
    if (!(position.x >= 0 && position.z >= 0 && position.x <= static_cast<float>(patches) * extentX &&
            position.z <= static_cast<float>(patches) * extentZ))
        return kFullLight;
    // The far edge counts as inside and wraps round: with 16 patches of extent 64, x = 1024 gives
    // px = 16, which becomes patch 0, and u = 0 since u is worked out from the unwrapped px.
    const auto px = static_cast<unsigned int>(position.x / extentX);
    const auto pz = static_cast<unsigned int>(position.z / extentZ);
    Patch* patch = getPatch(px % patches, pz % patches);
    // A point too far above the ground is out of reach of the ground's shadows and takes full
    // light.
    if (position.y - mTerrain.getHeight(position.x, position.z) > mTerrain.getShadowSamplingCullY())
        return kFullLight;
    rend::ITexture2D* texture = patch->getTexture();
    if (!texture || patch->getWidth() == 0 || texture->getFormat() != rend::TF_S3TC1)
        return kFullLight;
    const float u = (position.x - static_cast<float>(px) * extentX) / extentX;
    const float v = (position.z - static_cast<float>(pz) * extentZ) / extentZ;
    if (!patch->getLightmapBit(u, v))
        return kFullLight;
    return lightmapIntensity(*patch, u, v);
}

// Reads one compressed block rather than one texel, so the answer is the mean over the 4 by 4
// texels around the point. The caller has already checked that the texture exists and is in the
// S3TC1 format.
float PatchTerrainDrawing::lightmapIntensity(Patch& patch, float u, float v) {
    rend::ITexture2D* texture = patch.getTexture();
    const unsigned int blocksX = texture->getWidth() / 4, blocksZ = texture->getHeight() / 4;
    if (blocksX == 0 || blocksZ == 0)
        return 255;
    // With a 256 texel side there are 64 blocks: u = 0.5 picks block 32, and u = 1 would give 64,
    // which the minimum brings back to the last block, 63.
    const unsigned int bx = std::min(static_cast<unsigned int>(u * static_cast<float>(blocksX)), blocksX - 1);
    const unsigned int bz = std::min(static_cast<unsigned int>(v * static_cast<float>(blocksZ)), blocksZ - 1);
    rend::TEX2DDATA data;
    bool locked = false;
    for (int attempt = 0; attempt < kHeightLockTries && !locked; ++attempt)
        locked = texture->lock(nullptr, rend::TF_S3TC1, 0, data, rend::TLM_READWRITE) && data.bits;
    if (!locked)
        return 255;
    unsigned char block[8];
    // The 8 bytes are copied out because the locked memory may not be read after the unlock.
    // Blocks are addressed row by row, blocksX to a row.
    std::memcpy(block, static_cast<const unsigned char*>(data.bits) + (std::size_t(bz) * blocksX + bx) * 8, 8);
    if (!texture->unlock(0))
        debugError() << "Failed to unlock texture!!!";
    return blockIntensity(block);
}

float PatchTerrainDrawing::blockIntensity(const unsigned char* block) {
    const unsigned int c0 = block[0] | (block[1] << 8), c1 = block[2] | (block[3] << 8);
    // The top byte is widened to unsigned before its shift, so that its high bit does not land in
    // the sign of an int.
    const std::uint32_t indexes = block[4] | (block[5] << 8) | (block[6] << 16) | (std::uint32_t(block[7]) << 24);
    int red[4], green[4], blue[4];
    // The channels are shifted up without filling the low bits, so they end at 248, 252 and 248. A
    // pure white block therefore gives 74.4 + 148.68 + 27.28 = 250.36, a little under the 255 of
    // full light.
    auto widen = [&](int slot, unsigned int c) {
        red[slot] = static_cast<int>((c >> 11) << 3);
        green[slot] = static_cast<int>(((c >> 5) & 63) << 2);
        blue[slot] = static_cast<int>((c & 31) << 3);
    };
    widen(0, c0);
    widen(1, c1);
    // The two middle colours lie a third and two thirds of the way between the ends, in whole
    // numbers: reds of 248 and 0 give 165 and 82.
    red[2] = (2 * red[0] + red[1]) / 3, green[2] = (2 * green[0] + green[1]) / 3, blue[2] = (2 * blue[0] + blue[1]) / 3;
    red[3] = (red[0] + 2 * red[1]) / 3, green[3] = (green[0] + 2 * green[1]) / 3, blue[3] = (blue[0] + 2 * blue[1]) / 3;
    float sum = 0;
    for (int texel = 0; texel < 16; ++texel) {
        // The first texel's index sits in the lowest two bits, the sixteenth's in the highest two.
        const unsigned int slot = (indexes >> (2 * texel)) & 3;
        sum += 0.3f * static_cast<float>(red[slot]) + 0.59f * static_cast<float>(green[slot]) +
               0.11f * static_cast<float>(blue[slot]);
    }
    return sum / 16;
}

// The caller owns the sampling it gets and hands it back through endLightSampling, which releases
// it. The sampling refers to this drawing, so the drawing must outlive it.
ILightSampling2* PatchTerrainDrawing::beginLightSampling() {
    auto* sampling = new PatchTerrainLightSampling(*this);
    if (!sampling->init()) {
        sampling->release();
        return nullptr;
    }
    return sampling;
}

bool PatchTerrainDrawing::endLightSampling(ILightSampling2* sampling) {
    if (!sampling)
        return false;
    sampling->release();
    return true;
}

void PatchTerrainDrawing::mergeLightmaps(float scale, float threshold) {
    // The merge uses a sampling of its own, without init(), so no lightmap list is built for it.
    SmartPtr<PatchTerrainLightSampling> sampling(new PatchTerrainLightSampling(*this));
    sampling->mergeLightmaps(scale, threshold);
}

// The new drawing has its geometries only; it has no cells or patches until load() is called.
std::unique_ptr<IPatchTerrainDrawing> PatchTerrainDrawer::makeDrawing(PatchTerrain& terrain) {
    return std::make_unique<PatchTerrainDrawing>(terrain);
}

}  // namespace quor::tal2::geom
