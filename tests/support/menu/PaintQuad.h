#pragma once
// The PaintData of an unclipped quad from (x, y) of the size at depth z, in one colour, with the default
// blending.
#include "menu/PaintData.h"

namespace quor::vyne::test {

inline PaintData paintQuad(float x, float y, float width, float height, Color colour = {1, 1, 1, 1}, float z = 0) {
    PaintData data;
    data.vertices[0].set(x, y, z, colour);
    data.vertices[1].set(x + width, y, z, colour);
    data.vertices[2].set(x + width, y + height, z, colour);
    data.vertices[3].set(x, y + height, z, colour);
    return data;
}

}  // namespace quor::vyne::test
