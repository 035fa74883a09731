#pragma once
// The light-sampling block of a terrain's lightmap list entry, shared by the terrains' light sampling.
#include "geom/api/ILightSampling.h"

#include <vector>

namespace quor::tal2::geom {

// The entry's samples (width by height) and bounds; an empty block for an index past the list.
template <class Lightmap>
LightSampleBlock lightSampleBlockOf(const std::vector<Lightmap>& lightmaps, unsigned int index) {
    LightSampleBlock block;
    if (index < lightmaps.size()) {
        block.sampleCount = lightmaps[index].width * lightmaps[index].height;
        block.bounds = lightmaps[index].bounds;
    }
    return block;
}

}  // namespace quor::tal2::geom
