#pragma once
// The screen vertex of full-screen quads: a transformed position in pixels with its reciprocal w, one
// diffuse colour and one 2D texture coordinate set.
#include "rend/api/VertexFormat.h"

#include <cstdint>

namespace quor::tal2::geom {

struct ScreenVertexDif1SetTex2D {
    static constexpr unsigned int format = rend::VF_TRANSFORMED_POSITION | rend::VF_DIFFUSE | rend::VF_TEX0_2D;

    float x = 0, y = 0, z = 0, rhw = 1;
    // The four bytes red, green, blue, alpha as the device reads them.
    std::uint8_t colour[4] = {255, 255, 255, 255};
    float u = 0, v = 0;
};

static_assert(ScreenVertexDif1SetTex2D::format == 0x444);
static_assert(sizeof(ScreenVertexDif1SetTex2D) == rend::getVertexStride(ScreenVertexDif1SetTex2D::format));

}  // namespace quor::tal2::geom
