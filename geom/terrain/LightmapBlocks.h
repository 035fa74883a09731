#pragma once
// What the terrains' light sampling shares: the block of a lightmap list entry, and lightmap sides.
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

// The largest power of two not above value (1 for 0 and 1).
inline unsigned int clampNearestPow2(unsigned int value) {
    unsigned int power = 1;
    while (power <= value / 2)
        power *= 2;
    return power;
}

}  // namespace quor::tal2::geom
