// The patch terrain's life: construction with its cell geometries, loading from the template, clearing.
#include "geom/terrain/patch/PatchTerrain.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/IGame.h"
#include "geom/api/IHeightMap.h"
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/TerrainTextures.h"
#include "geom/terrain/patch/PatchCellCache.h"
#include "geom/terrain/patch/PatchCellGeometry.h"
#include "geom/terrain/patch/PatchTerrainLightSampling.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/api/IRenderer.h"

#include <bit>

namespace quor::tal2::geom {

PatchTerrain* lastPatchTerrain = nullptr;

namespace {

// The largest world size the terrain keeps as an unsigned number of world units.
constexpr float kMaxWorldSize = 1 << 30;

SmartPtr<io::IStream> openForReading(const std::optional<io::GamePath>& path) {
    return SmartPtr<io::IStream>(
        path && io::fileManager ? io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
}

}  // namespace

std::string texBaseFolder(const std::string& texBaseName) {
    std::size_t cut = texBaseName.rfind('/');
    if (cut == std::string::npos)
        cut = texBaseName.rfind('\\');
    return cut == std::string::npos ? texBaseName : texBaseName.substr(0, cut);
}

PatchTerrain::PatchTerrain(PatchTerrainTemplate* terrainTemplate) {
    mTemplate.share(terrainTemplate);
    mBoundingBox.mMin.set(0, 0, 0);
    mBoundingBox.mMax.set(0, 0, 0);
    mBoundingBox.mRadiiStale = true;
    mWorldMatrix.setIdentity();
#ifndef TARVOS_DEDICATED
    for (std::uint16_t code : PatchCellGeometry::allCodes()) {
        auto geometry = std::make_unique<PatchCellGeometry>();
        geometry->init(code);
        mGeometries.emplace(code, std::move(geometry));
    }
#endif
}

PatchTerrain::~PatchTerrain() {
    if (lastPatchTerrain == this)
        lastPatchTerrain = nullptr;
    // The current terrain is never this one here (the slot holds a reference), so it stays: a terrain
    // kept alive elsewhere and let go after the next level's terrain came in must not replace it.
    dropLoaded();
}

IBase* PatchTerrain::queryInterface(unsigned int iid) {
    if (iid == IID_IRenderable)
        return static_cast<IGeometry*>(this);
    return RefCountedOn::queryInterface(iid);
}

IGeometryTemplate* PatchTerrain::getTemplate() { return mTemplate.get(); }

Patch* PatchTerrain::getPatch(unsigned int x, unsigned int z) const {
    return x < mPatchesPerSide && z < mPatchesPerSide && !mPatches.empty()
               ? const_cast<Patch*>(&mPatches[x + z * mPatchesPerSide])
               : nullptr;
}

PatchCell* PatchTerrain::getCell(unsigned int x, unsigned int z) const {
    return x < mCellsPerSide && z < mCellsPerSide && !mCells.empty()
               ? const_cast<PatchCell*>(&mCells[x + z * mCellsPerSide])
               : nullptr;
}

const PatchCellGeometry* PatchTerrain::getGeometry(unsigned int code) const {
    auto found = mGeometries.find(static_cast<std::uint16_t>(code));
    return found == mGeometries.end() ? nullptr : found->second.get();
}

void PatchTerrain::clear() {
    setTerrainBase(nullptr);
    dropLoaded();
}

void PatchTerrain::dropLoaded() {
    mCellsPerSide = mCellMask = mCellShift = 0;
    mPatchesPerSide = mPatchShift = mSamplesPerPatch = 0;
    mPatchExtentX = mPatchExtentZ = mCellsPerPatch = mCellsPerPatchShift = 0;
    mWorldSize = 0;
    mInvWorldSize = 0;
    mMaterialData.clear();
    mMaterialSize = 0;
    for (std::unique_ptr<PatchCellCache>& cache : mCaches)
        cache.reset();
    mCells.clear();
    mPatches.clear();
    mDetailTexture = SmartPtr<rend::ITexture2D>();
}

bool PatchTerrain::takeSizes(int n) {
    const PatchTerrainTemplate& settings = *mTemplate;
    if (n <= 0 || !std::has_single_bit(static_cast<unsigned int>(n)))
        return false;
    if (n < 64) {
        debugError() << "PatchTerrain: the height map has " << n << " samples per side; a patch terrain needs 64";
        return false;
    }
    if (!(settings.worldSize >= static_cast<float>(n) && settings.worldSize < kMaxWorldSize)) {
        debugError() << "PatchTerrain: worldSize " << settings.worldSize << " is not from " << n
                     << " (the height map's side) to " << kMaxWorldSize;
        return false;
    }
    if (settings.materialSize <= 0) {
        debugError() << "PatchTerrain: materialSize " << settings.materialSize << " is not a side";
        return false;
    }
    const unsigned int side = static_cast<unsigned int>(n);
    mPatchesPerSide = side / 64;
    mYScale = settings.yScale / 256;
    mWorldSize = static_cast<unsigned int>(settings.worldSize);
    mInvWorldSize = 1.0f / static_cast<float>(mWorldSize);
    mXZScale = static_cast<float>(mWorldSize / side);
    mInvXZScale = 1.0f / mXZScale;
    mMaterialSize = settings.materialSize;
    mMaterialCellSize = static_cast<float>(mWorldSize / static_cast<unsigned int>(mMaterialSize));
    mInvMaterialCellSize = mMaterialCellSize > 0 ? 1.0f / mMaterialCellSize : 0.0f;
    mCellsPerSide = side / 16;
    mCellMask = mCellsPerSide - 1;
    mCellShift = static_cast<unsigned int>(std::countr_zero(mCellsPerSide));
    mPatchShift = static_cast<unsigned int>(std::countr_zero(mPatchesPerSide));
    mSamplesPerPatch = side >> mPatchShift;
    mPatchExtentX = static_cast<unsigned int>(getSizeX() / static_cast<float>(mPatchesPerSide));
    mPatchExtentZ = static_cast<unsigned int>(getSizeZ() / static_cast<float>(mPatchesPerSide));
    mCellsPerPatch = mSamplesPerPatch / 16;
    mCellsPerPatchShift = static_cast<unsigned int>(std::countr_zero(mCellsPerPatch));
    return true;
}

bool PatchTerrain::init() {
    clear();
    if (!heightMap && classManager)
        classManager->setSingletonClass("HeightMap", CID_HeightMap);
    auto* deformable =
        heightMap ? static_cast<IHeightMapDeformable*>(heightMap->queryInterface(IID_IHeightMapDeformable)) : nullptr;
    if (!deformable || !deformable->load(mTemplate->getFile()) || !takeSizes(heightMap->getSizeX()))
        return false;
    const int n = heightMap->getSizeX();
#ifndef TARVOS_DEDICATED
    for (unsigned int level = 0; level < 4; ++level)
        mCaches[level] = std::make_unique<PatchCellCache>(16, 64, level);
    mCells.resize(std::size_t(mCellsPerSide) * mCellsPerSide);
#endif
    mTextureScale = 1.0f / static_cast<float>(mSamplesPerPatch);
    mTextureLodFactor = 1900;
    mBoundingBox.mMin.set(0, 0, 0);
    mBoundingBox.mMax.set(getSizeX(), 65535 * mYScale, getSizeZ());
    mBoundingBox.mRadiiStale = true;
#ifndef TARVOS_DEDICATED
    mDetailTexture = loadTexture2DFullDetail(mTemplate->getDetailTexName());
    for (unsigned int z = 0; z < mCellsPerSide; ++z)
        for (unsigned int x = 0; x < mCellsPerSide; ++x)
            mCells[x + z * mCellsPerSide].init(x, z, mXZScale, mYScale, n);
#endif
    makePatches();
    if (!loadMaterialMap())
        return false;
#ifndef TARVOS_DEDICATED
    mDefaultTexture = loadTexture2D((gw::game ? gw::game->getGameLevelPath() : std::string()) + "Textures/terrainDefault");
#endif
    mWorldMatrix.set(Vec3(mXZScale, 0, 0), Vec3(0, mYScale, 0), Vec3(0, 0, mXZScale), Vec3(0, 0, 0));
    setTerrainBase(this);
    mWater.init(mTemplate.get(), mTemplate->getWaterLevel(), mTemplate->getWaveHeight(), mCellsPerSide, mCellShift,
        mInvXZScale, mXZScale, mYScale);
    return true;
}

void PatchTerrain::makePatches() {
    const PatchTerrainTemplate& settings = *mTemplate;
    const int patches = static_cast<int>(mPatchesPerSide);
    const int offX = settings.texOffsetX, offY = settings.texOffsetY;
    const int countX = offX >= 0 ? patches - offX : patches + offX;
    const int countZ = offY >= 0 ? patches - offY : patches + offY;
    SmartPtr<io::IStream> bits =
        openForReading(io::GamePath::confine(texBaseFolder(settings.texBaseName.str()) + "\\LightmapShadowBits.lsb"));
#ifndef TARVOS_DEDICATED
    mPatches.resize(std::size_t(mPatchesPerSide) * mPatchesPerSide);
    for (int z = 0; z < patches; ++z)
        for (int x = 0; x < patches; ++x) {
            Patch& patch = mPatches[std::size_t(x) + std::size_t(z) * mPatchesPerSide];
            const int tx = offX >= 0 ? x - offX : x, tz = offY >= 0 ? z - offY : z;
            if (tx < 0 || tz < 0 || x >= countX || z >= countZ) {
                patch.init(static_cast<unsigned int>(x) * 64, static_cast<unsigned int>(z) * 64, nullptr);
                continue;
            }
            const std::string name = formatString("%s%.2dx%.2d", settings.texBaseName.str().c_str(), tx, tz);
            patch.init(static_cast<unsigned int>(x) * 64, static_cast<unsigned int>(z) * 64, name.c_str());
            // After a damaged record the stream is not where a record starts: the rest get no bits.
            if (!patch.load(bits.get()))
                bits = SmartPtr<io::IStream>();
        }
#endif
}

bool PatchTerrain::loadMaterialMap() {
    SmartPtr<io::IStream> stream = openForReading(mTemplate->getMaterialMap().within("", ".raw"));
    if (!stream)
        return true;
    const unsigned int m = static_cast<unsigned int>(mMaterialSize);
    if (m % 2 != 0 || stream->getAvailableBytes() != std::uint64_t(m) * m)
        return false;
    if (mMaterialCellSize == 0) {
        debugError() << "PatchTerrain: a material map of side " << m << " has more entries than the world " << mWorldSize;
        return false;
    }
    mMaterialData.assign(std::size_t(m) * m / 2, 0);
    std::vector<std::uint8_t> row(m);
    for (unsigned int z = 0; z < m; ++z) {
        if (stream->read(row.data(), m) != m)
            break;
        for (unsigned int x = 0; x < m; x += 2)
            mMaterialData[(std::size_t(z) * m + x) / 2] =
                static_cast<std::uint8_t>(((row[x] & 0x0F) << 4) | (row[x + 1] & 0x0F));
    }
    return true;
}

ILightSampling2* PatchTerrain::begin() {
#ifdef TARVOS_DEDICATED
    return nullptr;
#else
    auto* sampling = new PatchTerrainLightSampling(this);
    if (!sampling->init()) {
        sampling->release();
        return nullptr;
    }
    return sampling;
#endif
}

bool PatchTerrain::end(ILightSampling2* sampling) {
#ifdef TARVOS_DEDICATED
    return true;
#else
    if (!sampling)
        return false;
    sampling->release();
    return true;
#endif
}

}  // namespace quor::tal2::geom
