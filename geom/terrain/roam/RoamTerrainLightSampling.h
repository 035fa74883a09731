#pragma once
// The ROAM terrain's light sampling: the ROAM terrain bakes no lightmaps (the patch terrain does), so its
// sampling offers no blocks and refuses every block request; the tracer finds nothing to trace.
#include "core/BoundingBox.h"
#include "core/RefCounted.h"
#include "geom/api/ILightSampling.h"

#include <vector>

namespace quor::tal2::geom {

class RoamTerrain;

class RoamTerrainLightSampling : public RefCounted<ILightSampling2> {
public:
    struct Lightmap {
        LocalBoundingBox bounds;
        unsigned int width, height;
    };

    explicit RoamTerrainLightSampling(RoamTerrain* terrain) : mTerrain(terrain) {}

    // Builds the (empty) lightmap list; true.
    bool init();
    unsigned int getNumBlocks() override { return static_cast<unsigned int>(mLightmaps.size()); }
    // Blocks beyond getNumBlocks are refused: an empty block, no samples, nothing taken back.
    LightSampleBlock getBlock(unsigned int index) override;
    unsigned int getSamples(unsigned int block, unsigned int count, LightSample* samples) override;
    bool updateSamples() override { return false; }

private:
    [[maybe_unused]] RoamTerrain* mTerrain;
    std::vector<Lightmap> mLightmaps;
};

}  // namespace quor::tal2::geom
