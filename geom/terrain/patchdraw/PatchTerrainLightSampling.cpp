// Tracing the patch terrain's lightmaps: the list of lightmaps, sample points texel by texel, and the
// traced intensities written back and saved.
#include "geom/terrain/patchdraw/PatchTerrainLightSampling.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "core/Tal2Settings.h"
#include "geom/terrain/LightmapBlocks.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "geom/terrain/patchdraw/PatchTerrainDrawing.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace quor::tal2::geom {

namespace {

// Lightmaps wider than this many texels per side are not made (the shadow bits' runs count to 8191).
constexpr float kLargestSide = 8192;

// First patch and end (exclusive) of an axis by its texture offset.
std::pair<int, int> patchRange(int offset, int patches) {
    // With 16 patches, an offset of 2 gives 2 to 14 and an offset of -2 gives 0 to 14. This
    // matches the range in which the drawing gives its patches textures.
    return offset >= 0 ? std::pair(offset, patches - offset) : std::pair(0, patches + offset);
}

}  // namespace

// A "/" is looked for first and wins even when a "\" follows it, so "a\b" becomes "a/b" but
// "a/b\c" stays as it is. A bare "land" becomes "land/land".
std::string withSlash(const std::string& name) {
    std::size_t cut = name.rfind('/');
    if (cut == std::string::npos)
        cut = name.rfind('\\');
    if (cut == std::string::npos)
        return name + "/" + name;
    std::string result = name;
    result[cut] = '/';
    return result;
}

// For the base name "maps\land", column 3 and row 12 the result is "maps/land03x12_lgt.tga".
std::string lightmapFileName(const std::string& texBaseName, int column, int row) {
    return formatString("%s%02dx%02d_lgt.tga", withSlash(texBaseName).c_str(), column, row);
}

PatchTerrainLightSampling::PatchTerrainLightSampling(PatchTerrainDrawing& drawing)
    : mDrawing(drawing), mTerrain(&drawing.getTerrain()) {}

bool PatchTerrainLightSampling::init() {
    // The current lightmap is forgotten before the list is rebuilt, because mCurrent points into
    // that list and would dangle once it is cleared.
    mCurrentIndex = -1;
    mCurrent = nullptr;
    createLightmapList();
    return true;
}

// Lists the patches that have a texture and, when a list file names some, only those. A lightmap's
// place in the list is the block number the ray tracer uses, so the list must stay unchanged while
// sampling runs.
void PatchTerrainLightSampling::createLightmapList() {
    mLightmaps.clear();
    PatchTerrainTemplate* settings = mTerrain->getPatchTemplate();
    const int n = static_cast<int>(mTerrain->getPatchesPerSide());
    if (!settings || n <= 0)
        return;
    const LocalBoundingBox& box = mTerrain->getBoundingBox();
    const Vec3 step = (box.mMax - box.mMin) / static_cast<float>(n);
    const auto [firstColumn, endColumn] = patchRange(settings->getTexOffsetX(), n);
    const auto [firstRow, endRow] = patchRange(settings->getTexOffsetY(), n);

    std::vector<std::pair<int, int>> wanted;
    const std::optional<io::GamePath> listPath = io::GamePath::confine(
        Tal2Settings::m_workingFolder + texBaseFolder(settings->getTexBaseName().str()) + "\\lmList.dat");
    SmartPtr<io::IStream> list(
        listPath && io::fileManager ? io::fileManager->open(*listPath, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
    // Whole pairs only: a lone last byte pairs with nothing.
    unsigned char pair[2];
    // Each pair is a column and a row of one byte each, so the file can name 0 to 255. A missing
    // or empty file leaves the list empty, which below means that every lightmap is wanted.
    while (list && list->getAvailableBytes() >= 2 && list->read(pair, 2) == 2)
        wanted.emplace_back(pair[0], pair[1]);

    const float precision = settings->getShadowPrecision();
    auto side = [precision](float extent) {
        // The clamp comes before the cast, since turning a negative or too large float into an
        // unsigned number is undefined. A precision of 2 on an extent of 64 asks for 128 texels.
        const float texels = std::clamp(precision * extent, 0.0f, kLargestSide);
        return clampNearestPow2(static_cast<unsigned int>(texels));
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Columns and rows count from the first textured patch, so they are the same numbers
            // as in the patch's texture name.
            const int column = i - firstColumn, row = j - firstRow;
            if (i < firstColumn || i >= endColumn || j < firstRow || j >= endRow)
                continue;
            if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), std::pair(column, row)) == wanted.end())
                continue;
            const Patch* patch = mDrawing.getPatch(static_cast<unsigned int>(i), static_cast<unsigned int>(j));
            if (!patch || !patch->getTexture())
                continue;
            Lightmap lightmap;
            // The patch's share of the terrain's box: with a box from 0 to 256 and 4 patches per
            // side, patch 1 runs from 64 to 128.
            lightmap.bounds.mMin.set(box.mMin.x + static_cast<float>(i) * step.x, box.mMin.y,
                box.mMin.z + static_cast<float>(j) * step.z);
            lightmap.bounds.mMax.set(box.mMin.x + static_cast<float>(i + 1) * step.x, box.mMin.y + step.y,
                box.mMin.z + static_cast<float>(j + 1) * step.z);
            lightmap.bounds.mRadius = 0;
            lightmap.bounds.mCenterRadius = 0;
            lightmap.bounds.mRadiiStale = true;
            lightmap.width = side(lightmap.bounds.mMax.x - lightmap.bounds.mMin.x);
            lightmap.height = side(lightmap.bounds.mMax.z - lightmap.bounds.mMin.z);
            lightmap.column = column;
            lightmap.row = row;
            mLightmaps.push_back(lightmap);
        }
}

LightSampleBlock PatchTerrainLightSampling::getBlock(unsigned int index) { return lightSampleBlockOf(mLightmaps, index); }

// The index is not checked here; getSamples has already held it against the list. Both cursors
// start again at the first texel.
bool PatchTerrainLightSampling::initLightmap(int index) {
    mCurrentIndex = index;
    mCurrent = &mLightmaps[static_cast<std::size_t>(index)];
    mSampleColumn = mSampleRow = mWriteColumn = mWriteRow = 0;
    // One texture object is made on first use and serves every lightmap, getting a new size from
    // create() each time.
    if (!mTexture && classManager)
        if (IBase* made = classManager->createInstance(rend::CID_MemTexture2D, rend::IID_IMemTexture2D, nullptr))
            mTexture.reset(static_cast<rend::IMemTexture2D*>(made));
    if (!mTexture || !mTexture->create(mCurrent->width, mCurrent->height, 1, rend::TF_P_8)) {
        debugError() << "Error creating lightmap texture";
        return false;
    }
    // The size is noted only once create() has succeeded, because updateSamples compares it with
    // the lightmap's before writing a texel.
    mTextureWidth = mCurrent->width;
    mTextureHeight = mCurrent->height;
    return true;
}

// Hands out the next run of texels, row by row, and remembers where it began. Each call must be
// followed by updateSamples before the next one, and the caller's array must live until then,
// since only its pointer is kept.
unsigned int PatchTerrainLightSampling::getSamples(unsigned int block, unsigned int count, LightSample* samples) {
    if (block >= mLightmaps.size()) {
        mFinishedIndex = -1;
        return 0;
    }
    // The ray tracer asks until it gets 0: a block just finished answers so until another is asked for.
    if (static_cast<int>(block) == mFinishedIndex)
        return 0;
    mFinishedIndex = -1;
    // Moving to another block saves the current one first, even when not all of its texels have
    // been traced.
    if (static_cast<int>(block) != mCurrentIndex) {
        saveLightmap();
        initLightmap(static_cast<int>(block));
    }
    mHandedOut = 0;
    // The write cursor starts where this run starts. In a lightmap 4 texels wide, a first run of 6
    // ends after column 1 of row 1, so the second run is read and written from column 2 of that
    // row.
    mWriteColumn = mSampleColumn;
    mWriteRow = mSampleRow;
    mSamples = samples;
    const Lightmap& lightmap = *mCurrent;
    const float w = static_cast<float>(lightmap.width), h = static_cast<float>(lightmap.height);
    const float mx = lightmap.bounds.mMin.x, mz = lightmap.bounds.mMin.z;
    const float ex = lightmap.bounds.mMax.x - mx, ez = lightmap.bounds.mMax.z - mz;
    // Smooth normals are switched on for these samples only and off again after the loop, as the
    // setting belongs to the shared terrain.
    mTerrain->setSmoothNormals(true);
    while (mHandedOut < count && mSampleRow < lightmap.height) {
        const float x = mx + static_cast<float>(mSampleColumn) * (ex / w) + 0.5f / w;
        const float z = mz + static_cast<float>(mSampleRow) * (ez / h) + 0.5f / h;
        LightSample& sample = samples[mHandedOut];
        const float y = mTerrain->getHeightAndNormal(x, z, sample.normal);
        sample.position.set(x, y, z);
        if (++mSampleColumn == lightmap.width) {
            mSampleColumn = 0;
            ++mSampleRow;
        }
        ++mHandedOut;
    }
    mTerrain->setSmoothNormals(false);
    return mHandedOut;
}

// Stores the run that getSamples handed out last and, when that run reached the lightmap's end,
// saves it. With no current lightmap there is nothing to do, which counts as success.
bool PatchTerrainLightSampling::updateSamples() {
    if (!mCurrent)
        return true;
    unsigned char* texels = mTexture ? mTexture->getData() : nullptr;
    for (unsigned int i = 0; i < mHandedOut; ++i) {
        // Only the colour's x channel is kept, cut to a whole number: 0.5 gives 127.5 and is
        // stored as 127, and anything above 1 is stored as 255.
        const float value = std::clamp(255.0f * mSamples[i].colour.x, 0.0f, 255.0f);
        // A texture that could not be made in this lightmap's size takes nothing.
        if (texels && mWriteColumn < mTextureWidth && mWriteRow < mTextureHeight &&
            mTextureWidth == mCurrent->width && mTextureHeight == mCurrent->height)
            texels[std::size_t(mWriteRow) * mTextureWidth + mWriteColumn] = static_cast<unsigned char>(value);
        // The cursor moves on even when the texel was not stored, so it keeps step with the
        // samples.
        if (++mWriteColumn == mCurrent->width) {
            mWriteColumn = 0;
            ++mWriteRow;
        }
    }
    // With the count back at 0, a second call without new samples writes nothing.
    mHandedOut = 0;
    if (mSampleRow >= mCurrent->height) {
        // The index is copied first because saveLightmap sets mCurrentIndex back to -1.
        const int finished = mCurrentIndex;
        saveLightmap();
        mFinishedIndex = finished;
    }
    return true;
}

// A failed save is only reported: the lightmap stops being current either way, so it is not tried
// again. The texture object stays for the next lightmap.
void PatchTerrainLightSampling::saveLightmap() {
    if (!mCurrent)
        return;
    const std::string name =
        lightmapFileName(mTerrain->getPatchTemplate()->getTexBaseName().str(), mCurrent->column, mCurrent->row);
    if (!mTexture || !rend::textureManager ||
        !rend::textureManager->save(Tal2Settings::m_workingFolder + name, mTexture.get()))
        debugError() << "Error saving lightmap: " << name;
    mCurrentIndex = -1;
    mCurrent = nullptr;
}

}  // namespace quor::tal2::geom
