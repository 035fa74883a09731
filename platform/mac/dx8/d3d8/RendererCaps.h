#pragma once
// The capability record of a renderer, built from what its OpenGL reports.
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/RendererProbe.h"

namespace dx8 {

D3DCAPS8 buildRendererCaps(const RendererFacts& facts, UINT ordinal);

}  // namespace dx8
