// The water's cells: making and testing them, their depth colours, the shared grids they copy, and the
// sun's direction for the highlight.
#include "geom/terrain/patchdraw/WaterPatch.h"

#include "core/StringHelpers.h"
#include "geom/api/IPatchShaderBuilder.h"
#include "geom/api/ITerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "rend/api/IRenderer.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::geom {

// Builds the water sheet's data: init lays out the cells, calcData finds the dry ones,
// fillColorVertexBlock colours the rest by depth, and makeSharedBlocks creates the grids, indexes
// and shader they have in common. The order matters, as the tests and colours read the water level
// and each cell's transformation, which init sets first. A later change of colour or depth
// settings goes through commitWaterSettings, which rewrites colours only. Missing renderer
// resources leave null blocks or zero index counts, not an error.
bool WaterPatch::lockBlock(rend::IVertexBlock& block, void** data) {
    // A lock the renderer refuses this often leaves its block for this frame.
    constexpr int kLockTries = 4;
    for (int attempt = 0; attempt < kLockTries; ++attempt)
        if (block.lock(data, 0, 0) && *data)
            return true;
    return false;
}

WaterPatch::~WaterPatch() = default;

// Nothing is kept here: without a template or a builder the direction is dropped.
void WaterPatch::setLightVector(const Vec3& direction) {
    if (IPatchShaderBuilder* builder = mTemplate ? mTemplate->getShaderBuilder() : nullptr)
        builder->setLightDirection(direction);
}

namespace {

// Where the four colour bytes start within each 36-byte vertex.
constexpr unsigned int kColorOffset = 24;
// Numbers the clusters of the cells' colour blocks.
unsigned int gColorBlockNumber = 0;

// The value truncated; its low byte (nothing for values outside int).
std::uint8_t truncatedByte(float scaled) {
    // NaN fails both comparisons and gives 0 too.
    if (!(scaled > -2147483520.0f && scaled < 2147483520.0f))
        return 0;
    // Going through a signed and then an unsigned integer makes the wrap well defined: 300 gives
    // 44 and -1 gives 255.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled)) & 0xFF);
}

// Does not clamp: 0.3 gives 76, but 1.2 gives 306, which wraps to 50.
std::uint8_t byteOf(float value) { return truncatedByte(255.0f * value); }

// x and z are in the cell's own space; the cell's matrix takes them into the world before the
// terrain is asked. Without a terrain the ground counts as height 0.
float groundAt(const Mat4& transformation, float x, float z) {
    Vec3 point;
    transformation.transformVec(Vec3(x, 0, z), point);
    return terrainBase ? terrainBase->getHeight(point.x, point.z) : 0.0f;
}

}  // namespace

bool WaterPatch::init(PatchTerrainTemplate* terrainTemplate, float waterLevel, float waveHeight, unsigned int,
    unsigned int, float, float, float) {
    mTemplate = terrainTemplate;
    mWaterLevel = waterLevel;
    mWaveHeight = waveHeight;
    // The entries point into mCells, whose contents are replaced below.
    mVisibleCells.clear();
    mVisibleCells.reserve(128);
    const float cells = terrainTemplate ? terrainTemplate->getWorldSize() / 256 : 0;
    // A world smaller than one cell (or none) has no water cells; the terrain goes on without water.
    mCellsPerSide = cells >= 1 && cells < 65536 ? static_cast<unsigned int>(cells) : 0;
    // Every cell starts afresh, without the colour block an earlier init gave it. A world 2048
    // wide has 8 cells per side, 64 in all.
    mCells.assign(std::size_t(mCellsPerSide) * mCellsPerSide, PatchWaterCell());
    for (unsigned int z = 0; z < mCellsPerSide; ++z)
        for (unsigned int x = 0; x < mCellsPerSide; ++x) {
            PatchWaterCell& cell = mCells[x + z * mCellsPerSide];
            cell.mDetailLevel = 0;
            // The position is the middle of the cell: x = 2 gives 128 + 512 = 640.
            cell.setPosition(static_cast<int>(x), static_cast<int>(z),
                Vec3(128 + 256.0f * static_cast<float>(x), mWaterLevel, 128 + 256.0f * static_cast<float>(z)), 0, 0);
            // Dryness is decided first, so that dry cells never get a vertex block.
            calcData(&cell, 0, 0);
            if (!cell.mDry)
                fillColorVertexBlock(&cell, 0, 0);
        }
    makeSharedBlocks();
    return true;
}

void WaterPatch::makeSharedBlocks() {
    // Everything shared is dropped first, so an early return below leaves nothing from a previous
    // setup.
    mSharedFilled = false;
    mIndexCounts[0] = mIndexCounts[1] = 0;
    mShader = SmartPtr<rend::IShader>();
    for (int level = 0; level < 2; ++level) {
        mVertexBlocks[level] = SmartPtr<rend::IVertexBlock>();
        mIndexBlocks[level] = SmartPtr<rend::IIndexBlock>();
    }
    if (!rend::renderer)
        return;
    // The layout is remembered because the public switch may change later, while these blocks keep
    // the format chosen here.
    mATIFixLayout = useATIWin98Fix;
    const unsigned int format = mATIFixLayout ? kWaterVertexATIFixFormat : kWaterVertexFormat;
    const char* const clusters[2] = {"WaterGeometry1", "LodWaterGeom"};
    for (int level = 0; level < 2; ++level) {
        const WaterGrid& grid = kWaterGrids[level];
        rend::renderer->beginBlockCluster(clusters[level], 0, 0, std::string());
        mVertexBlocks[level] = SmartPtr<rend::IVertexBlock>(
            rend::renderer->createVertexBlock(rend::BF_SEMISTATIC, format, grid.side * grid.side));
        // Six indexes for each square of the grid: 16 * 16 * 6 = 1536 for the fine one, 8 * 8 * 6
        // = 384 for the coarse one.
        mIndexBlocks[level] = SmartPtr<rend::IIndexBlock>(rend::renderer->createIndexBlock(rend::BF_STATIC,
            rend::IndexFormat16, (grid.side - 1) * (grid.side - 1) * 6));
        rend::renderer->endBlockCluster();
    }
    if (!mVertexBlocks[0])
        return;
    for (int level = 0; level < 2; ++level) {
        const unsigned int side = kWaterGrids[level].side;
        std::vector<std::uint16_t> indexes;
        for (unsigned int k = 0; k + 1 < side; ++k)
            for (unsigned int i = 0; i + 1 < side; ++i) {
                // The square's lowest corner. With 17 vertices per side the first square gives the
                // triangles 18, 1, 17 and 17, 1, 0, which share a diagonal. The highest index is
                // 288, well within 16 bits.
                const unsigned int u = i + side * k;
                for (unsigned int index : {u + side + 1, u + 1, u + side, u + side, u + 1, u})
                    indexes.push_back(static_cast<std::uint16_t>(index));
            }
        // The count stays 0 unless the indexes were really written, so it also tells whether the
        // level can be drawn.
        if (mIndexBlocks[level] && mIndexBlocks[level]->update(indexes.data(), 0, 0))
            mIndexCounts[level] = static_cast<unsigned int>(indexes.size());
    }
    if (rend::shaderManager)
        mShader = SmartPtr<rend::IShader>(
            rend::shaderManager->load(extractFilePath(mTemplate->getFile().str(), '/') + "WaterShader/Water"));
}

// Stops at the first point that is not above the water. Ground exactly at the water level counts
// as wet.
void WaterPatch::calcData(PatchWaterCell* cell, float, float) {
    bool dry = true;
    for (unsigned int k = 0; k <= 16 && dry; ++k)
        for (unsigned int i = 0; i <= 16 && dry; ++i)
            dry = groundAt(cell->mTransformation, 16.0f * static_cast<float>(i), 16.0f * static_cast<float>(k)) >
                  mWaterLevel;
    cell->mDry = dry;
    cell->mDetailLevel = 0;
}

void WaterPatch::fillColorVertexBlock(PatchWaterCell* cell, float, float) {
    const WaterGrid& grid = kWaterGrids[cell->mDetailLevel == 1 ? 1 : 0];
    // 289 vertices at level 0, 81 at level 1; a block of another size is replaced.
    const unsigned int count = grid.side * grid.side;
    // A cell keeps its block once made: recolouring writes the colours in place.
    if (!cell->mColorBlock || cell->mColorBlock->getNumVertices() != count) {
        cell->mColorBlock = SmartPtr<rend::IVertexBlock>();
        // A new block has no grid geometry yet, so the shared grid has to be copied in again.
        cell->mCopied = false;
        if (!rend::renderer)
            return;
        // The running number gives each block's cluster its own name.
        rend::renderer->beginBlockCluster(formatString("WaterColorBlock%d", ++gColorBlockNumber), 0, 0, std::string());
        cell->mColorBlock = SmartPtr<rend::IVertexBlock>(
            rend::renderer->createVertexBlock(rend::BF_SEMISTATIC, kWaterColorVertexFormat, count));
        rend::renderer->endBlockCluster();
        if (!cell->mColorBlock)
            return;
    }
    void* data = nullptr;
    // A refused lock keeps the colours the block already has.
    if (!lockBlock(*cell->mColorBlock, &data))
        return;
    auto* bytes = static_cast<unsigned char*>(data);
    for (unsigned int k = 0; k < grid.side; ++k)
        for (unsigned int i = 0; i < grid.side; ++i) {
            const float h = groundAt(cell->mTransformation, static_cast<float>(grid.spacing * i),
                static_cast<float>(grid.spacing * k));
            Vec3 colour = shallowColor;
            std::uint8_t alpha = static_cast<std::uint8_t>(waterShallowAlpha & 0xFF);
            if (!(h > mWaterLevel)) {
                const float depth = mWaterLevel - h;
                // Opacity grows from 0 at the water line to full at waterAlphaDepth: with 1.7, a
                // depth of 0.85 gives 127. The limit of 255 matters because truncatedByte would
                // wrap anything larger. waterShallowAlpha applies only where the ground is above
                // the water.
                alpha = truncatedByte(std::min(255.0f, 255.0f * depth / waterAlphaDepth));
                // The colour has its own depth scale: with waterColorDepth 5, a depth of 2.5 is
                // halfway, so 1 blended towards 0.3 gives 0.65, stored as 165.
                const float t = std::min(1.0f, depth / waterColorDepth);
                colour = shallowColor + (deepColor - shallowColor) * t;
            }
            const std::uint8_t rgba[4] = {byteOf(colour.x), byteOf(colour.y), byteOf(colour.z), alpha};
            // Only these four bytes of the vertex change, so geometry already copied into the
            // block survives a recolouring.
            std::memcpy(bytes + std::size_t(i + grid.side * k) * kWaterColorVertexBytes + kColorOffset, rgba, 4);
        }
    cell->mColorBlock->unlock(false);
}

// Works from the dry flags as they stand and tests no cell again.
void WaterPatch::commitWaterSettings() {
    for (PatchWaterCell& cell : mCells)
        if (!cell.mDry)
            fillColorVertexBlock(&cell, 0, 0);
}

}  // namespace quor::tal2::geom
