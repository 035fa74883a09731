// The patch terrain's life: construction with its drawing half, loading from the template, clearing.
#include "geom/terrain/patch/PatchTerrain.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "geom/api/IHeightMap.h"
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"

#include <bit>

namespace quor::tal2::geom {

// A plain pointer that holds no reference; the destructor empties it when it names the terrain
// being destroyed.
PatchTerrain* lastPatchTerrain = nullptr;

namespace {

// The largest world size the terrain keeps as an unsigned number of world units.
constexpr float kMaxWorldSize = 1 << 30;

// An empty path or a missing file manager gives an empty pointer, which the caller has to test.
SmartPtr<io::IStream> openForReading(const std::optional<io::GamePath>& path) {
    return SmartPtr<io::IStream>(
        path && io::fileManager ? io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
}

}  // namespace

// A backslash counts only when there is no slash at all: "a/b/c" gives "a/b", "a\b" gives "a", and
// "gw" comes back whole.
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
    if (patchTerrainDrawer)
        mDrawing = patchTerrainDrawer->makeDrawing(*this);
    // mDrawing is never null after construction, so the other methods call it without a test.
    if (!mDrawing)
        mDrawing = std::make_unique<NullPatchTerrainDrawing>();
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

void PatchTerrain::setWaterLevel(float height) {
    mWaterLevel = height;
    mDrawing->setWaterLevel(height);
}

// The caller needs a reference of its own: if this terrain is the installed one, setTerrainBase
// gives up the base's reference, and dropLoaded still works on the object afterwards.
void PatchTerrain::clear() {
    setTerrainBase(nullptr);
    dropLoaded();
}

// Leaves the installed terrain alone, which is why the destructor can use it where clear would not
// do.
void PatchTerrain::dropLoaded() {
    mCellsPerSide = mCellMask = mCellShift = 0;
    mPatchesPerSide = mPatchShift = mSamplesPerPatch = 0;
    mPatchExtentX = mPatchExtentZ = mCellsPerPatch = mCellsPerPatchShift = 0;
    mWorldSize = 0;
    mInvWorldSize = 0;
    mMaterialData.clear();
    mMaterialSize = 0;
    mDrawing->drop();
}

// All checks come before the first assignment, so a refused size leaves the zeros that clear has
// set. With n 1024, worldSize 4096 and materialSize 256 there are 16 patches and 64 cells per
// side, 4 units per sample and 16 per material cell; the cell mask is 63 and the cell shift 6.
bool PatchTerrain::takeSizes(int n) {
    const PatchTerrainTemplate& settings = *mTemplate;
    // The masks and shifts below stand for remainders and divisions, which holds only for powers
    // of two. The sign is tested first because the cast would turn the lowest int into a single
    // bit.
    if (n <= 0 || !std::has_single_bit(static_cast<unsigned int>(n)))
        return false;
    if (n < 64) {
        debugError() << "PatchTerrain: the height map has " << n << " samples per side; a patch terrain needs 64";
        return false;
    }
    // Written as a negation so that NaN is refused too. The lower bound keeps mWorldSize / side at
    // 1 or more, so mInvXZScale never divides by zero.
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
    // An integer division: a world of 5000 over 1024 samples gives 4 units per sample, not 4.88.
    mXZScale = static_cast<float>(mWorldSize / side);
    mInvXZScale = 1.0f / mXZScale;
    mMaterialSize = settings.materialSize;
    mMaterialCellSize = static_cast<float>(mWorldSize / static_cast<unsigned int>(mMaterialSize));
    // The cell size is 0 when materialSize exceeds the world size; the inverse is then 0 instead
    // of infinity.
    mInvMaterialCellSize = mMaterialCellSize > 0 ? 1.0f / mMaterialCellSize : 0.0f;
    mCellsPerSide = side / 16;
    mCellMask = mCellsPerSide - 1;
    mCellShift = static_cast<unsigned int>(std::countr_zero(mCellsPerSide));
    mPatchShift = static_cast<unsigned int>(std::countr_zero(mPatchesPerSide));
    // Comes to 64 for every accepted side, so mCellsPerPatch is 4 and its shift 2.
    mSamplesPerPatch = side >> mPatchShift;
    mPatchExtentX = static_cast<unsigned int>(getSizeX() / static_cast<float>(mPatchesPerSide));
    mPatchExtentZ = static_cast<unsigned int>(getSizeZ() / static_cast<float>(mPatchesPerSide));
    mCellsPerPatch = mSamplesPerPatch / 16;
    mCellsPerPatchShift = static_cast<unsigned int>(std::countr_zero(mCellsPerPatch));
    return true;
}

bool PatchTerrain::init() {
    clear();
    // Names a class only when there is no height map yet, so one that exists already is kept.
    if (!heightMap && classManager)
        classManager->setSingletonClass("HeightMap", CID_HeightMap);
    auto* deformable =
        heightMap ? static_cast<IHeightMapDeformable*>(heightMap->queryInterface(IID_IHeightMapDeformable)) : nullptr;
    // The order matters: the side is read only after the load has succeeded.
    if (!deformable || !deformable->load(mTemplate->getFile()) || !takeSizes(heightMap->getSizeX()))
        return false;
    mTextureLodFactor = 1900;
    mBoundingBox.mMin.set(0, 0, 0);
    // The top is the largest 16-bit sample, scaled: with yScale 0.6 it is 65535 * 0.6 / 256, about
    // 153.6.
    mBoundingBox.mMax.set(getSizeX(), 65535 * mYScale, getSizeZ());
    mBoundingBox.mRadiiStale = true;
    // A refused material map ends here, before the installation, so the base keeps what clear put
    // there.
    if (!loadMaterialMap())
        return false;
    mWaterLevel = mTemplate->getWaterLevel();
    setTerrainBase(this);
    // After the installation: the water asks the current terrain for the ground under it.
    mDrawing->load();
    return true;
}

// A map that can't be opened is no failure: mMaterialData stays empty and the result is true.
bool PatchTerrain::loadMaterialMap() {
    SmartPtr<io::IStream> stream = openForReading(mTemplate->getMaterialMap().within("", ".raw"));
    if (!stream)
        return true;
    const unsigned int m = static_cast<unsigned int>(mMaterialSize);
    // Two entries share a byte, so the side must be even. The file holds one byte per entry, 65536
    // for a side of 256; the product is taken in 64 bits so that a large side can't wrap.
    if (m % 2 != 0 || stream->getAvailableBytes() != std::uint64_t(m) * m)
        return false;
    if (mMaterialCellSize == 0) {
        debugError() << "PatchTerrain: a material map of side " << m << " has more entries than the world " << mWorldSize;
        return false;
    }
    // Starts as zeros, so the rows after a short read stay material 0 and the load still succeeds.
    mMaterialData.assign(std::size_t(m) * m / 2, 0);
    std::vector<std::uint8_t> row(m);
    for (unsigned int z = 0; z < m; ++z) {
        if (stream->read(row.data(), m) != m)
            break;
        // The even x takes the high four bits and the odd x the low four; anything above 15 is cut
        // off. Entries 3 and 18 pack to 0x32.
        for (unsigned int x = 0; x < m; x += 2)
            mMaterialData[(std::size_t(z) * m + x) / 2] =
                static_cast<std::uint8_t>(((row[x] & 0x0F) << 4) | (row[x + 1] & 0x0F));
    }
    return true;
}

}  // namespace quor::tal2::geom
