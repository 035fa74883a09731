#pragma once
// What the statistics graphs share: their screen vertex, their block, the scale from values to rows and the
// states they draw with.
#include "core/SmartPtr.h"
#include "platform/mac/Win32Types.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderer.h"

#include <cmath>

namespace quor::tal2::rend {

// Engine vertex format 0x44: a transformed position and its colour, 20 bytes.
struct MyScreenVertexDif1 {
    float x = 0, y = 0, z = 0, rhw = 0;
    Color32 colour;
};
static_assert(sizeof(MyScreenVertexDif1) == 20);

// A vertex before its sample arrives: all zero, colour included.
inline const MyScreenVertexDif1 kBlankVertex{0, 0, 0, 0, Color32(0, 0, 0, 0)};

inline constexpr unsigned int kScreenColourVertexFormat = 0x44;
inline constexpr float kGraphDepth = 0.1f;

// A dynamic block of that many screen vertices in the graphs' cluster "SimpleGraphLines".
SmartPtr<IVertexBlock> makeGraphBlock(unsigned int vertexCount);

// The row of value v in the rectangle for the range: the bottom below it, the top above it. A range of no
// width (or an inverted one) puts every value inside it on the bottom edge rather than at an infinite row.
// Inline: each sample and each drawn frame asks.
inline float scaledRow(float v, const tagRECT& rect, float minimum, float maximum);
inline float clampedRow(float v, const tagRECT& rect, float minimum, float maximum) {
    if (v < minimum)
        return float(rect.bottom);
    if (v > maximum)
        return float(rect.top);
    return scaledRow(v, rect, minimum, maximum);
}
// As clampedRow, without holding values outside the range to the edges.
inline float scaledRow(float v, const tagRECT& rect, float minimum, float maximum) {
    const float top = float(rect.top), bottom = float(rect.bottom);
    const float span = maximum - minimum;
    if (!(span > 0.0f) || !std::isfinite(span))
        return bottom;
    return bottom - (bottom - top) / span * (v - minimum);
}

// On the pushed level: no blending, depth and fog off, the vertex colour only.
void setGraphStates();

}  // namespace quor::tal2::rend
