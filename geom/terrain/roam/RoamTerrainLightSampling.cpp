/*
 * Answers light-sampling requests on a terrain without lightmaps: begin logs an error but still
 * hands out a sampling object, whose block list init leaves empty, and end releases it.
 */
#include "geom/terrain/roam/RoamTerrainLightSampling.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "geom/terrain/LightmapBlocks.h"
#include "geom/terrain/roam/RoamTerrain.h"

namespace quor::tal2::geom {

bool RoamTerrainLightSampling::init() {
    mLightmaps.clear();
    return true;
}

LightSampleBlock RoamTerrainLightSampling::getBlock(unsigned int index) { return lightSampleBlockOf(mLightmaps, index); }

unsigned int RoamTerrainLightSampling::getSamples(unsigned int, unsigned int, LightSample*) { return 0; }

ILightSampling2* RoamTerrain::begin() {
    debugError() << "LightSampling not supported on RoamTerrain, change to PatchTerrain in Terrain.con";
    SmartPtr<RoamTerrainLightSampling> sampling(new RoamTerrainLightSampling(this));
    if (!sampling->init())
        return nullptr;
    // Hands the reference to the caller, who gives it back through end; the early return leaves it
    // to the smart pointer.
    return sampling.detach();
}

bool RoamTerrain::end(ILightSampling2* sampling) {
    if (!sampling)
        return false;
    sampling->release();
    return true;
}

}  // namespace quor::tal2::geom
