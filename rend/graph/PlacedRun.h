#pragma once
// A frame of the line graph writes its samples into the block with each column's x offset added: one pass
// over the run, wide where the processor allows, never reading back from the block.
#include "rend/graph/GraphDraw.h"

namespace quor::tal2::rend {

// to[c] = from[c] with x + step * c, for c below count; the runs do not overlap.
void copyPlacedRun(MyScreenVertexDif1* to, const MyScreenVertexDif1* from, float step, int count);

}  // namespace quor::tal2::rend
