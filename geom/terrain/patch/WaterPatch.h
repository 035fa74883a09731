#pragma once
// The patch terrain's water: a sheet at the water level in cells of 256 x 256 world units, coloured by
// depth from a shallow to a deep colour. This is its settings part, which the server build keeps as it
// is: the level, the wave height, the colours and depths the Water console commands set, and the sun's
// direction handed on to the template's shader builder. The cells, blocks and drawing come with the
// terrain's drawing.
#include "core/Vector.h"


namespace quor::tal2::geom {

class PatchTerrainTemplate;

class WaterPatch {
public:
    WaterPatch() = default;
    WaterPatch(const WaterPatch&) = delete;
    WaterPatch& operator=(const WaterPatch&) = delete;

    // Takes the template, the level and the wave height; the rest is for the drawing. True.
    bool init(PatchTerrainTemplate* terrainTemplate, float waterLevel, float waveHeight, unsigned int cellsPerSide,
        unsigned int cellShift, float inverseXZScale, float xzScale, float yScale);
    float getWaterLevel() const { return mWaterLevel; }
    // Moves or re-tests no cell.
    void setWaterLevel(float height) { mWaterLevel = height; }
    float getWaveHeight() const { return mWaveHeight; }
    // To the template's shader builder, when it holds one.
    void setLightVector(const Vec3& direction);
    // Recolours every wet cell after a colour, alpha or depth change (none without the drawing's cells).
    void commitWaterSettings() {}

    Vec3 deepColor{0.3f, 0.3f, 0.3f};
    Vec3 shallowColor{1, 1, 1};
    float waterAlphaDepth = 1.7f;
    // 0 to 255: the alpha where the ground is above the water.
    int waterShallowAlpha = 0;
    float waterColorDepth = 5;
    bool useATIWin98Fix = false;

private:
    PatchTerrainTemplate* mTemplate = nullptr;
    float mWaterLevel = 0;
    float mWaveHeight = 0;
};

}  // namespace quor::tal2::geom
