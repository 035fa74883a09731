#pragma once
// A frame of the line graph writes its samples into the block with each column's x offset added: one pass
// over the run, wide where the processor allows, never reading back from the block.
#include "rend/graph/GraphDraw.h"

#include <vector>

namespace quor::tal2::rend {

// Floats per vertex: the offsets lie in a vertex's layout (its x, then zeros), so a wide pass adds whole
// runs of vertices at once.
inline constexpr int kFloatsPerVertex = int(sizeof(MyScreenVertexDif1) / sizeof(float));

// The offsets of count columns spread in that layout.
std::vector<float> spreadOffsets(float step, int count);

// to[c] = from[c] with x + offsets[c * kFloatsPerVertex], for c below count; the runs do not overlap.
void copyPlacedRun(MyScreenVertexDif1* to, const MyScreenVertexDif1* from, const float* offsets, int count);

}  // namespace quor::tal2::rend
