#pragma once
// The search map of one kind of terrain use: a stack of 1-bit cell maps, one per level, over the level's whole
// cell grid. A level-0 cell is 1 where a vehicle of the kind cannot stand; a level-L cell covers a
// 2^L x 2^L block and is 0 only when every level-0 cell of it is. update builds the map from the terrain and
// the world's objects and floods it from the spawn points; the files keep it between runs.
#include "core/Vector.h"
#include "game/ai/path/Brush.h"
#include "game/ai/path/CellMap.h"
#include "io/api/GamePath.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::geom {
class ITerrain;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

// The layers update draws (its layer flags).
enum LocalMapLayer : unsigned int {
    LMLLandscape = 1,
    LMLFlooding = 2,
    LMLObjects = 4,
    LMLSurfaceClearing = 8,
    LMLObjectImages = 16,
};

class LocalMap {
public:
    // The bits of the whole grid that objects are drawn into while update runs (bit x + z x width).
    class MapBuffer {
    public:
        MapBuffer(unsigned int width, unsigned int height)
            : mWidth(width), mHeight(height), mCount(width * height), mBits((std::size_t(mCount) + 31) / 32, 0u) {}
        bool contains(int x, int z) const { return x >= 0 && z >= 0 && unsigned(x) < mWidth && unsigned(z) < mHeight; }
        void setPixel(int x, int z) { mBits[bit(x, z) >> 5] |= 1u << (bit(x, z) & 31); }
        void unsetPixel(int x, int z) { mBits[bit(x, z) >> 5] &= ~(1u << (bit(x, z) & 31)); }
        bool isSet(int x, int z) const { return (mBits[bit(x, z) >> 5] >> (bit(x, z) & 31)) & 1u; }
        // The brush's set cells centred on the point (halves rounded down), those inside the buffer.
        void paintBrush(int x, int z, const Brush& brush, bool set);
        unsigned int getWidth() const { return mWidth; }
        unsigned int getHeight() const { return mHeight; }

    private:
        std::size_t bit(int x, int z) const { return std::size_t(x) + std::size_t(z) * mWidth; }
        unsigned int mWidth, mHeight, mCount;
        std::vector<std::uint32_t> mBits;
    };

    // Plots lines into a map buffer: the brush around each point, or the one bit set or cleared.
    class MapRenderer {
    public:
        MapRenderer(MapBuffer* buffer, const Brush* brush, bool set) : mBuffer(buffer), mBrush(brush), mSet(set) {}
        bool plot(int x, int z);

    private:
        MapBuffer* mBuffer;
        const Brush* mBrush;
        bool mSet;
    };

    LocalMap(std::string name, quor::tal2::geom::ITerrain* terrain, bool waterMap, float waterDepth,
        float maxSlopeDegrees, unsigned int minLevel, unsigned int maxLevel, int sizeXBits, int sizeZBits);
    ~LocalMap();
    LocalMap(const LocalMap&) = delete;
    LocalMap& operator=(const LocalMap&) = delete;

    // Null below the lowest kept level (outside update) and above the highest.
    CellMap* getLevelMap(int level) const;
    // The kept levels in order; the first failure ends the walk with false.
    bool loadRawFile(const quor::tal2::io::GamePath& directory);
    bool saveRawFile(const quor::tal2::io::GamePath& directory);
    bool save8BitRawFile(const quor::tal2::io::GamePath& directory);

    // Rebuilds the whole map (the two positions and the vehicle index change nothing): the landscape, the
    // objects cut at the slice heights, the surfaces they can be stood on, the flood from the spawn points
    // (x and z in cells), and the coarse levels.
    void update(const MapPos& min, const MapPos& max, const Brush* brush,
        const std::vector<quor::tal2::Vec2>& spawnPoints, const float* sliceHeights, int sliceCount, int vehicleIndex,
        unsigned int layerFlags, bool includeObstacles);
    // The classic line between the ends' x and z (one cell per world unit) into the map buffer.
    void renderLine(const quor::tal2::Vec3& a, const quor::tal2::Vec3& b, const Brush* brush, bool set);
    // One object's outline at the slice heights (or where it meets its AI mesh) into the map buffer.
    void objectClipAndRender(quor::tal2::world::IObject* object, quor::tal2::world::IObject* parent,
        const float* sliceHeights, int sliceCount, const Brush* brush, bool, int);
    // Closes every level-0 cell that no spawn point reaches through 4-connected open cells.
    void floodLevelZeroMap(const std::vector<quor::tal2::Vec2>& spawnPoints);

    const std::string& getName() const { return mName; }
    quor::tal2::geom::ITerrain* getTerrain() const { return mTerrain; }
    unsigned int getMinLevel() const { return mMinLevel; }
    unsigned int getMaxLevel() const { return mMaxLevel; }
    unsigned int getLayerFlags() const { return mLayerFlags; }
    bool isWaterMap() const { return mWaterMap; }
    // The slope limit as stored (radians once built from degrees); the setter takes the value as it is.
    float getMaxSlope() const { return mMaxSlope; }
    void setMaxSlope(float slope) { mMaxSlope = slope; }
    float getWaterDepth() const { return mWaterDepth; }
    void setWaterDepth(float depth) { mWaterDepth = depth; }
    float getWaterCutOffDepth() const { return mWaterCutOffDepth; }
    void setWaterCutOffDepth(float depth) { mWaterCutOffDepth = depth; }

private:
    std::unique_ptr<CellMap> makeLevelMap(const std::string& name, unsigned int level) const;
    bool badCell(int x, int z, int blockedMaterial, bool hasBlockedMaterial) const;
    void drawLandscape(const Brush* brush);
    void drawObjects(const Brush* brush, const float* sliceHeights, int sliceCount, bool includeObstacles);
    void clearSurfaces();
    void aggregate();
    // Every level's files from the lowest kept one; stops at the first failure.
    template <class Action>
    bool forKeptLevels(Action action);

    unsigned int mLayerFlags = 7;
    std::string mName;
    int mSizeXBits, mSizeZBits;
    bool mWaterMap;
    float mWaterCutOffDepth = 1.0e9f;
    float mWaterDepth;
    float mMaxSlope;
    unsigned int mMinLevel, mMaxLevel;
    quor::tal2::geom::ITerrain* mTerrain;
    std::unique_ptr<MapBuffer> mMapBuffer;
    std::vector<quor::tal2::world::IObject*> mSurfaceClearing;
    std::vector<std::unique_ptr<CellMap>> mLevelMaps;  // 0 .. max level
};

}  // namespace quor::gw::ai
