#pragma once
// Clearing the current target: the whole of it once, or each rectangle through the scissor.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/dx8/d3d8/ColourValue.h"

#include <cstdint>
#include <vector>

namespace dx8 {

// Top-left origin, y down; right and bottom are outside.
struct ClearRect {
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ClearRequest {
    bool colour = false;
    bool depth = false;
    bool stencil = false;
    std::uint32_t rgba = 0;
    float z = 1;
    std::uint32_t stencilValue = 0;
    // The colour buffer as a texture (its rows as OpenGL's), whose rectangles clear without drawing; 0 for none.
    GLuint colourTexture = 0;
};

// The framebuffer drawn in; OpenGL's rows count from its bottom unless they count from the top (a target drawn
// in its texture).
struct TargetSize {
    int width = 0;
    int height = 0;
    bool rowsFromTop = false;
};

// Rectangles other than one covering the whole target clear through the scissor, which is left off.
void clearTarget(tarvos::host::gl::GlApi& gl, const std::vector<ClearRect>& rects, const ClearRequest& request,
    const TargetSize& target);

}  // namespace dx8
