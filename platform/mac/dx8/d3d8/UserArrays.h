#pragma once
// DrawPrimitiveUP's untransformed vertices drawn from client arrays in one call instead of a call per vertex:
// the caller's vertices are copied with every z negated, as the vertex-at-a-time draws send them, so the same
// positions reach OpenGL while the driver takes the whole list at once.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"

#include <vector>

namespace dx8 {

struct VertexRule;
class VertexArrays;

class UserArrays {
public:
    // Draws count vertices of the rule's format from data; the arrays are off again afterwards.
    void draw(tarvos::host::gl::GlApi& gl, VertexArrays& arrays, GLenum mode, const VertexRule& rule, const BYTE* data,
        UINT count);

private:
    // Kept between draws so a frame's draws reuse one allocation.
    std::vector<BYTE> mCopy;
};

}  // namespace dx8
