/*
 * Builds a stack of grids that mark where a vehicle cannot go, each level twice as coarse as the
 * one before. update drives the work: it clears the levels, marks bad terrain straight into level
 * 0, gathers object outlines in a separate bit buffer, merges that buffer into level 0, closes
 * what the spawn points cannot reach, and folds the result upward. These steps share level 0 and
 * must keep their order, because later ones read or overwrite what earlier ones left.
 */
#include "game/ai/path/LocalMap.h"

#include "game/api/IGameServer.h"
#include "geom/api/ITerrain.h"

#include <cmath>
#include <deque>
#include <optional>

namespace quor::gw::ai {

namespace {

using quor::tal2::Vec2;

// One bit per grid cell, all clear at first.
class BitBuffer {
public:
    explicit BitBuffer(std::size_t count) : mCount(count), mWords((count + 31) / 32, 0u) {}
    void setBit(std::size_t i) { mWords[i >> 5] |= 1u << (i & 31); }
    bool getBit(std::size_t i) const { return (mWords[i >> 5] >> (i & 31)) & 1u; }

private:
    std::size_t mCount;
    std::vector<std::uint32_t> mWords;
};

// Level-0 cells as the flood walks them.
bool open0(const CellMap& map, int x, int z) { return map.getPixel(MapPos(x, 0, z)) == 0; }

}  // namespace

void LocalMap::MapBuffer::paintBrush(int x, int z, const Brush& brush, bool set) {
    // A width of 3 covers x - 1 to x + 1, a width of 4 covers x - 2 to x + 1. Cells are checked
    // one by one, so a centre outside the buffer still paints the part that overlaps it.
    const int left = x - int(brush.mWidth / 2), bottom = z - int(brush.mHeight / 2);
    for (unsigned int j = 0; j < brush.mHeight; ++j)
        for (unsigned int i = 0; i < brush.mWidth; ++i) {
            const int cx = left + int(i), cz = bottom + int(j);
            if (!brush.isSet(i, j) || !contains(cx, cz))
                continue;
            if (set)
                setPixel(cx, cz);
            else
                unsetPixel(cx, cz);
        }
}

bool LocalMap::MapRenderer::plot(int x, int z) {
    if (mBrush)
        mBuffer->paintBrush(x, z, *mBrush, mSet);
    else if (mBuffer->contains(x, z))
        mSet ? mBuffer->setPixel(x, z) : mBuffer->unsetPixel(x, z);
    return true;
}

// Degrees become radians here, and a maxLevel below minLevel is raised to it, so at least one
// level is kept.
LocalMap::LocalMap(std::string name, quor::tal2::geom::ITerrain* terrain, bool waterMap, float waterDepth,
    float maxSlopeDegrees, unsigned int minLevel, unsigned int maxLevel, int sizeXBits, int sizeZBits)
    : mName(std::move(name)), mSizeXBits(sizeXBits), mSizeZBits(sizeZBits), mWaterMap(waterMap),
      mWaterDepth(waterDepth), mMaxSlope(maxSlopeDegrees * 0.017453292f), mMinLevel(minLevel),
      mMaxLevel(maxLevel < minLevel ? minLevel : maxLevel), mTerrain(terrain) {
    // The index is the level itself; entries below mMinLevel stay null except while update runs.
    mLevelMaps.resize(std::size_t(mMaxLevel) + 1);
    for (unsigned int level = mMinLevel; level <= mMaxLevel; ++level)
        mLevelMaps[level] = makeLevelMap(mName + "Level" + std::to_string(level) + "Map", level);
}

LocalMap::~LocalMap() = default;

std::unique_ptr<CellMap> LocalMap::makeLevelMap(const std::string& name, unsigned int level) const {
    return std::make_unique<CellMap>(name, int(level), 0, int(level) + 6, mSizeXBits, mSizeZBits);
}

CellMap* LocalMap::getLevelMap(int level) const {
    return level >= 0 && std::size_t(level) < mLevelMaps.size() ? mLevelMaps[std::size_t(level)].get() : nullptr;
}

template <class Action>
bool LocalMap::forKeptLevels(Action action) {
    for (unsigned int level = mMinLevel; level <= mMaxLevel; ++level)
        if (!mLevelMaps[level] || !action(*mLevelMaps[level]))
            return false;
    return true;
}

bool LocalMap::loadRawFile(const quor::tal2::io::GamePath& directory) {
    return forKeptLevels([&](CellMap& map) { return map.loadRawFile(directory); });
}

bool LocalMap::saveRawFile(const quor::tal2::io::GamePath& directory) {
    return forKeptLevels([&](CellMap& map) { return map.saveRawFile(directory); });
}

bool LocalMap::save8BitRawFile(const quor::tal2::io::GamePath& directory) {
    return forKeptLevels([&](CellMap& map) { return map.save8BitRawFile(directory); });
}

void LocalMap::update(const MapPos&, const MapPos&, const Brush* brush, const std::vector<Vec2>& spawnPoints,
    const float* sliceHeights, int sliceCount, int, unsigned int layerFlags, bool includeObstacles) {
    mLayerFlags = layerFlags;
    // aggregate needs every finer level and drawing needs level 0, so the levels that are not kept
    // exist for the length of this call.
    for (unsigned int level = 0; level < mMinLevel; ++level)
        mLevelMaps[level] = makeLevelMap("Temporary", level);
    const MapPos whole(0, 0, 0);
    for (unsigned int level = 0; level <= mMaxLevel; ++level) {
        CellMap& map = *mLevelMaps[level];
        map.unPack(whole, whole);
        // Positions are in level-0 cells at every level, so level 3 writes one pixel in every 8
        // along each axis.
        const int step = 1 << level;
        for (int z = 0; z < MapPos::mSizeZ; z += step)
            for (int x = 0; x < MapPos::mSizeX; x += step)
                map.setPixel(x, z, 0);
    }
    mMapBuffer = std::make_unique<MapBuffer>(unsigned(MapPos::mSizeX), unsigned(MapPos::mSizeZ));
    mSurfaceClearing.clear();
    if (layerFlags & LMLLandscape)
        drawLandscape(brush);
    if (layerFlags & (LMLObjects | LMLSurfaceClearing | LMLObjectImages))
        drawObjects(brush, sliceHeights, sliceCount, includeObstacles);
    // Surfaces reopen cells in level 0 while the outlines still wait in the buffer; merging first
    // would let this step erase walls just drawn.
    if (layerFlags & LMLSurfaceClearing)
        clearSurfaces();
    CellMap& ground = *mLevelMaps[0];
    for (int z = 0; z < MapPos::mSizeZ; ++z)
        for (int x = 0; x < MapPos::mSizeX; ++x)
            if (mMapBuffer->isSet(x, z))
                ground.setPixel(x, z, 1);
    mMapBuffer.reset();
    mSurfaceClearing.clear();
    // The flood comes after the merge so that outlines act as walls: a space they enclose is
    // closed unless a spawn point lies inside.
    if (layerFlags & LMLFlooding)
        floodLevelZeroMap(spawnPoints);
    aggregate();
    for (unsigned int level = 0; level < mMinLevel; ++level)
        mLevelMaps[level].reset();
}

bool LocalMap::badCell(int x, int z, int blockedMaterial, bool hasBlockedMaterial) const {
    const float fx = float(x), fz = float(z);
    const float height = mTerrain->getHeight(fx, fz);
    const float water = mTerrain->getWaterLevel(fx, fz);
    // Water maps close shallow cells: with water at 20 and a depth of 3, a bed at 17 or higher is
    // bad.
    if (mWaterMap)
        return height >= water - mWaterDepth;
    if (height < water - mWaterDepth)
        return true;
    // This only matters when the cut-off is smaller than the water depth: with water at 20, depth
    // 1 and cut-off 0.5, ground at 19.3 is open without a material or slope test.
    if (water - height > mWaterCutOffDepth)
        return false;
    if (hasBlockedMaterial && mTerrain->getMaterial(fx, fz) == blockedMaterial)
        return true;
    if (mMaxSlope == 0.0f)
        return true;
    // The 16 slopes at (x + i/4, z + j/4), i outer, in one call.
    return mTerrain->exceedsSlope(fx, fz, 4, 0.25f, mMaxSlope);
}

void LocalMap::drawLandscape(const Brush* brush) {
    if (!mTerrain)
        return;
    std::optional<int> blocked;
    if (IGameServer* server = getGameServer())
        blocked = server->getMaterialToGiveDamage();
    const Brush single = [] {
        Brush one(1, 1);
        one.set(0, 0);
        return one;
    }();
    CellMap& ground = *mLevelMaps[0];
    const int step = 1 << mMinLevel;
    for (int bz = 0; bz < MapPos::mSizeZ; bz += step)
        for (int bx = 0; bx < MapPos::mSizeX; bx += step) {
            bool bad = false;
            // One bad cell condemns its whole block and ends the search; with mMinLevel 2, a bad
            // cell at (6, 5) places the blob at (4, 4).
            for (int z = bz; z < bz + step && z < MapPos::mSizeZ && !bad; ++z)
                for (int x = bx; x < bx + step && x < MapPos::mSizeX && !bad; ++x)
                    bad = badCell(x, z, blocked.value_or(0), blocked.has_value());
            if (bad)
                ground.setBlob(bx, bz, 1, brush ? *brush : single);
        }
}

void LocalMap::floodLevelZeroMap(const std::vector<Vec2>& spawnPoints) {
    // Without spawn points the map stays as drawn; flooding from nothing would close every cell.
    if (spawnPoints.empty())
        return;
    CellMap& ground = *mLevelMaps[0];
    const int width = MapPos::mSizeX, height = MapPos::mSizeZ;
    // Shared by all spawn points, so each connected area is walked once.
    BitBuffer visited(std::size_t(width) * std::size_t(height));
    std::deque<std::pair<int, int>> queue;
    for (const Vec2& point : spawnPoints) {
        // Negative coordinates start from 0; a point off the far edges (or NaN) starts nothing.
        if (std::isnan(point.x) || std::isnan(point.y))
            continue;
        const int x = point.x < 0.0f ? 0 : MapPos::toCell(point.x);
        const int z = point.y < 0.0f ? 0 : MapPos::toCell(point.y);
        if (x >= width || z >= height || !open0(ground, x, z))
            continue;
        queue.emplace_back(x, z);
        while (!queue.empty()) {
            const auto [cx, cz] = queue.front();
            queue.pop_front();
            const std::size_t cell = std::size_t(cx) + std::size_t(cz) * std::size_t(width);
            // Cells are marked when taken out, not when queued, so one may wait in the queue
            // twice; the later copy is dropped here.
            if (visited.getBit(cell))
                continue;
            visited.setBit(cell);
            const int next[4][2] = {{cx - 1, cz}, {cx + 1, cz}, {cx, cz - 1}, {cx, cz + 1}};
            for (const auto& [nx, nz] : next)
                if (nx >= 0 && nz >= 0 && nx < width && nz < height &&
                    !visited.getBit(std::size_t(nx) + std::size_t(nz) * std::size_t(width)) && open0(ground, nx, nz))
                    queue.emplace_back(nx, nz);
        }
    }
    // If points were given but none started on an open cell, this closes the whole grid.
    for (int z = 0; z < height; ++z)
        for (int x = 0; x < width; ++x)
            if (!visited.getBit(std::size_t(x) + std::size_t(z) * std::size_t(width)))
                ground.setPixel(x, z, 1);
}

void LocalMap::aggregate() {
    // Levels go from fine to coarse because each reads the one just finished. At level 2 the cell
    // at (4, 8) reads level 1 at (4, 8), (6, 8), (4, 10) and (6, 10).
    for (unsigned int level = 1; level <= mMaxLevel; ++level) {
        const CellMap& finer = *mLevelMaps[level - 1];
        CellMap& coarse = *mLevelMaps[level];
        const int step = 1 << level, half = step / 2;
        for (int z = 0; z < MapPos::mSizeZ; z += step)
            for (int x = 0; x < MapPos::mSizeX; x += step) {
                const bool closed = finer.getPixel(MapPos(x, 0, z)) || finer.getPixel(MapPos(x + half, 0, z)) ||
                                    finer.getPixel(MapPos(x, 0, z + half)) ||
                                    finer.getPixel(MapPos(x + half, 0, z + half));
                coarse.setPixel(x, z, closed ? 1 : 0);
            }
    }
}

}  // namespace quor::gw::ai
