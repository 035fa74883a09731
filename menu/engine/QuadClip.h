#pragma once
// A quad's corner with its texture coordinates, and the clipping of a quad against a rectangle, edge by
// edge (left, top, right, bottom), into a convex polygon of at most 8 corners.
#include "menu/PaintData.h"

namespace quor::tal2::menu {

struct QuadCorner {
    vyne::Vertex vertex{};
    float u = 0, v = 0;
};

inline constexpr int kClipCapacity = 8;

// The corners of the quad inside clip, in order; answers their count (below 3: nothing to draw).
int clipQuad(const QuadCorner (&quad)[4], const vyne::Rectangle& clip, QuadCorner (&out)[kClipCapacity]);

}  // namespace quor::tal2::menu
